#include "CHmrStartStopLoops.h"

#include "CExactMatchComboBox.h"
#include "CHmrContext.h"
#include "CHmrLocalPointCombo.h"
#include "CHmrRemotePointDlg.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "HmrPageUtilities.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "PageUtilities.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36a {

namespace {

using pluginkit::Named;

struct RowIds {
    int combo, check, text, remote;
    const char* label;
    const char* keyword;
};
constexpr RowIds kRows[] = {
    {CHmrStartStopLoops::IDC_BYPASS, CHmrStartStopLoops::IDC_BYPASS_CHECK, CHmrStartStopLoops::IDC_BYPASS_TEXT,
     CHmrStartStopLoops::IDC_BYPASS_REMOTE, "Bypass Input", keyword::Bypass},
    {CHmrStartStopLoops::IDC_DISABLE, CHmrStartStopLoops::IDC_DISABLE_CHECK, CHmrStartStopLoops::IDC_DISABLE_TEXT,
     CHmrStartStopLoops::IDC_DISABLE_REMOTE, "Disable Input", keyword::SsloopOff},
    {CHmrStartStopLoops::IDC_OCCUPANCY, CHmrStartStopLoops::IDC_OCCUPANCY_CHECK, CHmrStartStopLoops::IDC_OCCUPANCY_TEXT,
     CHmrStartStopLoops::IDC_OCCUPANCY_REMOTE, "Occupancy Sensor", keyword::Occupancy},
    {CHmrStartStopLoops::IDC_OUTPUT, CHmrStartStopLoops::IDC_OUTPUT_CHECK, CHmrStartStopLoops::IDC_OUTPUT_TEXT,
     CHmrStartStopLoops::IDC_OUTPUT_REMOTE, "Start/Stop Output", keyword::SsloopOut},
};
constexpr int kDlcUnconfigured = 34;

} // namespace

CHmrStartStopLoops::CHmrStartStopLoops(CHmrPropSheet& sheet) : CHmrPage(sheet, page::StartStopLoops) {}

void CHmrStartStopLoops::ReadImages()
{
    ssloop::ReadStartStopLoops(Context(), Images(), m_loops);
}

RemoteSlot* CHmrStartStopLoops::SlotOf(ssloop::StartStopLoop& loop, int row)
{
    switch (row) {
    case Bypass:
        return &loop.bypass;
    case Disable:
        return &loop.disable;
    case Output:
        return &loop.output;
    default:
        return nullptr;
    }
}

bool CHmrStartStopLoops::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Start/Stop Loop :"), page), 0, 0);
    auto* loop = Named(new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::KeepSelection, page),
                       IDC_LOOP);
    loop->setMinimumContentsLength(18);
    top->addWidget(loop, 0, 1);
    top->addWidget(Named(new QLabel(page), IDC_LOOP_NUMBER), 0, 2);
    top->addWidget(new QLabel(QStringLiteral("Loop Name :"), page), 1, 0);
    auto* name = Named(new QLineEdit(page), IDC_NAME);
    ApplyNameRule(name);
    top->addWidget(name, 1, 1);
    auto* rename = Named(new QPushButton(QStringLiteral("Change Name"), page), IDC_CHANGE_NAME);
    rename->setToolTip(QStringLiteral("Press To Change The SS Loop Name"));
    top->addWidget(rename, 1, 2);
    TakeNameOnOK(
        name, [this] { return Context().m_names.m_strSSLoopName[std::size_t(m_current)]; },
        [this] { return OnChangeName(); });
    top->setColumnStretch(3, 1);
    layout->addLayout(top);

    auto* points = new QGroupBox(QStringLiteral("Points"), page);
    auto* grid = new QGridLayout(points);
    for (int r = 0; r < 4; ++r) {
        const RowIds& ids = kRows[r];
        auto* label = new QLabel(QLatin1String(ids.label), points);
        grid->addWidget(label, r, 0);
        m_points[std::size_t(r)] = Named(new CHmrLocalPointCombo(points), ids.combo);
        m_points[std::size_t(r)]->setMinimumContentsLength(18);
        grid->addWidget(m_points[std::size_t(r)], r, 1);
        auto* text = Named(new QLineEdit(points), ids.text);
        text->setReadOnly(true);
        text->hide();
        grid->addWidget(text, r, 1);
        auto* check = Named(new QCheckBox(QStringLiteral("Remote"), points), ids.check);
        grid->addWidget(check, r, 2);
        auto* remote = Named(new QPushButton(QStringLiteral("Remote"), points), ids.remote);
        grid->addWidget(remote, r, 3);
        if (r == Disable)
            grid->addWidget(Named(new QCheckBox(QStringLiteral("NOT"), points), IDC_NOT), r, 4);
        if (r == Occupancy)
            for (QWidget* w : std::initializer_list<QWidget*>{label, m_points[std::size_t(r)], check, remote}) {
                w->hide();
                w->setEnabled(false);
            }
        connect(check, &QCheckBox::clicked, this, [this, r] { OnRemoteCheck(r); });
        connect(remote, &QPushButton::clicked, this, [this, r] { OnRemoteButton(r); });
    }
    grid->setColumnStretch(5, 1);
    layout->addWidget(points);

    auto* settings = new QGridLayout;
    const auto combo = [&](int row, int col, const char* label, int id) {
        settings->addWidget(new QLabel(QLatin1String(label), page), row, col);
        auto* c = Named(new QComboBox(page), id);
        settings->addWidget(c, row, col + 1);
        return c;
    };
    auto* schedule = combo(0, 0, "Schedule :", IDC_SCHEDULE);
    schedule->setMinimumContentsLength(18);
    auto* dlc = combo(1, 0, "DLC Load :", IDC_DLC_LOAD);
    for (int n = 1; n <= 34; ++n)
        dlc->addItem(QString::number(n));
    dlc->addItem(QStringLiteral("UNCONFIGURED"));
    auto* priority = combo(2, 0, "Occupancy Priority :", IDC_PRIORITY);
    priority->addItems({QStringLiteral("Network_Wins"), QStringLiteral("Last_One_Wins")});
    const struct {
        int id;
        const char* label;
    } times[] = {{IDC_BYPASS_TIME, "Bypass Time (Min) :"}, {IDC_MIN_OFF, "Min. Off Time (Min) :"},
                 {IDC_MIN_ON, "Min. On Time (Min) :"}};
    for (int i = 0; i < 3; ++i) {
        settings->addWidget(new QLabel(QLatin1String(times[i].label), page), i, 2);
        auto* edit = Named(new QLineEdit(page), times[i].id);
        edit->setMaximumWidth(page->fontMetrics().averageCharWidth() * 9);
        settings->addWidget(edit, i, 3);
    }
    settings->setColumnStretch(4, 1);
    layout->addLayout(settings);
    layout->addStretch(1);

    connect(loop, &QComboBox::activated, this, [this] { OnLoopSelChange(); });
    connect(schedule, &QComboBox::activated, this, [this] { OnScheduleSelChange(); });
    connect(rename, &QPushButton::clicked, this, [this] { OnChangeName(); });

    const bool result = CHmrPage::OnInitDialog();
    for (const QString& n : Context().m_names.ShownStartStopLoopNames())
        loop->addItem(n);
    FillScheduleCombo();
    loop->setCurrentIndex(0);
    ShowLoop(0);
    UpdateData(false);
    ShowRemoteRows();
    SetModified(false);
    return result;
}

void CHmrStartStopLoops::FillScheduleCombo()
{
    auto* schedule = Control<QComboBox>(IDC_SCHEDULE);
    const int index = schedule->currentIndex();
    schedule->clear();
    for (const QString& name : Context().m_names.ShownScheduleNames())
        schedule->addItem(name);
    schedule->addItem(QStringLiteral("UNCONFIGURED"));
    schedule->setCurrentIndex(index);
}

void CHmrStartStopLoops::FillPointCombos()
{
    ssloop::StartStopLoop& loop = m_loops[std::size_t(m_current)];
    const auto index = std::uint8_t(m_current);
    m_points[Bypass]->Initialize(list::OnOffSources, loop.bypass.code, index, LocalPointOwner::StartStopLoop, -1);
    m_points[Disable]->Initialize(list::OnOffSources, loop.disable.code, index, LocalPointOwner::StartStopLoop, -1);
    m_points[Output]->Initialize(list::OnOffOutputs, loop.output.code, 255, LocalPointOwner::None, -1);
}

void CHmrStartStopLoops::ShowLoop(int index)
{
    m_current = index;
    ssloop::StartStopLoop& loop = m_loops[std::size_t(index)];
    FillPointCombos();
    Control<QLabel>(IDC_LOOP_NUMBER)->setText(QStringLiteral("Loop %1 of 8").arg(index + 1));
    m_bypassTime = loop.bypassTime;
    m_minOff = loop.minOffTime;
    m_minOn = loop.minOnTime;
    m_schedule = loop.schedule;
    m_priority = loop.overridePriority;
    m_not = loop.notDisable;
    m_dlcIndex = loop.load == 0 ? kDlcUnconfigured : loop.load - 1;
    m_name = Context().m_names.m_strSSLoopName[std::size_t(index)];
    m_loopText = m_name;
    m_remote.fill(0);
    for (QString& text : m_remoteText)
        text.clear();
    ssloop::LoadRemotePoints(loop, index + 1);
    for (int r : {Bypass, Disable, Output}) {
        const RemoteSlot& slot = *SlotOf(loop, r);
        m_remote[std::size_t(r)] = slot.remote;
        m_remoteText[std::size_t(r)] = slot.remote ? slot.text : QString();
    }
}

void CHmrStartStopLoops::ShowRemoteRows()
{
    for (int r : {Bypass, Disable, Output}) {
        const bool remote = m_remote[std::size_t(r)] != 0;
        m_points[std::size_t(r)]->setVisible(!remote);
        Control<QLineEdit>(kRows[r].text)->setVisible(remote);
        Enable(kRows[r].remote, remote);
    }
}

void CHmrStartStopLoops::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.Text(IDC_BYPASS_TIME, m_bypassTime);
    dx.MinMaxInt(m_bypassTime, 0, ssloop::kMaxBypassTime);
    dx.Text(IDC_NAME, m_name, 18);
    dx.ComboIndex(IDC_SCHEDULE, m_schedule);
    dx.ComboText(IDC_LOOP, m_loopText);
    for (int r = 0; r < 4; ++r) {
        dx.Check(kRows[r].check, m_remote[std::size_t(r)]);
        dx.Text(kRows[r].text, m_remoteText[std::size_t(r)]);
    }
    dx.ComboIndex(IDC_PRIORITY, m_priority);
    dx.ComboIndex(IDC_DLC_LOAD, m_dlcIndex);
    dx.Check(IDC_NOT, m_not);
    dx.Text(IDC_MIN_OFF, m_minOff);
    dx.MinMaxInt(m_minOff, 0, ssloop::kMaxOnOffTime);
    dx.Text(IDC_MIN_ON, m_minOn);
    dx.MinMaxInt(m_minOn, 0, ssloop::kMaxOnOffTime);
    for (int r : {Bypass, Disable, Output})
        if (dx.SaveAndValidate() && !dx.Failed() && m_remote[std::size_t(r)] && m_remoteText[std::size_t(r)].isEmpty()) {
            Control<QComboBox>(IDC_LOOP)->setCurrentIndex(m_current);
            DDV_RemotePointSelected(dx, m_remoteText[std::size_t(r)]);
        }
}

bool CHmrStartStopLoops::IsChange(int id, int code) const
{
    if (m_switching)
        return false;
    switch (id) {
    case IDC_LOOP:
    case IDC_BYPASS_REMOTE:
    case IDC_DISABLE_REMOTE:
    case IDC_OCCUPANCY_REMOTE:
    case IDC_OUTPUT_REMOTE:
        return false;
    default:
        return CHmrPage::IsChange(id, code);
    }
}

void CHmrStartStopLoops::StoreCurrentLoop()
{
    ssloop::StartStopLoop& loop = m_loops[std::size_t(m_current)];
    loop.bypassTime = std::uint16_t(m_bypassTime);
    loop.minOffTime = std::uint8_t(m_minOff);
    loop.minOnTime = std::uint8_t(m_minOn);
    loop.schedule = m_schedule < 0 ? ssloop::kNoSchedule : m_schedule;
    loop.load = std::uint8_t(m_dlcIndex < 0 || m_dlcIndex >= kDlcUnconfigured ? 0 : m_dlcIndex + 1);
    loop.overridePriority = short(m_priority < 0 ? 0 : m_priority);
    loop.notDisable = short(m_not);
    for (int r : {Bypass, Disable, Output}) {
        RemoteSlot& slot = *SlotOf(loop, r);
        slot.code = std::uint16_t(m_points[std::size_t(r)]->GetSelectedPoint());
        slot.remote = std::uint8_t(m_remote[std::size_t(r)]);
        slot.text = m_remoteText[std::size_t(r)];
    }
    Context().m_points.m_wSSLoopOutput[std::size_t(m_current)] = loop.output.code;
}

void CHmrStartStopLoops::OnLoopSelChange()
{
    auto* combo = Control<QComboBox>(IDC_LOOP);
    const int next = combo->currentIndex();
    if (next < 0 || next == m_current)
        return;
    m_switching = true;
    // The shown loop is kept in view until its entries pass their checks.
    if (UpdateData(true)) {
        StoreCurrentLoop();
        ShowLoop(next);
        UpdateData(false);
        ShowRemoteRows();
    } else {
        combo->setCurrentIndex(m_current);
    }
    m_switching = false;
}

void CHmrStartStopLoops::OnScheduleSelChange()
{
    const int index = Control<QComboBox>(IDC_SCHEDULE)->currentIndex();
    m_schedule = index;
    m_loops[std::size_t(m_current)].schedule = index < 0 ? ssloop::kNoSchedule : index;
}

bool CHmrStartStopLoops::OnChangeName()
{
    CHmrContext& context = Context();
    QString& current = context.m_names.m_strSSLoopName[std::size_t(m_current)];
    auto* edit = Control<QLineEdit>(IDC_NAME);
    const QString name = edit->text().trimmed();
    if (name.isEmpty() || name.compare(current, Qt::CaseInsensitive) == 0) {
        edit->setText(current);
        return true;
    }
    if (IsObjectNameInUse(context, name)) {
        platform::MessageBox(LoadString(IDS_DUPLICATE_NAME));
        edit->setText(current);
        return false;
    }
    current = name;
    m_name = m_loopText = name;
    Control<QComboBox>(IDC_LOOP)->setItemText(m_current, name);
    edit->setText(name);
    return true;
}

void CHmrStartStopLoops::OnRemoteCheck(int row)
{
    const bool checked = Control<QCheckBox>(kRows[row].check)->isChecked();
    m_remote[std::size_t(row)] = checked ? 1 : 0;
    if (row == Output) {
        if (checked)
            m_points[Output]->SelectEntry(kUnconfiguredPoint);
        else
            Control<QLineEdit>(kRows[row].text)->clear();
    }
    if (row != Occupancy)
        ShowRemoteRows();
}

void CHmrStartStopLoops::OnRemoteButton(int row)
{
    auto* text = Control<QLineEdit>(kRows[row].text);
    CHmrRemotePointDlg dialog(Window(), QLatin1String(kRows[row].keyword), text->text());
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    m_remoteText[std::size_t(row)] = dialog.m_strSelection;
    text->setText(dialog.m_strSelection);
    SetModified(true);
}

void CHmrStartStopLoops::EnterPage()
{
    if (!m_points[0])
        return;
    FillPointCombos();
    FillScheduleCombo();
}

void CHmrStartStopLoops::LeavePage()
{
    if (PageValid() && m_points[0])
        StoreCurrentLoop();
}

bool CHmrStartStopLoops::StorePage()
{
    if (!m_points[0])
        return true;
    if (!StoreRemotePoints(ssloop::kRemotePointsNotWritten,
                           [&] { return ssloop::StoreRemotePoints(Context(), m_loops); }))
        return false;
    ssloop::WriteStartStopLoops(Context(), Images(), m_loops);
    return true;
}

} // namespace vn36a
