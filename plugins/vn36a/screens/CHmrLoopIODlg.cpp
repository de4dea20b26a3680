/*
 * Gives each of a loop's points a source, either an entry of its local list or the text of a
 * remote point. The constructor builds one row per point, and OnInitDialog fills the rows from
 * m_points, a working copy of the page's record. The Remote tick decides which of the two controls
 * shows and whether OnOK stores a name. OnOK first looks for ticked rows without a text, then
 * gathers the controls into m_points and writes the record and the shared tables in m_context.
 * OnCancel puts back the shared state that OnInitDialog saved.
 */
#include "CHmrLoopIODlg.h"

#include "CHmrContext.h"
#include "CHmrLocalPointCombo.h"
#include "CHmrRemotePointDlg.h"
#include "CImageSet.h"
#include "CWaitCursor.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "PageUtilities.h"
#include "PluginHelp.h"
#include "PointTexts.h"
#include "ScreenHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36a {

namespace {

using pluginkit::Named;

// Indexed by point, like the arrays of ids in the class. OnOK uses these names in its message,
// while the rows are built with the captions below, so entry 1 is "Bypass Sensor" in the one and
// "Bypass Input" in the other.
const char* const kPointNames[kLoopPoints] = {"Main Sensor", "Bypass Sensor", "Reset Sensor", "Recovery Sensor",
                                              "Occupancy Sensor", "Output 1", "Output 2", "Output 3", "Output 4",
                                              "Output 5"};
const char* const kTemplateCaptions[kLoopPoints] = {"Main Sensor", "Bypass Input", "Reset Sensor", "Recovery Sensor",
                                                    "Occupancy Sensor", "Output 1", "Output 2", "Output 3",
                                                    "Output 4", "Auxiliary Output"};
constexpr int kTemperature = 62;
constexpr int kNoUnit = 95;

} // namespace

CHmrLoopIODlg::CHmrLoopIODlg(CHmrContext& context, LoopIOPoints& record, int loopIndex, int algorithm, int outputKind,
                             QWidget* parent)
    : CDialog(IDD, parent), m_context(context), m_record(record), m_loop(loopIndex), m_algorithm(algorithm),
      m_outputKind(outputKind)
{
    setWindowTitle(QStringLiteral("Loop Input Output"));
    auto* layout = new QVBoxLayout(this);
    auto* inputs = new QGroupBox(QStringLiteral("Inputs"), this);
    auto* outputs = new QGroupBox(QStringLiteral("Outputs"), this);
    auto* inputRows = new QGridLayout(inputs);
    auto* outputRows = new QGridLayout(outputs);
    // The index p is the same in the id tables, the member arrays and the record; only the grid
    // row starts over for the outputs. With five inputs, p = 7 goes to row 2 of the Outputs box.
    for (int p = 0; p < kLoopPoints; ++p) {
        QGroupBox* box = p < kFirstOutput ? inputs : outputs;
        QGridLayout* rows = p < kFirstOutput ? inputRows : outputRows;
        const int row = p < kFirstOutput ? p : p - kFirstOutput;
        auto* label = new QLabel(QLatin1String(kTemplateCaptions[p]), box);
        if (p >= kFirstOutput)
            Named(label, kOutputLabels[p - kFirstOutput]);
        // One width for both groups, so that their lists line up.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Occupancy Sensor")) +
                               label->fontMetrics().averageCharWidth() * 2);
        auto* combo = Named(new CHmrLocalPointCombo(box), kCombos[p]);
        combo->setMinimumContentsLength(20);
        auto* check = Named(new QCheckBox(QStringLiteral("Remote"), box), kRemoteChecks[p]);
        auto* text = Named(new QLineEdit(box), kRemoteTexts[p]);
        text->setReadOnly(true);
        text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 28);
        auto* button = Named(new QPushButton(QStringLiteral("Remote..."), box), kRemoteButtons[p]);
        rows->addWidget(label, row, 0);
        rows->addWidget(combo, row, 1);
        // Same cell as the list; ShowSource keeps just one of the two visible.
        rows->addWidget(text, row, 1);
        rows->addWidget(check, row, 2);
        rows->addWidget(button, row, 3);
        rows->setColumnStretch(1, 1);
        m_labels[std::size_t(p)] = label;
        m_combos[std::size_t(p)] = combo;
        m_checks[std::size_t(p)] = check;
        m_texts[std::size_t(p)] = text;
        m_buttons[std::size_t(p)] = button;
        // Connected to clicked, which setChecked does not emit, so filling the dialog does not run
        // OnRemoteCheck and clear an output's name or list choice. p is captured by value because
        // the loop variable is gone when the signal comes.
        connect(check, &QCheckBox::clicked, this, [this, p] { OnRemoteCheck(p); });
        connect(button, &QPushButton::clicked, this, [this, p] { OnRemote(p); });
    }
    layout->addWidget(inputs);
    layout->addWidget(outputs);
    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this, 1, IDC_HELP);
    connect(row.ok, &QPushButton::clicked, this, &CHmrLoopIODlg::OnOK);
    connect(row.cancel, &QPushButton::clicked, this, &CHmrLoopIODlg::OnCancel);
    connect(row.help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(LoadString(IDS_HELP_LOOP_IO)); });
    layout->addWidget(row.box);
}

bool CHmrLoopIODlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    // Saved before ReadLoopIO and the Initialize calls of the lists, so that Cancel gives back the
    // state from before either ran.
    m_savedFlags = m_context.m_LocalInputFlags;
    m_savedOutputs = m_context.m_points.m_AssignedRemoteOutputs;
    // A record already loaded keeps the choices of an earlier OK, which a new read would replace.
    // The read goes into the page's record itself, so it stays there after Cancel.
    if (!m_record.loaded) {
        pluginkit::CProjectImages images(m_context.m_CurrentController);
        m_record = ReadLoopIO(m_context, images, m_loop, Modulating());
    }
    m_points = m_record;
    const std::uint8_t loop = std::uint8_t(m_loop);
    const auto s = [](int p) { return std::size_t(p); };
    m_combos[s(MainSensor)]->Initialize(list::AnalogSources, m_points.editedCode[s(MainSensor)], loop,
                                        LocalPointOwner::ControlLoop, 1);
    m_combos[s(BypassSensor)]->Initialize(list::OnOffSources, m_points.editedCode[s(BypassSensor)], loop,
                                          LocalPointOwner::ControlLoop, -1);
    m_combos[s(ResetSensor)]->Initialize(list::AnalogSourcesWithBoth, m_points.editedCode[s(ResetSensor)], loop,
                                         LocalPointOwner::ControlLoop, -1);
    m_combos[s(RecoverySensor)]->Initialize(list::AnalogSourcesWithBoth, m_points.editedCode[s(RecoverySensor)], loop,
                                            LocalPointOwner::ControlLoop, -1);
    m_combos[s(OccupancySensor)]->Initialize(list::OnOffSources, m_points.editedCode[s(OccupancySensor)], loop,
                                             LocalPointOwner::ControlLoop, -1);
    for (int p = kFirstOutput; p < kLoopPoints; ++p) {
        // Only a modulating loop's first output takes the list of modulating outputs, and it is
        // the one output initialized with the control loop as owner.
        if (p == Output1 && Modulating())
            m_combos[s(p)]->Initialize(list::ModulatingOutputs, m_points.editedCode[s(p)], loop,
                                       LocalPointOwner::ControlLoop, -1);
        else
            m_combos[s(p)]->Initialize(list::OnOffOutputs, m_points.editedCode[s(p)], 255, LocalPointOwner::None, -1);
    }
    for (int p = 0; p < kLoopPoints; ++p) {
        m_checks[s(p)]->setChecked(m_points.editedRemote[s(p)] != 0);
        m_texts[s(p)]->setText(m_points.editedName[s(p)]);
        ShowSource(p);
    }
    // The output captions by the loop's algorithm and output kind; an unconfigured loop keeps the template's.
    std::array<const char*, kLoopPoints - kFirstOutput> captions{};
    if (Flexible() && m_outputKind == 0)
        captions = {"Mod Out 1", nullptr, nullptr, nullptr, "Auxiliary Out"};
    else if (Flexible())
        captions = {"Stage1", "Stage2", "Stage3", "Stage4", "Auxiliary Out"};
    else if (m_algorithm == 2 && m_outputKind == 0)
        captions = {"Heat1", "Heat2", "Cool1", "Cool2", "Fan"};
    else if (m_algorithm == 2)
        captions = {"Compressor1", "Compressor2", "Auxiliary Heat", "Reversing Valve", "Fan"};
    // A null entry leaves the caption as built. With a modulating output, "Output 2" to "Output 4"
    // keep theirs and are disabled below.
    for (int o = 0; o < kLoopPoints - kFirstOutput; ++o)
        if (captions[std::size_t(o)])
            m_labels[std::size_t(kFirstOutput + o)]->setText(QLatin1String(captions[std::size_t(o)]));
    if (Modulating())
        for (int p : {Output2, Output3, Output4}) {
            // These rows are out of use with a modulating output, and OnOK then leaves their codes
            // as loaded.
            m_labels[s(p)]->setEnabled(false);
            m_combos[s(p)]->setEnabled(false);
            m_checks[s(p)]->setEnabled(false);
            m_buttons[s(p)]->setEnabled(false);
        }
    return true;
}

void CHmrLoopIODlg::ShowSource(int point)
{
    const bool remote = m_checks[std::size_t(point)]->isChecked();
    m_combos[std::size_t(point)]->setVisible(!remote);
    m_texts[std::size_t(point)]->setVisible(remote);
    // The tick's own enabled state counts too, so that the button stays off on the rows
    // OnInitDialog disables.
    m_buttons[std::size_t(point)]->setEnabled(remote && m_checks[std::size_t(point)]->isEnabled());
}

// An input keeps both its list choice and its remote text while the tick goes back and forth. An
// output gives up the other source at once: ticking sets its list to kUnconfiguredPoint, which
// OnOK then reads as its code, and unticking empties the name.
void CHmrLoopIODlg::OnRemoteCheck(int point)
{
    const auto s = std::size_t(point);
    ShowSource(point);
    if (point < kFirstOutput)
        return;
    if (m_checks[s]->isChecked()) {
        m_combos[s]->SelectEntry(kUnconfiguredPoint);
    } else {
        m_texts[s]->clear();
        m_points.editedName[s].clear();
    }
}

void CHmrLoopIODlg::OnRemote(int point)
{
    const auto s = std::size_t(point);
    CHmrRemotePointDlg dialog(this, LoopPointDialogKeyword(LoopPoint(point), Modulating()), m_texts[s]->text());
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    m_texts[s]->setText(dialog.m_strSelection);
}

void CHmrLoopIODlg::OnOK()
{
    // Comes before anything is written, so a ticked row without a point leaves the record and the
    // shared tables alone and keeps the dialog open. The message names the first such row.
    for (int p = 0; p < kLoopPoints; ++p)
        if (m_checks[std::size_t(p)]->isChecked() && m_texts[std::size_t(p)]->text().isEmpty()) {
            platform::MessageBox(QStringLiteral("Remote point not selected for %1").arg(QLatin1String(kPointNames[p])));
            return;
        }
    const auto s = [](int p) { return std::size_t(p); };
    for (int p : {MainSensor, BypassSensor, ResetSensor, RecoverySensor, OccupancySensor, Output1, AuxiliaryOutput})
        m_points.editedCode[s(p)] = std::uint16_t(m_combos[s(p)]->GetSelectedPoint());
    if (!Modulating())
        for (int p : {Output2, Output3, Output4})
            m_points.editedCode[s(p)] = std::uint16_t(m_combos[s(p)]->GetSelectedPoint());
    // The unit of a local choice comes from its list. For a remote point it is set to kNoUnit
    // first, so that is what stays if GetPointEngineeringUnit puts nothing in it.
    const auto unitOf = [&](int p, const char* keywordText) {
        std::uint8_t unit = std::uint8_t(m_combos[s(p)]->GetSelectedPointUnit());
        if (m_checks[s(p)]->isChecked()) {
            unit = kNoUnit;
            GetPointEngineeringUnit(m_context, m_texts[s(p)]->text(), 3, QLatin1String(keywordText), unit);
        }
        return unit;
    };
    m_points.controlUnit = unitOf(MainSensor, keyword::FtloopMain);
    m_points.recoveryUnit = unitOf(RecoverySensor, keyword::FtloopRecovery);
    m_points.resetUnit = unitOf(ResetSensor, keyword::FtloopReset);
    if (m_loop >= 0 && m_loop < models::vn36a::kControlLoops)
        m_context.m_points.m_byLoopControlUnit[std::size_t(m_loop)] = m_points.controlUnit;
    // For a thermostat, a sensor unit other than temperature brings a message, but OK still goes
    // on. kNoUnit raises no objection, and the break shows the message once even if all three
    // units differ.
    if (m_algorithm == 2)
        for (std::uint8_t unit : {m_points.controlUnit, m_points.recoveryUnit, m_points.resetUnit})
            if (unit != kNoUnit && unit != kTemperature) {
                platform::MessageBox(LoadString(IDS_THERMOSTAT_SENSOR_UNITS));
                break;
            }
    // An unticked row loses its name here, even an input whose text was still in the hidden edit.
    for (int p = 0; p < kLoopPoints; ++p) {
        m_points.editedName[s(p)] = m_checks[s(p)]->isChecked() ? m_texts[s(p)]->text() : QString();
        m_points.editedRemote[s(p)] = m_checks[s(p)]->isChecked() ? 1 : 0;
    }
    m_record.editedName = m_points.editedName;
    m_record.editedRemote = m_points.editedRemote;
    m_record.editedCode = m_points.editedCode;
    m_record.controlUnit = m_points.controlUnit;
    m_record.recoveryUnit = m_points.recoveryUnit;
    m_record.resetUnit = m_points.resetUnit;
    m_record.changed = true;
    // The shared tables are indexed by loop, so an index outside 0 to kControlLoops - 1 updates
    // the record only.
    if (m_loop >= 0 && m_loop < models::vn36a::kControlLoops)
        for (int o = 0; o < kLoopPoints - kFirstOutput; ++o) {
            m_context.m_points.m_wLoopOutput[std::size_t(m_loop)][std::size_t(o)] = m_points.editedCode[s(kFirstOutput + o)];
            m_context.m_points.m_byLoopOutputRemote[std::size_t(m_loop)][std::size_t(o)] =
                m_points.editedRemote[s(kFirstOutput + o)];
        }
    accept();
}

void CHmrLoopIODlg::OnCancel()
{
    m_context.m_LocalInputFlags = m_savedFlags;
    m_context.m_points.m_AssignedRemoteOutputs = m_savedOutputs;
    // Named with its class because reject() is overridden to call OnCancel; a plain reject() here
    // would recurse without end. Through that override Escape and the window's close button
    // restore the shared state too.
    QDialog::reject();
}

} // namespace vn36a
