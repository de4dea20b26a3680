#include "ScheduleFileDialogs.h"

#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "ModalRun.h"
#include "ProjectLookups.h"

#include <QFileDialog>

namespace k2410 {

namespace {

QString Choose(QWidget* parent, ScheduleFileKind kind, bool save)
{
    const ScheduleFileFormat& format = FormatOf(kind);
    QFileDialog dialog(parent, QString(), GetModuleDirectory(), QLatin1String(format.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QLatin1String(format.extension));
    if (pluginkit::ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

QString ChooseScheduleFileToSave(QWidget* parent, ScheduleFileKind kind)
{
    return Choose(parent, kind, true);
}

QString ChooseScheduleFileToOpen(QWidget* parent, ScheduleFileKind kind)
{
    return Choose(parent, kind, false);
}

void SaveScheduleFile(QWidget* parent, ScheduleFileKind kind, const QString& payload)
{
    const QString path = ChooseScheduleFileToSave(parent, kind);
    if (path.isEmpty())
        return;
    const QString error = WriteScheduleFile(path, ScheduleFileBytes(pluginkit::ProjectVersion(), payload));
    if (!error.isEmpty())
        platform::MessageBox(error, platform::MB_OK | platform::MB_ICONINFORMATION);
}

QString OpenScheduleFile(QWidget* parent, ScheduleFileKind kind)
{
    const QString path = ChooseScheduleFileToOpen(parent, kind);
    if (path.isEmpty())
        return {};
    if (!HasScheduleFileExtension(path, kind)) {
        platform::MessageBox(QLatin1String(FormatOf(kind).wrongFile), platform::MB_OK | platform::MB_ICONINFORMATION);
        return {};
    }
    const ScheduleFileRead read = ReadScheduleFile(path, kind);
    if (!read.Ok()) {
        platform::MessageBox(read.error, platform::MB_OK | platform::MB_ICONINFORMATION);
        return {};
    }
    return read.payload;
}

} // namespace k2410
