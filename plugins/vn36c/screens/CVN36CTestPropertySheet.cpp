#include "CVN36CTestPropertySheet.h"

#include "CDeviceAccess.h"
#include "CEngineeringUnit.h"
#include "CRangeNumericEdit.h"
#include "CVN36CContext.h"
#include "CWaitCursor.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "UnitNames.h"
#include "UnitView.h"
#include "VN36CStrings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vn36c {

namespace {

using pluginkit::Named;
namespace vn = models::vn36c;

const QString kHelpKeyword = QStringLiteral("Vireon 36C Plant Controller Diagnostics");
const QString kSelectorFailed = QStringLiteral("Failed in Fetch NV Selector");
const QString kLeaveQuestion =
    QStringLiteral("Some Loops are in Manual / Disable Mode.Do you want to set them to Auto Mode?");
constexpr float kLargestFloat = 3.4e38f;

// Escape in a manual value box puts 0 in it rather than closing the sheet.
class EscapeSetsZero : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        static_cast<pluginkit::CRangeNumericEdit*>(watched)->SetValue(0);
        return true;
    }
};

pluginkit::CRangeNumericEdit* NewBox(float minimum, float maximum, QWidget* parent)
{
    auto* box = new pluginkit::CRangeNumericEdit(2, minimum, maximum, parent);
    box->installEventFilter(new EscapeSetsZero(box));
    return box;
}

// A manual value is sent only from within its box's range; an empty box reads 0 (with its message) as
// it is read.
bool SendableOrTell(pluginkit::CRangeNumericEdit* box)
{
    return box->text().isEmpty() || box->Validate();
}

QRadioButton* Radio(QWidget* parent, QButtonGroup* group, int id, const QString& text, int mode)
{
    auto* radio = Named(new QRadioButton(text, parent), id);
    group->addButton(radio, mode);
    return radio;
}

// The three mode radios in a "Loop Control" box.
QGroupBox* ModeBox(QWidget* parent, QButtonGroup*& group, int autoId, int disableId, int manualId)
{
    auto* box = new QGroupBox(QStringLiteral("Loop Control"), parent);
    auto* row = new QHBoxLayout(box);
    group = new QButtonGroup(parent);
    row->addWidget(Radio(box, group, autoId, QStringLiteral("Auto"), loopmode::Automatic));
    row->addWidget(Radio(box, group, disableId, QStringLiteral("Disable"), loopmode::Disabled));
    row->addWidget(Radio(box, group, manualId, QStringLiteral("Manual"), loopmode::Manual));
    return box;
}

void CheckMode(QButtonGroup* group, int mode)
{
    // Mode 3 (or another) checks none.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
    if (QAbstractButton* button = group->button(mode))
        button->setChecked(true);
}

void CheckPair(QRadioButton* on, QRadioButton* off, std::optional<bool> state)
{
    auto* group = on->group();
    if (group)
        group->setExclusive(false);
    on->setChecked(state.value_or(false) && state.has_value());
    off->setChecked(state.has_value() && !*state);
    if (group)
        group->setExclusive(true);
}

QPushButton* HelpButton(QWidget* parent, QHBoxLayout* row, int id)
{
    QPushButton* help = pluginkit::AddCommandButton(parent, row, QStringLiteral("&Help"), id);
    QObject::connect(help, &QPushButton::clicked, parent, [] { pluginkit::ShowHelp(kHelpKeyword); });
    return help;
}

// Automatic and disabled go as they are; any other mode goes as manual.
int ModeToSend(int checked)
{
    return checked == loopmode::Automatic || checked == loopmode::Disabled ? checked : loopmode::Manual;
}

QString LoopName(const QString& name, vn::Object kind, int n)
{
    return name.isEmpty() ? vn::DefaultObjectName(kind, n + 1) : name;
}

} // namespace

// --- a chosen loop's page

CVN36CTestChosenLoopPage::CVN36CTestChosenLoopPage(CLoopTester& tester, TestSheetData& data, TestedKind kind,
                                                   const QString& selectorFailed, const Ids& ids,
                                                   const QString& choose, QWidget* parent)
    : QWidget(parent), m_tester(tester), m_data(data), m_kind(kind), m_selectorFailed(selectorFailed), m_ids(ids)
{
    setObjectName(QString::number(ids.page));
    m_layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(choose, this));
    m_list = Named(new QComboBox(this), ids.loop);
    m_list->setMinimumContentsLength(18);
    top->addWidget(m_list, 1);
    m_layout->addLayout(top);
    m_layout->addWidget(ModeBox(this, m_modes, ids.automatic, ids.disable, ids.manual));
}

void CVN36CTestChosenLoopPage::FinishLayout(const QString& text)
{
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Named(new QLabel(text, this), m_ids.text), 1);
    m_set = pluginkit::AddCommandButton(this, bottom, QStringLiteral("Set"), m_ids.set);
    HelpButton(this, bottom, m_ids.help);
    m_layout->addLayout(bottom);
    m_layout->addStretch(1);
    connect(m_list, &QComboBox::activated, this, [this] { OnLoopChosen(); });
    connect(m_modes, &QButtonGroup::idClicked, this, [this] { OnMode(); });
    connect(m_set, &QPushButton::clicked, this, [this] { OnSet(); });
}

int CVN36CTestChosenLoopPage::Mode() const
{
    return m_modes->checkedId();
}

int CVN36CTestChosenLoopPage::Loop() const
{
    const int entry = m_list->currentIndex();
    return entry >= 0 && entry < int(m_listed.size()) ? m_listed[std::size_t(entry)] : -1;
}

void CVN36CTestChosenLoopPage::Open()
{
    pluginkit::CWaitCursor wait;
    m_listed = Listed();
    for (int n : m_listed)
        m_list->addItem(Name(n));
    if (m_listed.empty()) {
        m_list->setEnabled(false);
        for (QAbstractButton* mode : m_modes->buttons())
            mode->setEnabled(false);
        EnableManual(false);
        m_set->setEnabled(false);
        return;
    }
    m_list->setCurrentIndex(0);
    OnLoopChosen();
}

void CVN36CTestChosenLoopPage::OnLoopChosen()
{
    pluginkit::CWaitCursor wait;
    const int n = Loop();
    if (n < 0)
        return;
    ClearValues();
    if (const std::optional<int> mode = m_tester.ReadMode(m_kind, n)) {
        CheckMode(m_modes, *mode);
        ReadValues(n);
    }
    SetRanges();
    EnableManual(false);
    if (Mode() == loopmode::Manual)
        EnableManual(true);
}

void CVN36CTestChosenLoopPage::OnMode()
{
    EnableManual(Mode() == loopmode::Manual);
}

void CVN36CTestChosenLoopPage::OnSet()
{
    pluginkit::CWaitCursor wait;
    const int n = Loop();
    if (n < 0)
        return;
    const int mode = ModeToSend(Mode());
    if (mode == loopmode::Manual && !ValuesSendable())
        return;
    if (!m_tester.SendMode(m_kind, n, mode, m_selectorFailed) || mode != loopmode::Manual)
        return;
    WriteValues(n);
}

// --- control loops

CVN36CTestCLoopPage::CVN36CTestCLoopPage(CLoopTester& tester, TestSheetData& data, QWidget* parent)
    : CVN36CTestChosenLoopPage(tester, data, TestedKind::Control, kSelectorFailedTwoBlanks,
                               {IDD, IDC_LOOP, IDC_AUTO, IDC_DISABLE, IDC_MANUAL, IDC_TEXT, IDC_SET, IDC_HELP},
                               QStringLiteral("Select Control Loop:"), parent)
{
    auto* outputs = new QGroupBox(QStringLiteral("Manual Values"), this);
    auto* grid = new QGridLayout(outputs);
    const QString labels[4] = {QStringLiteral("Primary EPID:"), QStringLiteral("Sequencer 1:"),
                               QStringLiteral("Sequencer 2:"), QStringLiteral("Sequencer 3:")};
    for (int s = 0; s < 4; ++s)
        grid->addWidget(new QLabel(QStringLiteral("Stage %1").arg(s + 1), outputs), 0, 3 + s, Qt::AlignHCenter);
    for (int j = 0; j < 4; ++j) {
        grid->addWidget(new QLabel(labels[j], outputs), j + 1, 0);
        m_percent[std::size_t(j)] = Named(NewBox(0, 100, outputs), kPercent[j]);
        m_percent[std::size_t(j)]->setMaximumWidth(m_percent[std::size_t(j)]->fontMetrics().averageCharWidth() * 10);
        grid->addWidget(m_percent[std::size_t(j)], j + 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("%"), outputs), j + 1, 2);
        for (int s = 0; s < 4; ++s) {
            const int k = 4 * j + s;
            auto* pair = new QWidget(outputs);
            auto* row = new QHBoxLayout(pair);
            row->setContentsMargins(0, 0, 0, 0);
            auto* group = new QButtonGroup(pair);
            m_on[std::size_t(k)] = Named(new QRadioButton(QStringLiteral("On"), pair), kStageOn[k]);
            m_off[std::size_t(k)] = Named(new QRadioButton(QStringLiteral("Off"), pair), kStageOff[k]);
            group->addButton(m_on[std::size_t(k)]);
            group->addButton(m_off[std::size_t(k)]);
            row->addWidget(m_on[std::size_t(k)]);
            row->addWidget(m_off[std::size_t(k)]);
            grid->addWidget(pair, j + 1, 3 + s);
        }
    }
    auto* auxRow = new QHBoxLayout;
    auxRow->addWidget(new QLabel(QStringLiteral("Auxiliary Out:"), outputs));
    auto* auxGroup = new QButtonGroup(outputs);
    m_auxOn = Named(new QRadioButton(QStringLiteral("On"), outputs), IDC_AUX_ON);
    m_auxOff = Named(new QRadioButton(QStringLiteral("Off"), outputs), IDC_AUX_OFF);
    auxGroup->addButton(m_auxOn);
    auxGroup->addButton(m_auxOff);
    auxRow->addWidget(m_auxOn);
    auxRow->addWidget(m_auxOff);
    auxRow->addStretch(1);
    grid->addLayout(auxRow, 5, 0, 1, 7);
    Layout()->addWidget(outputs);
    FinishLayout(QStringLiteral("Select control loop and click Set to write to the controller"));
}

std::vector<int> CVN36CTestCLoopPage::Listed() const
{
    return m_data.ListedControlLoops();
}

QString CVN36CTestCLoopPage::Name(int loop) const
{
    return LoopName(m_data.control[std::size_t(loop)].name, vn::Object::ControlLoop, loop);
}

void CVN36CTestCLoopPage::ClearValues()
{
    for (int k = 0; k < 16; ++k)
        CheckPair(m_on[std::size_t(k)], m_off[std::size_t(k)], std::nullopt);
    CheckPair(m_auxOn, m_auxOff, std::nullopt);
    for (pluginkit::CRangeNumericEdit* box : m_percent)
        box->setText(QStringLiteral("0.00"));
}

void CVN36CTestCLoopPage::ReadValues(int loop)
{
    const std::optional<ControlManualValues> values = m_tester.ReadControlManual(loop);
    if (!values)
        return;
    for (int j = 0; j < 4; ++j)
        m_percent[std::size_t(j)]->setText(QString::number(double(values->percent[std::size_t(j)]), 'f', 2));
    for (int k = 0; k < 16; ++k)
        CheckPair(m_on[std::size_t(k)], m_off[std::size_t(k)], values->stages.test(std::size_t(k)));
    CheckPair(m_auxOn, m_auxOff, values->auxiliary);
}

void CVN36CTestCLoopPage::SetRanges()
{
    for (pluginkit::CRangeNumericEdit* box : m_percent)
        box->SetRange(0, 100);
}

void CVN36CTestCLoopPage::EnableManual(bool enable)
{
    const int n = Loop();
    const ManualControls controls = n >= 0 ? ManualControlsOf(m_data.control[std::size_t(n)]) : ManualControls{};
    for (int j = 0; j < 4; ++j)
        m_percent[std::size_t(j)]->setEnabled(enable && controls.percent[std::size_t(j)]);
    for (int k = 0; k < 16; ++k) {
        m_on[std::size_t(k)]->setEnabled(enable && controls.stage[std::size_t(k)]);
        m_off[std::size_t(k)]->setEnabled(enable && controls.stage[std::size_t(k)]);
    }
    m_auxOn->setEnabled(enable && controls.auxiliary);
    m_auxOff->setEnabled(enable && controls.auxiliary);
}

bool CVN36CTestCLoopPage::ValuesSendable()
{
    return std::all_of(m_percent.begin(), m_percent.end(), SendableOrTell);
}

void CVN36CTestCLoopPage::WriteValues(int loop)
{
    ControlManualValues values;
    for (int j = 0; j < 4; ++j)
        values.percent[std::size_t(j)] = pluginkit::GetEditFloat(m_percent[std::size_t(j)]);
    for (int k = 0; k < 16; ++k)
        values.stages.set(std::size_t(k), m_on[std::size_t(k)]->isChecked());
    values.auxiliary = m_auxOn->isChecked();
    m_tester.WriteControlManual(loop, values);
}

void CVN36CTestCLoopPage::SuppressRangeMessages()
{
    for (pluginkit::CRangeNumericEdit* box : m_percent)
        box->SuppressRangeMessage();
}

// --- start/stop loops

CVN36CTestSSLoopPage::CVN36CTestSSLoopPage(CLoopTester& tester, TestSheetData& data, QWidget* parent)
    : QWidget(parent), m_tester(tester), m_data(data)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kLoops; ++i) {
        auto* group = Named(new QGroupBox(this), kGroup[i]);
        auto* row = new QHBoxLayout(group);
        m_modes[std::size_t(i)] = new QButtonGroup(group);
        row->addWidget(Radio(group, m_modes[std::size_t(i)], kAuto[i], QStringLiteral("Auto"), loopmode::Automatic));
        row->addWidget(Radio(group, m_modes[std::size_t(i)], kDisable[i], QStringLiteral("Disable"), loopmode::Disabled));
        row->addWidget(Radio(group, m_modes[std::size_t(i)], kManual[i], QStringLiteral("Manual"), loopmode::Manual));
        row->addSpacing(12);
        auto* pair = new QButtonGroup(group);
        m_on[std::size_t(i)] = Named(new QRadioButton(QStringLiteral("On"), group), kOn[i]);
        m_off[std::size_t(i)] = Named(new QRadioButton(QStringLiteral("Off"), group), kOff[i]);
        pair->addButton(m_on[std::size_t(i)]);
        pair->addButton(m_off[std::size_t(i)]);
        row->addWidget(m_on[std::size_t(i)]);
        row->addWidget(m_off[std::size_t(i)]);
        m_groups[std::size_t(i)] = group;
        grid->addWidget(group, i / 2, i % 2);
        connect(m_modes[std::size_t(i)], &QButtonGroup::idClicked, this, [this, i] { OnMode(i); });
    }
    layout->addLayout(grid);
    auto* bottom = new QHBoxLayout;
    auto* text = Named(new QLabel(QStringLiteral("This screen is used to test start stop loop outputs. Put the start "
                                                 "stop loop in the manual mode and set to On or Off. Then click the "
                                                 "set button."),
                                  this),
                       IDC_TEXT);
    text->setWordWrap(true);
    bottom->addWidget(text, 1);
    m_set = pluginkit::AddCommandButton(this, bottom, QStringLiteral("Set"), IDC_SET);
    HelpButton(this, bottom, IDC_HELP);
    layout->addLayout(bottom);
    layout->addStretch(1);
    connect(m_set, &QPushButton::clicked, this, [this] { OnSet(); });
}

int CVN36CTestSSLoopPage::Mode(int loop) const
{
    return m_modes[std::size_t(loop)]->checkedId();
}

void CVN36CTestSSLoopPage::Open()
{
    pluginkit::CWaitCursor wait;
    bool any = false;
    for (int i = 0; i < kLoops; ++i) {
        const TestedStartStopLoop& loop = m_data.startStop[std::size_t(i)];
        m_groups[std::size_t(i)]->setTitle(LoopName(loop.name, vn::Object::StartStopLoop, i));
        m_on[std::size_t(i)]->setEnabled(false);
        m_off[std::size_t(i)]->setEnabled(false);
        for (QAbstractButton* mode : m_modes[std::size_t(i)]->buttons())
            mode->setEnabled(loop.output);
        if (!loop.output)
            continue;
        any = true;
        const std::optional<int> mode = m_tester.ReadMode(TestedKind::StartStop, i);
        if (!mode)
            continue;
        const bool manual = *mode != loopmode::Automatic && *mode != loopmode::Disabled;
        m_on[std::size_t(i)]->setEnabled(manual);
        m_off[std::size_t(i)]->setEnabled(manual);
        CheckMode(m_modes[std::size_t(i)], *mode);
        CheckPair(m_on[std::size_t(i)], m_off[std::size_t(i)], m_tester.StartStopOutput().value_or(false));
    }
    m_set->setEnabled(any);
}

void CVN36CTestSSLoopPage::OnMode(int loop)
{
    const bool manual = Mode(loop) == loopmode::Manual;
    m_on[std::size_t(loop)]->setEnabled(manual);
    m_off[std::size_t(loop)]->setEnabled(manual);
}

void CVN36CTestSSLoopPage::OnSet()
{
    pluginkit::CWaitCursor wait;
    for (int i = 0; i < kLoops; ++i) {
        if (!m_data.startStop[std::size_t(i)].output)
            continue;
        const int mode = ModeToSend(Mode(i));
        // The first failure ends the whole Set.
        if (!m_tester.SendMode(TestedKind::StartStop, i, mode, kSelectorFailed))
            return;
        if (mode == loopmode::Manual && !m_tester.WriteStartStopManual(i, m_on[std::size_t(i)]->isChecked()))
            return;
    }
}

// --- logic loops

CVN36CTestLLoopPage::CVN36CTestLLoopPage(CLoopTester& tester, TestSheetData& data, bool metric,
                                         const ControllerData& controller, QWidget* parent)
    : CVN36CTestChosenLoopPage(tester, data, TestedKind::Logic, kSelectorFailed,
                               {IDD, IDC_LOOP, IDC_AUTO, IDC_DISABLE, IDC_MANUAL, IDC_TEXT, IDC_SET, IDC_HELP},
                               QStringLiteral("Select Logic Loop:"), parent),
      m_metric(metric), m_controller(controller)
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Logic Loop DO:"), this), 0, 0);
    auto* pair = new QButtonGroup(this);
    m_on = Named(new QRadioButton(QStringLiteral("On"), this), IDC_DO_ON);
    m_off = Named(new QRadioButton(QStringLiteral("Off"), this), IDC_DO_OFF);
    pair->addButton(m_on);
    pair->addButton(m_off);
    grid->addWidget(m_on, 0, 1);
    grid->addWidget(m_off, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Logic Loop AO:"), this), 1, 0);
    m_value = Named(NewBox(-kLargestFloat, kLargestFloat, this), IDC_AO);
    grid->addWidget(m_value, 1, 1, 1, 2);
    m_unit = Named(new QLabel(this), IDC_AO_UNIT);
    m_unit->setMinimumWidth(m_unit->fontMetrics().horizontalAdvance(QStringLiteral("Deg F  ")));
    grid->addWidget(m_unit, 1, 3);
    grid->setColumnStretch(4, 1);
    Layout()->addLayout(grid);
    FinishLayout(QStringLiteral("Select Logic Loop and click Set to write to the controller"));
}

std::vector<int> CVN36CTestLLoopPage::Listed() const
{
    return m_data.ListedLogicLoops();
}

QString CVN36CTestLLoopPage::Name(int loop) const
{
    return LoopName(m_data.logic[std::size_t(loop)].name, vn::Object::LogicLoop, loop);
}

void CVN36CTestLLoopPage::ClearValues()
{
    CheckPair(m_on, m_off, std::nullopt);
    m_value->setText(QStringLiteral("0"));
}

void CVN36CTestLLoopPage::ReadValues(int loop)
{
    // The units are read once, at the first status read.
    if (!m_units)
        m_units = ReadLogicUnits(m_controller, m_metric);
    const TestedLogicLoop& tested = m_data.logic[std::size_t(loop)];
    const LogicUnit unit = (*m_units)[std::size_t(loop)];
    if (const std::optional<LogicManualValues> values = m_tester.ReadLogicManual(loop)) {
        const double shown = pluginkit::UnitView::Between(unit.native, unit.unit).Shown(double(values->analog));
        const QString text = QString::asprintf("%g", shown);
        const bool invalid = !std::isfinite(shown) ||
                             std::any_of(text.begin(), text.end(), [](QChar c) { return QStringLiteral("#INF$J").contains(c); });
        m_value->setText(!tested.analogOutput ? QString() : invalid ? QStringLiteral("Invalid") : text);
        CheckPair(m_on, m_off, values->digital);
    }
    const QString name = ShownUnitName(unit.unit);
    m_unit->setText(name == NotAssigned() ? QString() : name);
}

void CVN36CTestLLoopPage::SetRanges()
{
    const int n = Loop();
    const int unit = m_units && n >= 0 ? (*m_units)[std::size_t(n)].unit : pluginkit::UnitView::kNoUnit;
    m_value->SetPrecision(short(CEngineeringUnit().GetPrecision(std::uint8_t(unit))));
    m_value->SetRange(-kLargestFloat, kLargestFloat);
}

void CVN36CTestLLoopPage::EnableManual(bool enable)
{
    const int n = Loop();
    const bool digital = n >= 0 && m_data.logic[std::size_t(n)].digitalOutput;
    const bool analog = n >= 0 && m_data.logic[std::size_t(n)].analogOutput;
    m_on->setEnabled(enable && digital);
    m_off->setEnabled(enable && digital);
    m_value->setEnabled(enable && analog);
}

bool CVN36CTestLLoopPage::ValuesSendable()
{
    return SendableOrTell(m_value);
}

void CVN36CTestLLoopPage::WriteValues(int loop)
{
    LogicManualValues values;
    if (m_data.logic[std::size_t(loop)].analogOutput) {
        const LogicUnit unit = m_units ? (*m_units)[std::size_t(loop)] : LogicUnit{};
        values.analog = float(pluginkit::UnitView::Between(unit.native, unit.unit).Native(double(pluginkit::GetEditFloat(m_value))));
    }
    values.digital = m_on->isChecked();
    m_tester.WriteLogicManual(loop, values);
}

void CVN36CTestLLoopPage::SuppressRangeMessages()
{
    m_value->SuppressRangeMessage();
}

// --- the sheet

CVN36CTestPropertySheet::CVN36CTestPropertySheet(CVN36CContext& context, const QString& caption, QWidget* parent)
    : CTestScreenFrame(IDD, parent), m_data(ReadTestSheetData(context.m_CurrentController)),
      m_tester(context.m_CurrentController, m_data)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_tabs = Named(new QTabWidget(this), IDC_TABS);
    m_control = new CVN36CTestCLoopPage(m_tester, m_data, m_tabs);
    m_startStop = new CVN36CTestSSLoopPage(m_tester, m_data, m_tabs);
    m_logic = new CVN36CTestLLoopPage(m_tester, m_data, context.IsMetric() != 0, context.m_CurrentController, m_tabs);
    m_tabs->addTab(m_control, QStringLiteral("Control Loops"));
    m_tabs->addTab(m_startStop, QStringLiteral("Start Stop Loops"));
    m_tabs->addTab(m_logic, QStringLiteral("Logic Loops"));
    layout->addWidget(m_tabs);
    // OK is not offered; Cancel reads "Close".
    auto* row = CommandRow({{pluginkit::TestCommand::Close, QStringLiteral("Close"), IDC_CLOSE}});
    row->insertStretch(0, 1);
    layout->addLayout(row);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { OpenPage(index); });
}

CVN36CTestPropertySheet::~CVN36CTestPropertySheet() = default;

bool CVN36CTestPropertySheet::OnInitDialog()
{
    OpenPage(m_tabs->currentIndex());
    return true;
}

// A page reads its loops when it is first shown.
void CVN36CTestPropertySheet::OpenPage(int index)
{
    if (index < 0 || index >= int(m_opened.size()) || m_opened[std::size_t(index)])
        return;
    m_opened[std::size_t(index)] = true;
    if (index == 0)
        m_control->Open();
    else if (index == 1)
        m_startStop->Open();
    else
        m_logic->Open();
}

void CVN36CTestPropertySheet::LeaveDevice(const std::function<bool(const QString&)>& askYesNo)
{
    m_control->SuppressRangeMessages();
    m_logic->SuppressRangeMessages();
    if (m_data.AnyLoopNotAutomatic() && askYesNo(kLeaveQuestion))
        m_tester.ResetLoopsToAuto();
}

void RunTestScreen(CVN36CContext& context)
{
    const QString caption = QStringLiteral("Test Screen of %1").arg(context.m_CurrentController.Controller_Name);
    {
        pluginkit::CWaitCursor wait;
        if (!pluginkit::CDeviceAccess(context.m_CurrentController).QueryStatusOrTell(LoadString(IDS_NODE_NOT_RESPONDING)))
            return;
    }
    CVN36CTestPropertySheet sheet(context, caption);
    sheet.DoModal();
}

} // namespace vn36c
