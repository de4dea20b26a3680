/*
 * Fills the point tables of a CHmrContext and writes a few configuration NVs back to the project.
 * Kinds, loop outputs and runtime targets come from stored configuration images, each field being
 * tested with Holds before it is read. Names and their units come from the project's attribute
 * table, so those readers need m_pDLLProjDbsPtr and change nothing while it is null. The readers
 * share context.m_points and mostly overwrite only what they could read, which makes a second run
 * start from the values of the first. WriteConfigurationNVs alone stores anything, and it stops at
 * the first refusal.
 */
#include "PointTables.h"

#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "CHmrContext.h"
#include "CatalogueRecords.h"
#include "HmrStrings.h"
#include "NameTables.h"
#include "PointRecords.h"

#include <algorithm>
#include <span>

namespace vn36a {

namespace vn = models::vn36a;
using pluginkit::CConfigImage;

namespace {

// The stored image holds the field's bytes: what a short image lacks reads as the catalogue's
// default, which no table takes.
bool Holds(const CConfigImage& image, const QString& field, int bytes = 1)
{
    // The whole field must lie inside the stored bytes: a two-byte field at offset 10 needs a
    // stored size of at least 12. A bit field is tested with the default of one byte.
    const CCorvexNVFields* f = image.Field(field);
    return image.IsStored() && f && f->Byte_Offset + bytes <= image.StoredSize();
}

// The kinds of one configuration image and, where it has one, its second bit field of each point.
void ReadIoConfig(CHmrContext& context, const char* fileVariable, std::span<QString> kinds, const char* secondBase,
                  std::span<short> seconds)
{
    // The length of kinds sets how many points are read. When a second base is given, seconds must
    // be at least as long, since the same index is used for both.
    const CConfigImage image = context.FV(QLatin1String(fileVariable));
    for (int n = 1; n <= int(kinds.size()); ++n) {
        const QString kindField = NumberedName("Kind", n);
        // If no enumeration name comes back, the entry is left alone: empty on a first read, and
        // so unconfigured, or the earlier kind on a later one.
        if (Holds(image, kindField))
            if (const QString kind = image.BitsEnumName(kindField); !kind.isEmpty())
                kinds[std::size_t(n - 1)] = kind;
        if (!secondBase)
            continue;
        const QString field = NumberedName(secondBase, n);
        short value = 0;
        if (Holds(image, field) && image.ReadBits(field, value))
            seconds[std::size_t(n - 1)] = value;
    }
}

struct NameList {
    const char* base;
    int firstDefault;
};

// The names of one kind of point; a name the table leaves empty takes its default.
void ReadNames(const nametables::UserAttributeTable& table, const NameList& list, std::span<QString> names,
               std::span<std::uint8_t> units = {}, int firstUnit = 0)
{
    for (int n = 1; n <= int(names.size()); ++n) {
        // The record number depends on the base text and n, so it is worked out anew for each
        // point and serves both the name and the unit.
        const int entry = nametables::AttributeEntry(ctype::VN36A, QLatin1String(list.base), n);
        QString& name = names[std::size_t(n - 1)];
        QString read;
        if (table.Name(entry, read))
            name = read;
        // The default is applied after the read, so it replaces an empty stored name as well as a
        // name that could not be read into an empty entry. The default texts need consecutive
        // string numbers: the third point takes firstDefault + 2.
        if (name.isEmpty())
            name = LoadString(list.firstDefault + n - 1);
        std::uint8_t unit = 0;
        // firstUnit shifts the target for tables indexed by record number. With logic functions
        // starting at record 23, function 3 lands at 23 + 3 - 1 = 25; the analog inputs pass 0 and
        // fill their own table from its start.
        if (!units.empty() && table.Unit(entry, unit))
            units[std::size_t(firstUnit + n - 1)] = unit;
    }
}

// Dereferences the project pointer, so each caller tests it for null first.
nametables::UserAttributeTable AttributeTable(const CHmrContext& context)
{
    return nametables::UserAttributeTable(*m_pDLLProjDbsPtr, context.m_CurrentController);
}

} // namespace

bool IsUnconfigured(const QString& kind)
{
    // An empty kind is a stored value the enumeration has no name for.
    return kind.isEmpty() || kind.compare(kUnconfigured, Qt::CaseInsensitive) == 0;
}

QString ShownKind(const QString& stored, const QString& unconfiguredText)
{
    return stored.isEmpty() ? unconfiguredText : stored;
}

// An empty stored kind survives only while the shown text still counts as unconfigured. Stored
// empty and shown "Unconfigured" stays empty; shown "Digital" is taken; stored "Digital" and shown
// "Unconfigured" becomes "Unconfigured".
QString KindAfterEdit(const QString& stored, const QString& shown)
{
    return stored.isEmpty() && IsUnconfigured(shown) ? stored : shown;
}

QString NumberedName(const char* base, int n)
{
    return QLatin1String(base) + QString::number(n);
}

int LogicFunctionEntry(int n)
{
    return nametables::AttributeEntry(ctype::VN36A, QStringLiteral("Logic_Function_"), n);
}

int ReadAnalogInputConfig(CHmrContext& context)
{
    PointTables& p = context.m_points;
    ReadIoConfig(context, "Analog_Input_Config", p.m_strAIKind, "Speed", p.m_nAISpeed);
    return 1;
}

int ReadAnalogOutputConfig(CHmrContext& context)
{
    ReadIoConfig(context, "Analog_Output_Config", context.m_points.m_strAOKind, nullptr, {});
    return 1;
}

int ReadDigitalInputConfig(CHmrContext& context)
{
    PointTables& p = context.m_points;
    ReadIoConfig(context, "Digital_Input_Config", p.m_strDIKind, "Type", p.m_nDIType);
    return 1;
}

int ReadDigitalOutputConfig(CHmrContext& context)
{
    PointTables& p = context.m_points;
    ReadIoConfig(context, "Digital_Output_Config", p.m_strDOKind, "Type", p.m_nDOType);
    return 1;
}

int ReadLogicFunctionKinds(CHmrContext& context)
{
    // The position is the stored value. The spelling matters: LogicOutputs in PointGroups.h
    // compares these texts with letter case, while IsUnconfigured accepts the small "u".
    static const char* const kKinds[] = {"unconfigured", "Analog", "Digital"};
    const QString field = QStringLiteral("LogicFunction");
    for (int n = 1; n <= vn::kLogicFunctions; ++n) {
        const CConfigImage image = context.FV(vn::LoopConfiguration(models::Loop::Logic, n));
        // A function that cannot be read counts as unconfigured.
        short value = 0;
        if (Holds(image, field))
            image.ReadBits(field, value);
        // Keeps a stored value such as 3 from indexing past the three texts.
        if (value >= 0 && value < short(std::size(kKinds)))
            context.m_points.m_strLogicKind[std::size_t(n - 1)] = QLatin1String(kKinds[value]);
    }
    return 1;
}

int ReadAnalogInputNames(CHmrContext& context)
{
    // Without a project not even the default names are filled in; the entries stay as they are.
    if (!m_pDLLProjDbsPtr)
        return 1;
    PointTables& p = context.m_points;
    ReadNames(AttributeTable(context), {"Analog_Input_", IDS_AI_NAME_1}, p.m_strAIName, p.m_byAIUnit, 0);
    return 1;
}

int ReadAnalogOutputNames(CHmrContext& context)
{
    if (m_pDLLProjDbsPtr)
        ReadNames(AttributeTable(context), {"Analog_Output_", IDS_AO_NAME_1}, context.m_points.m_strAOName);
    return 1;
}

int ReadDigitalInputNames(CHmrContext& context)
{
    if (m_pDLLProjDbsPtr)
        ReadNames(AttributeTable(context), {"Digital_Input_", IDS_DI_NAME_1}, context.m_points.m_strDIName);
    return 1;
}

int ReadDigitalOutputNames(CHmrContext& context)
{
    if (m_pDLLProjDbsPtr)
        ReadNames(AttributeTable(context), {"Digital_Output_", IDS_DO_NAME_1}, context.m_points.m_strDOName);
    return 1;
}

int ReadLogicFunctionNames(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return 1;
    PointTables& p = context.m_points;
    // Units go into the table indexed by record number, which the remote module points share,
    // hence the first logic record as offset.
    ReadNames(AttributeTable(context), {"Logic_Function_", IDS_LOGIC_NAME_1}, p.m_strLogicName, p.m_byAttrUnit,
              LogicFunctionEntry(1));
    return 1;
}

int ReadControlLoopSummary(CHmrContext& context)
{
    // This order is the second index of m_wLoopOutput: 0 for the modulating or first stage, 4 for
    // the auxiliary output.
    static const char* const kOutputs[kLoopOutputs] = {"ModStage1", "Stage2", "Stage3", "Stage4", "AuxControl"};
    PointTables& p = context.m_points;
    for (int n = 1; n <= vn::kControlLoops; ++n) {
        const std::size_t l = std::size_t(n - 1);
        const CConfigImage image = context.FV(vn::LoopConfiguration(models::Loop::Control, n));
        short type = 0;
        if (Holds(image, QStringLiteral("Type")))
            image.ReadBits(QStringLiteral("Type"), type);
        // Stored even when the type could not be read, in which case it is 0 and the loop counts
        // as absent.
        p.m_LoopSummary[l].loopType = std::uint8_t(type);
        if (type == 0)
            continue;
        short staged = 0;
        if (Holds(image, QStringLiteral("ModStage")))
            image.ReadBits(QStringLiteral("ModStage"), staged);
        for (int k = 0; k < kLoopOutputs; ++k) {
            const QString field = QLatin1String(kOutputs[k]);
            // Point codes are 16 bits wide, so an image that ends after the first byte leaves the
            // earlier code in place.
            if (Holds(image, field, 2))
                image.Read(field, p.m_wLoopOutput[l][std::size_t(k)]);
        }
        // A loop without a control sensor has no unit, whatever its unit byte holds (a factory 0 is m2).
        std::uint16_t sensor = kNoPoint;
        if (Holds(image, QStringLiteral("ControlSensor"), 2))
            image.Read(QStringLiteral("ControlSensor"), sensor);
        // A sensor word that cannot be read is still kNoPoint here and also clears the unit. With
        // a sensor present but no stored unit byte, the earlier unit stays.
        if (sensor == kNoPoint)
            p.m_byLoopControlUnit[l] = pointrecords::kNoUnit;
        else if (Holds(image, QStringLiteral("EU_index_control_ai")))
            image.Read(QStringLiteral("EU_index_control_ai"), p.m_byLoopControlUnit[l]);
        // The fixed-stage types have their output kind by type.
        if (type >= 1 && type <= 4)
            p.m_LoopSummary[l].outputKind = std::uint8_t(staged);
        else if (type == kHeatCoolLoop)
            p.m_LoopSummary[l].outputKind = 0;
        else if (type == kHeatPumpLoop)
            p.m_LoopSummary[l].outputKind = 1;
    }
    return 1;
}

int ReadStartStopOutputs(CHmrContext& context)
{
    const QString field = QLatin1String(vn::kStartStopOutputField);
    for (int n = 1; n <= vn::kStartStopLoops; ++n) {
        const CConfigImage image = context.FV(vn::LoopConfiguration(models::Loop::StartStop, n));
        if (Holds(image, field, 2))
            image.Read(field, context.m_points.m_wSSLoopOutput[std::size_t(n - 1)]);
    }
    return 1;
}

int ReadRuntimeLogTargets(CHmrContext& context)
{
    const pointrecords::Layout& layout = pointrecords::kVN36ARuntime;
    const CConfigImage image = context.FV(QLatin1String(layout.fileVariable));
    PointTables& p = context.m_points;
    for (int n = 1; n <= vn::kRuntimes; ++n) {
        const QString subnet = pointrecords::Field(layout.fields.subnet, n);
        const QString node = pointrecords::Field(layout.fields.node, n);
        if (Holds(image, subnet))
            image.Read(subnet, p.m_byRuntimeSubnet[std::size_t(n - 1)]);
        // Read into a local first, so that the domain bit is masked off before the node reaches
        // the table. Subnet and node are tested separately, and either can keep its earlier value.
        std::uint8_t value = 0;
        if (Holds(image, node) && image.Read(node, value))
            p.m_byRuntimeNode[std::size_t(n - 1)] = value & std::uint8_t(~pointrecords::kDomainBit);
    }
    return 1;
}

int ReadRemoteIONames(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return 1;
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    const ControllerData& self = context.m_CurrentController;
    PointTables& p = context.m_points;
    for (int r = 0; r < models::rioslots::kSlots; ++r) {
        unsigned char subnet = 0, node = 0;
        // An association with subnet 0 or node 0 counts as none. The slot is then skipped, and its
        // module name is not cleared.
        if (!db.GetAssosiatedRioSubnetNode(self.Network_ID, self.Subnet_ID, self.Controller_ID,
                                           models::rioslots::AnalogInput(r),
                                           QLatin1String(models::rioslots::kModuleAnalogOutput), subnet, node) ||
            subnet == 0 || node == 0)
            continue;
        QString name;
        if (db.GetControllerNameFromID(self.Network_ID, subnet, node, name) && !name.isEmpty())
            p.m_RioModuleTable[std::size_t(r)].moduleName = name;
    }
    const nametables::UserAttributeTable table = AttributeTable(context);
    // Name and unit are read independently, so a record without a readable name can still supply
    // its unit. No default name is filled in, and entry must be a valid index of m_byAttrUnit.
    const auto read = [&](int entry, QString& name) {
        QString text;
        if (table.Name(entry, text))
            name = text;
        table.Unit(entry, p.m_byAttrUnit[std::size_t(entry)]);
    };
    // Runs over every slot, including those without an associated module, because the point names
    // come from this controller's own attribute records.
    for (int r = 0; r < models::rioslots::kSlots; ++r) {
        RioModule& module = p.m_RioModuleTable[std::size_t(r)];
        for (int i = 0; i < kRioAnalogInputs; ++i)
            read(vn::RioAnalogInputEntry(r, i), module.analogInputs[std::size_t(i)]);
        for (int i = 0; i < kRioDigitalInputs; ++i)
            read(vn::RioDigitalInputEntry(r, i), module.digitalInputs[std::size_t(i)]);
        for (int i = 0; i < kRioDigitalOutputs; ++i)
            read(vn::RioDigitalOutputEntry(r, i), module.digitalOutputs[std::size_t(i)]);
    }
    return 1;
}

int BuildAssignedRemoteOutputs(CHmrContext& context)
{
    if (!m_pDLLProjDbsPtr)
        return 0;
    CCorvexProjectDatabase& db = *m_pDLLProjDbsPtr;
    const ControllerData& self = context.m_CurrentController;
    QStringList names;
    db.GetControllersInNetworkFromProjectDatabase(self.Network_ID, names);
    if (names.isEmpty())
        return 0;
    std::vector<AssignedRemoteOutputs>& assigned = context.m_points.m_AssignedRemoteOutputs;
    // Entries are appended, so the vector must be empty beforehand or each controller will be
    // listed again.
    for (const QString& name : std::as_const(names)) {
        AssignedRemoteOutputs entry{name, {}};
        // Each controller at its own address: one on another subnet is no controller of this one's.
        ControllerData other;
        if (db.GetControllerDetailsFromName(self.Network_ID, name, other))
            db.GetAssignedRemoteOutputs(self.Network_ID, self.Subnet_ID, self.Controller_ID, self.Network_ID,
                                        other.Subnet_ID, other.Controller_ID, entry.points);
        assigned.push_back(std::move(entry));
    }
    return 1;
}

namespace {

// Seconds as the NVs' 16-bit tenths; a time too long for them takes the longest they hold, never a
// wrapped, much shorter one.
std::uint16_t Tenths(int seconds)
{
    // Widened before multiplying, so a large int cannot overflow: 60 gives 600, 7000 gives 70000
    // and is cut to 65535, a negative time gives 0.
    return std::uint16_t(std::clamp(qint64(seconds) * 10, qint64(0), qint64(0xFFFF)));
}

// An NV the project does not hold, or a field its catalogue lacks, has nothing to store; false only
// when the project refused the image.
bool StoreWord(CHmrContext& context, const char* nv, const char* field, std::uint16_t value)
{
    CConfigImage image = context.NV(QLatin1String(nv));
    // The operands run from left to right: Store is reached only after a stored image has taken
    // the word, and only its refusal makes the result false.
    return !image.IsStored() || !image.SetWord(QLatin1String(field), value) || image.Store();
}

} // namespace

int WriteConfigurationNVs(CHmrContext& context)
{
    // The refresh time feeds both send NVs. A refusal ends the chain, but what was stored before
    // it stays stored.
    if (!StoreWord(context, "nciHmrSendT", "HmrObjSendT", Tenths(context.m_nRefreshTime)) ||
        !StoreWord(context, "nciNodeSendT", "NodeObjSendT", Tenths(context.m_nRefreshTime)) ||
        !StoreWord(context, "nciHmrRcvT", "HmrObjRcvT", Tenths(context.m_nFailureDetectTime)))
        return 0;

    CConfigImage name = context.NV(QStringLiteral("nciDeviceName"));
    if (name.IsStored()) {
        name.SetBytes(pluginkit::CDeviceAccess::DeviceNameImage(context.m_CurrentController.Controller_Name));
        if (!name.Store())
            return 0;
    }

    // The application's stamp the device is configured with.
    CConfigImage version = context.NV(QStringLiteral("nciApplVer"));
    // The stamp is stored only when both fields could be set; if either is lacking, the step is
    // passed over and the function still answers 1.
    if (version.IsStored() && version.SetByte(QStringLiteral("ApplicationType"), 0) &&
        version.SetWord(QStringLiteral("Time"), 4660) && !version.Store())
        return 0;
    return 1;
}

} // namespace vn36a
