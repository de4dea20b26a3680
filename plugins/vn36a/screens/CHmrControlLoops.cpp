/*
 * Edits six control loops one at a time: the controls show the loop numbered m_selected, while
 * m_loops holds the model of all six. ReadImages fills the model, ShowLoop brings one loop to the
 * controls, and StoreSelectedLoop takes the controls back, which has to happen before the
 * selection moves, a dialog opens or the page is written. Crossing between a flexible algorithm
 * and a thermostat, or changing the output kind, empties the loop's outputs. Recount supplies the
 * counts that OnAlgorithm and OnFast test against the limit of two thermostats and two fast loops.
 */
#include "CHmrControlLoops.h"

#include "HmrPageUtilities.h"
#include "CExactMatchComboBox.h"
#include "CHmrContext.h"
#include "CHmrLoopDlcDlg.h"
#include "CHmrLoopIODlg.h"
#include "CHmrLoopParametersDlg.h"
#include "CHmrLoopRecoveryDlg.h"
#include "CHmrLoopSetpointsDlg.h"
#include "CWaitCursor.h"
#include "FieldRules.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "PageUtilities.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "SheetPages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace vn36a {

namespace {

using pluginkit::Named;
namespace vn = models::vn36a;

const QString kUnconfiguredSchedule = QStringLiteral("UNCONFIGURED");

// Gives the radio two numbers: id finds the control on the page, while value is its id within the
// group, the one checkedId() and idClicked report.
QRadioButton* Radio(QWidget* parent, QButtonGroup* group, QBoxLayout* row, int id, const QString& text, int value)
{
    auto* radio = Named(new QRadioButton(text, parent), id);
    group->addButton(radio, value);
    row->addWidget(radio);
    return radio;
}

} // namespace

CHmrControlLoops::CHmrControlLoops(CHmrPropSheet& sheet) : CHmrPage(sheet, page::ControlLoops) {}

void CHmrControlLoops::ReadImages()
{
    CHmrContext& context = Context();
    ReadLoopAssignments(context, Images(), m_loops);
    for (int i = 0; i < vn::kControlLoops; ++i) {
        ControlLoop& loop = m_loops[std::size_t(i)];
        loop.outputKeyword = LoopOutputKeyword(loop.type, loop.modStage);
        // The snapshots and readType both start as the type just read. OnAlgorithm later looks at
        // readType to tell whether the loop came with flexible settings of its own.
        loop.snapshots.fill(loop.type);
        loop.readType = loop.type;
        // The last argument is true just for a flexible loop whose output is modulating, that is,
        // with modStage 0.
        loop.io = ReadLoopIO(context, Images(), i, IsFlexibleLoop(loop.type) && loop.modStage == 0);
    }
}

bool CHmrControlLoops::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Control Loop :"), page), 0, 0);
    m_loopCombo = Named(new pluginkit::CExactMatchComboBox(pluginkit::CExactMatchComboBox::NoMatch::KeepSelection, page), IDC_LOOP);
    m_loopCombo->setMinimumContentsLength(18);
    top->addWidget(m_loopCombo, 0, 1);
    m_loopNumber = Named(new QLabel(page), IDC_LOOP_NUMBER);
    top->addWidget(m_loopNumber, 0, 2);
    top->addWidget(new QLabel(QStringLiteral("Loop Name :"), page), 1, 0);
    m_name = Named(new QLineEdit(page), IDC_NAME);
    ApplyNameRule(m_name);
    top->addWidget(m_name, 1, 1);
    auto* rename = Named(new QPushButton(QStringLiteral("Change Name"), page), IDC_CHANGE_NAME);
    top->addWidget(rename, 1, 2);
    // The first callback gives the name in force, or an empty one while no loop is selected; the
    // second runs the same check as the Change Name button.
    TakeNameOnOK(
        m_name,
        [this] { return m_selected >= 0 ? Context().m_names.m_strFlexLoopName[std::size_t(m_selected)] : QString(); },
        [this] { return OnChangeName(); });
    top->addWidget(new QLabel(QStringLiteral("Schedule :"), page), 2, 0);
    m_schedule = Named(new QComboBox(page), IDC_SCHEDULE);
    m_schedule->setMinimumContentsLength(18);
    top->addWidget(m_schedule, 2, 1);
    top->setColumnStretch(3, 1);
    layout->addLayout(top);

    auto* groups = new QHBoxLayout;
    auto* algorithm = new QGroupBox(QStringLiteral("Algorithm Type"), page);
    auto* algorithmRows = new QVBoxLayout(algorithm);
    m_algorithm = new QButtonGroup(page);
    Radio(algorithm, m_algorithm, algorithmRows, IDC_NON_LINEAR, QStringLiteral("Control Loop Non Linear"), NonLinear);
    Radio(algorithm, m_algorithm, algorithmRows, IDC_PID, QStringLiteral("Control Loop PID"), Pid);
    Radio(algorithm, m_algorithm, algorithmRows, IDC_THERMOSTAT, QStringLiteral("Thermostat"), Thermostat);
    Radio(algorithm, m_algorithm, algorithmRows, IDC_UNCONFIGURED, QStringLiteral("Unconfigured"), Unconfigured);
    groups->addWidget(algorithm);
    auto* output = new QGroupBox(QStringLiteral("Output Type"), page);
    auto* outputRows = new QVBoxLayout(output);
    m_output = new QButtonGroup(page);
    Radio(output, m_output, outputRows, IDC_MODULATING, QStringLiteral("Modulating"), 0)->setMinimumWidth(
        page->fontMetrics().averageCharWidth() * 14);
    Radio(output, m_output, outputRows, IDC_STAGED, QStringLiteral("Staged"), 1);
    outputRows->addStretch(1);
    groups->addWidget(output);
    auto* speed = new QGroupBox(QStringLiteral("Speed"), page);
    auto* speedRows = new QVBoxLayout(speed);
    m_speed = new QButtonGroup(page);
    Radio(speed, m_speed, speedRows, IDC_SLOW, QStringLiteral("Slow"), 0);
    Radio(speed, m_speed, speedRows, IDC_FAST, QStringLiteral("Fast"), 1);
    speedRows->addStretch(1);
    groups->addWidget(speed);
    layout->addLayout(groups);

    auto* buttons = new QHBoxLayout;
    const struct {
        int id;
        const char* text;
    } dialogs[] = {{IDC_IO, "I/O"},
                   {IDC_SETPOINTS, "Setpoints"},
                   {IDC_PARAMETERS, "Control Params"},
                   {IDC_RECOVERY, "Recovery"},
                   {IDC_DLC, "DLC"}};
    for (const auto& d : dialogs)
        buttons->addWidget(Named(new QPushButton(QLatin1String(d.text), page), d.id));
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(m_loopCombo, &QComboBox::activated, this, [this] { OnLoopSelected(); });
    connect(rename, &QPushButton::clicked, this, [this] { OnChangeName(); });
    connect(m_algorithm, &QButtonGroup::idClicked, this, [this](int id) { OnAlgorithm(id); });
    connect(m_output, &QButtonGroup::idClicked, this, [this](int id) { OnOutputKind(id); });
    // Only Fast is limited in number, so a click on Slow needs no check.
    connect(m_speed, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == 1)
            OnFast();
    });
    connect(Control<QPushButton>(IDC_IO), &QPushButton::clicked, this, [this] { OnInputOutput(); });
    // The I/O button has its own handler, connected above; the others share OnLoopDialog and are
    // told apart by the captured id.
    for (const auto& d : dialogs)
        if (d.id != IDC_IO)
            connect(Control<QPushButton>(d.id), &QPushButton::clicked, this, [this, id = d.id] { OnLoopDialog(id); });

    // The base call reads the images into m_loops, so everything below that shows or counts loops
    // has to follow it.
    const bool result = CHmrPage::OnInitDialog();
    for (const QString& name : Context().m_names.ShownLoopNames())
        m_loopCombo->addItem(name);
    // The schedules must be listed before ShowLoop, which selects one by its index.
    FillScheduleCombo();
    m_loopCombo->setCurrentIndex(0);
    ShowLoop(0);
    m_name->setText(Context().m_names.m_strFlexLoopName[0]);
    // Recount leaves out the selected loop when it counts fast ones, so it comes after ShowLoop
    // has set m_selected.
    Recount();
    EnableLoopControls();
    // The first loop is marked here because it comes on view without passing through
    // OnLoopSelected, which marks the others.
    m_loops[0].changed = true;
    m_previousAlgorithm = AlgorithmShown();
    for (int i = 0; i < vn::kControlLoops; ++i)
        PublishControlSensorUnit(Context(), i, m_loops[std::size_t(i)].io);
    SetModified(false);
    return result;
}

bool CHmrControlLoops::IsChange(int id, int code) const
{
    // While OnLoopSelected swaps loops, the controls change because another loop is shown, not
    // because the engineer edited something.
    if (m_switching)
        return false;
    // Choosing a loop only changes the view, and the dialog buttons call SetModified themselves
    // once their dialog is accepted.
    switch (id) {
    case IDC_LOOP:
    case IDC_IO:
    case IDC_SETPOINTS:
    case IDC_PARAMETERS:
    case IDC_RECOVERY:
    case IDC_DLC:
        return false;
    default:
        return CHmrPage::IsChange(id, code);
    }
}

void CHmrControlLoops::FillScheduleCombo()
{
    // The selection is kept by position, not by text, so a schedule renamed on another page stays
    // selected.
    const int index = m_schedule->currentIndex();
    m_schedule->clear();
    for (const QString& name : Context().m_names.ShownScheduleNames())
        m_schedule->addItem(name);
    // An item's position serves as the schedule number in ShowLoop and StoreSelectedLoop, so this
    // entry has to stay behind the named schedules.
    m_schedule->addItem(kUnconfiguredSchedule);
    m_schedule->setCurrentIndex(index);
}

void CHmrControlLoops::EnterPage()
{
    // The list does not exist before OnInitDialog has run.
    if (m_schedule)
        FillScheduleCombo();
}

void CHmrControlLoops::LeavePage()
{
    // The other loops were stored when the selection left them, so just the one on view is
    // outstanding.
    StoreSelectedLoop();
}

bool CHmrControlLoops::StorePage()
{
    // The edits on view must reach m_loops before the defaults are applied and the model is
    // written.
    StoreSelectedLoop();
    ApplyThermostatDefaults(m_loops);
    // The writer reports a problem through the callback, which marks the page invalid; the return
    // value does not carry it.
    WriteLoopConfiguration(Context(), Images(), m_loops, [this] { SetPageValid(false); });
    return true;
}

int CHmrControlLoops::AlgorithmShown() const
{
    // A button group with nothing checked gives -1, which is taken as Unconfigured.
    const int id = m_algorithm->checkedId();
    return id < 0 ? Unconfigured : id;
}

int CHmrControlLoops::TypeFromRadios() const
{
    const bool fast = m_speed->checkedId() == 1;
    switch (AlgorithmShown()) {
    case NonLinear:
        return fast ? looptype::NonLinearFast : looptype::NonLinearSlow;
    case Pid:
        return fast ? looptype::PidFast : looptype::PidSlow;
    case Thermostat:
        // For a thermostat the output radios choose the type and the speed plays no part: button
        // 1, then captioned "Heat Pump", gives HeatPump, and button 0 gives Thermostat.
        return m_output->checkedId() == 1 ? looptype::HeatPump : looptype::Thermostat;
    default:
        return looptype::Unconfigured;
    }
}

void CHmrControlLoops::ShowLoopType(const ControlLoop& loop)
{
    // The loop shown before may have been a thermostat, which renames these two radios and
    // disables the speeds, so both are put back before the type is examined.
    Control<QRadioButton>(IDC_MODULATING)->setText(QStringLiteral("Modulating"));
    Control<QRadioButton>(IDC_STAGED)->setText(QStringLiteral("Staged"));
    Enable(IDC_SLOW, true);
    Enable(IDC_FAST, true);
    int algorithm = Unconfigured;
    int speed = 0;
    switch (loop.type) {
    case looptype::PidFast:
    case looptype::PidSlow:
        algorithm = Pid;
        speed = loop.type == looptype::PidFast ? 1 : 0;
        m_flexible = true;
        break;
    case looptype::NonLinearFast:
    case looptype::NonLinearSlow:
        algorithm = NonLinear;
        speed = loop.type == looptype::NonLinearFast ? 1 : 0;
        m_flexible = true;
        break;
    case looptype::Thermostat:
    case looptype::HeatPump:
        Enable(IDC_SLOW, false);
        Enable(IDC_FAST, false);
        Control<QRadioButton>(IDC_MODULATING)->setText(QStringLiteral("Standard"));
        Control<QRadioButton>(IDC_STAGED)->setText(QStringLiteral("Heat Pump"));
        algorithm = Thermostat;
        m_flexible = false;
        break;
    default:
        break;
    }
    m_algorithm->button(algorithm)->setChecked(true);
    m_speed->button(speed)->setChecked(true);
    // One pair of radios stands for two fields: modulating or staged for a flexible loop, standard
    // or heat pump for a thermostat.
    const int output = m_flexible ? loop.modStage : loop.thermostatKind;
    // A stored value other than 1 shows as button 0.
    m_output->button(output == 1 ? 1 : 0)->setChecked(true);
    // OnOutputKind compares with this to tell a real change from a click on the button already
    // checked.
    m_previousOutput = output == 1 ? 1 : 0;
}

void CHmrControlLoops::ShowLoop(int loop)
{
    m_selected = loop;
    const ControlLoop& shown = m_loops[std::size_t(loop)];
    m_loopNumber->setText(QStringLiteral("Loop %1 of 6").arg(loop + 1));
    // A stored number above kNoSchedule is shown as kNoSchedule, which keeps the index from
    // running past that entry.
    m_schedule->setCurrentIndex(std::min<int>(shown.schedule, kNoSchedule));
    ShowLoopType(shown);
}

void CHmrControlLoops::StoreSelectedLoop()
{
    // Nothing can be taken from the page before a loop is shown and the radios exist.
    if (m_selected < 0 || !m_algorithm)
        return;
    ControlLoop& loop = m_loops[std::size_t(m_selected)];
    const int type = TypeFromRadios();
    // A type the page does not know stays until the engineer picks another algorithm.
    if (!(type == looptype::Unconfigured && loop.type > looptype::HeatPump))
        loop.type = std::uint16_t(type);
    // An empty selection gives -1, which would turn into 65535 in the unsigned field, so it is
    // stored as kNoSchedule.
    loop.schedule = std::uint16_t(m_schedule->currentIndex() < 0 ? kNoSchedule : m_schedule->currentIndex());
    const int output = m_output->checkedId() == 1 ? 1 : 0;
    // Both fields take the same radio's value, so whichever of them ShowLoopType reads for this
    // type finds it.
    loop.modStage = std::uint16_t(output);
    loop.thermostatKind = std::uint16_t(output);
    PublishLoopSummary(Context(), m_selected, loop);
}

void CHmrControlLoops::Recount()
{
    // Example: with loops 1 and 2 fast and loop 2 selected, m_fast is 1 and OnFast accepts; with
    // loop 3 selected it is 2 and OnFast refuses. The thermostat count includes the selected loop,
    // so OnAlgorithm checks that loop's own type as well.
    m_thermostats = 0;
    m_fast = 0;
    // The selected loop is left out of the fast loops, so that a fast loop may be made fast again.
    for (int i = 0; i < vn::kControlLoops; ++i) {
        const ControlLoop& loop = m_loops[std::size_t(i)];
        m_thermostats += IsThermostatLoop(loop.type) ? 1 : 0;
        m_fast += i != m_selected && IsFastLoop(loop.type) ? 1 : 0;
    }
}

void CHmrControlLoops::EnableLoopControls()
{
    const int algorithm = AlgorithmShown();
    const bool configured = algorithm != Unconfigured;
    // An unconfigured loop has nothing to set, so its dialogs, output kind and schedule are
    // disabled; the name and the algorithm radios stay usable.
    for (int id : {IDC_SETPOINTS, IDC_RECOVERY, IDC_DLC, IDC_IO, IDC_PARAMETERS, IDC_MODULATING, IDC_STAGED, IDC_SCHEDULE})
        Enable(id, configured);
    // A thermostat has no slow or fast type, so its speed radios stay disabled.
    Enable(IDC_SLOW, configured && algorithm != Thermostat);
    Enable(IDC_FAST, configured && algorithm != Thermostat);
}

void CHmrControlLoops::OnLoopSelected()
{
    // Set before the controls change and cleared last, so that IsChange ignores the whole swap.
    m_switching = true;
    // m_selected still names the loop being left, so its edits must be stored before ShowLoop
    // changes the number and overwrites the controls.
    StoreSelectedLoop();
    const int loop = m_loopCombo->currentIndex();
    if (loop >= 0 && loop < vn::kControlLoops) {
        ShowLoop(loop);
        m_loops[std::size_t(loop)].changed = true;
        m_name->setText(Context().m_names.m_strFlexLoopName[std::size_t(loop)]);
    }
    // The counts and button states depend on the new selection, so they are worked out again after
    // it.
    Recount();
    EnableLoopControls();
    // Later clicks are judged against the algorithm this loop arrived with, not that of the loop
    // just left.
    m_previousAlgorithm = AlgorithmShown();
    m_switching = false;
}

// Empties the outputs in the loop's edited points and in the tables shared through the context;
// the inputs, which lie below kFirstOutput, are left alone.
void CHmrControlLoops::ClearOutputs(ControlLoop& loop, int loopIndex)
{
    CHmrContext& context = Context();
    for (int p = kFirstOutput; p < kLoopPoints; ++p) {
        const auto s = std::size_t(p);
        // The release needs the point's code and name, so it comes before they are erased.
        ReleaseLoopPoint(context, loop.io.editedCode[s], loop.io.editedName[s]);
        loop.io.editedCode[s] = 0;
        loop.io.editedName[s].clear();
        loop.io.editedRemote[s] = 0;
        // The shared tables count outputs from zero, so the point at kFirstOutput goes to entry 0.
        const auto out = std::size_t(p - kFirstOutput);
        context.m_points.m_wLoopOutput[std::size_t(loopIndex)][out] = 0;
        context.m_points.m_byLoopOutputRemote[std::size_t(loopIndex)][out] = 0;
    }
}

void CHmrControlLoops::RestoreAlgorithm(QWidget* focus)
{
    // setChecked does not raise idClicked, so putting the old radio back does not run OnAlgorithm
    // again.
    m_algorithm->button(m_previousAlgorithm)->setChecked(true);
    if (focus)
        focus->setFocus();
}

// The clicked radio is already checked on entry, so TypeFromRadios gives the new type and a
// refusal has to move the radio back. The question comes up when the loop crosses between a
// flexible algorithm and a thermostat, since its outputs are then cleared; going between Non
// Linear and PID keeps them.
void CHmrControlLoops::OnAlgorithm(int algorithm)
{
    if (m_selected < 0)
        return;
    ControlLoop& loop = m_loops[std::size_t(m_selected)];
    CHmrContext& context = Context();
    const QString question = LoadString(IDS_LOOP_OUTPUTS_CLEARED_QUESTION);
    const auto ask = [&question] { return platform::MessageBox(question, platform::MB_YESNO) == platform::IDYES; };
    if (algorithm == NonLinear || algorithm == Pid) {
        if (m_previousAlgorithm == Thermostat) {
            if (!ask()) {
                RestoreAlgorithm(Control<QWidget>(IDC_THERMOSTAT));
                return;
            }
            ClearOutputs(loop, m_selected);
        }
        Control<QRadioButton>(IDC_MODULATING)->setText(QStringLiteral("Modulating"));
        Control<QRadioButton>(IDC_STAGED)->setText(QStringLiteral("Staged"));
        m_flexible = true;
        // The type goes into the model at once, because Recount below counts from m_loops and not
        // from the radios.
        loop.type = std::uint16_t(TypeFromRadios());
        EnableLoopControls();
        Recount();
        m_previousAlgorithm = algorithm;
        // A loop read as flexible brought its own settings. One read as a thermostat or
        // unconfigured did not, so the blocks not yet loaded get starting values here.
        if (loop.readType == looptype::Unconfigured || IsThermostatLoop(int(loop.readType))) {
            FlexLoopParameters& p = loop.flexParameters;
            if (!p.loaded) {
                p = FlexLoopParameters{};
                p.minOnTime = 5;
                p.minOffTime = 5;
                // Marking the block loaded keeps a later pass from replacing the engineer's edits
                // with the defaults; changed is set with it because the values did not come from
                // the images.
                p.loaded = p.changed = true;
            }
            ReadSystemSwitchPoint(context, Images(), m_selected + 1, p.stored);
            p.edited = loop.thermostatParameters.edited;
            loop.thermostatParameters.edited = loop.thermostatParameters.stored = SwitchPoint{};
            if (!loop.flexRecovery.loaded)
                loop.flexRecovery = {.loaded = true, .changed = true};
            if (!loop.dlc.loaded)
                loop.dlc = {.bump = 0, .load = 0, .loaded = true, .changed = true};
            // Fields not named in these initialisers take their defaults; the bypass time starts
            // at 180.
            if (!loop.flexSetpoints.loaded)
                loop.flexSetpoints = {.bypassTime = 180.0f, .loaded = true, .changed = true};
        }
        return;
    }
    if (algorithm == Thermostat) {
        // Two thermostats are the limit. With two present a third loop is refused, while a loop
        // that is itself a thermostat may be clicked again.
        if (m_thermostats >= 2 && !IsThermostatLoop(loop.type)) {
            platform::MessageBox(LoadString(IDS_TWO_THERMOSTATS));
            RestoreAlgorithm(nullptr);
            return;
        }
        // Coming from Unconfigured there is no question and nothing to clear.
        if (m_previousAlgorithm == NonLinear || m_previousAlgorithm == Pid) {
            if (!ask()) {
                RestoreAlgorithm(Control<QWidget>(IDC_PID));
                return;
            }
            ClearOutputs(loop, m_selected);
            ThermostatParameters& p = loop.thermostatParameters;
            // The loop number passed here counts from one, while m_selected counts from zero.
            ReadSystemSwitchPoint(context, Images(), m_selected + 1, p.stored);
            p.edited = loop.flexParameters.edited;
            // The edited switch point has moved to the thermostat block, so the flexible copies
            // are emptied and do not hold it as well.
            loop.flexParameters.edited = loop.flexParameters.stored = SwitchPoint{};
        }
        Control<QRadioButton>(IDC_MODULATING)->setText(QStringLiteral("Standard"));
        Control<QRadioButton>(IDC_STAGED)->setText(QStringLiteral("Heat Pump"));
        m_flexible = false;
        loop.type = std::uint16_t(TypeFromRadios());
        m_previousAlgorithm = Thermostat;
        EnableLoopControls();
        return;
    }
    // Unconfigured: the loop gives back all its points.
    ClearOutputs(loop, m_selected);
    // ClearOutputs starts at kFirstOutput, so the input points before it are emptied here.
    for (int p = 0; p < kFirstOutput; ++p) {
        loop.io.editedCode[std::size_t(p)] = 0;
        loop.io.editedName[std::size_t(p)].clear();
        loop.io.editedRemote[std::size_t(p)] = 0;
    }
    // This sets the control only; the loop's schedule field follows at the next StoreSelectedLoop.
    m_schedule->setCurrentIndex(kNoSchedule);
    loop.flexParameters.edited = SwitchPoint{};
    loop.thermostatParameters.edited = SwitchPoint{};
    loop.snapshots.fill(looptype::Unconfigured);
    loop.type = looptype::Unconfigured;
    m_previousAlgorithm = Unconfigured;
    EnableLoopControls();
}

void CHmrControlLoops::OnFast()
{
    // m_fast leaves out the selected loop, so 2 means that two others are already fast. The radio
    // then goes back to Slow.
    if (m_fast >= 2) {
        platform::MessageBox(LoadString(IDS_TWO_FAST_LOOPS));
        m_speed->button(0)->setChecked(true);
    }
}

void CHmrControlLoops::OnOutputKind(int kind)
{
    // idClicked also fires for a radio that is already checked; without this test a repeated click
    // would wipe the outputs.
    if (m_selected < 0 || kind == m_previousOutput)
        return;
    m_previousOutput = kind;
    // The outputs chosen for the old kind are dropped without a question.
    ClearOutputs(m_loops[std::size_t(m_selected)], m_selected);
}

// Returns false just for a name already in use. An empty name brings the old one back and counts
// as accepted.
bool CHmrControlLoops::OnChangeName()
{
    if (m_selected < 0)
        return true;
    CHmrContext& context = Context();
    QString& current = context.m_names.m_strFlexLoopName[std::size_t(m_selected)];
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        m_name->setText(current);
        return true;
    }
    // The comparison ignores case, so typing "ZONE" over "Zone" counts as no change and the stored
    // name stays. It also comes before the duplicate check, where the loop's own name could be
    // found.
    if (name.compare(current, Qt::CaseInsensitive) == 0)
        return true;
    if (IsObjectNameInUse(context, name)) {
        platform::MessageBox(LoadString(IDS_DUPLICATE_NAME));
        m_name->setText(current);
        return false;
    }
    // current refers to the entry in the context, so this assignment is the rename itself and
    // other users of the context see it.
    current = name;
    // Rows in the combo follow the loop numbers, so the selected loop's number is also its row.
    m_loopCombo->setItemText(m_selected, name);
    m_name->setText(name);
    return true;
}

void CHmrControlLoops::OnInputOutput()
{
    if (m_selected < 0)
        return;
    // Brings the loop's type, schedule and output kind in line with the controls before the dialog
    // opens.
    StoreSelectedLoop();
    ControlLoop& loop = m_loops[std::size_t(m_selected)];
    CHmrLoopIODlg dialog(Context(), loop.io, m_selected, AlgorithmShown(), m_output->checkedId() == 1 ? 1 : 0,
                         Window());
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    SetModified(true);
    // The accepted points may include another control sensor, so its unit is published again, as
    // at start-up.
    PublishControlSensorUnit(Context(), m_selected, loop.io);
}

void CHmrControlLoops::OnLoopDialog(int id)
{
    if (m_selected < 0)
        return;
    // The dialogs are handed the loop's model, not the page's controls, so the model has to be
    // current first.
    StoreSelectedLoop();
    ControlLoop& loop = m_loops[std::size_t(m_selected)];
    QWidget* parent = Window();
    std::unique_ptr<pluginkit::CDialog> dialog;
    // m_flexible picks between the flexible and the thermostat dialog for set points, parameters
    // and recovery; the DLC dialog serves both kinds.
    switch (id) {
    case IDC_SETPOINTS:
        if (m_flexible)
            dialog = std::make_unique<CHmrLoopSetpointsDlg>(Context(), Images(), loop, m_selected, parent);
        else
            dialog = std::make_unique<CHmrThermostatSetpointsDlg>(Context(), Images(), loop, m_selected, parent);
        break;
    case IDC_PARAMETERS:
        if (m_flexible)
            dialog = std::make_unique<CHmrLoopParametersDlg>(Context(), Images(), loop, m_selected,
                                                             AlgorithmShown() == NonLinear, parent);
        else
            dialog = std::make_unique<CHmrThermostatParamsDlg>(Context(), Images(), loop, m_selected,
                                                               m_output->checkedId() != 1, parent);
        break;
    case IDC_RECOVERY:
        if (m_flexible)
            dialog = std::make_unique<CHmrLoopRecoveryDlg>(Context(), Images(), loop, m_selected, parent);
        else
            dialog = std::make_unique<CHmrThermostatRecoveryDlg>(Context(), Images(), loop, m_selected, parent);
        break;
    case IDC_DLC:
        dialog = std::make_unique<CHmrLoopDlcDlg>(Context(), Images(), loop, m_selected, parent);
        break;
    default:
        return;
    }
    // A cancelled dialog leaves the page's modified mark as it was.
    if (dialog->DoModal() == QDialog::Accepted)
        SetModified(true);
}

} // namespace vn36a
