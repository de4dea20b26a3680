/*
 * Shows a tip when a spin box or date picker takes nothing of what was typed or pasted.
 * TellRefusedKeys puts one filter on both the picker and its line edit. The filter sends a key on
 * to the picker itself and compares what the picker shows before and after; no change means
 * refused, and the tip is then built from the text of PickerTakes. A second call for the same
 * picker replaces its filter.
 */
#include "PickerRules.h"

#include "CNumericEditBase.h"
#include "FieldRules.h"
#include "PluginKitStrings.h"
#include "SpreadTable.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>

namespace pluginkit {

namespace {

// The range of Qt's date pickers, which says nothing of what the screen stores: a picker's own range
// is told, this one not.
const QDate kPickerFirstDate(1752, 9, 14);
const QDate kPickerLastDate(9999, 12, 31);

// What the picker shows: a key it took changed the text, or moved the caret or the selection on (a
// date's separator goes to its next part).
struct Shown {
    // Text alone would not do: typing 5 over a selected 5 leaves the same text but drops the
    // selection, which marks the key as taken.
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    qsizetype selectionLength = 0;
    bool operator==(const Shown&) const = default;
};

class PickerRuleFilter : public QObject {
public:
    PickerRuleFilter(QAbstractSpinBox* picker, QLineEdit* edit) : QObject(picker), m_picker(picker), m_edit(edit)
    {
        setObjectName(filterName());
    }

    static QString filterName() { return QStringLiteral("pluginkit-picker-rule"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type first: a picker being destroyed still hands its notices through here.
        const QEvent::Type type = event->type();
        // By the time a child is polished the menu has its actions, which it has not when the
        // child is added. This event is why the filter sits on the edit as well.
        if (type == QEvent::ChildPolished && watched == m_edit)
            WatchMenu(static_cast<QChildEvent*>(event)->child());
        // Keys are handled on the picker alone, and the event sent again below has to pass here on
        // its second way through, or it would be sent without end.
        if ((type != QEvent::KeyPress && type != QEvent::InputMethod) || m_forwarding || watched != m_picker ||
            !m_edit || m_picker->isReadOnly())
            return false;
        QString typed;
        if (type == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !m_picker->hasAcceptableInput()) {
                // Enter would put the last whole value back over what was typed.
                ShowLeftOutTip(m_picker, NotTakenText({PickerTakes(m_picker), {}}, m_edit->displayText()));
                return true;
            }
            if (key->matches(QKeySequence::Paste))
                typed = QApplication::clipboard()->text();
            else if (IsTypedCharacter(key))
                typed = key->text();
        } else if (const auto* input = static_cast<QInputMethodEvent*>(event);
                   input->preeditString().isEmpty() && !input->replacementLength()) {
            typed = input->commitString();
        }
        if (typed.isEmpty())
            return false;
        const Shown before = Now();
        m_forwarding = true;
        QCoreApplication::sendEvent(m_picker, event);
        m_forwarding = false;
        if (m_picker && m_edit && Now() == before)
            ShowLeftOutTip(m_picker, LeftOutTip(PickerTakes(m_picker), typed));
        // The picker has already had the event, so passing it on would enter the text twice.
        return true;
    }

private:
    Shown Now() const
    {
        return {m_edit->displayText(), m_edit->cursorPosition(), m_edit->selectionStart(), m_edit->selectedText().size()};
    }

    // The picker's menu pastes through its edit's own action: what that paste left the picker as it
    // was is told when the action has run.
    void WatchMenu(QObject* child)
    {
        auto* menu = qobject_cast<QMenu*>(child);
        QAction* paste = menu ? menu->findChild<QAction*>(QStringLiteral("edit-paste")) : nullptr;
        if (!paste || !m_picker || !m_edit)
            return;
        // The state and the clipboard are noted while the menu opens. The edit's own slot was
        // connected first and so runs first, which lets this one see what the paste did.
        connect(paste, &QAction::triggered, this, [this, before = Now(), pasted = QApplication::clipboard()->text()] {
            if (m_picker && m_edit && !pasted.isEmpty() && Now() == before)
                ShowLeftOutTip(m_picker, LeftOutTip(PickerTakes(m_picker), pasted));
        });
    }

    QPointer<QAbstractSpinBox> m_picker;
    QPointer<QLineEdit> m_edit;
    bool m_forwarding = false;
};

} // namespace

void TellRefusedKeys(QAbstractSpinBox* picker)
{
    auto* edit = picker->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!edit)
        return;
    delete picker->findChild<QObject*>(PickerRuleFilter::filterName(), Qt::FindDirectChildrenOnly);
    auto* filter = new PickerRuleFilter(picker, edit);
    picker->installEventFilter(filter);
    edit->installEventFilter(filter);
    // calendarWidget makes the calendar if there is none yet, so its year box gets a filter now.
    // The year box is no date picker, which ends the calls between the two functions.
    if (auto* dates = qobject_cast<QDateTimeEdit*>(picker); dates && dates->calendarPopup())
        if (QCalendarWidget* calendar = dates->calendarWidget())
            TellRefusedKeys(calendar);
}

void TellRefusedKeys(QCalendarWidget* calendar)
{
    for (QAbstractSpinBox* year : calendar->findChildren<QAbstractSpinBox*>())
        TellRefusedKeys(year);
}

QString PickerTakes(const QAbstractSpinBox* picker)
{
    if (const auto* dates = qobject_cast<const QDateTimeEdit*>(picker)) {
        const QString form = dates->displayFormat();
        const QDateTime first = dates->minimumDateTime(), last = dates->maximumDateTime();
        // A picker that shows both a date and a time is judged by its dates; the time texts below
        // are for pickers with no date part.
        if (dates->displayedSections() & QDateTimeEdit::DateSections_Mask) {
            if (first.date() <= kPickerFirstDate && last.date() >= kPickerLastDate)
                return LoadString(IDS_TAKES_DATE).arg(form);
            return LoadString(IDS_TAKES_DATE_BETWEEN).arg(form, first.toString(form), last.toString(form));
        }
        if (first.time() <= QTime(0, 0) && last.time() >= QTime(23, 59, 59))
            return LoadString(IDS_TAKES_TIME).arg(form);
        return LoadString(IDS_TAKES_TIME_BETWEEN).arg(first.toString(form), last.toString(form));
    }
    if (const auto* numbers = qobject_cast<const QSpinBox*>(picker))
        return LoadString(IDS_TAKES_BETWEEN).arg(numbers->minimum()).arg(numbers->maximum());
    // The limits are written with the picker's own decimals: 100 with two decimals reads 100.00.
    if (const auto* numbers = qobject_cast<const QDoubleSpinBox*>(picker))
        return LoadString(IDS_TAKES_BETWEEN)
            .arg(QString::number(numbers->minimum(), 'f', numbers->decimals()),
                 QString::number(numbers->maximum(), 'f', numbers->decimals()));
    return LoadString(IDS_TAKES_NUMBER);
}

} // namespace pluginkit
