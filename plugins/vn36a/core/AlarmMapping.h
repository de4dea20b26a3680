#pragma once
// Which VN31 controllers report their alarms to the building manager, at most 20, each under an alarm
// number 2-21 (the project's alarm list of the building manager), with the routing, priority and
// suppress flag of its system alarm C<n> and its subnet and node in
// "Alarm_Application", and the bindings that carry its alarms: its alarm output to "nviAlarm", its
// "nvoStatus" to "nviStatus<n - 1>", and the alarm output of the wireless receiver that feeds its space
// temperature to "nviAlarm" too. Edits stay here until Apply, which changes the list and the bindings
// as one part of the caller's store and writes the image, which the caller stores with them.
//
//     vn36a::CAlarmMapping mapping(context);
//     mapping.Load(images.Image("Alarm_Application"));
//     if (!mapping.Add("VAV_1", 1, 3, 0)) ... kMaximumMapped
//     QStringList messages;
//     mapping.Apply(images.Image("Alarm_Application"), messages);
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

struct ControllerData;

namespace platform {
class CReportWriter;
}
namespace pluginkit {
class CConfigImage;
}

namespace vn36a {

class CHmrContext;

inline constexpr int kMappedControllers = 20;
inline constexpr int kFirstAlarmNumber = 2;
inline constexpr int kLastAlarmNumber = 21;
inline constexpr int kAlarmBinding = -106;
inline constexpr int kStatusBinding = -104;
inline constexpr int kStatusGroup = 16;

inline constexpr const char* kMaximumMapped = "Maximum of 20 VN31 Controllers for Alarms";
inline const QString kReceiverElsewhere =
    QStringLiteral("The RF receiver for the selected VN31s sends alarms to the Alarm Manager %1.So,the currently "
                   "selected VN36A may not receive low battery alarms");

struct AlarmMappingEntry {
    QString name; // empty: a free entry
    std::uint8_t routing = 0; // 1-5, 0 none chosen
    std::uint8_t priority = 0;
    int suppress = 0;
    std::uint8_t number = 0; // 2-21 once allocated
    bool Empty() const { return name.isEmpty(); }
};

class CAlarmMapping {
public:
    explicit CAlarmMapping(CHmrContext& context);

    // The fields of the image and the project's lists. Alarm numbers outside 2-21 and controllers
    // beyond the twentieth are left out and named in Notices().
    void Load(const pluginkit::CConfigImage& application);
    const QStringList& Unallocated() const { return m_unallocated; }
    const QStringList& Allocated() const { return m_allocated; }
    const QStringList& Notices() const { return m_notices; }
    const std::array<AlarmMappingEntry, kMappedControllers>& Working() const { return m_working; }

    // The working entry of the name; null when none holds it.
    const AlarmMappingEntry* Entry(const QString& name) const;
    void SetValues(const QString& name, std::uint8_t routing, std::uint8_t priority, int suppress);
    // Into the first free entry with the values; false (nothing changed) when all twenty are taken or
    // the name is not an unallocated one.
    bool Add(const QString& name, std::uint8_t routing, std::uint8_t priority, int suppress);
    // False when no entry holds the name.
    bool Remove(const QString& name);

    // The removed controllers unbound and released, the new ones numbered and bound, and the
    // receivers' bindings, all or nothing inside the caller's store; then the fields into the image.
    // False when it failed (nothing changed). Texts the user should read (a receiver that reports to
    // another manager) go into messages.
    bool Apply(pluginkit::CConfigImage& application, QStringList& messages);

    // The receiver that feeds the controller's space temperature; empty when none.
    QString SpaceTempReceiver(const QString& controller) const;

private:
    struct Tables {
        std::array<std::uint8_t, kLastAlarmNumber + 1> routing{}, priority{}, suppress{}, subnet{}, node{};
        void Clear(int n);
    };
    bool ReadEntries(std::array<AlarmMappingEntry, kMappedControllers>& entries, QStringList* names);
    AlarmMappingEntry* Find(std::array<AlarmMappingEntry, kMappedControllers>& entries, const QString& name);
    QString ReceiverOf(const QString& controller) const;
    bool ReceiverStillUsed(const QString& receiver) const;
    void WriteNumber(pluginkit::CConfigImage& application, int n) const;
    bool Bind(const ControllerData& controller, int n, bool bind, std::vector<ControllerData>& changed);
    void UpdateReceiverBindings(QStringList& messages, std::vector<ControllerData>& changed);

    CHmrContext& m_context;
    Tables m_tables;
    std::array<AlarmMappingEntry, kMappedControllers> m_opened{};
    std::array<AlarmMappingEntry, kMappedControllers> m_working{};
    std::vector<std::pair<QString, QString>> m_receiverPairs; // controller, receiver
    QStringList m_receiversOpened, m_receiversNow;
    QStringList m_unallocated, m_allocated;
    QStringList m_notices;
};

// "Alarm Mapping", a column per mapped controller, "End Alarm Mapping"; nothing without one.
void PrintAlarmMapping(CHmrContext& context, const pluginkit::CConfigImage& application,
                       platform::CReportWriter& writer);

} // namespace vn36a
