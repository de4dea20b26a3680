#include "RioAssociation.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CNVBindHelper.h"
#include "MessageBox.h"
#include "PluginKitStrings.h"
#include "RemoteIOSlots.h"
#include "StoreScope.h"

namespace pluginkit {

namespace rio = models::rioslots;

namespace {

constexpr unsigned char kServiceType = 2;
constexpr unsigned char kModuleFeedsMaster = 1;
constexpr unsigned char kMasterFeedsModule = 0;

} // namespace

void CRioAssociation::Init(const ControllerData& master, const ControllerData& module, int explicitBinding,
                           OutputKept kept, ControllerChangedCallback callback)
{
    m_master = master;
    m_module = module;
    m_explicit = explicitBinding;
    m_kept = std::move(kept);
    m_callback = callback;
    m_slot = -1;
    m_leftOut.clear();
}

bool CRioAssociation::IsMasterNVBound(const QString& nvName) const
{
    if (!m_pDLLGenDbsPtr || !m_pDLLProjDbsPtr)
        return false;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(m_master.Controller_Type);
    nv.NV_Name = nvName;
    if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBS(nv))
        return false;
    return m_pDLLProjDbsPtr->CheckNVBound(m_master.Network_ID, m_master.Subnet_ID, m_master.Controller_ID,
                                          nv.Direction, nv.NV_Index) == 1;
}

bool CRioAssociation::Bind(const ControllerData& source, const QString& sourceNv, const ControllerData& destination,
                           const QString& destinationNv) const
{
    // No callback here: the controllers are told once the whole association is committed.
    CNVBindHelper helper(short(m_master.Network_ID));
    return helper.BindNVsMarkingControllers(&source, &destination, sourceNv, destinationNv, 0, kServiceType,
                                            m_explicit) == 1;
}

bool CRioAssociation::Record(const QString& masterNv, const QString& moduleNv, unsigned char flag) const
{
    return m_pDLLProjDbsPtr->Add_Association_entry(
               m_master.Network_ID, std::uint8_t(m_master.Subnet_ID), std::uint8_t(m_module.Subnet_ID),
               std::uint8_t(m_master.Controller_ID), std::uint8_t(m_module.Controller_ID), masterNv, moduleNv,
               flag) == 1;
}

bool CRioAssociation::BindSlot(int slot)
{
    for (int i = 0; i < rio::kSensorInputs; ++i) {
        const QString master = rio::SensorInput(slot, i), module = rio::ModuleDigitalOutput(i);
        if (!Bind(m_module, module, m_master, master) || !Record(master, module, kModuleFeedsMaster))
            return false;
    }
    const QString analog = rio::AnalogInput(slot);
    if (!Bind(m_module, rio::kModuleAnalogOutput, m_master, analog) ||
        !Record(analog, rio::kModuleAnalogOutput, kModuleFeedsMaster))
        return false;
    for (int j = 0; j < rio::kCommandOutputs; ++j) {
        const QString master = rio::CommandOutput(slot, j), module = rio::ModuleCommandInput(j);
        if ((m_kept && m_kept(slot * rio::kCommandOutputs + j)) || IsMasterNVBound(master)) {
            m_leftOut << master;
            continue;
        }
        if (!Bind(m_master, master, m_module, module) || !Record(master, module, kMasterFeedsModule))
            return false;
    }
    return true;
}

int CRioAssociation::Associate()
{
    m_slot = -1;
    m_leftOut.clear();
    if (!m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr)
        return 0;
    int slot = 0;
    while (slot < rio::kSlots && IsMasterNVBound(rio::SensorInput(slot, 0)))
        ++slot;
    if (slot == rio::kSlots)
        return -1;
    try {
        CTransaction transaction(*m_pDLLProjDbsPtr);
        if (!BindSlot(slot) || !transaction.Commit()) {
            m_leftOut.clear();
            return 0;
        }
    } catch (const CDBException&) {
        m_leftOut.clear();
        return 0;
    }
    m_slot = slot;
    for (const ControllerData* controller : {&m_module, &m_master})
        if (controller->Config_State != 0)
            NotifyHost(m_callback, controller->Controller_Name, 1);
    if (!m_leftOut.isEmpty()) {
        QString names;
        for (const QString& name : m_leftOut)
            names += name + QStringLiteral(", ");
        // Told once the store the association runs in is kept.
        WhenKept([text = LoadString(IDS_RIO_OUTPUTS_IN_USE).arg(names)] {
            platform::MessageBox(text, platform::MB_OK);
        });
    }
    return 1;
}

RioPointUse ReadRioPointUse(const CConfigImage& ioSelect)
{
    const auto named = [&](const QString& field, const char* unused) {
        const QString name = ioSelect.EnumName(field);
        return !name.isEmpty() && name.compare(QLatin1String(unused), Qt::CaseInsensitive) != 0;
    };
    const auto known = [&](const QString& field) { return !ioSelect.EnumName(field).isEmpty(); };
    RioPointUse use;
    for (int n = 1; n <= 6; ++n) {
        const QString field = n <= 4 ? QStringLiteral("Ai%1ResistiveInput").arg(n) : QStringLiteral("Ai%1VoltageInput").arg(n);
        use.analogInputs[std::size_t(n - 1)] = named(field, n <= 4 ? "UNUSED_RAI" : "UNUSED_VAI");
        use.analogInputsKnown[std::size_t(n - 1)] = known(field);
    }
    for (int n = 1; n <= 4; ++n) {
        const QString field = QStringLiteral("DigitalIn%1Sel1").arg(n);
        use.digitalInputs[std::size_t(n - 1)] = named(field, "Unused_Di");
        use.digitalInputsKnown[std::size_t(n - 1)] = known(field);
    }
    for (int n = 1; n <= 8; ++n) {
        const QString field = QStringLiteral("DigitalOut%1Select").arg(n);
        RioOutputUse& output = use.outputs[std::size_t(n - 1)];
        output.type = ioSelect.EnumName(field);
        const int command = ioSelect.Byte(field) % 8;
        output.command = command == 0 ? 8 : command;
        output.used = named(field, "UNUSED_OUT");
        output.known = !output.type.isEmpty();
    }
    return use;
}

} // namespace pluginkit
