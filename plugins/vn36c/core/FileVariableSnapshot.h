#pragma once
// What the operator displays show of a plant controller: 54 of its file-variable images, taken before
// the sheet is shown and again after it closed. When any differs (letter case aside), the Keypane2
// plug-in is asked to bring the displays that show the controller in step.
//
//     FileVariableSnapshot before, after;
//     before.Take(record);
//     ... the sheet runs ...
//     after = before;
//     after.Take(record);
//     NotifyDisplayIfChanged(context, before, after);
#include "ProjectRecords.h"

#include <QStringList>

namespace vn36c {

class CVN36CContext;

class FileVariableSnapshot {
public:
    // What the model's entry says the displays show: its tables and its control, logic and
    // start/stop loops.
    static QStringList Names();

    // The images as the project holds them now; one that cannot be read keeps the text it had.
    void Take(const ControllerData& controller);
    const QStringList& Images() const { return m_hex; }
    // Any image differs, letter case aside.
    bool Differs(const FileVariableSnapshot& other) const;

private:
    QStringList m_hex = QStringList(Names().size(), QString());
};

// 1 when nothing changed or the displays were asked; 0 when the Keypane2 plug-in or its export is
// missing (nothing is shown then).
int NotifyDisplayIfChanged(const CVN36CContext& context, const FileVariableSnapshot& before,
                           const FileVariableSnapshot& after);

} // namespace vn36c
