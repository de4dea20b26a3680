#pragma once
// The VN36C's 20 general-poll points: fields of other controllers of its network that it polls, as
// analog points (category 1003, a catalogue unit) or digital points (3004). The slots' entries live
// in "General_Poll_Config" (through the kit's GeneralPollSlots), their units in extension record
// 201. The configuration sheet holds one table; during an edit a slot is taken or released with a
// backup of its assignment, and RefreshAll ends the edit (keep or undo). The file variable is
// written once until the next change, however many pages save.
//
//     CGeneralPollTable poll(context);
//     poll.ReadFromDatabase();
//     short slot = poll.FindPoint("FCU1:SpaceTemp");
//     if (slot < 0) slot = poll.FindFreePoint();
//     poll.SetEntry({slot, "FCU1", "SpaceTemp", 1, unit, unit});
//     poll.SetPointUsed(slot, 1);
//     poll.RefreshAll(1);
//     poll.WriteToDatabase();
#include "CatalogueRecords.h"
#include "MeasureUnits.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace vn36c {

class CVN36CContext;

struct GeneralPollPoint {
    short slot = 0;
    QString controller;
    QString alias;
    int kind = 0; // 1 analog, 2 digital, 0 free
    std::uint8_t storedUnit = 95;
    std::uint8_t displayUnit = 95;
};

class CGeneralPollTable {
public:
    static constexpr int kSlots = 20;
    // The unit of a digital point.
    static constexpr std::uint8_t kDigitalUnit = 251;

    explicit CGeneralPollTable(CVN36CContext& context);
    CGeneralPollTable(const CGeneralPollTable&) = delete;
    CGeneralPollTable& operator=(const CGeneralPollTable&) = delete;

    // Slots whose controller is gone or whose field the source's catalogue lacks read as free and are
    // named in one message.
    int ReadFromDatabase();
    int WriteToDatabase();
    bool Written() const { return m_written; }
    // A save that was rolled back stored nothing.
    void ForgetWritten() { m_written = false; }

    void SetEntry(const GeneralPollPoint& point);
    void RegisterPoint(int slot, int kind);
    void ClearPoint(int slot);
    void SetPointUsed(int slot, int used);
    void RefreshPoint(int slot, int keep);
    void RefreshAll(int keep);
    void ReleaseUnreferenced();
    short FindFreePoint() const;
    short FindPoint(const QString& displayName) const;
    int IsPointUsed(int slot) const { return Valid(slot) && m_used[std::size_t(slot)]; }
    void SaveBackup(int slot);
    void RestoreBackup(int slot);
    int GetPointDetails(int slot, NetworkVariableDetails* nv, NVFieldDetails* field) const;
    void SetStoredUnit(int slot, std::uint8_t unit);
    void ReadUnitTexts();
    bool WriteUnitTexts();

    const GeneralPollPoint& Point(int slot) const { return m_points[std::size_t(slot)]; }
    const QString& DisplayName(int slot) const { return m_names[std::size_t(slot)]; }
    const MeasureUnits& Units(int slot) const { return m_rows[std::size_t(slot)]; }
    bool IsChanged(int slot) const { return m_changed[std::size_t(slot)] != 0; }
    bool HoldsBackup(int slot) const { return m_backupValid[std::size_t(slot)] != 0; }

private:
    static bool Valid(int slot) { return slot >= 0 && slot < kSlots; }
    static short CategoryOf(int kind);
    static short TableOf(int kind);
    int References(int slot) const;
    void SetDisplayName(int slot);

    CVN36CContext& m_context;
    std::array<GeneralPollPoint, kSlots> m_points{};
    std::array<GeneralPollPoint, kSlots> m_backups{};
    std::array<QString, kSlots> m_names;
    std::array<int, kSlots> m_used{};
    std::array<int, kSlots> m_backupValid{};
    std::array<int, kSlots> m_changed{};
    std::array<MeasureUnits, kSlots> m_rows{};
    bool m_written = false;
};

} // namespace vn36c
