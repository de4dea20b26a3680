#include "CVav2DiagnosisDlg.h"

#include "CWaitCursor.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "VavDeviceScreens.h"
#include "VavStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace flowbox {

namespace {

// The device is given this long to take manual mode before it gets the values.
constexpr int kModeSettle = 2000;

struct Control {
    int id;
    const char* label;
};
constexpr Control kPositionControls[kPositions] = {
    {1038, "Damper Position:"}, {1039, "Reheat Position:"}, {1040, "Periph Heat Pos:"}, {1041, "Fan Speed:"}};
constexpr Control kCommandControls[kCommands] = {
    {1044, "Reheat 1st Stage:"}, {1037, "Reheat 2nd Stage:"}, {1042, "Reheat 3rd Stage:"}, {1043, "Periph Heat:"},
    {1045, "Fan:"},              {1046, "Free Net Point:"},   {1047, "Auxiliary Point:"}};
constexpr Control kInputControls[kInputs] = {
    {1026, "Occupancy Sensor:"}, {1027, "Window Switch:"}, {1028, "Heat/Cool CO:"}, {1029, "Free Input:"}};
constexpr Control kReadingControls[kReadings] = {{1030, "Room Temp:"},       {1031, "Set Point :"},
                                                 {1032, "Supply Temp:"},     {1033, "Discharge Temp:"},
                                                 {1034, "Supply Air Flow:"}, {1035, "Supply Air Velocity:"}};
constexpr int kUnitIds[kReadings] = {1036, 1001, 1002, 1003, 1004, 1005};

} // namespace

CVav2DiagnosisDlg::CVav2DiagnosisDlg(CVavContext& context, QWidget* parent)
    : CTestScreenFrame(IDD_DIAGNOSIS, parent), m_context(context), m_diagnosis(context)
{
    setWindowTitle(QStringLiteral("Diagnosis screen for Vav2"));
    auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };

    auto* manual = new QGroupBox(QStringLiteral("Manual Commands"), this);
    auto* left = new QGridLayout(manual);
    for (int i = 0; i < kPositions; ++i) {
        m_positions[size_t(i)] = pluginkit::Named(new QLineEdit(this), kPositionControls[i].id);
        left->addWidget(label(kPositionControls[i].label), i, 0);
        left->addWidget(m_positions[size_t(i)], i, 1);
        left->addWidget(label("%"), i, 2);
    }
    for (int i = 0; i < kCommands; ++i) {
        m_commands[size_t(i)] = pluginkit::Named(new QComboBox(this), kCommandControls[i].id);
        left->addWidget(label(kCommandControls[i].label), kPositions + i, 0);
        left->addWidget(m_commands[size_t(i)], kPositions + i, 1);
    }
    left->setRowStretch(int(kPositions) + int(kCommands), 1);

    auto* status = new QGroupBox(QStringLiteral("Controller Status"), this);
    auto* right = new QGridLayout(status);
    auto readOut = [this](int id) {
        auto* edit = pluginkit::Named(new QLineEdit(this), id);
        edit->setReadOnly(true);
        return edit;
    };
    for (int i = 0; i < kInputs; ++i) {
        m_inputs[size_t(i)] = readOut(kInputControls[i].id);
        right->addWidget(label(kInputControls[i].label), i, 0);
        right->addWidget(m_inputs[size_t(i)], i, 1);
    }
    const QString englishUnits[kReadings] = {QStringLiteral("Deg F"), QStringLiteral("Deg F"), QStringLiteral("Deg F"),
                                             QStringLiteral("Deg F"), QStringLiteral("CFM"),   QStringLiteral("fpm")};
    for (int i = 0; i < kReadings; ++i) {
        m_readings[size_t(i)] = readOut(kReadingControls[i].id);
        m_units[size_t(i)] = pluginkit::Named(new QLabel(englishUnits[i], this), kUnitIds[i]);
        m_units[size_t(i)]->setMinimumWidth(m_units[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("Deg C  ")));
        right->addWidget(label(kReadingControls[i].label), kInputs + i, 0);
        right->addWidget(m_readings[size_t(i)], kInputs + i, 1);
        right->addWidget(m_units[size_t(i)], kInputs + i, 2);
    }
    right->setRowStretch(int(kInputs) + int(kReadings), 1);

    using pluginkit::TestCommand;
    QHBoxLayout* buttons = CommandRow({{TestCommand::Set, QStringLiteral("&Set"), IDC_SET},
                                       {TestCommand::Refresh, QStringLiteral("&Refresh"), IDC_REFRESH},
                                       {TestCommand::Close, QStringLiteral("&Close"), IDC_CLOSE},
                                       {TestCommand::Help, QStringLiteral("&Help"), IDC_HELP}});
    buttons->insertStretch(0, 1);
    // The dialog's cancel id: Esc and the close box, never shown.
    QPushButton* cancel = pluginkit::AddCommandButton(this, buttons, QStringLiteral("Cancel"), IDC_CANCEL);
    cancel->hide();
    connect(cancel, &QPushButton::clicked, this, &CVav2DiagnosisDlg::OnClose);
    SetHelpTopic(context.m_strHelpFile, LoadString(IDS_HELP_DIAGNOSIS));
    SetQuestionStyle(platform::MB_YESNO | platform::MB_ICONQUESTION);

    auto* columns = new QHBoxLayout;
    columns->addWidget(manual);
    columns->addWidget(status);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

bool CVav2DiagnosisDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    setWindowTitle(QStringLiteral("Test Screen of %1").arg(m_context.m_CurrentController.Controller_Name));
    for (QComboBox* combo : m_commands) {
        combo->clear();
        combo->addItems({LoadString(IDS_ON), LoadString(IDS_OFF)});
        combo->setCurrentIndex(1);
    }
    m_diagnosis.Open();
    EnableControls();
    ToControls();
    return true;
}

void CVav2DiagnosisDlg::EnableControls()
{
    const DiagnosisEnables& e = m_diagnosis.enables;
    for (int i = 0; i < kPositions; ++i)
        m_positions[size_t(i)]->setEnabled(e.positions[size_t(i)]);
    for (int i = 0; i < kCommands; ++i)
        m_commands[size_t(i)]->setEnabled(e.commands[size_t(i)]);
}

void CVav2DiagnosisDlg::ToControls()
{
    for (int i = 0; i < kPositions; ++i)
        m_positions[size_t(i)]->setText(QString::number(m_diagnosis.positions[size_t(i)]));
    for (int i = 0; i < kCommands; ++i) {
        const int index = m_commands[size_t(i)]->findText(m_diagnosis.commands[size_t(i)]);
        if (index >= 0)
            m_commands[size_t(i)]->setCurrentIndex(index);
    }
    for (int i = 0; i < kInputs; ++i)
        m_inputs[size_t(i)]->setText(m_diagnosis.inputs[size_t(i)]);
    for (int i = 0; i < kReadings; ++i) {
        m_readings[size_t(i)]->setText(m_diagnosis.ReadingText(i));
        m_units[size_t(i)]->setText(m_diagnosis.UnitText(i));
    }
}

bool CVav2DiagnosisDlg::FromControls()
{
    std::array<int, kPositions> positions{};
    for (int i = 0; i < kPositions; ++i) {
        bool ok = false;
        const int value = m_positions[size_t(i)]->text().trimmed().toInt(&ok);
        if (!ok || value < 0 || value > 100) {
            platform::MessageBox(ok ? QStringLiteral("Please enter an integer between 0 and 100.")
                                    : QStringLiteral("Please enter an integer."),
                                 platform::MB_OK | platform::MB_ICONWARNING);
            m_positions[size_t(i)]->setFocus();
            return false;
        }
        positions[size_t(i)] = value;
    }
    m_diagnosis.positions = positions;
    for (int i = 0; i < kCommands; ++i)
        m_diagnosis.commands[size_t(i)] = m_commands[size_t(i)]->currentText();
    return true;
}

void CVav2DiagnosisDlg::OnSet()
{
    if (!m_later.Pending())
        CTestScreenFrame::OnSet();
}

void CVav2DiagnosisDlg::WriteDevice()
{
    const auto send = [this] {
        m_diagnosis.WriteManualValues();
        OnRefresh();
    };
    if (m_diagnosis.manualMode) {
        send();
        return;
    }
    m_diagnosis.SendManualMode(true);
    // Set and Refresh wait with the values until the device had its time.
    QPushButton* set = CommandButton(pluginkit::TestCommand::Set);
    QPushButton* refresh = CommandButton(pluginkit::TestCommand::Refresh);
    set->setEnabled(false);
    refresh->setEnabled(false);
    m_later.After(kModeSettle, [set, refresh, send] {
        set->setEnabled(true);
        refresh->setEnabled(true);
        send();
    });
}

void CVav2DiagnosisDlg::LeaveDevice(const std::function<bool(const QString&)>& askYesNo)
{
    m_later.CancelAll();
    if (m_diagnosis.manualMode && askYesNo(LoadString(IDS_MANUAL_MODE_QUESTION)))
        m_diagnosis.SendManualMode(false);
}

void RunTestScreen(CVavContext& context)
{
    CVav2DiagnosisDlg dialog(context);
    dialog.DoModal();
}

} // namespace flowbox
