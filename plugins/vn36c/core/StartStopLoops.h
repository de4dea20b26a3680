#pragma once
// The eight start/stop loops of a VN36C as their page owns them: each a start/stop output, a loop
// disable and a bypass input, minimum on and off times, a bypass time and an occupancy override
// priority. Their storage (names in "Object_Name_Table", times in "Start_Stop_Parameters", points in
// "Start_Stop_Config1".."8", a remote module's output in the file's own numbering), their points and
// references in the index tables, their manual-command attribute entries and their report section.
// Headless: the page edits the records in place; the documentation reads them without a window.
//
//     StartStopLoops loops(context, [&](int slot) { return sheet.RemoteInputs().Slot(slot).controller; });
//     loops.ReadFromDatabase(images);     // an index no table holds reads 0, after a message
//     loops.RegisterOutputPoints();
//     loops.RegisterPointReferences();
//     loops.WriteToDatabase(images);
#include "NameTables.h"
#include "VN36C.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace pluginkit {
class CImageSet;
}
namespace platform {
class CReportWriter;
}

namespace vn36c {

class CVN36CContext;

inline constexpr int kStartStopLoopCount = models::vn36c::kStartStopLoops;
inline constexpr int kStartStopNameLength = 18;
// The loop's own output point, without a physical output.
inline constexpr std::uint16_t kOwnStartStopOutput = 255;
inline constexpr int kMaxStartStopMinutes = 254;
inline constexpr int kMaxBypassMinutes = 1080;

struct StartStopLoopRecord {
    QString name;
    std::uint8_t overridePriority = 0; // 0 "Network Wins", 1 "Last One Wins"
    std::uint8_t minOnTime = 0;
    std::uint8_t minOffTime = 0;
    std::uint16_t bypassTime = 0;
    std::uint16_t bypassInput = 0;  // digital points (5003)
    std::uint16_t disableInput = 0; // digital points (5003)
    std::uint16_t output = 0;       // digital outputs (5004); 255 the loop's own point
};

// "SSControlLoopName_3" for index 2: the name a loop has until it is given one.
QString DefaultStartStopLoopName(int index);
// "Network Wins" or "Last One Wins".
QString OverridePriorityText(int priority);

class StartStopLoops {
public:
    // The controller names of the sheet's three remote I/O slots, for the module outputs.
    using ModuleNames = std::function<QString(int slot)>;
    StartStopLoops(CVN36CContext& context, ModuleNames modules = {});

    std::array<StartStopLoopRecord, kStartStopLoopCount> m_loops;

    // Names, parameters, configurations; always 1.
    int ReadFromDatabase(pluginkit::CImageSet& images);
    void ReadNames(pluginkit::CImageSet& images);
    void ReadParameters(pluginkit::CImageSet& images);
    void ReadConfigurations(pluginkit::CImageSet& images);
    // Names (and the project's object table), parameters, configurations into the images (stored by
    // the caller); an index no table holds is named in a message and stored as 0. Always 1.
    int WriteToDatabase(pluginkit::CImageSet& images);

    // A module output (9 to 32) from the page's numbering to the file's (toFile) or back: the module's
    // output selection says which command drives which output. An index outside 9-32, or one the
    // module's selection cannot place, stays as it is.
    std::uint16_t ConvertRemoteOutputIndex(std::uint16_t index, bool toFile) const;

    void RegisterOutputPoints();
    void RegisterPointReferences();
    // 0 when the loop drives an output; else the index of its own point in the digital points.
    std::uint16_t GetOutputPointIndex(int loop) const;
    // The entries of the outputs the loops drive (entries by output, not in order); next unused.
    int WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) const;
    void WriteReport(platform::CReportWriter& writer) const;

private:
    // Each invalid index of the loop reset to 0 after its message.
    void CheckIndexes(int loop);

    CVN36CContext& m_context;
    ModuleNames m_modules;
};

} // namespace vn36c
