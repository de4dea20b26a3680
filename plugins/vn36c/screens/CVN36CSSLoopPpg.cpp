#include "CVN36CSSLoopPpg.h"

#include "CExactMatchComboBox.h"
#include "CPointComboBox.h"
#include "CNumericEditBase.h"
#include "CRangeNumericEdit.h"
#include "CRoleNameTable.h"
#include "CVN36CPropertySheet.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vn36c {

namespace {
constexpr std::uint16_t kSpecialCodes = 10001;
} // namespace

CVN36CSSLoopPpg::CVN36CSSLoopPpg(CVN36CPropertySheet& sheet)
    : CVN36CPage(sheet, page::StartStopLoops), m_part(sheet), m_data(m_part.Data())
{
}

int CVN36CSSLoopPpg::ReadFromDatabase()
{
    return m_part.ReadFromDatabase();
}

void CVN36CSSLoopPpg::RegisterOwnPoints()
{
    m_part.RegisterOwnPoints();
}

void CVN36CSSLoopPpg::RegisterPointReferences()
{
    m_part.RegisterPointReferences();
}

int CVN36CSSLoopPpg::WriteToDatabase()
{
    if (HasWindow())
        StoreLoop();
    return m_part.WriteToDatabase();
}

void CVN36CSSLoopPpg::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table)
{
    m_part.WriteUserAttributeNames(next, table);
}

pluginkit::CRangeNumericEdit* CVN36CSSLoopPpg::Edit(int id) const
{
    return id == IDC_MIN_ON ? m_minOn : (id == IDC_MIN_OFF ? m_minOff : m_bypassTime);
}

int CVN36CSSLoopPpg::Stored(int id) const
{
    const StartStopLoopRecord& loop = m_data.m_loops[std::size_t(m_current)];
    return id == IDC_MIN_ON ? loop.minOnTime : (id == IDC_MIN_OFF ? loop.minOffTime : loop.bypassTime);
}

void CVN36CSSLoopPpg::ShowStored(int id)
{
    const bool switching = m_switching;
    m_switching = true;
    Edit(id)->setText(QString::asprintf("%d", Stored(id)));
    m_switching = switching;
}

bool CVN36CSSLoopPpg::OnInitDialog()
{
    using pluginkit::Named;
    QWidget* w = Window();
    auto* nameLabel = new QLabel(QStringLiteral("Loop Name:"), w);
    m_names = Named(new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::PrefixFallback, w),
                    IDC_NAMES);
    m_names->setEditable(true);
    m_names->setInsertPolicy(QComboBox::NoInsert);
    m_names->setMinimumContentsLength(kStartStopNameLength + 2);
    m_names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_label = Named(new QLabel(QStringLiteral("Loop #1"), w), IDC_LABEL);

    auto* points = new QGridLayout;
    const struct {
        int id;
        const char* label;
        CPointComboBox** box;
    } lists[] = {{IDC_BYPASS, "Bypass:", &m_bypass},
                 {IDC_DISABLE, "Disable Loop:", &m_disable},
                 {IDC_OUTPUT, "Start/Stop Output:", &m_output}};
    int row = 0;
    for (const auto& list : lists) {
        *list.box = Named(new CPointComboBox(Context(), w), list.id);
        (*list.box)->setMinimumContentsLength(28);
        (*list.box)->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        pluginkit::ShowWideTextTips(*list.box);
        auto* label = new QLabel(QLatin1String(list.label), w);
        label->setBuddy(*list.box);
        points->addWidget(label, row, 0);
        points->addWidget(*list.box, row, 1);
        connect(*list.box, &CPointComboBox::PointChosen, this, &CVN36CSSLoopPpg::OnPointChosen);
        ++row;
    }
    points->setColumnStretch(2, 1);

    auto* priority = new QGroupBox(QStringLiteral("Occupancy Override Priority"), w);
    auto* radios = new QVBoxLayout(priority);
    m_networkWins = Named(new QRadioButton(QStringLiteral("Network Wins"), priority), IDC_NETWORK_WINS);
    m_lastOneWins = Named(new QRadioButton(QStringLiteral("Last One Wins"), priority), IDC_LAST_ONE_WINS);
    radios->addWidget(m_networkWins);
    radios->addWidget(m_lastOneWins);

    auto* times = new QGridLayout;
    const struct {
        int id;
        const char* label;
        int maximum;
    } edits[] = {{IDC_MIN_ON, "Min On Time:", kMaxStartStopMinutes},
                 {IDC_MIN_OFF, "Min Off Time:", kMaxStartStopMinutes},
                 {IDC_BYPASS_TIME, "Bypass Time:", kMaxBypassMinutes}};
    row = 0;
    for (const auto& edit : edits) {
        auto* box = Named(new pluginkit::CRangeNumericEdit(0, 0, float(edit.maximum), w), edit.id);
        box->setMaxLength(7);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000WW")));
        box->installEventFilter(this);
        // The label names the field in its messages.
        auto* label = new QLabel(QLatin1String(edit.label), w);
        label->setBuddy(box);
        times->addWidget(label, row, 0);
        times->addWidget(box, row, 1);
        times->addWidget(new QLabel(QStringLiteral("Min"), w), row, 2);
        (edit.id == IDC_MIN_ON ? m_minOn : (edit.id == IDC_MIN_OFF ? m_minOff : m_bypassTime)) = box;
        ++row;
    }
    times->setColumnStretch(3, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(nameLabel);
    top->addWidget(m_names);
    top->addWidget(m_label);
    top->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addWidget(priority);
    lower->addLayout(times);
    auto* layout = new QVBoxLayout(w);
    layout->addLayout(top);
    layout->addLayout(points);
    layout->addLayout(lower);
    layout->addStretch();

    // Typed names take 18 characters, what goes past told in a tip; the default names, one longer,
    // are shown whole.
    ApplyNameRule(m_names->lineEdit(), 0);
    connect(m_names->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() > kStartStopNameLength) {
            QLineEdit* edit = m_names->lineEdit();
            const int cursor = edit->cursorPosition();
            edit->setText(text.left(kStartStopNameLength));
            edit->setCursorPosition(std::min(cursor, kStartStopNameLength));
            pluginkit::ShowLeftOutTip(edit, pluginkit::LeftOutText(NameFieldRule(kStartStopNameLength),
                                                                   {{}, {}, text.mid(kStartStopNameLength)}));
        }
        m_namePending = true;
        SetModified(true);
    });
    m_names->installEventFilter(this);
    m_names->lineEdit()->installEventFilter(this);

    Context().WaitForSheetInitEvent();
    for (const StartStopLoopRecord& loop : m_data.m_loops)
        m_names->addItem(loop.name);
    m_current = 0;
    m_bypass->Init(table::DigitalPoints, &Loop().bypassInput, owner::StartStopLoop);
    m_disable->Init(table::DigitalPoints, &Loop().disableInput, owner::StartStopLoop);
    m_output->Init(table::DigitalOutputs, &Loop().output, owner::StartStopLoop);
    RefreshPointLists();
    ShowLoop();
    return CVN36CPage::OnInitDialog();
}

void CVN36CSSLoopPpg::ShowLoop()
{
    const bool switching = m_switching;
    m_switching = true;
    const StartStopLoopRecord& loop = Loop();
    m_names->setCurrentIndex(m_current);
    m_names->lineEdit()->setText(loop.name);
    m_minOn->setText(QString::asprintf("%d", loop.minOnTime));
    m_minOff->setText(QString::asprintf("%d", loop.minOffTime));
    m_bypassTime->setText(QString::asprintf("%d", loop.bypassTime));
    (loop.overridePriority != 0 ? m_lastOneWins : m_networkWins)->setChecked(true);
    m_label->setText(QString::asprintf("Loop #%d", m_current + 1));
    m_switching = switching;
}

void CVN36CSSLoopPpg::StoreLoop()
{
    StartStopLoopRecord& loop = Loop();
    loop.overridePriority = m_lastOneWins->isChecked() ? 1 : 0;
    loop.minOnTime = std::uint8_t(std::clamp(pluginkit::GetEditInt(m_minOn), 0, kMaxStartStopMinutes));
    loop.minOffTime = std::uint8_t(std::clamp(pluginkit::GetEditInt(m_minOff), 0, kMaxStartStopMinutes));
    loop.bypassTime = std::uint16_t(std::clamp(pluginkit::GetEditInt(m_bypassTime), 0, kMaxBypassMinutes));
}

void CVN36CSSLoopPpg::RefreshPointLists()
{
    StartStopLoopRecord& loop = Loop();
    const struct {
        CPointComboBox* box;
        std::uint16_t* field;
    } lists[] = {{m_bypass, &loop.bypassInput}, {m_disable, &loop.disableInput}};
    for (const auto& list : lists) {
        list.box->Refill(m_current, list.field);
        if (*list.field != 0 && !list.box->Table().IsFixedCategoryIndex(*list.field))
            list.box->AddPoint(*list.field);
        list.box->SelectPoint(*list.field);
    }
    m_output->Refill(m_current, &loop.output);
    m_output->FillAndSelect(&loop.output, m_current, category::StartStopOutputs, table::DigitalPoints);
    if (loop.output != 0 && loop.output != kOwnStartStopOutput && !m_output->Table().IsFixedCategoryIndex(loop.output))
        m_output->AddPoint(loop.output);
    m_output->SelectPoint(loop.output);
}

void CVN36CSSLoopPpg::SwitchLoop()
{
    m_switching = true;
    CommitLoopName(false);
    Context().UpdateSheetGeneralPollPoints(1);
    const int selected = m_names->currentIndex();
    if (selected >= 0 && selected != m_current) {
        StoreLoop();
        m_current = selected;
        RefreshPointLists();
        ShowLoop();
    }
    m_switching = false;
}

void CVN36CSSLoopPpg::CommitLoopName(bool dropping)
{
    const pluginkit::TypedName typed = CommitTypedName(
        m_namePending, m_names, m_current, Loop().name, kStartStopLoopCount,
        [this](int i) { return m_data.m_loops[std::size_t(i)].name; }, dropping);
    if (typed.outcome == pluginkit::TypedName::Other) {
        StoreLoop();
        m_current = typed.other;
        RefreshPointLists();
        ShowLoop();
    }
}

void CVN36CSSLoopPpg::OnPointChosen(int controlId, quint16 code)
{
    if (code >= kSpecialCodes) {
        RefreshPointLists();
        return;
    }
    StartStopLoopRecord& loop = Loop();
    CIndexData digital(Context(), table::DigitalPoints);
    CIndexData outputs(Context(), table::DigitalOutputs);
    if (controlId == IDC_BYPASS || controlId == IDC_DISABLE) {
        std::uint16_t& field = controlId == IDC_BYPASS ? loop.bypassInput : loop.disableInput;
        digital.RemoveReference(&field);
        field = code;
        digital.AddReference(&field, short(m_current), controlId == IDC_BYPASS ? role::Bypass : role::DisableLoop);
    } else if (controlId == IDC_OUTPUT) {
        const std::uint16_t old = loop.output;
        if (code == 0 && old >= kFirstRemoteDigitalOutput && old < kFirstRemoteDigitalOutput + 24)
            PluginSheet().MarkRemoteOutputUnconfigured(table::DigitalOutputs, old - kFirstRemoteDigitalOutput);
        outputs.RemoveReference(&loop.output);
        loop.output = code;
        outputs.AddReference(&loop.output, short(m_current), role::StartStopOutput);
        if (digital.SetConfigured(category::StartStopOutputs, m_current, code != 0 ? 1 : 0, 1) == status::Declined) {
            loop.output = old;
            outputs.AddReference(&loop.output, short(m_current), role::StartStopOutput);
        }
        Context().UpdateSheetRemoteDigitalOutputs(0);
    }
    RefreshPointLists();
    SetModified(true);
}

bool CVN36CSSLoopPpg::OnSetActive()
{
    Context().ShowExternallyUnconfiguredPoints();
    if (HasWindow())
        RefreshPointLists();
    return CVN36CPage::OnSetActive();
}

bool CVN36CSSLoopPpg::CancelHasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->objectName() == QLatin1String("2") && focus->window() == Window()->window();
}

bool CVN36CSSLoopPpg::OnKillActive()
{
    if (HasWindow()) {
        for (pluginkit::CRangeNumericEdit* edit : {m_bypassTime, m_minOff, m_minOn})
            if (!edit->Validate())
                return false;
        CommitLoopName(false);
        StoreLoop();
    }
    return CVN36CPage::OnKillActive();
}

bool CVN36CSSLoopPpg::OnApply()
{
    Context().UpdateSheetGeneralPollPoints(1);
    SetModified(false);
    if (HasWindow())
        StoreLoop();
    return CVN36CPage::OnApply();
}

void CVN36CSSLoopPpg::OnCancel()
{
    if (HasWindow())
        for (pluginkit::CRangeNumericEdit* edit : {m_minOn, m_minOff, m_bypassTime})
            edit->SuppressRangeMessage();
    CVN36CPage::OnCancel();
}

bool CVN36CSSLoopPpg::OnCommand(int id, int code)
{
    using namespace pluginkit;
    if (code == SEL_CHANGE && id == IDC_NAMES) {
        SwitchLoop();
        return true;
    }
    if (code == BN_CLICKED && (id == IDC_NETWORK_WINS || id == IDC_LAST_ONE_WINS)) {
        SetModified(true);
        return true;
    }
    if (code == EN_CHANGE && (id == IDC_MIN_ON || id == IDC_MIN_OFF || id == IDC_BYPASS_TIME)) {
        if (!m_switching && Edit(id)->IsModified())
            SetModified(true);
        return true;
    }
    if (code == EN_CHANGE && id == IDC_NAMES)
        return true;
    return CVN36CPage::OnCommand(id, code);
}

long CVN36CSSLoopPpg::OnUserMessage(int message, long wParam, long lParam)
{
    if (message != pluginkit::WM_NUMERIC_EDIT_DONE ||
        (wParam != IDC_MIN_ON && wParam != IDC_MIN_OFF && wParam != IDC_BYPASS_TIME))
        return CVN36CPage::OnUserMessage(message, wParam, lParam);
    const int id = int(wParam);
    if (Edit(id)->IsModified() && Edit(id)->text().isEmpty()) {
        ShowStored(id);
        SetModified(true);
    }
    return 1;
}

bool CVN36CSSLoopPpg::eventFilter(QObject* watched, QEvent* event)
{
    const bool names = watched == m_names || (m_names && watched == m_names->lineEdit());
    if (names && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_names->hasFocus())
        CommitLoopName(false);
    if (watched == m_names && event->type() == QEvent::MouseButtonPress)
        CommitLoopName(true);
    // A time the user emptied is told once, naming its field, as it is left (before the edit's own
    // range check), and taken as 0, as it is stored.
    if (event->type() == QEvent::FocusOut)
        for (int id : {IDC_MIN_ON, IDC_MIN_OFF, IDC_BYPASS_TIME})
            if (watched == Edit(id) && Edit(id)->IsModified() && Edit(id)->text().isEmpty() && !CancelHasFocus()) {
                pluginkit::SetEditInt(Edit(id), pluginkit::GetEditInt(Edit(id)));
                SetModified(true);
            }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        for (int id : {IDC_MIN_ON, IDC_MIN_OFF, IDC_BYPASS_TIME})
            if (watched == Edit(id)) {
                ShowStored(id);
                return true;
            }
    return CVN36CPage::eventFilter(watched, event);
}

} // namespace vn36c
