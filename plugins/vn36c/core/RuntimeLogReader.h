#pragma once
// The runtime log of the plant controller for the logs viewer: the control loops' digital stages that
// have an output ("DO_Index<n>" of "Flexible_Loop_Config<L>"), as stage numbers (L - 1) x 16 + k and
// section names "<loop name>:" + "EPID"/"SEQ1"/"SEQ2"/"SEQ3" + "_stage<k mod 4 + 1>", and the hours
// the device counted for the chosen stages ("ControlLoop<L>_RunTime_<n>" of "FT_Runtime", read by LON
// file transfer). Stateless.
//
//     QByteArray stages;
//     QStringList names;
//     vn36c::CRuntimeLogReader().ReadConfiguredLogSections(controller, &stages, &names);
//     std::vector<unsigned short> hours(selected.size());
//     vn36c::CRuntimeLogReader().ReadRuntimeData(controller, selected, hours.data());
#include "ProjectRecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vn36c {

class CRuntimeLogReader {
public:
    // Appends one stage number and one section name per configured stage, ordered by stage number;
    // empties the name list first. Always 1.
    int ReadConfiguredLogSections(const ControllerData& controller, QByteArray* stages, QStringList* names) const;
    // "FT_Runtime" read from the device, then one hour count per selected stage into out, in the
    // selection's order (nothing else is written). 0 when the file variable could not be read (told
    // there).
    int ReadRuntimeData(const ControllerData& controller, const QByteArray& selected, unsigned short* out) const;
    // The file variable's bytes from the device: up to three attempts (one over a VN36B back-end);
    // another tool's logon taken over is told (57569) with no retry, a read that keeps failing is
    // told (57433); a file variable the catalogue does not place ends it without a word.
    std::optional<QByteArray> ReadFileVariableFromNode(const ControllerData& controller, const QString& name) const;
};

} // namespace vn36c
