#pragma once
// The six analog outputs of a VN36C as the analog outputs page owns them: their records, how they are
// read from and written to the project (user attribute entries 17-22, "Analog_Output_Config"), the
// index points they give (5002 category 2001 and 5004 category 4004), the kind-change rules and the
// report section. Headless: the page edits the records in place.
//
//     AnalogOutputs outputs(context);
//     outputs.ReadFromDatabase(images);
//     if (!outputs.ChangeKind(i, aokind::Analog, aokind::Digital)) ...   // declined: list restored
//     outputs.WriteToDatabase(images);
#include "VN36C.h"

#include <QString>

#include <array>
#include <cstdint>

namespace pluginkit {
class CImageSet;
}
namespace platform {
class CReportWriter;
}

namespace vn36c {

class CVN36CContext;

namespace aokind {
inline constexpr short Unconfigured = 0;
inline constexpr short Analog = 1;
inline constexpr short Digital = 2;
} // namespace aokind

inline constexpr int kAnalogOutputCount = models::vn36c::kAnalogOutputs;
inline constexpr float kMaxOutputMilliamps = 20.0f;
inline constexpr int kOutputNameLength = 18;

struct AnalogOutputRecord {
    QString name;
    short kind = aokind::Unconfigured;
    float maAtZero = 0;
    float maAtHundred = 0;
    std::uint8_t snvtType = 0;
};

// "Unconfigured", "Analog", "Digital"; the kind list's position is the kind.
QString AnalogOutputKindText(short kind);
// -1 for any other text.
short AnalogOutputKindOfText(const QString& text);
// "AO_3" for index 2.
QString AnalogOutputLabel(int index);
QString DefaultAnalogOutputName(int index);
// The user attribute entry of output index (17 for index 0).
inline constexpr int AnalogOutputEntry(int index) { return 17 + index; }

class AnalogOutputs {
public:
    explicit AnalogOutputs(CVN36CContext& context);

    std::array<AnalogOutputRecord, kAnalogOutputCount> m_outputs;

    // Always 1: what is missing reads as the codec gives it.
    int ReadFromDatabase(pluginkit::CImageSet& images);
    void ReadUserAttributes();
    void ReadConfiguration(pluginkit::CImageSet& images);
    // Written whenever asked, changed or not; the images are stored by the caller. 0 when the entries
    // could not be stored (StoreUserAttributes: the store is refused).
    int WriteToDatabase(pluginkit::CImageSet& images);
    // Only outputs of kind 1 or 2: an unconfigured output's entry is left as it is.
    bool WriteUserAttributes();
    void WriteConfiguration(pluginkit::CImageSet& images);

    void RegisterOutputPoints();
    // The index calls of a kind change of output index, asking the user before a used point is
    // unconfigured. False when the user declined (the record untouched); otherwise 0 % is 0 mA and a
    // newly configured kind starts at 20 mA for 100 %. The record's kind is taken over by the caller.
    bool ChangeKind(int index, short before, short after);

    void WriteReport(platform::CReportWriter& writer) const;

private:
    CVN36CContext& m_context;
};

} // namespace vn36c
