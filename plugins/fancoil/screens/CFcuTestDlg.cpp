/*
 * Builds and runs the diagnosis dialog on top of a CDiagnosis, whose state is what the widgets
 * show. The constructor creates the widgets the model needs and registers edits and labels by id,
 * so later code reaches them by number. OnInitDialog opens the diagnosis, fills the widgets and
 * starts the poll timer last. After that, FromControls copies the manual rows into the state,
 * CDiagnosis sets or polls, and ToControls writes the state back on a poll. EnableControls follows
 * the state's manual flags, and reject stops the timer before it closes the diagnosis.
 */
#include "CFcuTestDlg.h"

#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "Help.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fancoil {

namespace {
// QString::asprintf writes a decimal point whatever the locale, and the toFloat calls in
// FromControls expect one. A manual output is rounded by the round trip: 33.333 is shown as
// "33.33" and read back as 33.33.
QString TwoDecimals(float value)
{
    return QString::asprintf("%.2f", double(value));
}
} // namespace

CFcuTestDlg::CFcuTestDlg(FamilyContext& context, QWidget* parent)
    : CDialog(context.variant().diagnosisDialog, parent), m_context(context), m_diagnosis(context)
{
    const Variant& v = context.variant();
    const bool fcu = v.hasFan;
    const bool chc = v.model == Model::Chc;
    setWindowTitle(QLatin1String(v.diagnosisCaption));

    // Outputs
    auto* outputs = new QGroupBox(QStringLiteral("Outputs"), this);
    auto* og = new QGridLayout(outputs);
    // The row is both the index into m_manual and the number handed to CDiagnosis::SetRowManual: 0
    // and 1 are the outputs, 2 the fan, 3 the reheat. Since toggled also fires when code calls
    // setChecked, OnInitDialog has to block the signal.
    auto manual = [&](int row, int id) {
        auto* button = pluginkit::Named(new QPushButton(QStringLiteral("Manual"), outputs), id);
        button->setCheckable(true);
        button->setAutoDefault(false);
        connect(button, &QPushButton::toggled, this, [this, row](bool checked) { OnManual(row, checked); });
        m_manual[row] = button;
        return button;
    };
    const int outputIds[2] = {IDC_OUTPUT1, IDC_OUTPUT2};
    for (int i = 0; i < 2; ++i) {
        // The captions get ids 1002 and 1003, under which OnInitDialog replaces these initial
        // texts with the state's captions.
        og->addWidget(Label(1002 + i, QStringLiteral("Output%1").arg(i + 1), outputs), i, 0);
        auto* edit = pluginkit::Named(new pluginkit::CNumericEdit(2, outputs), outputIds[i]);
        edit->SetRange(0.0f, 100.0f);
        m_edits[outputIds[i]] = edit;
        og->addWidget(edit, i, 1);
        og->addWidget(new QLabel(QStringLiteral("%"), outputs), i, 2);
        // The button ids depend on the model: with a fan the outputs have 1027 and 1028, without
        // one 1026 and 1027. So 1027 alone does not tell the row.
        og->addWidget(manual(i, fcu ? 1027 + i : 1026 + i), i, 3);
    }
    // Without a fan both combo boxes and manual rows 2 and 3 stay null. The two boxes are created
    // together, so later code tests m_fan for both. They are not entered in m_edits, and SetText
    // does not reach them.
    if (fcu) {
        og->addWidget(Label(1004, QStringLiteral("Fan Stages"), outputs), 2, 0);
        m_fan = pluginkit::Named(new QComboBox(outputs), IDC_FAN);
        og->addWidget(m_fan, 2, 1, 1, 2);
        og->addWidget(manual(2, 1029), 2, 3);
        og->addWidget(Label(1005, QStringLiteral("Reheat"), outputs), 3, 0);
        m_reheat = pluginkit::Named(new QComboBox(outputs), IDC_REHEAT);
        og->addWidget(m_reheat, 3, 1, 1, 2);
        og->addWidget(manual(3, 1030), 3, 3);
    }

    // Inputs
    auto* inputs = new QGroupBox(chc ? QStringLiteral("Inputs") : QStringLiteral("Digital Input"), this);
    auto* ig = new QGridLayout(inputs);
    ig->addWidget(Label(IDC_DI_CAPTION, QStringLiteral("DigitalInput"), inputs), 0, 0);
    ig->addWidget(Edit(IDC_DIGITAL_INPUT, inputs), 0, 1);
    if (chc) {
        ig->addWidget(Label(IDC_AI2_CAPTION, QStringLiteral("AnalogInput2"), inputs), 1, 0);
        ig->addWidget(Edit(IDC_REHEAT, inputs), 1, 1);
        ig->addWidget(Label(IDC_AI3_CAPTION, QStringLiteral("AnalogInput3"), inputs), 2, 0);
        ig->addWidget(Edit(IDC_AI3_VALUE, inputs), 2, 1);
    }
    auto* legend = Label(1006, QStringLiteral("]   [ = Contact Open  ] / [ = Contact Closed"), inputs);
    ig->addWidget(legend, 3, 0, 1, 2);
    // The rows stay together at the top of their groups.
    og->setRowStretch(4, 1);
    ig->setRowStretch(4, 1);

    // Wall module
    auto* wall = new QGroupBox(QStringLiteral("Wall Module"), this);
    auto* wg = new QGridLayout(wall);
    int row = 0;
    // Adds one line of caption, read-out and optional unit; a unit id of 0 means no unit label.
    // The row counter is captured by reference and shared by two grids, which is why it goes back
    // to 0 before the Miscellaneous group.
    auto line = [&](QGridLayout* grid, QWidget* parent, QLabel* caption, int edit, int unit, const char* unitText) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(Edit(edit, parent), row, 1);
        if (unit)
            grid->addWidget(Label(unit, QLatin1String(unitText), parent), row, 2);
        ++row;
    };
    line(wg, wall, new QLabel(QStringLiteral("Room Temp"), wall), IDC_ROOM_TEMP, IDC_ROOM_UNIT, "Deg C");
    line(wg, wall, Label(IDC_KNOB_CAPTION, QStringLiteral("Set Pnt Knob"), wall), IDC_KNOB, IDC_KNOB_UNIT, "DDC");
    line(wg, wall, new QLabel(QStringLiteral("Ovr Button"), wall), IDC_OVERRIDE_BUTTON, 0, "");
    line(wg, wall, new QLabel(QStringLiteral("Ovr LED"), wall), IDC_OVERRIDE_LED, 0, "");
    if (fcu)
        line(wg, wall, new QLabel(QStringLiteral("Fan Speed Sw"), wall), IDC_FAN_SWITCH, 0, "");

    // Miscellaneous
    auto* misc = new QGroupBox(QStringLiteral("Miscellaneous"), this);
    auto* mg = new QGridLayout(misc);
    row = 0;
    line(mg, misc, new QLabel(QStringLiteral("Eff Setpoint"), misc), IDC_EFF_SETPOINT, IDC_SETPOINT_UNIT, "Deg C");
    if (chc) {
        line(mg, misc, new QLabel(QStringLiteral("Eff Humidity"), misc), IDC_HUMIDITY, 1071, "%");
        line(mg, misc, new QLabel(QStringLiteral("Eff Cool Temp"), misc), IDC_COOL_TEMP, IDC_COOL_TEMP_UNIT, "Deg C");
        line(mg, misc, new QLabel(QStringLiteral("Eff Dewpoint"), misc), IDC_DEW_POINT, IDC_DEW_POINT_UNIT, "Deg C");
        line(mg, misc, new QLabel(QStringLiteral("Eff Condens"), misc), IDC_CONDENSATION, 0, "");
    }
    line(mg, misc, new QLabel(QStringLiteral("Eff Occ Status"), misc), IDC_EFF_OCCUPANCY, 0, "");
    if (!chc)
        line(mg, misc, new QLabel(QStringLiteral("Appl Mode"), misc), IDC_APPL_MODE, 0, "");

    auto* mode = new QGroupBox(QStringLiteral("%1 Mode").arg(v.model == Model::Fcu ? "Fcu"
                                                            : chc                  ? "Chc"
                                                                                   : "Hyd"),
                               this);
    auto* modeLayout = new QHBoxLayout(mode);
    modeLayout->addWidget(Edit(IDC_UNIT_MODE, mode));

    // This has to run after the last Edit call, because it disables what is in the map at that
    // moment. The read-outs stay disabled from here on, while EnableControls switches the two
    // output edits.
    for (auto& [id, edit] : m_edits)
        if (id != IDC_OUTPUT1 && id != IDC_OUTPUT2)
            edit->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    m_set = pluginkit::Named(new QPushButton(QStringLiteral("&Set"), this), IDC_SET);
    auto* close = pluginkit::Named(new QPushButton(QStringLiteral("&Close"), this), IDC_CLOSE);
    auto* help = pluginkit::Named(new QPushButton(QStringLiteral("&Help"), this), IDC_HELP);
    for (QPushButton* b : {m_set, close, help}) {
        // With autoDefault off, Set and Close do not become the default button by taking the
        // focus, so Help keeps that role.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    help->setDefault(true);
    connect(m_set, &QPushButton::clicked, this, &CFcuTestDlg::OnSet);
    connect(close, &QPushButton::clicked, this, &CFcuTestDlg::reject);
    connect(help, &QPushButton::clicked, this, &CFcuTestDlg::OnHelp);

    // The hidden status fields: the firmware text and one more.
    const int firmwareId = v.model == Model::Fcu ? 1054 : chc ? 1048 : 1055;
    const int otherId = v.model == Model::Fcu ? 1038 : 1041;
    auto* status = new QHBoxLayout;
    for (int id : {otherId, firmwareId}) {
        QLabel* field = Label(id, QString(), this);
        field->hide();
        status->addWidget(field);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(outputs);
    left->addWidget(inputs);
    auto* right = new QVBoxLayout;
    right->addWidget(wall);
    right->addWidget(misc);
    right->addWidget(mode);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    if (chc)
        layout->addWidget(new QLabel(QStringLiteral("Note: There is no Condensation Protection with Manual Positions."),
                                     this));
    layout->addLayout(status);
    layout->addLayout(buttons);
}

// Creates a line edit and registers it in m_edits, which is how SetText and the disabling loop in
// the constructor find it. A second edit with the same id would take the first one's place in the
// map. The width is measured from a sample text in the widget's font.
QLineEdit* CFcuTestDlg::Edit(int id, QWidget* parent)
{
    auto* edit = pluginkit::Named(new QLineEdit(parent), id);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("Changeover Mid   ")));
    m_edits[id] = edit;
    return edit;
}

// Registers the label so that SetText can change it later; captions that stay fixed are mostly
// plain QLabels outside the map.
QLabel* CFcuTestDlg::Label(int id, const QString& text, QWidget* parent)
{
    auto* label = pluginkit::Named(new QLabel(text, parent), id);
    m_labels[id] = label;
    return label;
}

// The id is read back from the button's object name. The row must be 0 to 3; a row this model
// lacks, such as 2 without a fan, gives 0.
int CFcuTestDlg::ManualButtonId(int row) const
{
    return m_manual[row] ? m_manual[row]->objectName().toInt() : 0;
}

// Looks among the edits first, then among the labels, so an id present in both would change just
// the edit. An id found in neither map is ignored without a message.
void CFcuTestDlg::SetText(int id, const QString& text)
{
    if (auto it = m_edits.find(id); it != m_edits.end())
        it->second->setText(text);
    else if (auto label = m_labels.find(id); label != m_labels.end())
        label->second->setText(text);
}

bool CFcuTestDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    // The units, captions, lists and flags below are taken from the diagnosis after Open, so no
    // control is filled before it.
    m_diagnosis.Open();
    const DiagnosisState& s = m_diagnosis.state;
    const Variant& v = m_context.variant();

    const QString degrees = m_context.Text(m_context.British() ? S::UnitDegF : S::UnitDegC);
    const QString difference = m_context.Text(m_context.British() ? S::UnitDDF : S::UnitDDC);
    SetText(IDC_SETPOINT_UNIT, degrees);
    SetText(IDC_ROOM_UNIT, degrees);
    if (v.model == Model::Chc) {
        SetText(IDC_DEW_POINT_UNIT, degrees);
        SetText(IDC_COOL_TEMP_UNIT, degrees);
    }
    const bool knob = s.knobUsed != 0;
    // Knob type 2 is shown in degrees and other types as a difference: with British units, type 2
    // gets UnitDegF and type 1 gets UnitDDF. Without a knob the unit is blank and the whole line
    // is hidden below.
    SetText(IDC_KNOB_UNIT, knob ? (s.knobType == 2 ? degrees : difference) : QString());
    for (int id : {int(IDC_KNOB_CAPTION), int(IDC_KNOB), int(IDC_KNOB_UNIT)}) {
        // The knob's value is an edit, its caption and unit are labels. The count test matters
        // because operator[] on a missing id would insert a null pointer and return it.
        QWidget* w = m_edits.count(id) ? static_cast<QWidget*>(m_edits[id]) : m_labels[id];
        w->setVisible(knob);
    }

    SetText(1002, s.output1Caption);
    SetText(1003, s.output2Caption);
    // A row that the state does not offer keeps its manual button disabled, so the user cannot
    // switch it to manual.
    m_manual[0]->setEnabled(s.output1Row);
    m_manual[1]->setEnabled(s.output2Row);
    if (v.hasFan) {
        SetText(1004, s.fanCaption);
        SetText(1005, s.reheatCaption);
        m_manual[2]->setEnabled(s.fanRow);
        m_manual[3]->setEnabled(s.reheatRow);
        // The lists must be filled before ToControls, which selects the current entries by their
        // text.
        m_fan->addItems(s.fanList);
        m_reheat->addItems(s.reheatList);
    }
    // The order has to match the rows of m_manual. The buttons only take over flags the state
    // already holds; without the blocker, setChecked would run OnManual and report them to the
    // diagnosis as a user's change.
    const bool flags[4] = {s.output1Manual, s.output2Manual, s.fanManual, s.reheatManual};
    for (int i = 0; i < 4; ++i)
        if (m_manual[i]) {
            const QSignalBlocker block(m_manual[i]);
            m_manual[i]->setChecked(flags[i]);
        }
    SetText(v.model == Model::Fcu ? 1054 : v.model == Model::Chc ? 1048 : 1055, s.firmware);
    ToControls();
    EnableControls();
    // Started last because OnTimer begins with FromControls: on controls not yet filled, a manual
    // output would be read from an empty edit as 0.
    m_timer.Start(kPollMs, [this] { OnTimer(); });
    return true;
}

// Works from the state's flags and not from the buttons, so a change must reach the diagnosis
// before this is called. Whether Set is available is asked of the diagnosis anew on each call.
void CFcuTestDlg::EnableControls()
{
    const DiagnosisState& s = m_diagnosis.state;
    m_edits[IDC_OUTPUT1]->setEnabled(s.output1Manual);
    m_edits[IDC_OUTPUT2]->setEnabled(s.output2Manual);
    if (m_fan) {
        m_fan->setEnabled(s.fanManual);
        m_reheat->setEnabled(s.reheatManual);
    }
    m_set->setEnabled(m_diagnosis.SetEnabled());
}

// Writes the state into the widgets without touching what is enabled. An output without a valid
// value is shown blank, not as 0.00.
void CFcuTestDlg::ToControls()
{
    const DiagnosisState& s = m_diagnosis.state;
    SetText(IDC_OUTPUT1, s.output1Valid ? TwoDecimals(s.output1) : QString());
    SetText(IDC_OUTPUT2, s.output2Valid ? TwoDecimals(s.output2) : QString());
    if (m_fan) {
        // findText returns -1 for a text that is not in the list, and the box then has no entry
        // selected.
        m_fan->setCurrentIndex(m_fan->findText(s.fanText));
        m_reheat->setCurrentIndex(m_reheat->findText(s.reheatText));
        if (m_fan->currentIndex() < 0 && !s.fanText.isEmpty())
            m_fan->setEditText(s.fanText);
    }
    SetText(IDC_ROOM_TEMP, s.roomTemp);
    SetText(IDC_KNOB, s.knob);
    SetText(IDC_OVERRIDE_BUTTON, s.overrideButton);
    SetText(IDC_OVERRIDE_LED, s.overrideLed);
    SetText(IDC_EFF_SETPOINT, s.effSetpoint);
    SetText(IDC_EFF_OCCUPANCY, s.effOccupancy);
    SetText(IDC_UNIT_MODE, s.unitMode);
    SetText(IDC_DIGITAL_INPUT, s.diText);
    // An empty caption in the state leaves the present caption standing; the CHC's analog inputs
    // below follow the same rule.
    if (!s.diCaption.isEmpty())
        SetText(IDC_DI_CAPTION, s.diCaption);
    switch (m_context.variant().model) {
    case Model::Fcu:
        SetText(IDC_FAN_SWITCH, s.fanSwitch);
        SetText(IDC_APPL_MODE, s.applicationMode);
        break;
    case Model::Hyd:
        SetText(IDC_APPL_MODE, s.applicationMode);
        break;
    case Model::Chc:
        SetText(IDC_REHEAT, s.ai2Text);
        if (!s.ai2Caption.isEmpty())
            SetText(IDC_AI2_CAPTION, s.ai2Caption);
        if (!s.ai3Caption.isEmpty())
            SetText(IDC_AI3_CAPTION, s.ai3Caption);
        SetText(IDC_AI3_VALUE, s.ai3Value);
        SetText(IDC_HUMIDITY, s.humidity);
        SetText(IDC_COOL_TEMP, s.coolTemp);
        SetText(IDC_DEW_POINT, s.dewPoint);
        SetText(IDC_CONDENSATION, s.condensation);
        break;
    }
}

// Takes over just the rows in manual, so the state keeps its own values for the automatic ones.
// toFloat returns 0 for an empty or unreadable text, and the output still counts as valid.
void CFcuTestDlg::FromControls()
{
    DiagnosisState& s = m_diagnosis.state;
    if (s.output1Manual) {
        s.output1 = m_edits[IDC_OUTPUT1]->text().toFloat();
        s.output1Valid = true;
    }
    if (s.output2Manual) {
        s.output2 = m_edits[IDC_OUTPUT2]->text().toFloat();
        s.output2Valid = true;
    }
    if (m_fan) {
        if (s.fanManual)
            s.fanText = m_fan->currentText();
        if (s.reheatManual)
            s.reheatText = m_reheat->currentText();
    }
}

// The diagnosis learns of the switch first, because EnableControls reads the flags from its state.
// The texts stay as they are, so the value on display is the starting point for manual entry.
void CFcuTestDlg::OnManual(int row, bool checked)
{
    m_diagnosis.SetRowManual(row, checked);
    EnableControls();
}

void CFcuTestDlg::OnSet()
{
    // The hold lasts to the end of the method and so spans both the reading of the controls and
    // the Set call, which work on the same state as OnTimer.
    pluginkit::CRefreshTimer::Hold hold(m_timer);
    pluginkit::CWaitCursor wait;
    FromControls();
    m_diagnosis.Set();
    EnableControls();
}

void CFcuTestDlg::OnTimer()
{
    pluginkit::CWaitCursor wait;
    // The engineer's entries survive the poll.
    FromControls();
    // The controls were read before the poll because ToControls overwrites them afterwards: a
    // typed 55 not yet in the state would be replaced by the older value.
    m_diagnosis.PollDevice();
    ToControls();
}

void CFcuTestDlg::OnHelp()
{
    // The path is set up before HelpFilePath is read in the next call.
    m_context.InitHelpFilePath();
    platform::showHelp(m_context.HelpFilePath(), m_context.Text(S::HelpDiagnostics));
}

// The flag turns away a second close request, for instance one that arrives while the question
// below is open. It is never reset, since the dialog closes once. The timer stops first so that no
// poll starts during the closing.
void CFcuTestDlg::reject()
{
    if (m_closing)
        return;
    m_closing = true;
    m_timer.Stop();
    {
        pluginkit::CWaitCursor wait;
        // The diagnosis supplies the question and this callback the answer: Yes gives true,
        // anything else false. The inner block ends the wait cursor before the base class closes
        // the dialog.
        m_diagnosis.Close([](const QString& question) {
            return platform::MessageBox(question, platform::MB_YESNO) == platform::IDYES;
        });
    }
    CDialog::reject();
}

} // namespace fancoil
