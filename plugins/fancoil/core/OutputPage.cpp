#include "OutputPage.h"

#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "EnumLists.h"
#include "ProjectWrites.h"
#include "StoreScope.h"
#include "StoreUndo.h"

namespace fancoil {

OutputPage::OutputPage(FamilyContext& context)
    : PageCore(context), system(T(S::FourPipe)),
      model(V().model == Model::Hyd ? T(S::ModelP2640B) : T(S::ModelP2632DF)), relay4(T(S::Reheat)),
      fan(T(S::ThreeSpeed)), output1Mode(T(S::HeatMode)), output2Mode(T(S::CoolMode)), output1Type(T(S::Floating)),
      output2Type(T(S::Floating)), safety(T(S::CondensationProtection))
{
}

QStringList OutputPage::ModelEntries() const
{
    return V().model == Model::Hyd ? Texts({S::ModelP2640A, S::ModelP2640B})
                                   : Texts({S::ModelP2632DF, S::ModelP2632EGJ});
}

QStringList OutputPage::SystemEntries() const
{
    return Texts({S::TwoPipe, S::FourPipe});
}

QStringList OutputPage::FanEntries() const
{
    return Texts({S::NoFan, S::OneSpeed, S::TwoSpeed, S::ThreeSpeed});
}

QStringList OutputPage::Relay4Entries() const
{
    return Texts({S::Reheat, S::FreeUse, S::RelNotUsed});
}

QStringList OutputPage::SafetyEntries() const
{
    return Texts({S::NoCondensationProtection, S::CondensationProtection});
}

std::uint8_t OutputPage::ModelByteOf(const QString& text) const
{
    const int value = Enum().GetValueFromText(text, QLatin1String(lists::ModelType));
    if (V().model == Model::Hyd)
        return value == 0 ? 2 : 1;
    return value == 0 ? 4 : value == 1 ? 5 : value == 9 ? 9 : 0;
}

QString OutputPage::ModelTextOf(std::uint8_t byte) const
{
    int value = 0;
    if (V().model == Model::Hyd)
        value = byte == 1 ? 1 : 0;
    else
        value = (byte == 4 || byte == 6) ? 0 : (byte == 5 || byte == 7 || byte == 8) ? 1 : byte == 9 ? 9 : 0;
    return Enum().GetTextFromValue(value, QLatin1String(lists::ModelType));
}

int OutputPage::SystemValue(const QString& text) const
{
    return Enum().GetValueFromText(text, QLatin1String(lists::ValveCount));
}

void OutputPage::Load(pluginkit::CImageSet& images)
{
    if (V().hasModelList && m_pDLLProjDbsPtr) {
        std::uint8_t byte = 0;
        const ControllerData& c = Controller();
        if (m_pDLLProjDbsPtr->ReadControllerModelTypeFromProjDbs(c.Network_ID, c.Subnet_ID, c.Controller_ID, byte)) {
            model = ModelTextOf(byte);
            m_storedModel = byte;
            m_loadedModel = model;
        }
    }
    std::uint16_t valves = 0;
    if (images.Image(QStringLiteral("nciNumValve")).Read(QStringLiteral("NumValve"), valves)) {
        system = Enum().GetTextFromValue(std::int16_t(valves), QLatin1String(lists::ValveCount));
        m_storedValves = valves;
        m_loadedSystem = system;
    }
}

bool OutputPage::Save(pluginkit::CImageSet& images)
{
    if (V().hasModelList && m_pDLLProjDbsPtr) {
        // An unchanged choice keeps the byte the project holds (an uploaded 6 stays 6).
        const std::uint8_t byte = m_storedModel && model == m_loadedModel ? *m_storedModel : ModelByteOf(model);
        if (!pluginkit::StoreModelType(Controller(), byte))
            return false;
        // What the next store compares with, as the project keeps it once this one is kept.
        pluginkit::RestoreIfRefused(m_storedModel);
        pluginkit::RestoreIfRefused(m_loadedModel);
        m_storedModel = byte;
        m_loadedModel = model;
    }
    const std::uint16_t valves = m_storedValves && system == m_loadedSystem ? *m_storedValves
                                                                            : std::uint16_t(SystemValue(system));
    images.Image(QStringLiteral("nciNumValve")).SetWord(QStringLiteral("NumValve"), valves);
    return true;
}

void OutputPage::SaveNodeSettings(pluginkit::CImageSet& images)
{
    const FamilyContext& c = Context();
    images.Image(QStringLiteral("nciSndHrtBt")).SetWord(QStringLiteral("SndHrtBt"), std::uint16_t(c.m_nRefreshTime * 10));
    images.Image(QStringLiteral("nciRcvHrtBt"))
        .SetWord(QStringLiteral("RcvHrtBt"), std::uint16_t(c.m_nFailureDetectTime * 10));
    images.Image(QStringLiteral("nciDeviceName"))
        .SetBytes(pluginkit::CDeviceAccess::DeviceNameImage(Controller().Controller_Name));
    images.Image(QStringLiteral("nciApplVer")).SetByte(QStringLiteral("ApplicationType"), 0);
}

void OutputPage::FromShared()
{
    const SharedSelections& s = Context().m_Shared;
    output1Mode = s.output1Mode.text;
    output2Mode = s.output2Mode.text;
    output1Type = s.output1Type.text;
    output2Type = s.output2Type.text;
    if (V().hasFan) {
        fan = s.fanType.text;
        relay4 = s.reheatType.text;
    }
    if (V().hasSafety)
        safety = s.safetyType.text;
}

void OutputPage::ToShared()
{
    SharedSelections& s = Context().m_Shared;
    s.output1Mode.text = output1Mode;
    s.output2Mode.text = output2Mode;
    s.output1Type.text = output1Type;
    s.output2Type.text = output2Type;
    if (V().hasFan) {
        s.fanType.text = fan;
        s.reheatType.text = relay4;
    }
    if (V().hasSafety)
        s.safetyType.text = safety;
}

QStringList OutputPage::ModeEntriesAll() const
{
    return Texts({S::CoolMode, S::HeatMode, S::ChangeoverMode, S::ModeNotUsed});
}

QStringList OutputPage::TypeEntries(bool withFloatingMid) const
{
    QStringList entries = Texts({S::Floating, S::OneStage, S::TwoStage, S::ThreeStage, S::Pwm, S::Thermal});
    if (withFloatingMid)
        entries << T(S::FloatingMid);
    return entries;
}

void OutputPage::FillOutputLists()
{
    const int valves = SystemValue(system);
    if (valves == 1) {
        output1ModeList.entries = V().model == Model::Fcu ? Texts({S::ModeNotUsed, S::ChangeoverMode})
                                                          : Texts({S::ChangeoverMode, S::ModeNotUsed});
        output2ModeList.entries = Texts({S::ModeNotUsed});
        output2ModeList.enabled = false;
    } else if (valves == 2) {
        output1ModeList.entries = ModeEntriesAll();
        output2ModeList.entries = ModeEntriesAll();
        output2ModeList.enabled = true;
    } else {
        output2ModeList.enabled = false;
    }
    output1TypeList.enabled = !Is(output1Mode, S::ModeNotUsed);
    output2TypeList.enabled = !Is(output2Mode, S::ModeNotUsed);
    output1TypeList.entries = TypeEntries(Is(output1Mode, S::ChangeoverMode) && valves == 2);
    output2TypeList.entries = TypeEntries(Is(output2Mode, S::ChangeoverMode) && valves == 2);
}

void OutputPage::OnSelchangeModel()
{
    if (V().model == Model::Hyd) {
        Context().m_ModelChanged = 1;
        return;
    }
    if (V().model != Model::Fcu)
        return;
    if (Is(model, S::ModelP2632DF))
        relay4 = T(S::Reheat);
    else if (Is(model, S::ModelP2632EGJ))
        relay4 = T(S::RelNotUsed);
}

void OutputPage::RemoveFloatingMid(QString& type, ListState& list) const
{
    list.entries.removeAll(T(S::FloatingMid));
    if (Is(type, S::FloatingMid))
        type = T(S::Floating);
}

void OutputPage::OnSelchangeSystem()
{
    const int valves = SystemValue(system);
    if (valves == 1 || valves == 2) {
        if (valves == 1) {
            output1Mode = T(S::ChangeoverMode);
            output1ModeList.entries = Texts({S::ChangeoverMode, S::ModeNotUsed});
            output2Mode = T(S::ModeNotUsed);
            output2ModeList.entries = Texts({S::ModeNotUsed});
        } else {
            output1Mode = T(S::HeatMode);
            output2Mode = T(S::CoolMode);
            output1ModeList.entries = ModeEntriesAll();
            output2ModeList.entries = ModeEntriesAll();
        }
        RemoveFloatingMid(output1Type, output1TypeList);
        RemoveFloatingMid(output2Type, output2TypeList);
    }
    output2ModeList.enabled = output2TypeList.enabled = valves == 2;
    output1TypeList.enabled = !Is(output1Mode, S::ModeNotUsed);
}

void OutputPage::OnSelchangeOutputMode(int output)
{
    QString& xMode = output == 1 ? output1Mode : output2Mode;
    QString& xType = output == 1 ? output1Type : output2Type;
    ListState& xTypes = output == 1 ? output1TypeList : output2TypeList;
    QString& yMode = output == 1 ? output2Mode : output1Mode;
    ListState& yModes = output == 1 ? output2ModeList : output1ModeList;

    if (Is(xMode, S::CoolMode)) {
        yModes.entries = Texts({S::HeatMode, S::ModeNotUsed});
        if (Is(yMode, S::CoolMode) || Is(yMode, S::ChangeoverMode))
            yMode = T(S::ModeNotUsed);
        RemoveFloatingMid(xType, xTypes);
    } else if (Is(xMode, S::HeatMode)) {
        yModes.entries = Texts({S::CoolMode, S::ModeNotUsed});
        if (Is(yMode, S::HeatMode) || Is(yMode, S::ChangeoverMode))
            yMode = T(S::ModeNotUsed);
        RemoveFloatingMid(xType, xTypes);
    } else if (Is(xMode, S::ChangeoverMode)) {
        yModes.entries = Texts({S::ModeNotUsed});
        if (Is(yMode, S::HeatMode) || Is(yMode, S::CoolMode) || Is(yMode, S::ChangeoverMode))
            yMode = T(S::ModeNotUsed);
        if (Is(system, S::FourPipe) && !xTypes.entries.contains(T(S::FloatingMid)))
            xTypes.entries << T(S::FloatingMid);
    } else if (Is(xMode, S::ModeNotUsed)) {
        yModes.entries = ModeEntriesAll();
        RemoveFloatingMid(xType, xTypes);
    }
    output1TypeList.enabled = !Is(output1Mode, S::ModeNotUsed);
    output2TypeList.enabled = !Is(output2Mode, S::ModeNotUsed);
}

bool OutputPage::Document(platform::CReportWriter* writer, pluginkit::CImageSet& images)
{
    if (!writer || !m_pDLLProjDbsPtr)
        return false;
    Load(images);
    platform::CReportWriter& w = *writer;
    Title(w, S::OutputsTitle);
    if (V().model == Model::Fcu) {
        const pluginkit::CConfigImage& config = images.Image(QLatin1String(V().configNv));
        // The report reads the bytes unsigned, so a 0xFF finds no entry and takes the fallback text.
        const auto text = [&](const char* field, const char* list, const QString& fallback) {
            const QString found = Enum().GetTextFromValue(config.Byte(QLatin1String(field)), QLatin1String(list));
            return found.isEmpty() ? fallback : found;
        };
        const QString notUsed = T(S::ModeNotUsed);
        w.WriteHeading(QStringLiteral("Types"), 0);
        w.WriteLabelColonValue(QStringLiteral("FCU Model"), model, 1);
        w.WriteLabelColonValue(QStringLiteral("System"), system, 1);
        w.WriteHeading(QStringLiteral("Relay Outputs"), 0);
        w.WriteLabelColonValue(QStringLiteral("Fan Configuration"), text("fan_config", lists::FanType, QStringLiteral("Unused")), 1);
        w.WriteLabelColonValue(QStringLiteral("Relay4"), text("reheat_config", lists::ReheatType, T(S::RelNotUsed)), 1);
        w.WriteHeading(QStringLiteral("Control Outputs"), 0);
        w.WriteLabelColonValue(QStringLiteral("Output1 Mode "), text("output_mode_0", lists::OutputMode, notUsed), 1);
        w.WriteLabelColonValue(QStringLiteral("Output2 Mode "), text("output_mode_1", lists::OutputMode, notUsed), 1);
        w.WriteLabelColonValue(QStringLiteral("Output1 Type "), text("output_type_0", lists::OutputType, notUsed), 1);
        w.WriteLabelColonValue(QStringLiteral("Output2 Type "), text("output_type_1", lists::OutputType, notUsed), 1);
    } else {
        const SharedSelections& s = Context().m_Shared;
        if (V().model == Model::Chc) {
            w.WriteHeading(QStringLiteral("Application"), 0);
            w.WriteLabelColonValue(QStringLiteral("Safety"), s.safetyType.text, 1);
        } else {
            w.WriteHeading(QStringLiteral("Types"), 0);
            w.WriteLabelColonValue(QStringLiteral("HYD Model"), model, 1);
        }
        w.WriteLabelColonValue(QStringLiteral("System"), system, 1);
        w.WriteHeading(QStringLiteral("Control Outputs"), 0);
        w.WriteLabelColonValue(QStringLiteral("Output1 Mode"), s.output1Mode.text, 1);
        w.WriteLabelColonValue(QStringLiteral("Output2 Mode"), s.output2Mode.text, 1);
        w.WriteLabelColonValue(QStringLiteral("Output1 Type"), s.output1Type.text, 1);
        w.WriteLabelColonValue(QStringLiteral("Output2 Type"), s.output2Type.text, 1);
    }
    Banner(w, S::OutputsBanner);
    return true;
}

} // namespace fancoil
