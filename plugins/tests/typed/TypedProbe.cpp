#include "TypedProbe.h"

#include "CSpreadSheet.h"
#include "FieldRules.h"
#include "GridInput.h"
#include "ShownTip.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace typedprobe {

namespace {

// A letter, the characters that part stored names, a sign, a point, a digit and a blank.
const QString kProbeKeys = QStringLiteral("z~:-.5 ");

struct Probed {
    QPointer<QWidget> target; // what the keys are sent to
    QPointer<QLineEdit> edit; // what shows the text
    QString name;
    // A picker (a date, time or number box) keeps a key that moves it on to its next section without
    // changing its text.
    bool moves = false;
};

class Prober {
public:
    Prober(QString where, BoxCount boxes) : m_where(std::move(where)), m_boxes(std::move(boxes)) {}

    // Each probe key into the emptied field, then one more key than it holds; ready empties the field
    // (reopening it when a key closed it) and gives it, or nothing when it is gone.
    void Field(const std::function<std::optional<Probed>()>& ready)
    {
        ++m_fields;
        QChar filler;
        for (QChar key : kProbeKeys) {
            const std::optional<Probed> field = ready();
            if (!field)
                return;
            if (TakenOrTold(*field, key) == Kept && (filler.isNull() || key == QLatin1Char('5')))
                filler = key;
        }
        if (filler.isNull())
            return;
        const std::optional<Probed> field = ready();
        if (!field)
            return;
        const int holds = std::min(field->edit->maxLength(), 40);
        for (int i = 0; i <= holds; ++i)
            if (TakenOrTold(*field, filler) == Silent)
                break;
    }

    QStringList m_silent;
    int m_fields = 0;

private:
    enum Outcome { Kept, Told, Silent };

    Outcome TakenOrTold(const Probed& field, QChar key)
    {
        // An editor that a key closed took it (a grid's editor goes with the key that ends it).
        if (!field.target || !field.edit)
            return Kept;
        const QString before = field.edit->displayText();
        const int cursor = field.edit->cursorPosition();
        const int boxes = m_boxes();
        plugintest::HideTip();
        QTest::keyClick(field.target, key.toLatin1());
        if (!field.edit || field.edit->displayText() != before || (field.moves && field.edit->cursorPosition() != cursor))
            return Kept;
        if (!plugintest::ShownTip().isEmpty() || m_boxes() > boxes)
            return Told;
        const QString at = QStringLiteral("%1 %2").arg(m_where, field.name);
        if (!m_silent.isEmpty() && m_silent.last().startsWith(at + QStringLiteral(": ")))
            m_silent.last() += QStringLiteral(", '%1' in \"%2\"").arg(QString(key), before);
        else
            m_silent << QStringLiteral("%1: '%2' in \"%3\"").arg(at, QString(key), before);
        return Silent;
    }

    QString m_where;
    BoxCount m_boxes;
};

QString NameOf(QWidget* field)
{
    const QString label = pluginkit::FieldLabel(field);
    return label.isEmpty() ? field->objectName() : QStringLiteral("%1 (%2)").arg(field->objectName(), label);
}

void EnableUpTo(QWidget* field, QWidget* window)
{
    for (QWidget* w = field; w && w != window; w = w->parentWidget())
        w->setEnabled(true);
}

bool InsideItemView(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// A picker cannot be emptied: each key goes into it as it was shown, the focus brought in by Tab (a
// date's first part selected, a number's whole text).
void ProbePicker(QAbstractSpinBox* picker, QLineEdit* edit, QWidget* window, Prober& prober)
{
    const QMetaProperty value = picker->metaObject()->userProperty();
    const QVariant original = value.read(picker);
    const Probed field{picker, edit, NameOf(picker), true};
    prober.Field([field, window, value, original] {
        EnableUpTo(field.target, window);
        value.write(field.target, original);
        field.target->clearFocus();
        field.target->setFocus(Qt::TabFocusReason);
        return std::optional<Probed>(field);
    });
    value.write(picker, original);
}

void ProbeEdits(QWidget* window, Prober& prober)
{
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->isReadOnly() || InsideItemView(edit))
            continue;
        QWidget* target = edit;
        if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()); combo && combo->lineEdit() == edit) {
            target = combo;
        } else if (auto* picker = qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) {
            if (!picker->isReadOnly())
                ProbePicker(picker, edit, window, prober);
            continue;
        }
        // Enabled after the focus came: a page may set its fields up again as another one loses it.
        target->setFocus();
        const QString original = edit->text();
        const Probed field{target, edit, NameOf(target)};
        prober.Field([field, window] {
            EnableUpTo(field.target, window);
            field.edit->setText(QString());
            return std::optional<Probed>(field);
        });
        edit->setText(original);
    }
}

// One cell of each kind in each column of the grid: the first row of each type and length.
void ProbeGrid(pluginkit::CSpreadSheet* grid, Prober& prober)
{
    for (int col = 1; col <= grid->ColumnCount(); ++col) {
        QList<QPair<int, int>> kinds;
        for (int row = 1; row <= grid->RowCount(); ++row) {
            const QTableWidgetItem* item = grid->Table()->item(row - 1, col - 1);
            if (!item || !(item->flags() & Qt::ItemIsEditable))
                continue;
            grid->SetCol(col);
            grid->SetRow(row);
            const QPair<int, int> kind{int(grid->CellType()), grid->MaxTextLength()};
            if (kinds.contains(kind))
                continue;
            kinds << kind;
            const QString name = QStringLiteral("%1 cell %2").arg(grid->objectName(), grid->CellName(col, row));
            const auto open = [grid, col, row]() -> QLineEdit* {
                grid->SetCol(col);
                grid->SetRow(row);
                return grid->EditCell() ? plugintest::OpenEditor<QLineEdit>(*grid) : nullptr;
            };
            prober.Field([&]() -> std::optional<Probed> {
                QLineEdit* editor = plugintest::OpenEditor<QLineEdit>(*grid);
                if (!editor)
                    editor = open();
                if (!editor)
                    return std::nullopt;
                editor->setText(QString());
                editor->setFocus();
                return Probed{editor, editor, name};
            });
            if (QLineEdit* still = plugintest::OpenEditor<QLineEdit>(*grid))
                QTest::keyClick(still, Qt::Key_Escape);
            plugintest::Settle();
        }
    }
}

} // namespace

QStringList SilentKeys(QWidget* window, const QString& where, const BoxCount& boxes, int* fields)
{
    // The keys go to the focus of an active window, as the user's do.
    window->window()->activateWindow();
    QCoreApplication::processEvents();
    Prober prober(where, boxes);
    ProbeEdits(window, prober);
    for (pluginkit::CSpreadSheet* grid : window->findChildren<pluginkit::CSpreadSheet*>()) {
        EnableUpTo(grid, window);
        ProbeGrid(grid, prober);
    }
    plugintest::HideTip();
    if (fields)
        *fields += prober.m_fields;
    return prober.m_silent;
}

} // namespace typedprobe
