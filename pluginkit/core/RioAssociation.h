#pragma once
// A remote I/O module (type 6) associated with the controller that takes it in one of its three
// slots, the "master" (a building manager or a plant controller): the slot is the first whose
// "nviRemoteSensor_" (4s) is free; the module's four digital inputs and its analog inputs are bound
// to the master's slot inputs and the master's eight command outputs of the slot to the module's
// command inputs (service 2, no group, the explicit code the caller gives), each binding recorded as
// a row of the project's associations (flag 1: the module's NV feeds the master's, 0: the other way).
// A command output that is bound already, or that the caller keeps for another use, is left out and
// named in one message. It all happens in one transaction: a step that fails leaves nothing of the
// association, and the changed controllers are reported only after the commit.
//
//     pluginkit::CRioAssociation association;
//     association.Init(vn36a, module, -102);
//     if (association.Associate() == 1)
//         row = association.Slot();
//
// The module's I/O selection ("nciIoSelect") says which of its points are in use: RioPointUse.
#include "CConfigImage.h"
#include "PluginExports.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace pluginkit {

class CRioAssociation {
public:
    // True when the master's command output n (0..23 over the three slots) is kept for another use.
    using OutputKept = std::function<bool(int output)>;

    void Init(const ControllerData& master, const ControllerData& module, int explicitBinding,
              OutputKept kept = {}, ControllerChangedCallback callback = nullptr);
    // 1 associated; 0 a step failed (nothing kept); -1 no free slot (nothing done).
    int Associate();
    // The slot taken, after result 1; -1 otherwise.
    int Slot() const { return m_slot; }
    // The command outputs left out by the last Associate.
    const QStringList& LeftOut() const { return m_leftOut; }
    // The master's NV is bound on its own side; an NV the master's catalogue lacks is not.
    bool IsMasterNVBound(const QString& nvName) const;

private:
    bool Bind(const ControllerData& source, const QString& sourceNv, const ControllerData& destination,
              const QString& destinationNv) const;
    bool Record(const QString& masterNv, const QString& moduleNv, unsigned char flag) const;
    bool BindSlot(int slot);

    ControllerData m_master, m_module;
    int m_explicit = 0;
    OutputKept m_kept;
    ControllerChangedCallback m_callback = nullptr;
    int m_slot = -1;
    QStringList m_leftOut;
};

// What a module's I/O selection leaves in use, read with the module's catalogue; a value that its
// enumeration lacks counts as unused, and the unused marks are compared without regard to case.
struct RioOutputUse {
    QString type;     // the select's enumeration name ("DISCRETE3", "FLOAT1_OPEN", "UNUSED_OUT")
    int command = 0;  // the command input that drives it, 1..8 (its select value modulo 8, 0 as 8)
    bool used = false;
    bool known = false; // the enumeration has the select's value
};
struct RioPointUse {
    std::array<bool, 6> analogInputs{};
    std::array<bool, 4> digitalInputs{};
    std::array<RioOutputUse, 8> outputs{};
    // The inputs whose select value the enumeration has; one it lacks is neither used nor unused.
    std::array<bool, 6> analogInputsKnown{};
    std::array<bool, 4> digitalInputsKnown{};
};
RioPointUse ReadRioPointUse(const CConfigImage& ioSelect);

} // namespace pluginkit
