/*
 * Limits what a line edit takes and finds the name a message gives a field. ApplyTextRule hangs a
 * filter on the edit, so that typed, pasted, dropped and committed text meets in Insert, which
 * splits it with RuleText, puts in what was taken and shows LeftOutText for the rest. ForField and
 * RefuseField get the field's name from FieldLabel, which tries a set name, then a buddy label,
 * then the layouts around the field. CommitTypedName stands apart and settles a name typed into an
 * editable combo box.
 */
#include "FieldRules.h"

#include "ExtensionLists.h"
#include "MessageBox.h"
#include "PluginKitStrings.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QToolTip>

namespace pluginkit {

namespace {

// The filter is a child of its edit and goes with it. Its object name is how ApplyTextRule and
// HasTextRule find it again.
class TextRuleFilter : public QObject {
public:
    TextRuleFilter(QLineEdit* edit, TextRule rule) : QObject(edit), m_edit(edit), m_rule(std::move(rule))
    {
        setObjectName(filterName());
    }

    static QString filterName() { return QStringLiteral("pluginkit-text-rule"); }

    void Insert(const QString& text)
    {
        // Selected text is about to be replaced, so it counts as free room: with a limit of 10, 8
        // characters in the edit and 3 of them selected, 5 fit. Without a limit the room is the
        // whole text, so nothing is cut.
        const int room = m_rule.maxLength > 0
                             ? std::max(0, m_rule.maxLength - int(m_edit->text().size() - m_edit->selectedText().size()))
                             : int(text.size());
        const RuledText ruled = RuleText(m_rule, text, room);
        // QLineEdit::insert deletes the selection even for an empty string, so text refused as a
        // whole must not reach it.
        if (!ruled.taken.isEmpty())
            m_edit->insert(ruled.taken);
        const QString leftOut = LeftOutText(m_rule, ruled);
        if (leftOut.isEmpty())
            return;
        QApplication::beep();
        QToolTip::showText(m_edit->mapToGlobal(QPoint(0, m_edit->height())), leftOut, m_edit, QRect(), 5000);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the events the rule takes, and only from a whole line edit: a focused edit that is
        // being destroyed still hands its focus notices through here, when it is a QLineEdit no more.
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::InputMethod && type != QEvent::ContextMenu &&
            type != QEvent::Drop)
            return false;
        if (watched != m_edit || !qobject_cast<QLineEdit*>(watched) || m_edit->isReadOnly())
            return false;
        switch (type) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Tested first, since Ctrl+V holds Control and would be passed on by the test for
            // typed text below.
            if (key->matches(QKeySequence::Paste)) {
                Insert(QApplication::clipboard()->text());
                return true;
            }
            const QString text = key->text();
            if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }) ||
                (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
                return false;
            Insert(text);
            return true;
        }
        case QEvent::InputMethod: {
            auto* input = static_cast<QInputMethodEvent*>(event);
            // A composition still under way, or one that replaces text already in the edit, is
            // left to the edit; a plain commit goes through Insert.
            if (input->commitString().isEmpty() || !input->preeditString().isEmpty() || input->replacementLength())
                return false;
            Insert(input->commitString());
            event->accept();
            return true;
        }
        case QEvent::ContextMenu: {
            auto* request = static_cast<QContextMenuEvent*>(event);
            QMenu* menu = m_edit->createStandardContextMenu();
            if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
                // The standard action is wired to the edit's own paste, which would bypass the
                // rule, so that connection is cut and Insert takes its place. The clipboard is
                // read when the action runs, not when the menu opens.
                paste->disconnect();
                connect(paste, &QAction::triggered, this, [this] { Insert(QApplication::clipboard()->text()); });
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(request->globalPos());
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasText())
                return false;
            m_edit->deselect();
            m_edit->setCursorPosition(m_edit->cursorPositionAt(drop->position().toPoint()));
            Insert(drop->mimeData()->text());
            // Reported as a copy, so that a source that offered a move has no reason to delete its
            // text, part of which may have been left out.
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
        default: return false;
        }
    }

private:
    QLineEdit* m_edit;
    TextRule m_rule;
};

// An editable combo box hands the keys it is given straight to its line edit, past the edit's event
// filters: what the rule takes is sent to the edit through the application instead.
class ComboKeyForwarder : public QObject {
public:
    ComboKeyForwarder(QComboBox* combo, QLineEdit* edit) : QObject(combo), m_edit(edit)
    {
        setObjectName(filterName());
    }

    static QString filterName() { return QStringLiteral("pluginkit-text-rule-combo"); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // An event the edit ignores can climb to its parent, the combo, and come back here; the
        // flag lets that one pass instead of sending it round again.
        if (m_forwarding || !m_edit)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            const bool typed = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }) &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
            if (!typed && !key->matches(QKeySequence::Paste))
                return false;
        } else if (event->type() != QEvent::InputMethod) {
            return false;
        }
        m_forwarding = true;
        QCoreApplication::sendEvent(m_edit, event);
        m_forwarding = false;
        return true;
    }

private:
    QPointer<QLineEdit> m_edit;
    bool m_forwarding = false;
};

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsDigitOrMinus(QChar c)
{
    return IsDigit(c) || c == QLatin1Char('-');
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

RuledText RuleText(const TextRule& rule, const QString& text, int room)
{
    RuledText ruled;
    // Refused characters use up no room: with digits accepted and a room of 3, "12a34a5" gives
    // taken "123", refused "a" and cut "45". A line break or tab is judged as a space, so a rule
    // that takes no spaces reports a space as refused.
    for (QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        if (!c.isPrint() || (rule.accepts && !rule.accepts(c))) {
            if (!ruled.refused.contains(c))
                ruled.refused += c;
            continue;
        }
        // Raised after the test, so accepts sees the letter as typed, and a rule for capitals has
        // to accept small letters too.
        if (rule.upperCase)
            c = c.toUpper();
        if (ruled.taken.size() < room)
            ruled.taken += c;
        else
            ruled.cut += c;
    }
    return ruled;
}

QString LeftOutText(const TextRule& rule, const RuledText& ruled)
{
    QStringList lines;
    // Both texts go into one arg call, so a "%1" typed by the user is not taken for a place
    // marker. Below, the typed text is put in last for the same reason.
    if (!ruled.refused.isEmpty())
        lines << LoadString(IDS_FIELD_TAKES_ONLY).arg(rule.takes, quoted(ruled.refused));
    if (!ruled.cut.isEmpty())
        lines << LoadString(IDS_FIELD_HOLDS_AT_MOST).arg(rule.maxLength).arg(quoted(ruled.cut));
    return lines.join(QLatin1Char('\n'));
}

void ApplyTextRule(QLineEdit* edit, const TextRule& rule)
{
    if (rule.maxLength > 0)
        edit->setMaxLength(rule.maxLength);
    // Destroying the old filter also takes it off the edit, so a second call replaces the rule
    // rather than adding one; deleting null does nothing.
    delete edit->findChild<QObject*>(TextRuleFilter::filterName(), Qt::FindDirectChildrenOnly);
    edit->installEventFilter(new TextRuleFilter(edit, rule));
    if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()); combo && combo->lineEdit() == edit &&
                                                                      !combo->findChild<QObject*>(
                                                                          ComboKeyForwarder::filterName(),
                                                                          Qt::FindDirectChildrenOnly))
        combo->installEventFilter(new ComboKeyForwarder(combo, edit));
}

bool IsTypedCharacter(const QKeyEvent* key)
{
    return !key->text().isEmpty() && key->text().front().isPrint() &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

bool HasTextRule(const QLineEdit* edit)
{
    return edit->findChild<QObject*>(TextRuleFilter::filterName(), Qt::FindDirectChildrenOnly) != nullptr;
}

namespace {

constexpr const char* kFieldName = "pluginkit.fieldName";

// Where the field lies in the layout: found, the item laid out just before it in its row and, in a
// table of fields (a grid whose row holds a field before this one), the row's caption and the column's
// heading.
struct Beside {
    // Found with neither of the other two set means that the target comes first in its row, which
    // makes the search go on in the layout around it.
    bool found = false;
    QWidget* before = nullptr;
    QString tableName;
};

QString CaptionText(const QLabel* label);

// The row's caption (its first label that is no field's unit, a label just after a field) and the
// column's heading (its first label above the field).
QString TableName(const QGridLayout* grid, int row, int column)
{
    QString caption, heading;
    const auto isField = [grid, row](int c) {
        QLayoutItem* item = c >= 0 ? grid->itemAtPosition(row, c) : nullptr;
        return item && item->widget() && !qobject_cast<const QLabel*>(item->widget());
    };
    // A label right after a field is that field's unit. In a row of edit, "s", edit, edit the "s"
    // is passed over, so the last edit has no caption and goes by its column heading alone. Labels
    // without text are passed over too.
    for (int c = 0; c < grid->columnCount() && caption.isEmpty(); ++c)
        if (QLayoutItem* item = c != column ? grid->itemAtPosition(row, c) : nullptr)
            if (const auto* label = qobject_cast<const QLabel*>(item->widget()); label && !isField(c - 1))
                caption = CaptionText(label);
    for (int r = 0; r < row && heading.isEmpty(); ++r)
        if (QLayoutItem* item = grid->itemAtPosition(r, column))
            if (const auto* label = qobject_cast<const QLabel*>(item->widget()))
                heading = CaptionText(label);
    if (heading.isEmpty())
        return caption;
    return caption.isEmpty() ? heading : TableFieldName(heading, caption);
}

bool Holds(QLayoutItem* item, const QObject* target)
{
    return item && (item->widget() == target || item->layout() == target);
}

// What is laid out just before target (a widget, or a layout in the layout) in its row; a target
// first in a nested row stands for that row in the layout around it.
Beside FindBeside(const QLayout* layout, const QObject* target)
{
    if (!layout)
        return {};
    if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
        for (int i = 0; i < grid->count(); ++i)
            if (Holds(grid->itemAt(i), target)) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                // Empty cells and spacers are skipped, and the first real item to the left
                // decides: a label is the caption, while anything else, or nothing at all, makes
                // this a field of a table.
                for (int c = column - 1; c >= 0; --c)
                    if (QLayoutItem* left = grid->itemAtPosition(row, c); left && !left->spacerItem()) {
                        if (qobject_cast<const QLabel*>(left->widget()))
                            return {true, left->widget(), {}};
                        break;
                    }
                return {true, nullptr, TableName(grid, row, column)};
            }
    } else if (const auto* form = qobject_cast<const QFormLayout*>(layout)) {
        if (const auto* field = qobject_cast<const QWidget*>(target))
            if (QWidget* label = form->labelForField(const_cast<QWidget*>(field)))
                return {true, label, {}};
    } else if (const auto* box = qobject_cast<const QBoxLayout*>(layout);
               box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft)) {
        // Only a sideways box is a row; a vertical one falls through to the search of its nested
        // layouts. A nested layout just before the target has no widget and so leaves before null.
        QWidget* before = nullptr;
        for (int i = 0; i < box->count(); ++i) {
            QLayoutItem* item = box->itemAt(i);
            if (Holds(item, target))
                return {true, before, {}};
            if (!item->spacerItem())
                before = item->widget();
        }
    }
    for (int i = 0; i < layout->count(); ++i)
        if (const QLayout* inner = layout->itemAt(i)->layout())
            if (const Beside beside = FindBeside(inner, target); beside.found) {
                if (beside.before || !beside.tableName.isEmpty())
                    return beside;
                // The target is first in the inner row, so the inner layout itself is looked up
                // instead. With "Speed:" and then a box of edit and unit in one grid row, the edit
                // finds nothing before it in its box, but the box finds "Speed:".
                const Beside around = FindBeside(layout, inner);
                return around.found ? around : beside;
            }
    return {};
}

// The caption laid out just before the field in its row, as a dialog lays out the caption of a field
// it gives no buddy (a label of no other field); in a table of fields the column's heading of the
// row's caption; a field first in a box of its own (an edit with its spin) takes the box's.
QString CaptionBeside(const QWidget* field)
{
    // The first pass looks at the field in its parent's layout, the second at the parent in the
    // layout around it. The search goes no further out than that.
    for (int level = 0; level < 2 && field && field->parentWidget(); ++level) {
        const Beside beside = FindBeside(field->parentWidget()->layout(), field);
        if (!beside.found)
            return {};
        if (!beside.tableName.isEmpty())
            return beside.tableName;
        if (beside.before) {
            const auto* label = qobject_cast<const QLabel*>(beside.before);
            return label && !label->buddy() ? CaptionText(label) : QString();
        }
        // Only a small box of the field's own (the field, its spin, its unit) stands for it.
        const QLayout* own = field->parentWidget()->layout();
        if (own->count() > 3)
            return {};
        field = field->parentWidget();
    }
    return {};
}

QString CaptionText(const QLabel* label)
{
    QString text = label->text();
    // Drops the mnemonic mark and halves a doubled one: "&Speed" becomes "Speed" and "Gas && Oil"
    // becomes "Gas & Oil".
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    // A heading set off by dashes ("--Cooling--") without them.
    static const QRegularExpression dashes(QStringLiteral("^-+|-+$"));
    return text.remove(dashes).trimmed();
}

} // namespace

QString FieldLabel(const QWidget* field)
{
    if (!field)
        return {};
    if (const QString named = field->property(kFieldName).toString(); !named.isEmpty())
        return named;
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field)
            return CaptionText(label);
    return CaptionBeside(field);
}

QString TableFieldName(const QString& column, const QString& row)
{
    return LoadString(IDS_CELL_NAME).arg(column, row);
}

void SetFieldName(QWidget* field, const QString& name)
{
    field->setProperty(kFieldName, name);
}

QString ForField(const QWidget* field, const QString& message)
{
    const QString label = FieldLabel(field);
    return label.isEmpty() ? message : label + QStringLiteral(": ") + message;
}

void RefuseField(QWidget* field, const QString& message)
{
    platform::MessageBox(ForField(field, message), platform::MB_OK);
    if (!field)
        return;
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

TextRule EntryNameRule(int maxLength)
{
    return {&extlists::IsRecordSafe, false, maxLength, QStringLiteral("any character but ':', '~' and ','")};
}

TextRule LengthRule(int maxLength)
{
    return {nullptr, false, maxLength, {}};
}

TextRule WholeNumberRule(int maxLength, bool minus)
{
    return {minus ? &IsDigitOrMinus : &IsDigit, false, maxLength, LoadString(IDS_TAKES_WHOLE_NUMBER)};
}

// list has to be an editable combo box, and current the index of the entry whose name is passed in
// name.
TypedName CommitTypedName(QComboBox* list, int current, QString& name, int count,
                          const std::function<QString(int)>& nameAt,
                          const std::function<QString(const QString&)>& refusalOf, bool quiet)
{
    const QString text = list->lineEdit()->text().trimmed();
    const auto showCurrent = [&] {
        // Setting an index that is already current changes nothing in the edit, so the name is
        // also written there, or the typed text would stay.
        list->setCurrentIndex(current);
        list->lineEdit()->setText(name);
    };
    // The current name is ruled out before the loop, which runs over the current entry too and
    // would report it as Other.
    if (text.isEmpty() || text == name) {
        showCurrent();
        return {};
    }
    for (int i = 0; i < count; ++i)
        if (nameAt(i) == text)
            return {TypedName::Other, i};
    if (const QString refusal = refusalOf(text); !refusal.isEmpty()) {
        if (!quiet)
            platform::MessageBox(refusal, platform::MB_OK);
        showCurrent();
        return {TypedName::Refused};
    }
    // name is changed before the item, so that code run by the list's signals already finds the
    // new name.
    name = text;
    list->setItemText(current, text);
    list->setCurrentIndex(current);
    return {TypedName::Renamed};
}

} // namespace pluginkit
