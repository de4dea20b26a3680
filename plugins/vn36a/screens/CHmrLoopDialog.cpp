/*
 * Gives the loop dialogs their value rows, buttons and data exchange. Controls carry their numeric
 * id as object name, which is how SetPrecision and SetText find them. A derived dialog lists its
 * values in DoDataExchange, which UpdateData runs in either direction, and passes floats through
 * ExchangeValue.
 */
#include "CHmrLoopDialog.h"

#include "CNumericEdit.h"
#include "DataExchange.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace vn36a {

namespace {
// Both the text shown and the marker recognised on saving, so the two uses must stay identical.
const QString kInvalid = QStringLiteral("Invalid");
}

// The loop is held by reference and must outlive the dialog.
CHmrLoopDialog::CHmrLoopDialog(int dialogId, CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop,
                               int loopIndex, QWidget* parent)
    : CDialog(dialogId, parent), m_context(context), m_images(images), m_loop(loop), m_index(loopIndex)
{
}

bool CHmrLoopDialog::UpdateData(bool save)
{
    pluginkit::DataExchange dx(this, save);
    DoDataExchange(dx);
    return !dx.Failed();
}

pluginkit::CNumericEdit* CHmrLoopDialog::ValueRow(QGridLayout* grid, int row, int column, const QString& caption,
                                                  int editId, int unitId)
{
    // A grid not yet attached to a widget has no parent, so the dialog itself owns the controls.
    QWidget* owner = grid->parentWidget() ? grid->parentWidget() : this;
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, owner);
        // One caption width for every group of a dialog, so that their edits line up.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Max. Recovery Sensor Value")) +
                               label->fontMetrics().averageCharWidth());
        grid->addWidget(label, row, column);
    }
    auto* edit = pluginkit::Named(new pluginkit::CNumericEdit(0, owner), editId);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 10);
    grid->addWidget(edit, row, column + 1);
    if (unitId) {
        auto* unit = pluginkit::Named(new QLabel(owner), unitId);
        unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance(QStringLiteral("Deg F/hr")) + 4);
        grid->addWidget(unit, row, column + 2);
    }
    return edit;
}

void CHmrLoopDialog::SetPrecision(int id, int decimals)
{
    if (auto* edit = findChild<pluginkit::CNumericEdit*>(QString::number(id)))
        edit->SetPrecision(decimals);
}

// An infinite value is shown as "Invalid" and, if left so, saved as NaN without going through the
// numeric check. Other values take the normal float exchange.
void CHmrLoopDialog::ExchangeValue(pluginkit::DataExchange& dx, int id, float& value)
{
    QWidget* control = dx.Control(id);
    if (!control)
        return;
    if (!dx.SaveAndValidate() && !std::isfinite(value)) {
        control->setProperty("text", kInvalid);
        return;
    }
    if (dx.SaveAndValidate() && control->property("text").toString() == kInvalid) {
        value = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    dx.Text(id, value);
}

void CHmrLoopDialog::SetText(int id, const QString& text)
{
    if (QWidget* control = findChild<QWidget*>(QString::number(id)))
        control->setProperty("text", text);
}

void CHmrLoopDialog::AddButtons(int helpId, const QString& helpKey)
{
    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this, 1, helpId);
    connect(row.ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(row.cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    if (row.help)
        connect(row.help, &QPushButton::clicked, this, [helpKey] { pluginkit::ShowHelp(helpKey); });
    // The dialog's layout must be set before this call, or the button row is not placed in one.
    if (layout())
        layout()->addWidget(row.box);
}

} // namespace vn36a
