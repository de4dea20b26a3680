#include "SpreadTable.h"

#include "CNumericEditBase.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "PluginKitStrings.h"
#include "SpreadIds.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <utility>

namespace pluginkit {

// --- Cell settings and texts

SpreadItem::SpreadItem(const CellStyle& cellStyle) : style(cellStyle)
{
    Sync();
}

bool SpreadItem::Editable() const
{
    switch (style.type) {
    case SpreadCellType::Static:
    case SpreadCellType::CheckBox:
    case SpreadCellType::Button:
        return false;
    default:
        return !style.locked;
    }
}

void SpreadItem::Sync()
{
    setBackground(style.back);
    setForeground(style.fore);
    QFont f = font();
    if (!style.fontName.isEmpty())
        f.setFamily(style.fontName);
    f.setBold(style.bold);
    setFont(f);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Editable())
        flags |= Qt::ItemIsEditable;
    setFlags(flags);
    if (style.type == SpreadCellType::CheckBox) {
        if (!data(Qt::CheckStateRole).isValid())
            setData(Qt::CheckStateRole, Qt::Unchecked);
    } else if (data(Qt::CheckStateRole).isValid()) {
        setData(Qt::CheckStateRole, QVariant());
    }
    if (style.type == SpreadCellType::Mask && text().isEmpty())
        setText(EmptyMaskText(style.mask));
}

std::optional<QTime> ParseSpreadTime(const QString& text, QChar separator)
{
    const QString sep = QRegularExpression::escape(QString(separator));
    static const QString pattern = QStringLiteral(R"(^\s*(\d{1,2})(?:%1(\d{1,2}))?(?:%1(\d{1,2}))?\s*([ap]m)?\s*$)");
    const QRegularExpression re(pattern.arg(sep), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const int second = m.captured(3).toInt();
    const QString half = m.captured(4).toLower();
    if (half == QLatin1String("am") && hour == 12)
        hour = 0;
    else if (half == QLatin1String("pm") && hour < 12)
        hour += 12;
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return QTime(hour, minute, second);
}

QString FormatSpreadTime(const QTime& time, const CellStyle& style)
{
    int hour = time.hour();
    QString half;
    if (!style.time24) {
        half = hour < 12 ? QStringLiteral(" am") : QStringLiteral(" pm");
        hour = hour % 12 == 0 ? 12 : hour % 12;
    }
    QString text = QString::asprintf("%02d", hour) + style.timeSeparator + QString::asprintf("%02d", time.minute());
    if (style.timeSeconds)
        text += style.timeSeparator + QString::asprintf("%02d", time.second());
    return text + half;
}

std::optional<QTime> TimeFromValue(const QString& hhmmss)
{
    static const QRegularExpression re(QStringLiteral(R"(^(\d\d)(\d\d)(\d\d)?$)"));
    const QRegularExpressionMatch m = re.match(hhmmss.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QTime time(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

QString TimeValue(const QTime& time)
{
    return QString::asprintf("%02d%02d%02d", time.hour(), time.minute(), time.second());
}

namespace {
bool isMaskPlace(QChar c)
{
    return c == QLatin1Char('H') || c == QLatin1Char('9') || c == QLatin1Char('#') || c == QLatin1Char('A') ||
           c == QLatin1Char('?');
}
} // namespace

QString EmptyMaskText(const QString& mask)
{
    QString text = mask;
    for (QChar& c : text)
        if (isMaskPlace(c))
            c = QLatin1Char(' ');
    return text;
}

QString EditorMask(const QString& mask)
{
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    QString qtMask;
    for (QChar c : mask) {
        switch (c.unicode()) {
        case 'H': qtMask += QLatin1Char('h'); break;
        case '9':
        case '#': qtMask += QLatin1Char('0'); break;
        case 'A': qtMask += QLatin1Char('n'); break;
        case '?': qtMask += QLatin1Char('a'); break;
        default:
            if (special.contains(c))
                qtMask += QLatin1Char('\\');
            qtMask += c;
        }
    }
    return qtMask + QStringLiteral("; ");
}

namespace {

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// "hh:mm", "hh:mm:ss", "hh:mm am or pm" with the cell's separator.
QString TimeForm(const CellStyle& style)
{
    QString form = QStringLiteral("hh") + style.timeSeparator + QStringLiteral("mm");
    if (style.timeSeconds)
        form += style.timeSeparator + QStringLiteral("ss");
    return style.time24 ? form : form + QStringLiteral(" am or pm");
}

} // namespace

std::optional<EntryRule> EntryRuleOf(const CellStyle& style)
{
    if (style.type == SpreadCellType::Text)
        return style.entryRule;
    if (style.type != SpreadCellType::Time)
        return std::nullopt;
    const auto shown = [&style](const QString& hhmmss) {
        const std::optional<QTime> time = TimeFromValue(hhmmss);
        return time ? FormatSpreadTime(*time, style) : hhmmss;
    };
    const bool wholeDay = style.timeMin <= QLatin1String("000000") && style.timeMax >= QLatin1String("235959");
    EntryRule rule;
    rule.takes = wholeDay ? LoadString(IDS_TAKES_TIME).arg(TimeForm(style))
                          : LoadString(IDS_TAKES_TIME_BETWEEN).arg(shown(style.timeMin), shown(style.timeMax));
    rule.accepts = [separator = style.timeSeparator, low = style.timeMin, high = style.timeMax](const QString& text) {
        if (text.trimmed().isEmpty())
            return true;
        const std::optional<QTime> time = ParseSpreadTime(text, separator);
        if (!time)
            return false;
        const QString value = TimeValue(*time);
        return value >= low && value <= high;
    };
    return rule;
}

QString NotTakenText(const EntryRule& rule, const QString& text)
{
    return LoadString(IDS_ENTRY_NOT_TAKEN).arg(Quoted(text), rule.takes);
}

// --- Delegate

SpreadDelegate::SpreadDelegate(SpreadTable* table) : QStyledItemDelegate(table), m_table(table) {}

QWidget* SpreadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* item = static_cast<SpreadItem*>(m_table->itemFromIndex(index));
    if (!item || !item->Editable())
        return nullptr;
    const CellStyle& style = item->style;
    QWidget* editor = nullptr;
    if (style.type == SpreadCellType::DropDownList) {
        auto* combo = new QComboBox(parent);
        combo->addItems(style.items);
        if (style.listLines > 0)
            combo->setMaxVisibleItems(style.listLines);
        connect(combo, &QComboBox::activated, m_table, [table = m_table, combo] { table->ComboChosen(combo); });
        editor = combo;
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        switch (style.type) {
        case SpreadCellType::Numeric: {
            const QString decimals = style.decimals < 0 ? QStringLiteral("*") : QStringLiteral("{0,%1}").arg(style.decimals);
            const QString pattern = style.decimals == 0 ? QStringLiteral(R"(-?\d*)")
                                                        : QStringLiteral(R"(-?\d*(\.\d%1)?)").arg(decimals);
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
            break;
        }
        case SpreadCellType::Time: {
            const QString pattern =
                QStringLiteral("[0-9 aApPmM%1]*").arg(QRegularExpression::escape(QString(style.timeSeparator)));
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
            edit->setMaxLength(12);
            break;
        }
        case SpreadCellType::Mask: edit->setInputMask(EditorMask(style.mask)); break;
        default:
            if (style.textRule) {
                TextRule rule = *style.textRule;
                if (rule.maxLength <= 0)
                    rule.maxLength = style.maxLength;
                ApplyTextRule(edit, rule);
            } else if (style.maxLength > 0) {
                edit->setMaxLength(style.maxLength);
            }
            break;
        }
        editor = edit;
    }
    m_table->NoteEditor(editor);
    return editor;
}

namespace {

// What a numeric cell takes, as its tip says.
QString NumericTakes(const CellStyle& style)
{
    if (style.decimals == 0)
        return LoadString(IDS_TAKES_WHOLE_NUMBER);
    return style.decimals > 0 ? LoadString(IDS_TAKES_DECIMAL_NUMBER).arg(style.decimals) : LoadString(IDS_TAKES_NUMBER);
}

QString BoundText(double bound)
{
    return QString::number(bound, 'g', 15);
}

// What the place of a mask at the caret (or the first editable place after it) takes.
QString MaskPlaceTakes(const QString& mask, int position)
{
    for (int i = std::max(position, 0); i < mask.size(); ++i)
        switch (mask[i].unicode()) {
        case 'H': return LoadString(IDS_TAKES_HEX_DIGIT);
        case '9':
        case '#': return LoadString(IDS_TAKES_DIGIT);
        case 'A': return LoadString(IDS_TAKES_LETTER_OR_DIGIT);
        case '?': return LoadString(IDS_TAKES_LETTER);
        default: break;
        }
    return {};
}

// The tip for the key typed into the cell's editor when the editor leaves it out: the reason of the
// cell's type, or its length.
QString LeftOutTipOf(const CellStyle& style, const QLineEdit& edit, const QString& typed)
{
    const bool full = !edit.hasSelectedText() && edit.text().size() >= edit.maxLength();
    QString takes;
    switch (style.type) {
    case SpreadCellType::Numeric: takes = NumericTakes(style); break;
    case SpreadCellType::Time: takes = EntryRuleOf(style)->takes; break;
    case SpreadCellType::Mask:
        takes = MaskPlaceTakes(style.mask, edit.cursorPosition());
        if (takes.isEmpty())
            return LoadString(IDS_FIELD_HOLDS_AT_MOST).arg(style.mask.size()).arg(Quoted(typed));
        return LeftOutTip(takes, typed);
    default: break;
    }
    if (full || takes.isEmpty())
        return LoadString(IDS_FIELD_HOLDS_AT_MOST).arg(edit.maxLength()).arg(Quoted(typed));
    return LeftOutTip(takes, typed);
}

} // namespace

bool SpreadDelegate::TypedKey(QLineEdit* edit, const CellStyle& style, QKeyEvent* typed)
{
    // A text rule tells what it leaves out itself.
    if (style.textRule && style.type == SpreadCellType::Text)
        return false;
    // A mask's own separator typed where the mask has it already goes in as nothing.
    const int at = edit->cursorPosition();
    if (style.type == SpreadCellType::Mask && at > 0 && at <= style.mask.size() &&
        typed->text() == style.mask.mid(at - 1, 1))
        return false;
    const QString before = edit->displayText();
    const int caret = edit->cursorPosition();
    const bool same = edit->hasSelectedText() && edit->selectedText() == typed->text();
    const QString tip = LeftOutTipOf(style, *edit, typed->text());
    // The editor takes the key as it would, and what it made of it shows whether it was left out.
    const QPointer<QLineEdit> alive(edit);
    m_forwarding = true;
    QCoreApplication::sendEvent(edit, typed);
    m_forwarding = false;
    if (alive && alive->displayText() == before && alive->cursorPosition() == caret && !same)
        ShowLeftOutTip(edit, tip);
    return true;
}

bool SpreadDelegate::RefusesEntry(QLineEdit* edit, const CellStyle& style) const
{
    if (!m_table->RefusesEntry(edit->text()))
        return false;
    ShowLeftOutTip(edit, NotTakenText(*EntryRuleOf(style), edit->text()));
    return true;
}

bool SpreadDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (m_forwarding || !editor || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    auto* typed = static_cast<QKeyEvent*>(event);
    auto* edit = qobject_cast<QLineEdit*>(editor);
    const auto* cell = static_cast<SpreadItem*>(m_table->itemFromIndex(m_table->currentIndex()));
    if (edit && cell && IsTypedCharacter(typed) && TypedKey(edit, cell->style, typed))
        return true;
    const int key = typed->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QStyledItemDelegate::eventFilter(object, event);
    if (edit && cell && RefusesEntry(edit, cell->style))
        return true;
    // As the base class does: the editor takes the key first and the commit comes from the event
    // loop; here the grid closes the editor itself, with no editor code left on the stack.
    if (edit && !edit->hasAcceptableInput()) {
        if (const QValidator* validator = edit->validator()) {
            QString text = edit->text();
            validator->fixup(text);
            edit->setText(text);
        }
        if (!edit->hasAcceptableInput())
            return true;
    }
    QMetaObject::invokeMethod(
        m_table, [table = m_table, closing = QPointer<QWidget>(editor)] { table->CommitFromLoop(closing); },
        Qt::QueuedConnection);
    return false;
}

void SpreadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* item = static_cast<SpreadItem*>(m_table->itemFromIndex(index));
    if (!item)
        return;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(item->listIndex);
    else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        const QString again = m_table->TakeReopenText();
        edit->setText(again.isEmpty() ? item->text() : again);
        if (!again.isEmpty())
            edit->selectAll();
    }
}

void SpreadDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* item = static_cast<SpreadItem*>(m_table->itemFromIndex(index));
    if (!item)
        return;
    const CellStyle& style = item->style;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        item->listIndex = combo->currentIndex();
        item->setText(style.items.value(item->listIndex));
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    QString text = style.type == SpreadCellType::Mask ? edit->displayText() : edit->text();
    if (style.type == SpreadCellType::Numeric && style.numericLimits && !text.isEmpty()) {
        const double value = text.toDouble();
        if (value < style.numericMin || value > style.numericMax) {
            m_table->NoteRefusedValue(index, text,
                                      LoadString(IDS_CELL_OUT_OF_RANGE)
                                          .arg(text, BoundText(style.numericMin), BoundText(style.numericMax)));
            return;
        }
    }
    if (const std::optional<EntryRule> rule = EntryRuleOf(style); rule && text != item->text() && !rule->accepts(text)) {
        m_table->NoteRefusedValue(index, text, NotTakenText(*rule, text));
        return;
    }
    if (style.maxLength > 0)
        text.truncate(style.maxLength);
    item->setText(text);
}

void SpreadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* item = static_cast<SpreadItem*>(m_table->itemFromIndex(index));
    if (!item || (item->style.type != SpreadCellType::Button && item->style.type != SpreadCellType::DropDownList))
        return QStyledItemDelegate::paint(painter, option, index);
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    if (item->style.type == SpreadCellType::Button) {
        painter->fillRect(option.rect, item->style.back);
        QStyleOptionButton button;
        button.rect = option.rect.adjusted(1, 1, -1, -1);
        button.text = item->style.buttonText;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        button.palette = option.palette;
        style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOption arrow;
    const int side = std::min(option.rect.height(), 14);
    arrow.rect = QRect(option.rect.right() - side, option.rect.top() + (option.rect.height() - side) / 2, side, side);
    arrow.palette = option.palette;
    arrow.state = QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
}

// --- Headers: clicks on them are the user's, like clicks on cells.

namespace {
class SpreadHeader : public QHeaderView {
public:
    SpreadHeader(Qt::Orientation orientation, UserInputDepth& input, QWidget* parent)
        : QHeaderView(orientation, parent), m_input(input)
    {
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    bool viewportEvent(QEvent* event) override
    {
        UserInputDepth::Scope scope(m_input, event);
        return QHeaderView::viewportEvent(event);
    }

private:
    UserInputDepth& m_input;
};

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? SpreadShiftKey : 0) | (modifiers & Qt::ControlModifier ? SpreadCtrlKey : 0) |
           (modifiers & Qt::AltModifier ? SpreadAltKey : 0);
}

// Key codes as the hosts compare them: letters and digits by their upper-case character.
int keyCode(const QKeyEvent* event)
{
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return key & 0xffff;
    }
}
} // namespace

// --- Table

SpreadTable::SpreadTable(CSpreadSheet* owner) : UserInputView<QTableWidget>(owner), m_owner(owner)
{
    setHorizontalHeader(new SpreadHeader(Qt::Horizontal, m_input, this));
    setVerticalHeader(new SpreadHeader(Qt::Vertical, m_input, this));
    setItemDelegate(new SpreadDelegate(this));
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(true);
    setSelectionMode(ExtendedSelection);
    setWordWrap(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_input.Active() || m_owner->SelectionCount() == 0)
            return;
        const SpreadBlock block = m_owner->Selection(0);
        emit m_owner->SelChange(block.col, block.row, block.col2, block.row2, currentColumn() + 1, currentRow() + 1);
    });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (FromUser() && row >= 0 && col >= 0) {
            m_owner->m_col = col + 1;
            m_owner->m_row = row + 1;
        }
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { emit m_owner->Click(col + 1, 0); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) { emit m_owner->Click(0, row + 1); });
}

SpreadItem* SpreadTable::Cell(int col, int row) const
{
    return static_cast<SpreadItem*>(item(row - 1, col - 1));
}

const CellStyle& SpreadTable::ColumnStyle(int col) const
{
    const auto found = m_columnStyles.constFind(col);
    return found != m_columnStyles.constEnd() ? *found : *m_owner->m_gridStyle;
}

void SpreadTable::FillItems()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!item(r, c))
                setItem(r, c, new SpreadItem(ColumnStyle(c + 1)));
}

void SpreadTable::CloseEditorQuietly(bool keepRefused)
{
    if (!m_editor)
        return;
    m_quietClose = true;
    QWidget* editor = m_editor;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    m_quietClose = false;
    // The program moving on drops an entry the cell refused: it is not told later, out of place.
    if (!keepRefused)
        m_refused.reset();
}

bool SpreadTable::OpenEditorFromProgram()
{
    m_editFromProgram = true;
    const bool opened = edit(currentIndex(), AllEditTriggers, nullptr);
    m_editFromProgram = false;
    return opened;
}

void SpreadTable::ComboChosen(QWidget* editor)
{
    if (editor != m_editor)
        return;
    commitData(editor);
    // The choice is told once the list has closed and its signal has returned: a box the host shows
    // meanwhile may take the focus, and the editor must not go while its own signal still runs.
    m_comboChosen = true;
    closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
}

void SpreadTable::CommitFromLoop(QWidget* editor)
{
    if (!editor || editor != m_editor)
        return;
    commitData(editor);
    m_reportAtOnce = true;
    closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    m_reportAtOnce = false;
}

bool SpreadTable::MayLeaveFor(const QModelIndex& target)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !target.isValid() || target == current)
        return true;
    bool cancel = false;
    emit m_owner->LeaveCell(current.column() + 1, current.row() + 1, target.column() + 1, target.row() + 1, &cancel);
    return !cancel;
}

void SpreadTable::ToggleCheck(SpreadItem* cell, int col, int row)
{
    const bool checked = cell->checkState() != Qt::Checked;
    cell->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    emit m_owner->Edited(col, row);
    emit m_owner->ButtonClicked(col, row, checked ? 1 : 0);
    emit m_owner->Change(col, row);
}

void SpreadTable::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const int col = index.isValid() ? index.column() + 1 : 0;
    const int row = index.isValid() ? index.row() + 1 : 0;
    if (event->button() == Qt::RightButton) {
        const QPoint at = viewport()->mapTo(m_owner, event->position().toPoint());
        emit m_owner->RightClick(0, col, row, at.x(), at.y());
        return event->accept();
    }
    if (event->button() != Qt::LeftButton || !index.isValid())
        return QTableWidget::mousePressEvent(event);
    if (m_editor) {
        QWidget* editor = m_editor;
        commitData(editor);
        m_reportAtOnce = true;
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        m_reportAtOnce = false;
    }
    if (!MayLeaveFor(index))
        return event->accept();
    QTableWidget::mousePressEvent(event);
    m_owner->m_col = col;
    m_owner->m_row = row;
    emit m_owner->Click(col, row);
    SpreadItem* cell = Cell(col, row);
    if (!cell || cell->style.locked)
        return;
    switch (cell->style.type) {
    case SpreadCellType::CheckBox: ToggleCheck(cell, col, row); break;
    case SpreadCellType::Button: emit m_owner->ButtonClicked(col, row, 0); break;
    case SpreadCellType::DropDownList:
        if (edit(index, AllEditTriggers, event))
            if (auto* combo = qobject_cast<QComboBox*>(m_editor.data()))
                QMetaObject::invokeMethod(combo, &QComboBox::showPopup, Qt::QueuedConnection);
        break;
    default: break;
    }
}

void SpreadTable::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        const QPoint at = viewport()->mapTo(m_owner, event->position().toPoint());
        emit m_owner->RightClick(1, index.isValid() ? index.column() + 1 : 0, index.isValid() ? index.row() + 1 : 0,
                                 at.x(), at.y());
        return event->accept();
    }
    QTableWidget::mouseReleaseEvent(event);
}

void SpreadTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid())
        emit m_owner->DblClick(index.column() + 1, index.row() + 1);
    QTableWidget::mouseDoubleClickEvent(event);
}

std::optional<QAbstractItemView::CursorAction> SpreadTable::ActionOf(const QKeyEvent* event) const
{
    switch (event->key()) {
    case Qt::Key_Up: return MoveUp;
    case Qt::Key_Down: return MoveDown;
    case Qt::Key_Left: return MoveLeft;
    case Qt::Key_Right: return MoveRight;
    case Qt::Key_Home: return MoveHome;
    case Qt::Key_End: return MoveEnd;
    case Qt::Key_PageUp: return MovePageUp;
    case Qt::Key_PageDown: return MovePageDown;
    case Qt::Key_Tab: return MoveNext;
    case Qt::Key_Backtab: return MovePrevious;
    default: return std::nullopt;
    }
}

void SpreadTable::keyPressEvent(QKeyEvent* event)
{
    int key = keyCode(event);
    emit m_owner->KeyDown(&key, shiftState(event->modifiers()));
    if (key == 0)
        return event->accept();
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.front().isPrint()) {
        int ascii = typed.front().unicode();
        emit m_owner->KeyPress(&ascii);
        if (ascii == 0)
            return event->accept();
    }
    if (event->matches(QKeySequence::Copy)) {
        m_owner->ClipboardCopy();
        return event->accept();
    }
    const QModelIndex current = currentIndex();
    if (SpreadItem* cell = Cell(current.column() + 1, current.row() + 1);
        cell && event->key() == Qt::Key_Space && cell->style.type == SpreadCellType::CheckBox) {
        if (!cell->style.locked)
            ToggleCheck(cell, current.column() + 1, current.row() + 1);
        return event->accept();
    }
    if (const auto action = ActionOf(event))
        if (!MayLeaveFor(moveCursor(*action, event->modifiers())))
            return event->accept();
    QTableWidget::keyPressEvent(event);
}

void SpreadTable::keyReleaseEvent(QKeyEvent* event)
{
    int key = keyCode(event);
    emit m_owner->KeyUp(&key, shiftState(event->modifiers()));
    QTableWidget::keyReleaseEvent(event);
}

bool SpreadTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    auto* cell = static_cast<SpreadItem*>(itemFromIndex(index));
    if (!cell || !cell->Editable())
        return false;
    if (m_editor)
        return QTableWidget::edit(index, trigger, event);
    const QString before = cell->text();
    const bool fromProgram = m_editFromProgram;
    if (!QTableWidget::edit(index, trigger, event) || !m_editor)
        return false;
    m_editIndex = index;
    m_textBeforeEdit = before;
    if (!fromProgram)
        emit m_owner->EditMode(index.column() + 1, index.row() + 1, 1, false);
    return true;
}

void SpreadTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor != m_editor)
        return QTableWidget::closeEditor(editor, hint);
    const QPersistentModelIndex index = m_editIndex;
    const bool quiet = m_quietClose;
    const bool chosen = std::exchange(m_comboChosen, false);
    m_editor = nullptr;
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const SpreadItem* cell = static_cast<SpreadItem*>(itemFromIndex(index));
    const bool changed = cell && cell->text() != m_textBeforeEdit;
    // The page learns of the edit now, whatever closed the editor: an OK clicked right after the
    // edit must find the page changed, and the events below may come only from the event loop.
    if (changed && index.isValid())
        emit m_owner->Edited(index.column() + 1, index.row() + 1);
    if (quiet)
        return;
    const auto report = [this, index, changed, chosen, hint] { ReportClosedEditor(index, changed, chosen, hint); };
    // Closed by the view (a click on another cell, Enter's commit from the event loop) the events
    // come now. Closed from inside the editor (its Tab or Escape, its focus leaving, its list's
    // choice) they come once the editor's own handling has returned, so that a box shown from them
    // never runs while the editor that is going is still on the stack.
    if (m_reportAtOnce)
        report();
    else
        QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

void SpreadTable::ReportClosedEditor(const QPersistentModelIndex& index, bool changed, bool chosen,
                                     QAbstractItemDelegate::EndEditHint hint)
{
    if (!index.isValid())
        return;
    const int col = index.column() + 1, row = index.row() + 1;
    if (chosen)
        emit m_owner->ComboSelChange(col, row);
    if (changed)
        emit m_owner->Change(col, row);
    emit m_owner->EditMode(col, row, 0, changed);
    if (m_refused && m_refused->index == index) {
        TellRefusedValue(*std::exchange(m_refused, std::nullopt));
        return;
    }
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        const QModelIndex next = moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious,
                                            Qt::NoModifier);
        if (next.isValid() && MayLeaveFor(next)) {
            UserInputDepth::Scope scope(m_input, nullptr);
            setCurrentIndex(next);
            m_owner->m_col = next.column() + 1;
            m_owner->m_row = next.row() + 1;
        }
    }
}

bool SpreadTable::RefusesEntry(const QString& text) const
{
    const auto* cell = m_editor ? static_cast<const SpreadItem*>(itemFromIndex(m_editIndex)) : nullptr;
    const std::optional<EntryRule> rule = cell ? EntryRuleOf(cell->style) : std::nullopt;
    return rule && text != m_textBeforeEdit && !rule->accepts(text);
}

bool SpreadTable::TellRefusedEntry()
{
    CloseEditorQuietly(true);
    if (!m_refused)
        return true;
    TellRefusedValue(*std::exchange(m_refused, std::nullopt));
    return false;
}

void SpreadTable::TellRefusedValue(const Refused& refused)
{
    const QPersistentModelIndex& index = refused.index;
    if (!itemFromIndex(index))
        return;
    const int col = index.column() + 1, row = index.row() + 1;
    platform::MessageBox(m_owner->CellName(col, row) + QStringLiteral(": ") + refused.reason,
                         platform::MB_OK | platform::MB_ICONWARNING);
    // Back in the cell with what was typed, to be put right.
    if (!index.isValid() || m_editor)
        return;
    {
        UserInputDepth::Scope scope(m_input, nullptr);
        setCurrentIndex(index);
    }
    m_owner->m_col = col;
    m_owner->m_row = row;
    setFocus(Qt::OtherFocusReason);
    m_reopenText = refused.text;
    if (!OpenEditorFromProgram())
        m_reopenText.clear();
}

} // namespace pluginkit
