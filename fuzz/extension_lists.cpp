// A controller's extension records that hold lists, as a project from outside holds them: items of
// any form and count, names with the separators in them, codes that are no numbers. Reading takes
// the whole list or none of it (or item by item), never more than the record holds.
// Input: [expected count][mode and form][unit system][record text...]
#include "FuzzProject.h"

#include "ControllerModels.h"
#include "ExtensionLists.h"

#include <cstdint>
#include <cstdlib>

namespace {
fuzzproject::FuzzProject* project = nullptr;
ControllerData controller;
constexpr short kRecord = 101;

void parseItem(const QString& item)
{
    using namespace extlists;
    if (std::optional<UnitItem> unit = UnitItem::Parse(item))
        UnitItem::Parse(unit->Text());
    if (std::optional<StateItem> state = StateItem::Parse(item))
        StateItem::Parse(state->Text());
    if (std::optional<MeasureItem> measure = MeasureItem::Parse(item))
        MeasureItem::Parse(measure->Text());
    if (std::optional<RangeItem> range = RangeItem::Parse(item))
        RangeItem::Parse(range->Text());
    if (std::optional<LabelItem> label = LabelItem::Parse(item))
        LabelItem::Parse(label->Text());
    LeadingName(item);
    TrailingUnitCode(item);
    // A name made safe for a list never breaks one.
    const QString safe = RecordSafeText(item);
    if (safe.contains(QLatin1Char(':')) || safe.contains(QLatin1Char('~')) || safe.contains(QLatin1Char(',')))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    project = new fuzzproject::FuzzProject;
    controller = project->add(10, ctype::VN36C);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace extlists;
    if (size < 3 || size > 8192)
        return 0;
    const int expected = data[0] % 40;
    const ReadMode mode = data[1] & 1 ? ReadMode::ItemByItem : ReadMode::AllOrNothing;
    const int form = data[1] >> 1 & 3;
    const int unitSystem = data[2] & 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));

    parseItem(text);
    ExtensionReference::Decode(int(std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 |
                                   std::uint32_t(data[2]) << 16 | std::uint32_t(size) << 24));

    project->storeRecord(controller, kRecord, text);
    ExtensionList list = ExtensionList::Read(project->db(), controller, kRecord, expected, mode);
    if (list.Count() > std::max(expected, list.StoredCount()))
        std::abort();
    for (int k = -1; k <= list.Count(); ++k) {
        list.Has(k);
        const QString item = list.Item(k);
        parseItem(item);
        list.Unit(k);
        list.State(k);
        list.Measure(k);
        list.Range(k);
        UnitsOfItem(project->db(), item, form, unitSystem);
    }
    list.HasAll();
    if (std::optional<QStringList> items = StoredItems(project->db(), controller, kRecord))
        for (const QString& item : *items)
            parseItem(item);
    return 0;
}
