#pragma once
// The 24 remote outputs of one kind: output NVs of the VN36C that drive input NVs of other
// controllers of its network, as points of its own (digital "nvoDigCmdFree_<k>" at 329 + k in
// category 4005; analog "nvoRemoteCmd_<k>" at 90 + k in category 2007). The configuration sheet
// holds one table of each kind: read from the project's bindings when it opens, assigned and
// released while it is open (a backup of each released output, so that a cancelled dialog brings
// the assignment back), and bound anew when it is saved. The point index data refers to each
// output's display name and unit byte.
//
//     CRemoteOutputTable digital(context, 0);
//     digital.ReadFromBindings();
//     digital.SetEntry({k, "FCU1", "nviX", 95});
//     digital.SetConfigured(k, 1);
//     ... digital.Commit(); digital.Committed();
//
// An analog output that a remote I/O association binds is a command output of the module (unit byte
// 255): none of the operations below touches it, it is never registered and never offered.
#include "VN36C.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

struct ControllerData;

namespace vn36c {

class CVN36CContext;

struct RemoteOutputEntry {
    short output = 0;
    QString controller; // the target controller
    QString nv;         // the target NV's alias; "UNCONFIGURED" when its last user released it
    std::uint8_t unit = 95;
};

class CRemoteOutputTable {
public:
    static constexpr int kOutputs = models::vn36c::kRemoteOutputs;
    // The unit byte of a command output of a remote I/O association.
    static constexpr std::uint8_t kRioCommand = 255;

    CRemoteOutputTable(CVN36CContext& context, int analog);
    CRemoteOutputTable(const CRemoteOutputTable&) = delete;
    CRemoteOutputTable& operator=(const CRemoteOutputTable&) = delete;

    bool IsAnalog() const { return m_analog; }
    short TableId() const;
    short Category() const;
    int NVIndexOf(int output) const { return m_nvBase + output; }
    QString NVNameOf(int output) const;

    // Every output from the first binding row of its NV: configured with its target, or free.
    int ReadFromBindings();
    // The entry in place of its output number; the display name "controller:nv" or "UNCONFIGURED".
    void SetEntry(const RemoteOutputEntry& entry);
    // Assigns (after a backup of a configured output) or releases an output; marks it changed.
    void SetConfigured(int output, int configured);
    void RegisterPoint(int output, int configured);
    void RefreshAll(int discardBackups);
    // An output no point uses and no user binding holds becomes unconfigured; then the backup is
    // dropped (discardBackup 1) or brought back (0).
    void RefreshOutput(int output, int discardBackup);
    // The configured output of that display name; -1 when none.
    int FindOutput(const QString& displayName) const;
    // The first output no point uses and no user binding holds; -1 when none.
    int FindFreeOutput() const;
    // A binding of the output's NV that the user made (explicit 1).
    int HasExplicitBinding(int output) const;

    // Binds the entry's output NV to its target NV; 1 or 0.
    int BindOutput(const RemoteOutputEntry& entry);
    // Every binding of the output NV but the user's goes; 0 when one could not.
    int UnbindOutputNV(int nvIndex);
    int UnbindTarget(int nvIndex, const QString& controller, const QString& alias);
    // The changed outputs unbound and the configured ones bound again, inside the caller's
    // transaction: 0 when a binding could not be made or removed (Failures() names them). The
    // changed marks of the outputs rebound go once the caller committed (Committed()).
    int Commit();
    void Committed();
    const QStringList& Failures() const { return m_failures; }

    void SaveBackup(int output);
    void RestoreBackup(int output);

    const RemoteOutputEntry& Entry(int output) const { return m_entries[std::size_t(output)]; }
    const QString& DisplayName(int output) const { return m_names[std::size_t(output)]; }
    bool IsConfigured(int output) const { return m_configured[std::size_t(output)] != 0; }
    bool IsChanged(int output) const { return m_changed[std::size_t(output)] != 0; }
    bool HoldsBackup(int output) const { return m_backupHeld[std::size_t(output)] != 0; }
    bool IsRioCommand(int output) const { return m_analog && Entry(output).unit == kRioCommand; }
    // A remote I/O association bound the analog output to the module's command input.
    void MarkRioCommand(int output, const QString& module);

private:
    static bool Valid(int output) { return output >= 0 && output < kOutputs; }
    const ControllerData& Self() const;
    void SetDisplayName(int output);

    CVN36CContext& m_context;
    bool m_analog;
    int m_nvBase;
    std::array<QString, kOutputs> m_names;
    std::array<RemoteOutputEntry, kOutputs> m_entries;
    std::array<int, kOutputs> m_configured{};
    std::array<RemoteOutputEntry, kOutputs> m_backups;
    std::array<int, kOutputs> m_backupHeld{};
    std::array<int, kOutputs> m_changed{};
    std::vector<int> m_rebound;
    QStringList m_failures;
};

} // namespace vn36c
