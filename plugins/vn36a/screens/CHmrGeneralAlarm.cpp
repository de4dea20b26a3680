/*
 * Works on one copy of the values, m_values, taken from the caller's pending set or read from the
 * project. OnInitDialog fills the controls from it, ShowPoints redraws the two point rows from it
 * and PullControls gathers the controls back into it. The point lists change the context's shared
 * tables as soon as the user picks an entry, so OnInitDialog copies those tables before it sets
 * the lists up, and a rejected dialog copies them back. An accepted OK leaves m_values and
 * m_chosen for the caller to read.
 */
#include "CHmrGeneralAlarm.h"

#include "AlarmApplication.h"
#include "CComboBox.h"
#include "CHmrRemotePointDlg.h"
#include "CImageSet.h"
#include "CSpinButtonCtrl.h"
#include "CWaitCursor.h"
#include "Help.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36a {

namespace {

constexpr int kMaxPercent = 100;

// Combo and text share one grid cell, so the row keeps its place when ShowPoints hides one and
// shows the other. The layouts make the group box the parent of the four widgets, so a point list
// reaches the dialog through its grandparent, not its parent.
QGroupBox* PointGroup(QWidget* parent, const QString& title, QWidget* combo, QWidget* text, QWidget* remote,
                      QWidget* pick)
{
    auto* group = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(group);
    auto* place = new QGridLayout;
    place->addWidget(combo, 0, 0);
    place->addWidget(text, 0, 0);
    row->addLayout(place, 1);
    row->addWidget(remote);
    row->addWidget(pick);
    return group;
}

} // namespace

// The pending values are copied here and the pointer is not kept, so the caller's object need not
// outlive the constructor. Only m_pending remembers that they came, which stops OnInitDialog from
// reading the project over them.
CHmrGeneralAlarm::CHmrGeneralAlarm(CHmrContext& context, pluginkit::CImageSet& images, QString helpFile,
                                   QWidget* parent, const GeneralAlarm* pending)
    : CDialog(IDD, parent), m_context(context), m_images(images), m_pending(pending != nullptr)
{
    if (pending)
        m_values = *pending;
    using pluginkit::Named;
    setWindowTitle(QStringLiteral("General Alarm"));
    // The control number given here matters for this list: CHmrLocalPointCombo compares its object
    // name with 1366 to know that a choice moves the alarm silencer.
    m_silence = Named(new CHmrLocalPointCombo(this), IDC_SILENCE);
    m_silenceText = Named(new QLineEdit(this), IDC_SILENCE_TEXT);
    m_silenceRemote = Named(new QCheckBox(QStringLiteral("Remote Point"), this), IDC_SILENCE_REMOTE);
    m_silencePick = Named(new QPushButton(QStringLiteral("Remote"), this), IDC_SILENCE_PICK);
    m_output = Named(new CHmrLocalPointCombo(this), IDC_OUTPUT);
    m_outputText = Named(new QLineEdit(this), IDC_OUTPUT_TEXT);
    m_outputRemote = Named(new QCheckBox(QStringLiteral("Remote Point"), this), IDC_OUTPUT_REMOTE);
    m_outputPick = Named(new QPushButton(QStringLiteral("Remote"), this), IDC_OUTPUT_PICK);
    // The remote point's text is only displayed here. It changes through the Remote button's
    // dialog, and PullControls does not read it back.
    for (QLineEdit* text : {m_silenceText, m_outputText}) {
        text->setReadOnly(true);
        text->hide();
    }
    // Push buttons in a QDialog are auto-default in Qt, so without this Enter could press a
    // focused Remote button instead of OK. ShowPoints enables them once their row is remote.
    for (QPushButton* pick : {m_silencePick, m_outputPick}) {
        pick->setEnabled(false);
        pick->setAutoDefault(false);
    }
    m_silence->setMinimumWidth(220);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PointGroup(this, QStringLiteral("Alarm Annunciator Silence"), m_silence, m_silenceText,
                                 m_silenceRemote, m_silencePick));
    layout->addWidget(PointGroup(this, QStringLiteral("Alarm Annunciator Output"), m_output, m_outputText,
                                 m_outputRemote, m_outputPick));

    auto* buffer = new QGroupBox(this);
    auto* bufferRow = new QHBoxLayout(buffer);
    auto* percentLabel = new QLabel(QStringLiteral("Buffer Full Percentage To initiate Dialout :"), buffer);
    bufferRow->addWidget(percentLabel);
    m_percent = Named(new QLineEdit(buffer), IDC_PERCENT);
    percentLabel->setBuddy(m_percent);
    m_percent->setMaximumWidth(60);
    m_percentSpin = Named(new pluginkit::CSpinButtonCtrl(buffer), IDC_PERCENT_SPIN);
    bufferRow->addWidget(m_percent);
    bufferRow->addWidget(m_percentSpin);
    bufferRow->addStretch();
    layout->addWidget(buffer);

    auto* priority = Named(new QGroupBox(QStringLiteral("HMR Priority"), this), 1361);
    auto* grid = new QGridLayout(priority);
    grid->addWidget(Named(new QLabel(QStringLiteral("Routing Priority"), priority), 1369), 0, 0);
    m_routing = Named(new pluginkit::CComboBox(priority), IDC_ROUTING);
    m_routing->addItems(RoutingTexts());
    grid->addWidget(m_routing, 0, 1, 1, 3);
    auto* priorityLabel = Named(new QLabel(QStringLiteral("Alarm Priority"), priority), 1360);
    grid->addWidget(priorityLabel, 1, 0);
    m_priority = Named(new QLineEdit(priority), IDC_PRIORITY);
    priorityLabel->setBuddy(m_priority);
    m_priority->setMaximumWidth(60);
    m_prioritySpin = Named(new pluginkit::CSpinButtonCtrl(priority), IDC_PRIORITY_SPIN);
    grid->addWidget(m_priority, 1, 1);
    grid->addWidget(m_prioritySpin, 1, 2);
    m_suppress = Named(new QCheckBox(QStringLiteral("Suppress Alarm"), priority), IDC_SUPPRESS);
    grid->addWidget(m_suppress, 1, 3);
    layout->addWidget(priority);

    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this);
    layout->addWidget(row.box);
    connect(row.ok, &QPushButton::clicked, this, &CHmrGeneralAlarm::OnOK);
    connect(row.cancel, &QPushButton::clicked, this, &CHmrGeneralAlarm::OnCancel);
    connect(row.help, &QPushButton::clicked, this,
            [helpFile] { platform::showHelp(helpFile, QLatin1String(kHelpKeyword)); });
    // The clicked signal comes from the user only, so the setChecked calls in ShowPoints do not
    // run these handlers again.
    connect(m_silenceRemote, &QCheckBox::clicked, this, &CHmrGeneralAlarm::OnSilenceRemote);
    connect(m_outputRemote, &QCheckBox::clicked, this, &CHmrGeneralAlarm::OnOutputRemote);
    connect(m_silencePick, &QPushButton::clicked, this, &CHmrGeneralAlarm::OnPickSilence);
    connect(m_outputPick, &QPushButton::clicked, this, &CHmrGeneralAlarm::OnPickOutput);
    // The restore hangs on the rejected signal and not on OnCancel, because Escape and closing the
    // window also end a QDialog by rejecting it. An accepted dialog does not send it, so the
    // tables then keep the changes the lists made.
    connect(this, &QDialog::rejected, this, [this] {
        m_context.m_LocalInputFlags = m_localInputs;
        m_context.m_points.m_AssignedRemoteOutputs = m_remoteOutputs;
    });
}

bool CHmrGeneralAlarm::OnInitDialog()
{
    // Both copies must be taken before the lists are initialized and can be used; taken later,
    // they could already hold a change that a cancel has to undo.
    m_localInputs = m_context.m_LocalInputFlags;
    m_remoteOutputs = m_context.m_points.m_AssignedRemoteOutputs;
    m_percentSpin->SetBuddy(m_percent);
    m_percentSpin->SetRange(0, kMaxPercent);
    m_percentSpin->SetAccel({{0, kPercentStep}});
    m_prioritySpin->SetBuddy(m_priority);
    m_prioritySpin->SetRange(0, kMaxAlarmPriority);
    for (pluginkit::CSpinButtonCtrl* spin : {m_percentSpin, m_prioritySpin})
        spin->TakeTyping();
    if (!m_pending)
        m_values = ReadGeneralAlarm(m_context, m_images);
    // For a remote point the stored code does not name one of the own points, so the list starts
    // from code 0 instead. The 255 and the two -1 say that no control loop or demand limit owns
    // the list.
    m_silence->Initialize(list::DigitalInputs, m_values.silence.remote ? 0 : m_values.silence.code, 255, -1, -1);
    m_output->Initialize(list::OnOffOutputs, m_values.output.remote ? 0 : m_values.output.code, 255, -1, -1);
    ShowPoints();
    m_percentSpin->SetPos(m_values.percent);
    m_routing->setCurrentIndex(RoutingIndex(m_values.routing));
    m_prioritySpin->SetPos(m_values.priority);
    m_suppress->setChecked(m_values.suppress != 0);
    return true;
}

// Draws both rows from m_values alone, check boxes included. A handler that reacts to a check box
// must therefore call PullControls first, or the box would jump back to its old state.
void CHmrGeneralAlarm::ShowPoints()
{
    const auto show = [](const AnnunciatorPoint& point, QCheckBox* remote, QWidget* combo, QLineEdit* text,
                         QPushButton* pick) {
        remote->setChecked(point.remote);
        combo->setVisible(!point.remote);
        text->setVisible(point.remote);
        text->setText(point.text);
        text->setToolTip(point.text);
        pick->setEnabled(point.remote);
    };
    show(m_values.silence, m_silenceRemote, m_silence, m_silenceText, m_silencePick);
    show(m_values.output, m_outputRemote, m_output, m_outputText, m_outputPick);
}

// Takes over everything except the points themselves: the remote texts are already in m_values
// from the pick handlers, and the own points are read from the lists in OnOK.
void CHmrGeneralAlarm::PullControls()
{
    m_values.silence.remote = m_silenceRemote->isChecked();
    m_values.output.remote = m_outputRemote->isChecked();
    // The spin range of 0 to 100 fits the byte this is narrowed to.
    m_values.percent = std::uint8_t(m_percentSpin->GetPos());
    // Routings are stored counting from 1 and list rows from 0, so the third row, index 2, is
    // stored as 3. With no row chosen the index is -1, which gives 0 here.
    const int routing = m_routing->currentIndex() + 1;
    // A stored routing outside the list stays until the user picks one.
    if (RoutingIndex(m_values.routing) != routing - 1)
        m_values.routing = std::uint8_t(routing);
    m_values.priority = std::uint8_t(m_prioritySpin->GetPos());
    m_values.suppress = m_suppress->isChecked() ? 1 : 0;
}

void CHmrGeneralAlarm::OnSilenceRemote()
{
    PullControls();
    ShowPoints();
}

// Switching the output to remote must also release the own output chosen before, which the silence
// row does not do.
void CHmrGeneralAlarm::OnOutputRemote()
{
    PullControls();
    if (m_values.output.remote) {
        // SelectEntry acts like a choice by the user, so the list's change handler moves the
        // in-use flags off the output it held. A plain setCurrentIndex would leave that output
        // marked as taken. It has to happen before ShowPoints hides the list.
        m_output->SelectEntry(kUnconfiguredPoint);
    } else {
        // Back on an own point, the remote text is dropped, so ticking the box again starts with
        // an empty remote point.
        m_values.output.text.clear();
    }
    ShowPoints();
}

// The dialog starts from the present remote text, and only an accepted dialog replaces it. The
// text goes straight into m_values, from where ShowPoints displays it.
void CHmrGeneralAlarm::OnPickSilence()
{
    CHmrRemotePointDlg dialog(this, QLatin1String(kSilenceUsage), m_values.silence.text);
    if (dialog.DoModal() == QDialog::Accepted)
        m_values.silence.text = dialog.m_strSelection;
    ShowPoints();
}

void CHmrGeneralAlarm::OnPickOutput()
{
    CHmrRemotePointDlg dialog(this, QLatin1String(kOutputUsage), m_values.output.text);
    if (dialog.DoModal() == QDialog::Accepted)
        m_values.output.text = dialog.m_strSelection;
    ShowPoints();
}

void CHmrGeneralAlarm::OnOK()
{
    // Both fields must hold a number before PullControls takes the spin positions. The second is
    // tested only when the first passes, so the user is told of one field at a time.
    if (!m_percentSpin->HoldsNumberOrTell() || !m_prioritySpin->HoldsNumberOrTell())
        return;
    pluginkit::CWaitCursor wait;
    PullControls();
    // Code and text of the own points are kept apart from m_values, and are read even when a row
    // is set to remote; the remote flags in m_values tell which of them count.
    m_chosen = {std::uint16_t(m_silence->GetSelectedPoint()), m_silence->currentText(),
                std::uint16_t(m_output->GetSelectedPoint()), m_output->currentText()};
    // A missing point ends OnOK with a message and leaves the dialog open. The controls already
    // pulled stay in m_values, which does no harm because the next OK pulls them again.
    switch (CheckGeneralAlarm(m_values)) {
    case GeneralAlarmStore::SilencerNotSelected:
        platform::MessageBox(QLatin1String(kSilencerNotSelected));
        return;
    case GeneralAlarmStore::AnnunciatorNotSelected:
        platform::MessageBox(QLatin1String(kAnnunciatorNotSelected));
        return;
    // Both results go on to accept the dialog.
    case GeneralAlarmStore::Stored:
    case GeneralAlarmStore::AssignmentFailed:
        break;
    }
    // Shown again before the sheet stores, the own points come back as chosen.
    if (!m_values.silence.remote)
        m_values.silence.code = m_chosen.silenceCode;
    if (!m_values.output.remote)
        m_values.output.code = m_chosen.outputCode;
    // Must stay last: it closes the dialog, and the caller may then read Values and Chosen.
    accept();
}

void CHmrGeneralAlarm::OnCancel()
{
    reject();
}

} // namespace vn36a
