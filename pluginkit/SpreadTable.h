#pragma once
// Inside of CSpreadSheet: the settings of one cell, the item that carries them, the table view that
// turns the user's mouse and keys into the grid's events, and the delegate that edits and paints the
// cell types.
#include "CSpreadSheet.h"
#include "UserInput.h"

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTime>
#include <optional>

class QKeyEvent;
class QLineEdit;

namespace pluginkit {

struct CellStyle {
    SpreadCellType type = SpreadCellType::Text;
    bool locked = false;
    int maxLength = -1;
    QColor back = Qt::white;
    QColor fore = Qt::black;
    QString fontName;
    bool bold = false;
    bool numericLimits = false;
    double numericMin = 0;
    double numericMax = 0;
    int decimals = -1;
    bool time24 = true;
    bool timeSeconds = false;
    QChar timeSeparator = QLatin1Char(':');
    QString timeMin = QStringLiteral("000000");
    QString timeMax = QStringLiteral("235959");
    QStringList items;
    int listLines = 0; // 0: the list box's own
    QString buttonText;
    QString mask;
    std::optional<TextRule> textRule;
    std::optional<EntryRule> entryRule;
};

class SpreadItem : public QTableWidgetItem {
public:
    explicit SpreadItem(const CellStyle& style);
    QTableWidgetItem* clone() const override { return new SpreadItem(*this); }

    CellStyle style;
    int listIndex = -1;
    // Brings colours, font, flags and the check mark in line with the style.
    void Sync();
    bool Editable() const;
};

// Time texts of a time cell.
std::optional<QTime> ParseSpreadTime(const QString& text, QChar separator);
QString FormatSpreadTime(const QTime& time, const CellStyle& style);
std::optional<QTime> TimeFromValue(const QString& hhmmss);
QString TimeValue(const QTime& time);
// The text an empty mask shows and the Qt input mask that edits it.
QString EmptyMaskText(const QString& mask);
QString EditorMask(const QString& mask);
// What a cell takes as a whole entry: its entry rule, or a time cell's times; none for other cells.
std::optional<EntryRule> EntryRuleOf(const CellStyle& style);
// "\"<text>\" is not <what the cell takes>; it was not taken."
QString NotTakenText(const EntryRule& rule, const QString& text);

class SpreadTable;

class SpreadDelegate : public QStyledItemDelegate {
public:
    explicit SpreadDelegate(SpreadTable* table);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // A key the cell's editor leaves out is told beside it, with the reason the cell gives.
    bool TypedKey(QLineEdit* edit, const CellStyle& style, QKeyEvent* typed);
    // Enter on an entry the cell does not take: told, and the editor stays open.
    bool RefusesEntry(QLineEdit* edit, const CellStyle& style) const;

    SpreadTable* m_table;
    bool m_forwarding = false;
};

class SpreadTable : public UserInputView<QTableWidget> {
public:
    explicit SpreadTable(CSpreadSheet* owner);

    SpreadItem* Cell(int col, int row) const;
    // Gives every cell of the table its item, with the settings of its column.
    void FillItems();
    const CellStyle& ColumnStyle(int col) const;
    void SetColumnStyle(int col, const CellStyle& style) { m_columnStyles[col] = style; }
    void ClearColumnStyles() { m_columnStyles.clear(); }
    bool Editing() const { return m_editor != nullptr; }
    // Closes an open editor keeping its text, without the host's events (the program moves on); a
    // text that changed is still an edit (Edited), an entry the cell refuses is dropped unless kept
    // for TellRefusedEntry.
    void CloseEditorQuietly(bool keepRefused = false);
    bool OpenEditorFromProgram();
    void NoteEditor(QWidget* editor) { m_editor = editor; }
    void ComboChosen(QWidget* editor);
    // Enter's commit and close, run from the event loop once the editor has taken the key.
    void CommitFromLoop(QWidget* editor);
    bool FromUser() const { return m_input.Active() || m_editor; }
    // An entry the cell refused (a number outside its limits, an entry its rule refuses), kept out of
    // the cell: told once its editor has closed (or by TellRefusedEntry, whichever comes first), the
    // reason led by the cell's name, and the editor opened again with what was typed.
    void NoteRefusedValue(const QModelIndex& index, const QString& text, const QString& reason)
    {
        m_refused = Refused{QPersistentModelIndex(index), text, reason};
    }
    // Closes an open editor (its entry taken or refused) and tells a refused entry; false when there
    // was one.
    bool TellRefusedEntry();
    // The text the cell showed when its editor opened.
    const QString& TextBeforeEdit() const { return m_textBeforeEdit; }
    // The cell being edited refuses text as its entry (an unchanged entry is always taken).
    bool RefusesEntry(const QString& text) const;
    // The text an editor opened again starts with; empty for the cell's own.
    QString TakeReopenText() { return std::exchange(m_reopenText, {}); }

    CSpreadSheet* m_owner;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // Asks the host whether the user may move from the current cell to the target; true to go on.
    bool MayLeaveFor(const QModelIndex& target);
    std::optional<CursorAction> ActionOf(const QKeyEvent* event) const;
    void ToggleCheck(SpreadItem* item, int col, int row);
    // The events of an editor that has closed: the list's choice, the change, the end of editing and,
    // after a Tab, the move to the next cell.
    void ReportClosedEditor(const QPersistentModelIndex& index, bool changed, bool chosen,
                            QAbstractItemDelegate::EndEditHint hint);
    struct Refused {
        QPersistentModelIndex index;
        QString text;
        QString reason;
    };
    void TellRefusedValue(const Refused& refused);

    QHash<int, CellStyle> m_columnStyles;
    QPointer<QWidget> m_editor;
    QModelIndex m_editIndex;
    QString m_textBeforeEdit;
    bool m_quietClose = false;
    bool m_editFromProgram = false;
    bool m_comboChosen = false;
    bool m_reportAtOnce = false;
    std::optional<Refused> m_refused;
    QString m_reopenText;
};

} // namespace pluginkit
