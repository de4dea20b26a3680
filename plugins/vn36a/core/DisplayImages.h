#pragma once
// What the operator displays show of a building manager: twenty of its file-variable images and its
// alarm names. The sheet takes the images before it is shown and again after a save; when any of
// them, or any alarm name, differs (letter case aside), the Keypane2 plug-in is asked to bring the
// displays that show the controller in step.
//
//     const DisplayImages before = DisplayImages::Take(record);
//     ... the sheet runs ...
//     NotifyDisplayIfChanged(context, before, DisplayImages::Take(record), snapshot);
#include "EntryNames.h"
#include "ProjectRecords.h"

#include <QStringList>

namespace vn36a {

class CHmrContext;

struct DisplayImages {
    // What the model's entry says the displays show: its tables and its control and start/stop loops.
    static QStringList Names();
    // The images as the project holds them now (empty text for one it lacks).
    static DisplayImages Take(const ControllerData& controller);

    QStringList hex;
};

// Any image differs, letter case aside.
bool ImagesDiffer(const DisplayImages& before, const DisplayImages& after);
// Any alarm name of the context differs from the snapshot, letter case aside.
bool AlarmNamesChanged(const CHmrContext& context, const AlarmNameSnapshot& snapshot);
// 1 when nothing changed or the displays were asked; 0 when the Keypane2 plug-in or its export is
// missing (nothing shown).
int NotifyDisplayIfChanged(const CHmrContext& context, const DisplayImages& before, const DisplayImages& after,
                           const AlarmNameSnapshot& snapshot);

} // namespace vn36a
