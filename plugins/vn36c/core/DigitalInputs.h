#pragma once
// The eight digital inputs of a VN36C as the digital inputs page owns them: their records, how they
// are read from and written to the project ("Digital_Input_Config", the names and units of extension
// record 208, the user attribute entries 9-16), the points they give the digital index table (5003
// category 3001), the limits on counters, pulse meters and occupancy sensors, how the page's shown
// values are taken into a record, and the report section. Headless: the page edits the records in
// place.
//
//     DigitalInputs inputs(context);
//     inputs.ReadFromDatabase(images);       // an input the page cannot show reads as unconfigured
//     inputs.RegisterPoints();
//     inputs.TakeRecordNames();              // once the page's window is set up
//     if (!inputs.ChangeKind(i, before, after)) ...   // declined: the kind list goes back
//     inputs.StoreInput(i, shown);
//     if (!inputs.WriteToDatabase(images)) ...        // an invalid input: nothing stored
#include "NameTables.h"
#include "VN36C.h"

#include <QString>

#include <array>
#include <cstdint>

namespace pluginkit {
class CConfigImage;
class CImageSet;
}
namespace platform {
class CReportWriter;
}

namespace vn36c {

class CVN36CContext;

namespace dikind {
inline constexpr short Unconfigured = 0;
inline constexpr short Maintained = 2;
inline constexpr short Momentary = 4;
inline constexpr short CounterSlow = 5;
inline constexpr short CounterFast = 6;
inline constexpr short PulseMeter = 7;
inline constexpr bool IsCounter(short kind) { return kind == CounterSlow || kind == CounterFast; }
inline constexpr bool IsContact(short kind) { return kind == Maintained || kind == Momentary; }
inline constexpr bool IsKnown(short kind)
{
    return kind == Unconfigured || IsContact(kind) || IsCounter(kind) || kind == PulseMeter;
}
} // namespace dikind

namespace ditype {
inline constexpr short Plain = 0;
inline constexpr short Occupancy = 2;
} // namespace ditype

inline constexpr int kDigitalInputCount = models::vn36c::kDigitalInputs;
inline constexpr int kDigitalInputNameLength = 18;
// Of each: the device counts two inputs, meters two and takes occupancy from two.
inline constexpr int kMaxCounters = 2;
inline constexpr int kMaxPulseMeters = 2;
inline constexpr int kMaxOccupancySensors = 2;
inline constexpr float kDefaultScaleFactor = 0.05f;
inline constexpr float kMaxScaleFactor = 1000.0f;
// The display units a kind fixes: none for counters, kW for a pulse meter.
inline constexpr std::uint8_t kNoUnitCode = 95;
inline constexpr std::uint8_t kKilowattCode = 48;
inline constexpr std::uint8_t kOffOnCode = 251;
// The user attribute entry of input index (9 for index 0).
inline constexpr int DigitalInputEntry(int index) { return 9 + index; }

struct DigitalInputRecord {
    QString name;
    QString recordName;                       // from record 208; empty when it has none
    std::uint8_t attributeUnit = kNoUnitCode; // what the index table shows
    std::uint8_t displayUnit = kNoUnitCode;   // the unit chosen on the page
    short kind = dikind::Unconfigured;
    short state = 0;                          // 0 normally open, 1 normally closed
    short type = ditype::Plain;
    float kwScaleFactor = kDefaultScaleFactor;
};

// Kind, state, type and scale factor as the device takes them.
bool IsValidDigitalInput(const DigitalInputRecord& input);
// Input n's (from 1) kind, state, type and scale factor from the configuration image into the record.
void ReadDigitalInputFields(const pluginkit::CConfigImage& config, int n, DigitalInputRecord& input);

// "Unconfigured", "Maintained", "Momentary", "Counter Slow", "Counter Fast", "Pulse Meter"; empty for
// any other kind.
QString DigitalInputKindText(short kind);
// "DI_3" for index 2.
QString DigitalInputLabel(int index);
QString DefaultDigitalInputName(int index);

// What the page shows for one input when it is taken over: the kind list's kind, the unit list's
// unit code (-1 for none), the checked state and type radios, the scale edit's value.
struct DigitalInputShown {
    short kind = dikind::Unconfigured;
    int unitCode = -1;
    short state = 0;
    short type = ditype::Plain;
    float kwScaleFactor = 0;
};

class DigitalInputs {
public:
    explicit DigitalInputs(CVN36CContext& context);

    std::array<DigitalInputRecord, kDigitalInputCount> m_inputs;
    bool m_bConfigChanged = false;

    // The user attribute names and units, the file variable, record 208. Always 1: an input whose
    // stored values are not valid reads as unconfigured after a message naming it.
    int ReadFromDatabase(pluginkit::CImageSet& images);
    void ReadUserAttributes();
    void ReadConfiguration(pluginkit::CImageSet& images);
    void ReadRecord();
    // 0, nothing stored, when an input is not valid; else the file variable into the images (stored
    // by the caller) and record 208, and 1.
    int WriteToDatabase(pluginkit::CImageSet& images);
    // The first input that is not valid; -1 for none.
    int FirstInvalidInput() const;

    // The names record 208 holds replace the attribute names (when the page's window is set up).
    void TakeRecordNames();

    int CounterCount() const;
    int PulseMeterCount() const;
    int OccupancyCount() const;
    // Whether input index may take a counter kind, the pulse-meter kind, the occupancy type: while
    // fewer than two inputs have it, or when the input has it already.
    bool OffersCounters(int index) const;
    bool OffersPulseMeter(int index) const;
    bool OffersOccupancy(int index) const;

    // The shown values into input index by its new kind (an unconfigured input goes back to its
    // defaults, a pulse meter is no occupancy sensor, counters and meters have fixed units).
    void StoreInput(int index, const DigitalInputShown& shown);
    // The index call of a kind change of input index, asking the user before a point loops use is
    // unconfigured. False when the user declined; the record is untouched either way.
    bool ChangeKind(int index, short before, short after);

    void RegisterPoints();
    // Entries next, next + 1, ... for the eight inputs; next moved past them.
    int WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) const;
    void WriteReport(platform::CReportWriter& writer) const;

private:
    CVN36CContext& m_context;
};

} // namespace vn36c
