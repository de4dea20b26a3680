/*
 * Builds the numeric edits for a list of drive parameters and moves values between them and a
 * DriveValues map keyed by each parameter's nv. AddEdits names every edit by its control id, and
 * the other functions find it again by that name. They therefore keep no widget table, but they
 * need AddEdits to have run on the same dialog first.
 */
#include "DriveEdits.h"

#include "CNumericEdit.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace drives {

namespace {

// Looks for the id in decimal as the object name, 4013 as "4013". The result is null when the
// dialog has no such edit, which the callers check for.
pluginkit::CNumericEdit* Edit(QWidget* dialog, int id)
{
    return dialog->findChild<pluginkit::CNumericEdit*>(QString::number(id));
}

} // namespace

void AddEdits(QWidget* dialog, QGridLayout* grid, const std::vector<DriveParameter>& params,
              const std::vector<EditLabel>& labels, int firstRow)
{
    int row = firstRow;
    for (const DriveParameter& param : params) {
        QString text;
        // The search does not stop at a match, so with duplicate ids the last label wins.
        for (const EditLabel& label : labels)
            if (label.controlId == param.controlId)
                text = QLatin1String(label.text);
        auto* edit = pluginkit::Named(new pluginkit::CNumericEdit(DecimalsShown(param), dialog), param.controlId);
        edit->setMinimumWidth(90);
        auto* label = new QLabel(text, dialog);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
}

void ShowValues(QWidget* dialog, const std::vector<DriveParameter>& params, const DriveValues& values)
{
    for (const DriveParameter& param : params)
        if (pluginkit::CNumericEdit* edit = Edit(dialog, param.controlId)) {
            // setText emits textChanged, which OnEdited listens to. Without the blocker, loading
            // the values would count as a user's edit and enable Apply.
            const QSignalBlocker quiet(edit);
            edit->setText(QString::number(values.value(QLatin1String(param.nv), param.initial), 'f', DecimalsShown(param)));
        }
}

DriveValues ReadValues(QWidget* dialog, const std::vector<DriveParameter>& params)
{
    DriveValues values;
    // A parameter without an edit gets no key in the result, which differs from an edit that reads
    // 0.
    for (const DriveParameter& param : params)
        if (pluginkit::CNumericEdit* edit = Edit(dialog, param.controlId))
            values[QLatin1String(param.nv)] = edit->text().toDouble();
    return values;
}

void ShowRangeError(QWidget* dialog, const RangeError& error)
{
    QWidget* edit = Edit(dialog, error.controlId);
    platform::MessageBox(error.range ? pluginkit::ForField(edit, error.message) : error.message,
                         platform::MB_OK | platform::MB_ICONWARNING);
    if (edit)
        edit->setFocus();
}

void OnEdited(QWidget* dialog, const std::vector<DriveParameter>& params, const std::function<void()>& changed)
{
    // The dialog is the context object, so the connections end with it. Each one holds its own
    // copy of the callback.
    for (const DriveParameter& param : params)
        if (pluginkit::CNumericEdit* edit = Edit(dialog, param.controlId))
            QObject::connect(edit, &QLineEdit::textChanged, dialog, [changed] { changed(); });
}

} // namespace drives
