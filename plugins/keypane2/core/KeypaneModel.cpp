/*
 * Holds the rules of the Keypane's model in memory: how an object's kind fixes its controller
 * type, loop number and default primary, and how its points and groups are kept as bits, highest
 * bit of a byte first. The kind is set first, since the catalogue points, the units and the
 * defaults are chosen by it. Selections pass to and from the stored records field by field, and
 * ShownState condenses what the display shows into bytes that can be compared. Bits and their
 * counts are separate fields: setting a bit changes neither NVCount nor groupCount, so the caller
 * keeps them in step.
 */
#include "KeypaneModel.h"

#include "BuildingManagers.h"
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CKeypaneContext.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"

#include <bit>

namespace keypane2 {

namespace {

// 7 bytes are 56 bits, enough for the 50 groups the records hold; SetGroup extends them for a
// higher list position.
constexpr int kInitialGroupBytes = 7;

bool BitOf(const std::uint8_t* bytes, std::size_t size, int bit)
{
    // A negative bit has to be refused first: -1 / 8 is 0 and would pass the size test, and the
    // shift by -1 % 8 would be undefined. A bit past the end reads as not set.
    if (bit < 0 || std::size_t(bit / 8) >= size)
        return false;
    return (bytes[bit / 8] & (0x80 >> (bit % 8))) != 0;
}

QString SelectionField(int bit, int objectNumber)
{
    return QStringLiteral("NVSelection_%1_%2").arg(bit).arg(objectNumber);
}

// The first catalogue name of the index; empty for none.
const QString* NameOfIndex(const QStringList& names, const QList<unsigned short>& indexes, int index)
{
    // Stops at the end of the shorter list. The result points into names, so it holds only while
    // that list is unchanged, and it is null when no index matches.
    for (qsizetype i = 0; i < indexes.size() && i < names.size(); ++i)
        if (indexes[i] == index)
            return &names[i];
    return nullptr;
}

} // namespace

LogicalObject::LogicalObject() : groupBits(kInitialGroupBytes, 0) {}

bool LogicalObject::InGroup(int position) const
{
    return BitOf(groupBits.data(), groupBits.size(), position);
}

void LogicalObject::SetGroup(int position, bool member)
{
    if (position < 0)
        return;
    // Position 60 needs byte 7, so 7 bytes become 8. This also happens when the bit is being
    // cleared; the zero byte gained does not alter ShownState.
    if (std::size_t(position / 8) >= groupBits.size())
        groupBits.resize(position / 8 + 1, 0);
    const std::uint8_t mask = std::uint8_t(0x80 >> (position % 8));
    groupBits[position / 8] = member ? (groupBits[position / 8] | mask) : (groupBits[position / 8] & ~mask);
}

bool LogicalObject::Selected(int bit) const
{
    return BitOf(NVSelection.data(), NVSelection.size(), bit);
}

void LogicalObject::SetSelected(int bit, bool selected)
{
    // The selection has a fixed size of 5 bytes and cannot grow as the group bits do, so a point
    // beyond 39 is ignored.
    if (bit < 0 || bit >= kPointCapacity)
        return;
    const std::uint8_t mask = std::uint8_t(0x80 >> (bit % 8));
    NVSelection[bit / 8] = selected ? (NVSelection[bit / 8] | mask) : (NVSelection[bit / 8] & ~mask);
}

int LogicalObject::SelectedCount() const
{
    int count = 0;
    for (std::uint8_t byte : NVSelection)
        count += std::popcount(byte);
    return count;
}

// The kinds form closed ranges per controller type: 2 to 22 are the VN36A's, 26 to 76 the VN36C's.
// Kind 24 belongs to none and gives 0, as does anything above 83.
int LogicalObject::ControllerTypeOfKind(int k)
{
    using namespace ::ctype;
    if (k == 0)
        return DEZAD;
    if (k == 1)
        return RIO;
    if (k >= kind::HmrNode && k <= 22)
        return VN36A;
    if (k == kind::M5100Object)
        return M5100;
    if (k == 25)
        return UnitVent;
    if (k >= kind::TdxNode && k <= 76)
        return VN36C;
    switch (k) {
    case 77: return VAVII;
    case 78: return VFD;
    case 79: return CHC;
    case 80: return FCU;
    case 81: return HYD;
    case 82: return TKVFD;
    case kind::K2410Object: return K2410;
    default: return 0;
    }
}

int LogicalObject::GetControllerType() const
{
    return ControllerTypeOfKind(eType);
}

bool LogicalObject::IsLoopKind(int k)
{
    return (k >= kind::HmrControlLoop && k <= 22) || (k >= kind::TdxFlexibleLoop && k <= 76);
}

bool LogicalObject::HasUnitStatus(int k)
{
    return (k >= kind::HmrControlLoop && k < kind::HmrThermostatLoop) ||
           (k >= kind::TdxFlexibleLoop && k < kind::TdxStartStopLoop) || (k >= kind::TdxLogicLoop && k <= 76);
}

// The object index counts from 1 within the controller. On a VN36A, kinds 3 and 9 both give 1,
// because control and thermostat loops are the same six flexible loops; the start-stop loops
// follow, 15 giving 7 and 22 giving 14. A VN36C numbers all its loops in one run: 27 gives 1, 37
// gives 11, 45 gives 19 and 76 gives 50. Other kinds have 0.
int LogicalObject::SetKind(const QString& name, std::uint8_t k, std::uint8_t deviceIndex)
{
    eType = k;
    sName = name;
    byPhysDevIndex = deviceIndex;
    if (k >= kind::HmrControlLoop && k < kind::HmrThermostatLoop)
        byObjectIndex = std::uint8_t(k - kind::HmrControlLoop + 1);
    else if (k >= kind::HmrThermostatLoop && k < kind::HmrStartStopLoop)
        byObjectIndex = std::uint8_t(k - kind::HmrThermostatLoop + 1);
    else if (k >= kind::HmrStartStopLoop && k <= 22)
        byObjectIndex = std::uint8_t(k - kind::HmrStartStopLoop + 7);
    else if (k >= kind::TdxFlexibleLoop && k <= 76)
        byObjectIndex = std::uint8_t(k - kind::TdxFlexibleLoop + 1);
    else
        byObjectIndex = 0;
    return 1;
}

int LogicalObject::SetDefaultPrimary()
{
    const int k = eType;
    // A refused kind keeps the primary it had.
    if (k == 24 || k > kind::Last)
        return 0;
    if (k == kind::HmrNode)
        PrimaryNV_Index = 13;
    else if (k == kind::TdxNode)
        PrimaryNV_Index = 16;
    else if ((k >= kind::HmrStartStopLoop && k <= 22) || (k >= kind::TdxStartStopLoop && k < kind::TdxLogicLoop))
        PrimaryNV_Index = 1;
    else if (k == 79)
        PrimaryNV_Index = 23;
    else if (k == 80 || k == 81)
        PrimaryNV_Index = 18;
    else
        PrimaryNV_Index = 0;
    return 1;
}

int LogicalObject::GetCataloguePoints(CKeypaneContext& context, QStringList& names,
                                      QList<unsigned short>& indexes) const
{
    if (IsNode())
        return 0;
    const PointList& points = context.CataloguePoints(GetControllerType(), eType);
    // Both lists are appended to, not replaced. They are read in parallel later, so they must be
    // equally long when passed in.
    names << points.names;
    indexes << points.indexes;
    return points.Empty() ? 0 : 1;
}

int LogicalObject::GetSelectedPoints(const QStringList& names, const QList<unsigned short>& indexes,
                                     QStringList& points, QString& primary) const
{
    if (IsNode())
        return 0;
    points.clear();
    // Names come out in bit order, not catalogue order. A set bit without a name is passed over
    // and does not use up the count: with NVCount 2 and bits 3, 5 and 7 set, where 5 has no name,
    // the points are those of 3 and 7.
    for (int b = 0; b < kPointCapacity && points.size() < NVCount; ++b)
        if (Selected(b))
            if (const QString* name = NameOfIndex(names, indexes, b))
                points << *name;
    if (PrimaryNV_Index != kNone)
        if (const QString* name = NameOfIndex(names, indexes, PrimaryNV_Index))
            primary = *name;
    return 1;
}

int LogicalObject::SelectAllPoints(CKeypaneContext& context)
{
    const PointList& points = context.CataloguePoints(GetControllerType(), eType);
    if (points.Empty())
        return 0;
    // An index of 40 or more has no bit; SetSelected ignores it and the count below leaves it out.
    for (unsigned short index : points.indexes)
        SetSelected(index, true);
    // The count is the bits set: a point listed twice, or one already chosen, counts once.
    NVCount = std::uint8_t(SelectedCount());
    return 1;
}

int LogicalObject::GetUnitStatus(CKeypaneContext& context, const PhysicalDevice* device, QString& status) const
{
    // The loop's kind and its number from 0; its model's record of the kind's units.
    models::Loop loop = models::Loop::Control;
    int entry = 0;
    if (eType >= kind::HmrControlLoop && eType < kind::HmrThermostatLoop) {
        entry = eType - kind::HmrControlLoop;
    } else if (eType >= kind::TdxFlexibleLoop && eType < kind::TdxStartStopLoop) {
        entry = eType - kind::TdxFlexibleLoop;
    } else if (eType >= kind::TdxLogicLoop && eType <= 76) {
        // Kind 47, for example, is logic loop entry 2 (47 - 45).
        loop = models::Loop::Logic;
        entry = eType - kind::TdxLogicLoop;
    } else {
        return 0;
    }
    // Only VN36A and VN36C kinds get past the branches above, so the model is looked up for these
    // two types alone.
    const models::BuildingManagerModel& model = *models::BuildingManagerOf(GetControllerType());
    const short record = model.Of(loop).unitsRecord;
    const int entries = model.LoopCount(loop);
    if (!device || !m_pDLLProjDbsPtr)
        return 0;
    ControllerData at;
    at.Network_ID = context.NetworkId();
    at.Subnet_ID = device->bySubnet;
    at.Controller_ID = device->byNodeAddress;
    const extlists::ExtensionList list =
        extlists::ExtensionList::Read(*m_pDLLProjDbsPtr, at, record, entries, extlists::ReadMode::ItemByItem);
    if (!list.Has(entry))
        return 0;
    const std::optional<extlists::UnitItem> item = extlists::UnitItem::Parse(list.Item(entry));
    if (!item)
        return 0;
    int english = item->british, metric = item->metric;
    const int native = item->native & 0xFF;
    // The cast makes a stored 65535 count as -1, the value for a unit not set. Only the side that
    // is missing takes the default of the item's measure; the other stays as stored.
    if (std::int16_t(english) == -1 || std::int16_t(metric) == -1) {
        unsigned char defaultEnglish = 0, defaultMetric = 0;
        if (!m_pDLLProjDbsPtr->GetDefaultUnits(item->measure, defaultEnglish, defaultMetric))
            return 0;
        if (std::int16_t(english) == -1)
            english = defaultEnglish;
        if (std::int16_t(metric) == -1)
            metric = defaultMetric;
    }
    // Comes after the defaults, so a native unit of 95 overrides whatever the two sides had.
    if (native == 95)
        english = metric = 95;
    // Native 5, english 3 and metric 7 become "050307050000", 12 digits like kNoUnitStatus.
    const std::uint8_t bytes[6] = {std::uint8_t(native), std::uint8_t(english), std::uint8_t(metric),
                                   std::uint8_t(native), 0, 0};
    status = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), 6).toHex());
    return 1;
}

int LogicalObject::WriteNVSelection(int objectNumber, pluginkit::CConfigImage& record) const
{
    // Fields count from 1 and bits from 0: NVSelection_1_6 is bit 0 of object 6. Zeros are written
    // too, or a point no longer chosen would stay set in the record.
    for (int b = 1; b <= kPointCapacity; ++b)
        record.SetBits(SelectionField(b, objectNumber), Selected(b - 1) ? 1 : 0);
    return 1;
}

// NVCount must be set before this runs, because reading ends at the field that brings the set bits
// up to it. With a count of 0 that never happens and all 40 fields are read. A field that cannot
// be read ends it with 0, the bits found so far remaining.
int LogicalObject::ReadNVSelection(int objectNumber, const pluginkit::CConfigImage& record)
{
    NVSelection.fill(0);
    int set = 0;
    for (int b = 1; b <= kPointCapacity; ++b) {
        short value = 0;
        if (!record.ReadBits(SelectionField(b, objectNumber), value))
            return 0;
        if (value == 1) {
            SetSelected(b - 1, true);
            if (++set == NVCount)
                break;
        }
    }
    return 1;
}

int LogicalObject::LeaveGroups(CKeypaneContext& context)
{
    // One walk over the bits, whatever the count says: a count above the bits set cannot keep the
    // object in a group it is not in.
    int result = 1;
    std::vector<GroupEntry>& groups = context.Groups();
    if (groupCount >= 1) {
        for (int g = 0; g < int(groupBits.size()) * 8; ++g) {
            if (!InGroup(g))
                continue;
            // A bit without a group makes the result 0, but the walk goes on so that the remaining
            // groups still lose the object.
            if (g >= int(groups.size())) {
                result = 0;
                continue;
            }
            // ObjectCount is unsigned: taking one from 0 would give 65535.
            if (groups[g].ObjectCount > 0)
                --groups[g].ObjectCount;
        }
    }
    // The bits themselves stay set. With the count at 0, a second call takes nothing off the
    // groups again.
    groupCount = 0;
    return result;
}

int PhysicalDevice::LeaveGroups(CKeypaneContext& context)
{
    for (const auto& object : objects)
        object->LeaveGroups(context);
    return 1;
}

QByteArray LogicalObject::ShownState() const
{
    // Group bytes past the last set bit say nothing: the Groups page grows the bits with zeros.
    std::vector<std::uint8_t> groups = groupBits;
    while (!groups.empty() && groups.back() == 0)
        groups.pop_back();
    // Five selection bytes and the primary come first and the groups, whose length varies, last,
    // so two states cannot match by a shift. The result has at least 6 bytes, which leaves an
    // empty storedState free to mean an object the project has not held.
    QByteArray state(reinterpret_cast<const char*>(NVSelection.data()), int(NVSelection.size()));
    state.append(char(PrimaryNV_Index));
    state.append(reinterpret_cast<const char*>(groups.data()), qsizetype(groups.size()));
    return state;
}

// The row does not own the device or the object, so it has to be reset before the object it shows
// is destroyed. A date and time row keeps its type.
void SplashRow::Reset()
{
    device = nullptr;
    object = nullptr;
    NVIndex = kNone;
    if (DataType == Point)
        DataType = Text;
}

} // namespace keypane2
