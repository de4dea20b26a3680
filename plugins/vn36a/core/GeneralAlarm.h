#pragma once
// The building manager's general alarm: the input that silences the alarm annunciator and the output
// that drives it (own points by point code, or points of other controllers set up through
// CHmrRemotePoints), the alarm buffer's fill level that starts a dial-out ("Alarm_File"), and the
// routing, priority and suppress flag of system alarm C1 ("Alarm_Application"), whose source is the
// controller itself. Marks the chosen own points in the digital input and output types.
//
//     vn36a::GeneralAlarm values = vn36a::ReadGeneralAlarm(context, images);
//     values.outputRemote = true; values.outputText = "FCU_1:DLC Shed";
//     switch (vn36a::StoreGeneralAlarm(context, images, values, {silenceCode, silenceText, 0, {}})) ...
#include <QString>

#include <array>
#include <cstdint>

namespace platform {
class CReportWriter;
}
namespace pluginkit {
class CImageSet;
}

namespace vn36a {

class CHmrContext;

inline constexpr const char* kAlarmFile = "Alarm_File";
inline constexpr const char* kSilenceUsage = "ALARMANNUNSILENCE";
inline constexpr const char* kOutputUsage = "ALARMANNUNOUTPUT";
inline constexpr int kSilenceRemoteKind = 7;
inline constexpr int kOutputRemoteKind = 22;
inline constexpr int kPercentStep = 10;

// One annunciator point: the own point's code, or a remote point's text; the code and text the
// project holds set up (saved, assigned).
struct AnnunciatorPoint {
    std::uint16_t code = 0;
    std::uint16_t savedCode = 0;
    bool remote = false;
    QString text;         // "controller:point" of a remote point
    QString assignedText; // as set up in the project; empty when none is
};

struct GeneralAlarm {
    AnnunciatorPoint silence;
    AnnunciatorPoint output;
    std::uint8_t percent = 50;
    std::uint8_t routing = 0;
    std::uint8_t priority = 0;
    std::uint8_t suppress = 0;
    std::uint8_t subnet = 0, node = 0; // C1's source as stored, node without the domain bit
    std::uint16_t objectId = 0;
};

// The stored values; a stored remote point (its usage's row) sets the point remote with its text.
GeneralAlarm ReadGeneralAlarm(CHmrContext& context, pluginkit::CImageSet& images);

// The own points chosen in the lists: the code and the list's text ("UNCONFIGURED" or empty for none).
struct ChosenPoints {
    std::uint16_t silenceCode = 0;
    QString silenceText;
    std::uint16_t outputCode = 0;
    QString outputText;
};

enum class GeneralAlarmStore { Stored, SilencerNotSelected, AnnunciatorNotSelected, AssignmentFailed };
inline constexpr const char* kSilencerNotSelected = "Remote point for Alarm Silencer not selected";
inline constexpr const char* kAnnunciatorNotSelected = "Remote point for Alarm Annunciator not selected";
inline constexpr const char* kAssignmentFailed =
    "The remote point could not be set up. Nothing was changed in the database; please choose another point.";

// The remote points the values ask for are named (SilencerNotSelected, AnnunciatorNotSelected), else
// Stored; nothing is written.
GeneralAlarmStore CheckGeneralAlarm(const GeneralAlarm& values);

// As one part of the caller's store: the replaced remote points released and the new ones set up
// (all or nothing), then the fields and the digital input and output types written into the images,
// which the caller stores. A refused set-up keeps the project, the images and the values as they
// were.
GeneralAlarmStore StoreGeneralAlarm(CHmrContext& context, pluginkit::CImageSet& images, GeneralAlarm& values,
                                    const ChosenPoints& chosen);

// The annunciator marks: the input named as the silencer gets type 1 (a 1 elsewhere becomes 0, other
// types stay); the output named gets type 1, all others 0. An empty name marks none.
void MarkAnnunciatorTypes(std::array<short, 4>& inputTypes, const std::array<QString, 4>& inputNames,
                          const QString& silenceName, std::array<short, 8>& outputTypes,
                          const std::array<QString, 8>& outputNames, const QString& outputName);

// "VN36A Controller - General Alarms Configuration" .. "End General Alarms".
void PrintGeneralAlarm(CHmrContext& context, pluginkit::CImageSet& images, platform::CReportWriter& writer);

} // namespace vn36a
