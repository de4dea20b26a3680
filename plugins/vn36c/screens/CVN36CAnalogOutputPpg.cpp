/*
 * Runs an editing page that shows one analog output at a time: its name, its kind and the currents
 * at 0 and 100 percent. The records live in m_part and are reached through m_data, with m_current
 * as the index. ShowOutput carries a record into the controls and TakeOverCurrent carries it back,
 * so the latter has to run before m_current moves. m_shownKind remembers the last accepted kind,
 * and m_filling keeps changes made by code from counting as edits.
 */
#include "CVN36CAnalogOutputPpg.h"

#include "CComboBox.h"
#include "CExactMatchComboBox.h"
#include "CRangeNumericEdit.h"
#include "CVN36CPropertySheet.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vn36c {

namespace {

constexpr int kCurrentDecimals = 2;

// Text that names neither the analog nor the digital kind counts as not configured, which also
// covers text matching no kind.
bool IsConfiguredKindText(const QString& text)
{
    const short kind = AnalogOutputKindOfText(text);
    return kind == aokind::Analog || kind == aokind::Digital;
}

} // namespace

// m_data refers into m_part, so m_part must stay declared ahead of it in the class.
CVN36CAnalogOutputPpg::CVN36CAnalogOutputPpg(CVN36CPropertySheet& sheet)
    : CVN36CPage(sheet, page::AnalogOutputs), m_part(sheet), m_data(m_part.Data())
{
}

int CVN36CAnalogOutputPpg::ReadFromDatabase()
{
    return m_part.ReadFromDatabase();
}

void CVN36CAnalogOutputPpg::RegisterOwnPoints()
{
    m_part.RegisterOwnPoints();
}

int CVN36CAnalogOutputPpg::WriteToDatabase()
{
    return m_part.WriteToDatabase();
}

// Any id other than IDC_ZERO selects the 100 percent value, here and in Edit, so callers must pass
// only the two edit ids.
float CVN36CAnalogOutputPpg::Stored(int edit) const
{
    const AnalogOutputRecord& output = m_data.m_outputs[std::size_t(m_current)];
    return edit == IDC_ZERO ? output.maAtZero : output.maAtHundred;
}

pluginkit::CRangeNumericEdit* CVN36CAnalogOutputPpg::Edit(int edit) const
{
    return edit == IDC_ZERO ? m_zero : m_hundred;
}

void CVN36CAnalogOutputPpg::BuildControls()
{
    using pluginkit::Named;
    QWidget* w = Window();
    auto* nameLabel = Named(new QLabel(QStringLiteral("Output Name:"), w), IDC_NAME_LABEL);
    m_names = Named(new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::PrefixFallback, w),
                    IDC_NAMES);
    // Has to precede the uses of lineEdit(), which does not exist while the combo is not editable.
    m_names->setEditable(true);
    // Typed text must never become an item of its own, because the list position is used as the
    // output index.
    m_names->setInsertPolicy(QComboBox::NoInsert);
    ApplyNameRule(m_names->lineEdit(), kOutputNameLength);
    m_names->setMinimumContentsLength(kOutputNameLength + 2);
    m_names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_label = Named(new QLabel(AnalogOutputLabel(0), w), IDC_LABEL);
    auto* kindLabel = Named(new QLabel(QStringLiteral("Output Kind:"), w), IDC_KIND_LABEL);
    m_kinds = Named(new pluginkit::CComboBox(w), IDC_KIND);
    for (short kind = aokind::Unconfigured; kind <= aokind::Digital; ++kind)
        m_kinds->AddString(AnalogOutputKindText(kind));
    m_kinds->setMinimumContentsLength(16);
    m_kinds->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* values = new QGroupBox(QStringLiteral("Output Values"), w);
    auto* grid = new QGridLayout(values);
    const struct {
        int label, edit, unit;
        const char* text;
    } rows[] = {{IDC_ZERO_LABEL, IDC_ZERO, IDC_ZERO_UNIT, "0 Percent:"},
                {IDC_HUNDRED_LABEL, IDC_HUNDRED, IDC_HUNDRED_UNIT, "100 Percent:"}};
    for (int r = 0; r < 2; ++r) {
        auto* label = Named(new QLabel(QLatin1String(rows[r].text), values), rows[r].label);
        auto* edit = Named(new pluginkit::CRangeNumericEdit(kCurrentDecimals, 0, kMaxOutputMilliamps, values),
                           rows[r].edit);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("20.00WWW")));
        label->setBuddy(edit); // names the field in its messages
        auto* unit = Named(new QLabel(QStringLiteral("mA"), values), rows[r].unit);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
        grid->addWidget(unit, r, 2);
        // Stores caption and unit in pairs: row 0 fills slots 0 and 1, row 1 fills slots 2 and 3.
        // EnableByKind greys them together with the edits.
        m_valueLabels[std::size_t(2 * r)] = label;
        m_valueLabels[std::size_t(2 * r + 1)] = unit;
        edit->installEventFilter(this);
        (r == 0 ? m_zero : m_hundred) = edit;
    }
    grid->setColumnStretch(3, 1);

    auto* top = new QGridLayout;
    top->addWidget(nameLabel, 0, 0);
    top->addWidget(m_names, 0, 1);
    top->addWidget(m_label, 0, 2);
    top->addWidget(kindLabel, 1, 0);
    top->addWidget(m_kinds, 1, 1);
    top->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(w);
    layout->addLayout(top);
    layout->addWidget(values);
    layout->addStretch();
    layout->addWidget(MakeAloneButtonRow(IDC_CLOSE, IDC_CANCEL, IDC_HELP));

    // Reacts to typing only; the setText in ShowOutput does not emit textEdited and so leaves no
    // name pending.
    connect(m_names->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_namePending = true;
        SetModified(true);
    });
    m_names->installEventFilter(this);
    m_names->lineEdit()->installEventFilter(this);
}

// Starts at output 0 each time the window is set up. The kind selected here is provisional, as
// ShowOutput selects the one from the record.
bool CVN36CAnalogOutputPpg::OnInitDialog()
{
    BuildControls();
    for (const AnalogOutputRecord& output : m_data.m_outputs)
        m_names->addItem(output.name);
    m_current = 0;
    m_names->setCurrentIndex(0);
    m_kinds->setCurrentIndex(0);
    ShowOutput();
    return CVN36CPage::OnInitDialog();
}

// Puts the stored current back into one field. m_filling is raised around SetValue so that
// OnCommand does not take the change for an edit.
void CVN36CAnalogOutputPpg::ShowCurrent(int edit)
{
    m_filling = true;
    Edit(edit)->SetValue(Stored(edit));
    m_filling = false;
}

void CVN36CAnalogOutputPpg::ShowOutput()
{
    const AnalogOutputRecord& output = Output();
    m_names->setCurrentIndex(m_current);
    m_names->lineEdit()->setText(output.name);
    m_kinds->setCurrentIndex(m_kinds->FindStringExact(-1, AnalogOutputKindText(output.kind)));
    // Kept as the kind to return to if OnKindSelected is refused, and as the old kind for
    // ChangeKind.
    m_shownKind = m_kinds->currentText();
    m_label->setText(AnalogOutputLabel(m_current));
    EnableByKind();
}

// Follows the kind shown in the list, not the one in the record, so it also works right after a
// choice that TakeOverCurrent has not stored yet. Unconfigured outputs show empty, disabled fields
// instead of zeros.
void CVN36CAnalogOutputPpg::EnableByKind()
{
    const bool configured = IsConfiguredKindText(m_kinds->currentText());
    m_filling = true;
    for (int edit : {IDC_ZERO, IDC_HUNDRED}) {
        if (configured)
            Edit(edit)->SetValue(Stored(edit));
        else
            Edit(edit)->clear();
        Edit(edit)->setEnabled(configured);
    }
    m_filling = false;
    for (QLabel* label : m_valueLabels)
        label->setEnabled(configured);
}

void CVN36CAnalogOutputPpg::TakeOverCurrent()
{
    AnalogOutputRecord& output = Output();
    const QString kindText = m_kinds->currentText();
    // A kind text that is not recognised and yields a value below Unconfigured is raised to
    // Unconfigured, and both currents then become 0.
    output.kind = std::max<short>(aokind::Unconfigured, AnalogOutputKindOfText(kindText));
    const bool configured = IsConfiguredKindText(kindText);
    output.maAtZero = configured ? pluginkit::GetEditFloat(m_zero) : 0.0f;
    output.maAtHundred = configured ? pluginkit::GetEditFloat(m_hundred) : 0.0f;
}

void CVN36CAnalogOutputPpg::HandleNameEdit(bool dropping)
{
    const pluginkit::TypedName typed = CommitTypedName(
        m_namePending, m_names, m_current, Output().name, kAnalogOutputCount,
        [this](int i) { return m_data.m_outputs[std::size_t(i)].name; }, dropping);
    if (typed.outcome == pluginkit::TypedName::Other) {
        // The fields still belong to the output being left, so they are stored before m_current
        // moves to the one whose name was typed.
        TakeOverCurrent();
        m_current = typed.other;
        ShowOutput();
    }
}

void CVN36CAnalogOutputPpg::OnNameSelected()
{
    const int selected = m_names->currentIndex();
    // The list shows the chosen name now, not what was typed.
    m_namePending = false;
    // Choosing the current output again changes nothing, so its fields keep what was typed.
    if (selected < 0 || selected == m_current)
        return;
    TakeOverCurrent();
    m_current = selected;
    ShowOutput();
}

void CVN36CAnalogOutputPpg::OnKindSelected()
{
    const QString chosen = m_kinds->currentText();
    if (chosen == m_shownKind)
        return;
    // A refused change selects the previous kind in the list again and leaves the fields and the
    // modified state untouched.
    if (!m_data.ChangeKind(m_current, AnalogOutputKindOfText(m_shownKind), AnalogOutputKindOfText(chosen))) {
        m_kinds->setCurrentIndex(m_kinds->FindStringExact(-1, m_shownKind));
        return;
    }
    m_shownKind = chosen;
    EnableByKind();
    SetModified(true);
}

bool CVN36CAnalogOutputPpg::CloseAlone()
{
    Context().m_bConfigChanged = 1;
    TakeOverCurrent();
    return true;
}

bool CVN36CAnalogOutputPpg::OnKillActive()
{
    if (HasWindow()) {
        TakeOverCurrent();
        for (pluginkit::CRangeNumericEdit* edit : {m_zero, m_hundred})
            if (!edit->Validate())
                return false;
        // Comes last because a typed name can switch to another output. A value that fails
        // validation therefore keeps the page on the output it belongs to, with the name still
        // pending.
        HandleNameEdit(false);
    }
    return CVN36CPage::OnKillActive();
}

bool CVN36CAnalogOutputPpg::OnApply()
{
    SetModified(false);
    // The edits exist only once the window has been built; without it the records already hold all
    // there is to apply.
    if (HasWindow())
        TakeOverCurrent();
    return CVN36CPage::OnApply();
}

bool CVN36CAnalogOutputPpg::OnCommand(int id, int code)
{
    using namespace pluginkit;
    if (code == SEL_CHANGE && id == IDC_NAMES) {
        OnNameSelected();
        return true;
    }
    if (code == SEL_CHANGE && id == IDC_KIND) {
        OnKindSelected();
        return true;
    }
    if (code == EN_CHANGE && (id == IDC_ZERO || id == IDC_HUNDRED)) {
        const QString text = Edit(id)->text();
        // Compares numbers rather than text: with 4 stored, "4.00" differs by 0 and is no change,
        // while "4.01" differs by 0.01 and is one. The small tolerance absorbs float rounding, and
        // an empty field is left for OnUserMessage.
        if (!m_filling && !text.isEmpty() && std::fabs(text.toFloat() - Stored(id)) > 1e-6f)
            SetModified(true);
        return true;
    }
    if (code == EN_CHANGE && id == IDC_NAMES)
        return true;
    return CVN36CPage::OnCommand(id, code);
}

long CVN36CAnalogOutputPpg::OnUserMessage(int message, long wParam, long lParam)
{
    if (message != pluginkit::WM_NUMERIC_EDIT_DONE || (wParam != IDC_ZERO && wParam != IDC_HUNDRED))
        return CVN36CPage::OnUserMessage(message, wParam, lParam);
    const int id = int(wParam);
    if (Edit(id)->IsModified()) {
        SetModified(true);
        // A configured output needs a number, so a field left empty gets its stored current back.
        if (Edit(id)->text().isEmpty())
            ShowCurrent(id);
    }
    return 1;
}

bool CVN36CAnalogOutputPpg::eventFilter(QObject* watched, QEvent* event)
{
    // The null test guards lineEdit() against an event that arrives while m_names is not yet set.
    const bool names = watched == m_names || (m_names && watched == m_names->lineEdit());
    // Losing the focus to the drop-down list, or to the combo's own line edit, is not leaving the
    // name field, so the name is not committed then.
    if (names && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_names->hasFocus())
        HandleNameEdit(false);
    // A typed name is taken before the list drops down, without the message of a name in use.
    if (watched == m_names && event->type() == QEvent::MouseButtonPress)
        HandleNameEdit(true);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        for (int id : {IDC_ZERO, IDC_HUNDRED})
            if (watched == Edit(id)) {
                // Escape undoes the typing in this field alone, and returning true keeps the key
                // from reaching the dialog, which would close on it.
                ShowCurrent(id);
                return true;
            }
    return CVN36CPage::eventFilter(watched, event);
}

} // namespace vn36c
