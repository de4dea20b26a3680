#pragma once
// The M5170 wireless receiver's sensor table for one export call: the fourteen slots as loaded from
// the project and as last applied, the controllers a sensor may feed, the checks of the grid's rows
// and the Apply that stores the slots, their bindings and the receiver's timing settings. Nothing
// here shows a window: the checks and choices return the message the screen shows.
//
//     wavercv::CWirelessReceiver receiver(context);
//     receiver.Load();
//     for (int slot : receiver.PrepareGrid()) ...           // a row per used slot
//     if (std::optional<wavercv::Refusal> no = receiver.Check(rows)) ... // tell, select the cell
//     const wavercv::ApplyOutcome done = receiver.Apply(rows, rate);
#include "SensorBindings.h"
#include "SensorSlot.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pluginkit {
class CImageSet;
class CCallContext;
}

namespace wavercv {

// One row of the grid: the slot it shows (column 5), its name and address as typed.
struct GridRow {
    int slot = 0;
    QString name;
    QString address;
};

// Why the rows cannot be applied: the row and column of the cell to select and the message.
struct Refusal {
    int row = 0;    // 0-based row of the grid
    int column = 1; // 1 name, 2 address
    QString text;
    bool stop = true; // stop icon; else exclamation
};

// The drop-down list of a row's assigned controller and the item it shows.
struct AssignList {
    QStringList items;
    int selected = 0;
};

// What a choice in the assigned column does to the row: the alarm column's new text (nothing:
// unchanged) and a warning to show (empty: none).
struct Choice {
    std::optional<QString> alarmColumn;
    QString warning;
};

struct ApplyOutcome {
    bool applied = false;   // false: nothing was kept, error says why
    bool stored = false;    // something in the project changed
    QString alarmMessage;   // the alarm manager's message, shown after the Apply
    QString error;
};

class CWirelessReceiver {
public:
    explicit CWirelessReceiver(pluginkit::CCallContext& context);

    // The candidates, then the slots, the names and the refresh rate from the project.
    void Load();
    void LoadCandidateControllers();
    void LoadSensors();
    // The slots, names and refresh rate, and of the candidates only those at the used slots: what the
    // report shows.
    void LoadForReport();

    // Gives each used slot the controller of its subnet and node among the entries (the slot's
    // assignment is cleared when there is none) and takes the slots as the last applied ones. The
    // used slots, in slot order.
    std::vector<int> PrepareGrid();

    const SensorSlots& Slots() const { return m_slots; }
    const SensorSlots& AppliedSlots() const { return m_applied; }
    const SensorSlot& Slot(int slot) const { return m_slots[std::size_t(slot)]; }
    const Candidates& Candidate() const { return m_candidates; }
    const QStringList& InUse() const { return m_inUse; }
    int RefreshRate() const { return m_refreshRate; }
    int UsedAtLoad() const { return m_usedAtLoad; }
    const QString& ReceiverAlarmManager() const { return m_candidates.receiverAlarmManager; }

    QString MakeDefaultSensorName() const;
    // "UnAssigned" and the candidates no sensor feeds yet, and the slot's own controller.
    AssignList FillAssignListForRow(int slot) const;
    // count new sensors beside rows existing ones: the slots they take (each with a default name),
    // or the 14-sensor message when they do not fit.
    std::optional<std::vector<int>> AddSensors(int count, int rows, QString* refusal);
    // The slots' sensors go: their controllers are free again.
    void DeleteSensors(const std::vector<int>& chosen);
    // The engineer chose text in the slot's assigned column.
    Choice ChooseController(int slot, const QString& text);

    // The name and address checks of Apply, row by row; nothing when every row passes.
    static std::optional<Refusal> Check(const std::vector<GridRow>& rows);
    // Apply with rows that passed Check: the slots take the rows' names and addresses, the bindings
    // follow them and the images are stored, all or nothing.
    ApplyOutcome Apply(const std::vector<GridRow>& rows, int refreshRate);

private:
    // Into the images of the store, and the sensor names' record; false with error when refused.
    bool SaveSensors(pluginkit::CImageSet& images, bool& changed, QString& error);

    pluginkit::CCallContext& m_context;
    SensorSlots m_slots;
    SensorSlots m_applied;
    Candidates m_candidates;
    QStringList m_inUse;
    int m_refreshRate = kDefaultRefreshRate;
    int m_usedAtLoad = 0;
    QString m_lastDropDownText;
};

} // namespace wavercv
