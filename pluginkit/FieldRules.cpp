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
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QToolTip>

namespace pluginkit {

namespace {

class TextRuleFilter : public QObject {
public:
    TextRuleFilter(QLineEdit* edit, TextRule rule) : QObject(edit), m_edit(edit), m_rule(std::move(rule))
    {
        setObjectName(filterName());
    }

    static QString filterName() { return QStringLiteral("pluginkit-text-rule"); }

    void Insert(const QString& text)
    {
        const int room = m_rule.maxLength > 0
                             ? std::max(0, m_rule.maxLength - int(m_edit->text().size() - m_edit->selectedText().size()))
                             : int(text.size());
        const RuledText ruled = RuleText(m_rule, text, room);
        if (!ruled.taken.isEmpty())
            m_edit->insert(ruled.taken);
        // A field that hides what it holds (a password) hides what it left out too.
        RuledText told = ruled;
        if (m_edit->echoMode() != QLineEdit::Normal) {
            told.refused.fill(QLatin1Char('*'));
            told.cut.fill(QLatin1Char('*'));
        }
        const QString leftOut = LeftOutText(m_rule, told);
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
    for (QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        if (!c.isPrint() || (rule.accepts && !rule.accepts(c))) {
            if (!ruled.refused.contains(c))
                ruled.refused += c;
            continue;
        }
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
    delete edit->findChild<QObject*>(TextRuleFilter::filterName(), Qt::FindDirectChildrenOnly);
    edit->installEventFilter(new TextRuleFilter(edit, rule));
    if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()); combo && combo->lineEdit() == edit &&
                                                                      !combo->findChild<QObject*>(
                                                                          ComboKeyForwarder::filterName(),
                                                                          Qt::FindDirectChildrenOnly))
        combo->installEventFilter(new ComboKeyForwarder(combo, edit));
}

bool HasTextRule(const QLineEdit* edit)
{
    return edit->findChild<QObject*>(TextRuleFilter::filterName(), Qt::FindDirectChildrenOnly) != nullptr;
}

QString FieldLabel(const QWidget* field)
{
    if (!field)
        return {};
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field) {
            QString text = label->text();
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            text = text.trimmed();
            if (text.endsWith(QLatin1Char(':')))
                text.chop(1);
            return text;
        }
    return {};
}

QString ForField(const QWidget* field, const QString& message)
{
    const QString label = FieldLabel(field);
    return label.isEmpty() ? message : label + QStringLiteral(": ") + message;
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

TypedName CommitTypedName(QComboBox* list, int current, QString& name, int count,
                          const std::function<QString(int)>& nameAt,
                          const std::function<QString(const QString&)>& refusalOf, bool quiet)
{
    const QString text = list->lineEdit()->text().trimmed();
    const auto showCurrent = [&] {
        list->setCurrentIndex(current);
        list->lineEdit()->setText(name);
    };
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
    name = text;
    list->setItemText(current, text);
    list->setCurrentIndex(current);
    return {TypedName::Renamed};
}

} // namespace pluginkit
