#include "CHmrTestPropSheet.h"

#include "CHmrContext.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "EntryNames.h"
#include "HmrStrings.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vn36a {

namespace {

using pluginkit::Named;
namespace vn = models::vn36a;

const QString kOff = QStringLiteral("SW_OFF");
const QString kOn = QStringLiteral("SW_ON");

QComboBox* OnOffCombo(QWidget* parent, int id, const QString& off, const QString& on)
{
    auto* combo = Named(new QComboBox(parent), id);
    combo->addItems({off, on});
    return combo;
}

QRadioButton* Radio(QWidget* parent, QButtonGroup* group, int id, const QString& text, int mode)
{
    auto* radio = Named(new QRadioButton(text, parent), id);
    group->addButton(radio, mode);
    return radio;
}

} // namespace

// --- control loops

CTestCloops::CTestCloops(CHmrContext& context, pluginkit::CDeviceAccess& device, QWidget* parent)
    : QWidget(parent), m_context(context), m_test(device)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Control Loop :"), this));
    m_loopCombo = Named(new QComboBox(this), IDC_LOOP);
    m_loopCombo->setMinimumContentsLength(18);
    top->addWidget(m_loopCombo, 1);
    layout->addLayout(top);

    auto* mode = new QGroupBox(QStringLiteral("Mode"), this);
    auto* modeRow = new QHBoxLayout(mode);
    m_modes = new QButtonGroup(this);
    modeRow->addWidget(Radio(mode, m_modes, IDC_AUTO, QStringLiteral("Auto"), loopmode::Automatic));
    modeRow->addWidget(Radio(mode, m_modes, IDC_DISABLE, QStringLiteral("Disable"), loopmode::Disabled));
    modeRow->addWidget(Radio(mode, m_modes, IDC_MANUAL, QStringLiteral("Manual"), loopmode::Manual));
    layout->addWidget(mode);

    auto* outputs = new QGroupBox(QStringLiteral("Manual Outputs"), this);
    auto* grid = new QGridLayout(outputs);
    grid->addWidget(new QLabel(QStringLiteral("Modulating Output (%)"), outputs), 0, 0);
    m_percent = Named(new pluginkit::CNumericEdit(2, outputs), IDC_PERCENT);
    grid->addWidget(m_percent, 0, 1);
    for (int s = 0; s < kControlLoopOutputs; ++s) {
        const bool aux = s == kStages;
        m_labels[std::size_t(s)] = Named(new QLabel(aux ? QStringLiteral("Auxiliary Out")
                                                        : QStringLiteral("Stage %1").arg(s + 1),
                                                    outputs),
                                         aux ? IDC_AUX_LABEL : kStageLabels[s]);
        m_labels[std::size_t(s)]->setMinimumWidth(m_labels[std::size_t(s)]->fontMetrics().averageCharWidth() * 16);
        m_outputs[std::size_t(s)] = OnOffCombo(outputs, aux ? IDC_AUX : kStageCombos[s], kOff, kOn);
        grid->addWidget(m_labels[std::size_t(s)], s + 1, 0);
        grid->addWidget(m_outputs[std::size_t(s)], s + 1, 1);
    }
    grid->setColumnStretch(2, 1);
    layout->addWidget(outputs);
    layout->addStretch(1);

    connect(m_loopCombo, &QComboBox::activated, this, [this] { OnLoopChosen(); });
    connect(m_modes, &QButtonGroup::idClicked, this, [this] { OnMode(); });
}

int CTestCloops::Mode() const
{
    return std::max(m_modes->checkedId(), 0);
}

void CTestCloops::Open()
{
    pluginkit::CWaitCursor wait;
    m_loops = ReadTestedLoops(m_context);
    for (const QString& name : m_context.m_names.ShownLoopNames())
        m_loopCombo->addItem(name);
    if (m_loopCombo->count() > 0) {
        m_loopCombo->setCurrentIndex(0);
        OnLoopChosen();
    } else {
        EnableOutputs();
    }
}

void CTestCloops::OnLoopChosen()
{
    pluginkit::CWaitCursor wait;
    m_loop = m_loopCombo->currentIndex();
    if (m_loop < 0 || m_loop >= vn::kControlLoops)
        return;
    const std::optional<ControlLoopState> state = m_test.Fetch(m_loop);
    if (!state) {
        EnableOutputs();
        return;
    }
    if (QAbstractButton* button = m_modes->button(state->mode))
        button->setChecked(true);
    EnableOutputs();
    m_percent->setText(QString::number(state->percent, 'f', 2));
    for (int s = 0; s < kStages; ++s)
        if (state->stages[std::size_t(s)])
            m_outputs[std::size_t(s)]->setCurrentIndex(*state->stages[std::size_t(s)] ? 1 : 0);
    if (state->auxiliary)
        m_outputs[kStages]->setCurrentIndex(*state->auxiliary ? 1 : 0);
    if (const auto labels = OutputLabelsFor(m_loops[std::size_t(m_loop)].type))
        for (int s = 0; s < kControlLoopOutputs; ++s)
            m_labels[std::size_t(s)]->setText((*labels)[std::size_t(s)]);
}

void CTestCloops::OnMode()
{
    EnableOutputs();
}

void CTestCloops::EnableOutputs()
{
    const EnabledOutputs enabled = m_loop >= 0 && m_loop < vn::kControlLoops
                                       ? EnabledOutputsFor(Mode(), m_loops[std::size_t(m_loop)])
                                       : EnabledOutputs{};
    m_percent->setEnabled(enabled.percent);
    for (int s = 0; s < kStages; ++s)
        m_outputs[std::size_t(s)]->setEnabled(enabled.stages[std::size_t(s)]);
    m_outputs[kStages]->setEnabled(enabled.auxiliary);
}

bool CTestCloops::Set()
{
    if (m_loop < 0 || m_loop >= vn::kControlLoops)
        return false;
    pluginkit::CWaitCursor wait;
    ControlLoopState state;
    state.mode = Mode();
    state.percent = m_percent->text().toDouble();
    for (int s = 0; s < kStages; ++s)
        state.stages[std::size_t(s)] = m_outputs[std::size_t(s)]->currentText() != kOff;
    state.auxiliary = m_outputs[kStages]->currentText() != kOff;
    return m_test.Set(m_loop, state);
}

void CTestCloops::Leave(const std::function<bool(const QString&)>& askYesNo)
{
    const std::optional<bool> any = m_test.AnyNotAutomatic();
    if (any.value_or(false) && askYesNo(LoadString(IDS_CONTROL_LOOPS_LEFT_MANUAL)))
        m_test.ReleaseAll();
}

// --- start/stop loops

CTestSSLoops::CTestSSLoops(CHmrContext& context, pluginkit::CDeviceAccess& device, QWidget* parent)
    : QWidget(parent), m_context(context), m_test(device)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kLoops; ++i) {
        auto* group = Named(new QGroupBox(QStringLiteral("Start Stop Loop: "), this), kGroup[i]);
        auto* row = new QHBoxLayout(group);
        auto* modes = new QButtonGroup(this);
        row->addWidget(Radio(group, modes, kAuto[i], QStringLiteral("Auto"), loopmode::Automatic));
        row->addWidget(Radio(group, modes, kDisable[i], QStringLiteral("Disable"), loopmode::Disabled));
        row->addWidget(Radio(group, modes, kManual[i], QStringLiteral("Manual"), loopmode::Manual));
        auto* output = OnOffCombo(group, kOutput[i], QStringLiteral("ON"), QStringLiteral("OFF"));
        output->setEnabled(false);
        row->addWidget(output);
        m_modes[std::size_t(i)] = modes;
        m_outputs[std::size_t(i)] = output;
        m_groups[std::size_t(i)] = group;
        grid->addWidget(group, i / 2, i % 2);
        connect(modes, &QButtonGroup::idClicked, this, [this, i] { OnMode(i); });
    }
    layout->addLayout(grid);
    layout->addWidget(
        new QLabel(QStringLiteral("All Loops will be set to respective selected mode when you close this window."), this));
    layout->addStretch(1);
}

int CTestSSLoops::Mode(int i) const
{
    return std::max(m_modes[std::size_t(i)]->checkedId(), 0);
}

void CTestSSLoops::Open()
{
    if (m_shown)
        return;
    m_shown = true;
    pluginkit::CWaitCursor wait;
    const auto modes = m_test.ReadModes();
    for (int i = 0; i < kLoops; ++i) {
        m_groups[std::size_t(i)]->setTitle(QStringLiteral("Start Stop Loop: ") + m_context.m_names.ShownStartStopLoopNames()[std::size_t(i)]);
        if (!modes[std::size_t(i)])
            continue;
        if (QAbstractButton* button = m_modes[std::size_t(i)]->button(*modes[std::size_t(i)]))
            button->setChecked(true);
    }
    for (int i = 0; i < kLoops && modes[std::size_t(i)]; ++i) {
        m_outputs[std::size_t(i)]->setEnabled(Mode(i) == loopmode::Manual);
        ShowOutput(i);
    }
}

void CTestSSLoops::ShowOutput(int i)
{
    if (const std::optional<bool> on = m_test.OutputOn(i, Mode(i)))
        m_outputs[std::size_t(i)]->setCurrentText(*on ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void CTestSSLoops::OnMode(int i)
{
    m_outputs[std::size_t(i)]->setEnabled(Mode(i) == loopmode::Manual);
    ShowOutput(i);
}

bool CTestSSLoops::Set()
{
    pluginkit::CWaitCursor wait;
    std::array<std::optional<bool>, kLoops> values;
    for (int i = 0; i < kLoops; ++i)
        if (m_outputs[std::size_t(i)]->isEnabled())
            values[std::size_t(i)] = m_outputs[std::size_t(i)]->currentText() == QLatin1String("ON");
    return m_test.Set(values);
}

void CTestSSLoops::Leave(const std::function<bool(const QString&)>& askYesNo)
{
    if (!m_shown)
        return;
    std::array<int, kLoops> modes{};
    bool any = false;
    for (int i = 0; i < kLoops; ++i) {
        modes[std::size_t(i)] = Mode(i);
        any = any || modes[std::size_t(i)] != loopmode::Automatic;
    }
    m_test.Leave(modes, any && askYesNo(LoadString(IDS_START_STOP_LEFT_MANUAL)));
}

// --- the sheet

CHmrTestPropSheet::CHmrTestPropSheet(CHmrContext& context, const QString& caption, QWidget* parent)
    : CTestScreenFrame(IDD, parent), m_context(context), m_device(context.m_CurrentController)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_tabs = Named(new QTabWidget(this), IDC_TABS);
    m_loops = new CTestCloops(context, m_device, m_tabs);
    m_startStop = new CTestSSLoops(context, m_device, m_tabs);
    m_tabs->addTab(m_loops, QStringLiteral("Test Mode Control Loops"));
    m_tabs->addTab(m_startStop, QStringLiteral("Test Mode SSLoops"));
    layout->addWidget(m_tabs);
    auto* row = CommandRow({{pluginkit::TestCommand::Set, QStringLiteral("&Set"), IDC_SET},
                            {pluginkit::TestCommand::Close, QStringLiteral("Close"), IDC_CLOSE},
                            {pluginkit::TestCommand::Help, QStringLiteral("&Help"), IDC_HELP}});
    row->insertStretch(0, 1);
    layout->addLayout(row);
    SetHelpTopic(pluginkit::HelpFilePath(), LoadString(IDS_HELP_DIAGNOSTICS));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            m_startStop->Open();
    });
}

CHmrTestPropSheet::~CHmrTestPropSheet() = default;

bool CHmrTestPropSheet::OnInitDialog()
{
    ReadObjectNameTable(m_context);
    m_loops->Open();
    return true;
}

void CHmrTestPropSheet::WriteDevice()
{
    if (m_tabs->currentIndex() == 0)
        m_loops->Set();
    else
        m_startStop->Set();
}

void CHmrTestPropSheet::LeaveDevice(const std::function<bool(const QString&)>& askYesNo)
{
    m_loops->Leave(askYesNo);
    m_startStop->Leave(askYesNo);
}

void RunTestScreen(CHmrContext& context)
{
    {
        pluginkit::CWaitCursor wait;
        if (!pluginkit::CDeviceAccess(context.m_CurrentController).QueryStatusOrTell(LoadString(IDS_NODE_NOT_RESPONDING)))
            return;
    }
    CHmrTestPropSheet sheet(context, LoadString(IDS_TEST_CAPTION).arg(context.m_CurrentController.Controller_Name));
    sheet.DoModal();
}

} // namespace vn36a
