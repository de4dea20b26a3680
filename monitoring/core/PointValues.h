#pragma once
// Live values of the monitored controller: fetching a tab's NVs and memory-file FVs, the display rule
// of a field value, what a numeric entry shows and accepts, and writing one field back to the
// project and the device. Failures come back as the text the page shows; nothing here opens a box.
//
//     monitoring::PointAccess access(*monitoring::g_pMonitoredController);
//     if (access.FetchTabValues(tab.NVList))
//         text = access.FormatPointValue(point, tab.NVList[0]).value_or(QString());
#include "CDeviceAccess.h"
#include "CatalogueRecords.h"
#include "UnitView.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace monitoring {

class CControllerDBListAndUpdate;

// --- Layout of the template page, in layout units (x: average width / 4, y: height / 8) ---
struct PointPlace {
    QRect label, value, unit;
};
// Row r lies at y = r * 17 + 3; column 0 at x 7/115/233, column 1 at 270/377/490 (the alarm page's
// column 1 at 275/382/495). The value is 110 x 12, a combo 110 x 112 with its open list.
PointPlace PlacePoint(const MonitorPointInfo& point, int column1Label = 270);
inline QRect StatusLinePlace()
{
    return QRect(7, 240, 300, 12);
}
// A value text longer than this also shows as a tool tip.
inline constexpr int kTipLength = 14;

// The unit a value is shown in: its own where that is a unit of the project's system (kilowatts,
// hours, percent in either; degrees Fahrenheit in a British project), else the project's default
// unit of its measure; "no unit" stays.
int ShownUnit(int stored, bool metric);
// The view from the unit a value comes in to the one it is shown in, with that unit's decimals; a
// value shown without a unit takes the decimals its field gives: none for whole steps, a scaled
// step's own, two for a float (without a field: a float).
pluginkit::UnitView ValueView(int from, int to, bool asDifference = false, const NVFieldDetails* field = nullptr);

// The catalogue's field and the project unit system's view of it.
struct FieldView {
    NVFieldDetails field;
    int displayUnit = 95; // 95: none
    int precision = 0;
    pluginkit::UnitView units; // from the field's unit to the display unit
};

// The monitoring display rule and entry controls' arithmetic, for the controller of the run.
class PointAccess {
public:
    explicit PointAccess(const CControllerDBListAndUpdate& controller);

    // Every NV entry of the tab, in order, into its 32 bytes ('0' characters where the device sent
    // less); false at the first that fails (and for a value longer than 32 bytes: nothing is copied).
    // waitMs between fetches, on the platform clock.
    bool FetchTabValues(QList<MonitorNVInfo>& entries, int waitMs = 10);
    // Why the last FetchTabValues failed: which value could not be read and why; empty after one
    // that succeeded.
    const QString& FetchFailure() const { return m_fetchFailure; }

    // The field as the page shows it; nothing when the catalogue has no description of it.
    std::optional<FieldView> View(const QString& nvName, const QString& fieldName) const;
    // The display unit of a stored unit for the project's unit system (the unit itself when the
    // project has no default for its measurement type).
    int DisplayUnit(int storedUnit) const;
    static QString UnitText(int displayUnit);
    static QString Format(double value, int precision);

    // The text of a read-only value; nothing when the catalogue lacks the field. The thermostat's
    // alarm and summary pages show no unsigned field of four bytes (withQuad false: empty).
    std::optional<QString> FormatPointValue(const MonitorPointInfo& point, const MonitorNVInfo& entry,
                                            bool withQuad = true) const;

    // What a numeric edit shows of the entry.
    struct Numeric {
        QString text;
        int integerFlag = 0; // 1 whole number, 2 number with the precision, 0 invalid
        float low = 0, high = 0; // display units
        float value = 0;
        int precision = 0;
    };
    std::optional<Numeric> ShowNumeric(const MonitorPointInfo& point, const MonitorNVInfo& entry) const;
    // The range message when the value lies outside the limits; empty when inside.
    static QString RangeMessage(const Numeric& shown, float value);
    // The enumeration names of the field, for the combo; and the name the entry holds.
    QStringList EnumNames(const MonitorPointInfo& point) const;
    std::optional<QString> EnumValue(const MonitorPointInfo& point, const MonitorNVInfo& entry) const;

    // Writes the value (display units) into the entry, the project (an FV, a configuration NV) and
    // the device. The limits are checked first: outside them nothing is written and the range
    // message comes back. Empty on success, else what went wrong.
    QString WriteNumber(const MonitorPointInfo& point, MonitorNVInfo& entry, float value);
    QString WriteEnum(const MonitorPointInfo& point, MonitorNVInfo& entry, const QString& name);

    // The sheet's service for the loop pages: the enumeration field into the NV's image as the device
    // holds it, sent up to four times until the device reads back the state written (waitMs after
    // each update). A write not done says which point of which controller and why.
    bool WriteEnumNV(const QString& nvName, const QString& fieldName, const QString& enumName, QString* failure,
                     int waitMs = 1000);

    // The thermostat's clock line from "nvoTime" at index 12; nothing with the failure text set.
    std::optional<QString> DeviceTime(QString* failure);

    // The entry's value to the device (an FV into its memory file, an NV through its selector as long
    // as the catalogue says it is), without a read back; empty on success, else what went wrong.
    QString Send(const MonitorNVInfo& entry);

    pluginkit::CDeviceAccess& Device() { return m_device; }

private:
    std::optional<int> FileLength(const QString& fvName) const;
    // The entry's bytes decoded as its NV, or as its FV as long as the catalogue gives it.
    pluginkit::CConfigImage Image(const MonitorNVInfo& entry) const;
    // The entry's image kept in the project, in one store; the refused store's text, else empty.
    QString Store(const MonitorNVInfo& entry, const QString& hex);
    std::optional<QString> Hex(const MonitorNVInfo& entry) const;

    const CControllerDBListAndUpdate& m_controller;
    pluginkit::CDeviceAccess m_device;
    QString m_fetchFailure;
};

// "%02d:%02d on %s %0d,%d": hour, minute, month name (the library's texts), day, year.
QString DeviceTimeText(int hour, int minute, int month, int day, int year);

} // namespace monitoring
