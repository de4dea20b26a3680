#include "DriveEdits.h"

#include "CNumericEdit.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace drives {

namespace {

pluginkit::CNumericEdit* Edit(QWidget* dialog, int id)
{
    return dialog->findChild<pluginkit::CNumericEdit*>(QString::number(id));
}

} // namespace

void AddEdits(QWidget* dialog, QGridLayout* grid, const std::vector<ParameterSpec>& specs,
              const std::vector<EditLabel>& labels, int firstRow)
{
    int row = firstRow;
    for (const ParameterSpec& spec : specs) {
        QString text;
        for (const EditLabel& label : labels)
            if (label.controlId == spec.controlId)
                text = QLatin1String(label.text);
        auto* edit = pluginkit::Named(new pluginkit::CNumericEdit(DecimalsShown(spec), dialog), spec.controlId);
        edit->setMinimumWidth(90);
        grid->addWidget(new QLabel(text, dialog), row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
}

void ShowValues(QWidget* dialog, const std::vector<ParameterSpec>& specs, const DriveValues& values)
{
    for (const ParameterSpec& spec : specs)
        if (pluginkit::CNumericEdit* edit = Edit(dialog, spec.controlId)) {
            const QSignalBlocker quiet(edit);
            edit->setText(QString::number(values.value(QLatin1String(spec.nv), spec.initial), 'f', DecimalsShown(spec)));
        }
}

DriveValues ReadValues(QWidget* dialog, const std::vector<ParameterSpec>& specs)
{
    DriveValues values;
    for (const ParameterSpec& spec : specs)
        if (pluginkit::CNumericEdit* edit = Edit(dialog, spec.controlId))
            values[QLatin1String(spec.nv)] = edit->text().toDouble();
    return values;
}

void OnEdited(QWidget* dialog, const std::vector<ParameterSpec>& specs, const std::function<void()>& changed)
{
    for (const ParameterSpec& spec : specs)
        if (pluginkit::CNumericEdit* edit = Edit(dialog, spec.controlId))
            QObject::connect(edit, &QLineEdit::textChanged, dialog, [changed] { changed(); });
}

} // namespace drives
