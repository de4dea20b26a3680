#include "ScreenHelpers.h"

#include "FieldRules.h"
#include "MessageBox.h"
#include "PluginKitStrings.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace pluginkit {

QPushButton* AddCommandButton(QWidget* dialog, QBoxLayout* row, const QString& text, int id)
{
    auto* button = Named(new QPushButton(text, dialog), id);
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

ButtonRow MakeButtonRow(QWidget* dialog, int okId, int helpId, QDialogButtonBox::ButtonRole okRole,
                        const QString& okText, const QString& cancelText)
{
    ButtonRow row;
    row.box = new QDialogButtonBox(dialog);
    row.ok = row.box->addButton(okText, okRole);
    row.ok->setObjectName(QString::number(okId));
    row.ok->setDefault(true);
    row.cancel = row.box->addButton(cancelText, QDialogButtonBox::RejectRole);
    row.cancel->setObjectName(QStringLiteral("2"));
    if (helpId > 0) {
        row.help = row.box->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
        row.help->setObjectName(QString::number(helpId));
    }
    return row;
}

bool MayDelete(const QString& name, bool unsaved, const QString& notSelected, const QString& saveFirst,
               const QString& confirm)
{
    if (name.isEmpty()) {
        platform::MessageBox(notSelected, platform::MB_OK);
        return false;
    }
    if (unsaved) {
        platform::MessageBox(saveFirst, platform::MB_OK | platform::MB_ICONWARNING);
        return false;
    }
    return platform::MessageBox(confirm, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
}

void SelectText(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

bool HoldWholeNumbers(std::initializer_list<QLineEdit*> edits, int minimum, int maximum)
{
    for (QLineEdit* edit : edits) {
        bool ok = false;
        const int value = edit->text().toInt(&ok);
        if (!ok || value < minimum || value > maximum) {
            platform::MessageBox(ForField(edit, LoadString(IDS_ENTER_INTEGER_RANGE).arg(minimum).arg(maximum)),
                                 platform::MB_OK);
            edit->setFocus();
            return false;
        }
    }
    return true;
}

namespace {

constexpr int kMaxTipLength = 80;

class WideTextTipFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (!combo || event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        // The box's own tip is what shows; it is set for this rest of the mouse.
        combo->setToolTip(WideTextTip(*combo));
        return false;
    }
};

} // namespace

QString WideTextTip(const QComboBox& combo)
{
    const QString text = combo.currentText();
    // The dropped list is as wide as the box, or wider where its view asks for more.
    const int dropped = std::max(combo.width(), combo.view() ? combo.view()->minimumWidth() : 0);
    if (text.isEmpty() || combo.fontMetrics().horizontalAdvance(text) < dropped)
        return {};
    return text.left(kMaxTipLength);
}

void ShowWideTextTips(QComboBox* combo)
{
    if (combo)
        combo->installEventFilter(new WideTextTipFilter(combo));
}

} // namespace pluginkit
