#pragma once
// The file dialogs of the schedule and holiday files: Save-As with a question before overwriting,
// and Open; no name proposed, starting in the database library's folder, the kind's filter. Both run
// through the kit's modal run, so that tests choose the file.
#include "ScheduleFiles.h"

class QWidget;

namespace k2410 {

// The chosen path; empty when the user cancelled.
QString ChooseScheduleFileToSave(QWidget* parent, ScheduleFileKind kind);
QString ChooseScheduleFileToOpen(QWidget* parent, ScheduleFileKind kind);

// The page's payload written with the project's version in the header; a failure is told.
void SaveScheduleFile(QWidget* parent, ScheduleFileKind kind, const QString& payload);
// The payload of a chosen file of the kind; empty when the user cancelled or the file was refused
// (and told).
QString OpenScheduleFile(QWidget* parent, ScheduleFileKind kind);

} // namespace k2410
