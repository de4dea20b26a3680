#include "CInput.h"

#include "CUvPropertySheet.h"
#include "DataExchange.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "UvStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace ventrix {

namespace {

using pluginkit::Named;

const QStringList kDigital{"OccSensor",     "TimeClock",      "ProofAirFlow",      "EconEnable",
                           "IaqOverrideIn", "SmokeMonitor",   "DirtyFilterIn",     "Shutdown",
                           "WindowOpen",    "Monitor",        "CoilFreezeStat",    "AqstatMakeTmpRise",
                           "AqstatBreakTmpRise", "DripPanFullIn", "UnusedDi"};
const QStringList kResistive{"OutdoorTempPt3000", "DischargeTempPt3000", "ReturnTempPt3000",
                             "MixedAirTempPt3000", "FanSwitch", "DischargeTemp20kntc",
                             "ReturnTemp20kntc",  "MixedAirTemp20kntc", "UnusedRai"};
const QStringList kVoltage{"RtnHumS4420c",   "ReturnEnthalpy", "OdHumS4420c",         "OutdoorEnthalpy",
                           "FilterStaticPressDiff", "SpaceCo2", "MonitorSensor1",     "RtnHumS4420b",
                           "OdHumS4420b",    "RtnHumidityS4431/32", "OdHumidityS4431/32", "UnusedVai"};

QComboBox* List(QWidget* parent, int id, const QStringList& items)
{
    auto* combo = Named(new QComboBox(parent), id);
    combo->addItems(items);
    return combo;
}

} // namespace

CInput::CInput(CUvPropertySheet& sheet) : CPluginPageOf(sheet, kDialogId, QStringLiteral("Input"),
                                                        LoadString(IDS_HELP_INPUT)) {}

bool CInput::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    auto* space = new QHBoxLayout;
    space->addWidget(new QLabel(QStringLiteral("Space Temp :"), page));
    space->addWidget(List(page, IDC_SPACE, {"Wall Module", "LCD Wall Module", "NetworkOnly"}));
    space->addStretch(1);
    layout->addLayout(space, 0, 0, 1, 2);

    auto* digital = new QGroupBox(QStringLiteral("Optional Digital Points"), page);
    auto* digitalRows = new QGridLayout(digital);
    for (int n = 0; n < 4; ++n) {
        // D1 and D2 on the left, D3 and D4 on the right.
        const int row = n % 2, column = (n / 2) * 2;
        digitalRows->addWidget(new QLabel(QStringLiteral("D%1.").arg(n + 1), digital), row, column);
        digitalRows->addWidget(List(digital, IDC_D1 + n, kDigital), row, column + 1);
    }
    layout->addWidget(digital, 1, 0, 1, 2);

    auto* analog = new QGroupBox(QStringLiteral("Optional Analog Points"), page);
    auto* analogRows = new QGridLayout(analog);
    analogRows->addWidget(new QLabel(QStringLiteral("Resistive"), analog), 0, 1);
    analogRows->addWidget(new QLabel(QStringLiteral("Voltage"), analog), 0, 3);
    for (int n = 0; n < 2; ++n) {
        analogRows->addWidget(new QLabel(QStringLiteral("A%1.").arg(n + 1), analog), n + 1, 0);
        analogRows->addWidget(List(analog, int(IDC_D1) + int(CInputSelections::Resistive1) + n, kResistive), n + 1, 1);
        analogRows->addWidget(new QLabel(QStringLiteral("A%1.").arg(n + 1), analog), n + 1, 2);
        analogRows->addWidget(List(analog, int(IDC_D1) + int(CInputSelections::Voltage1) + n, kVoltage), n + 1, 3);
    }
    layout->addWidget(analog, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);

    const bool result = CPluginPage::OnInitDialog();
    m_selections.Load(Images());
    Enable(EnableDependentInputs(m_selections));
    UpdateData(false);
    return result;
}

void CInput::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_SPACE, m_selections.spaceSensor);
    for (int i = 0; i < CInputSelections::kInputCount; ++i)
        dx.ComboText(IDC_D1 + i, m_selections.inputs[size_t(i)]);
}

void CInput::Enable(const std::array<bool, CInputSelections::kInputCount>& enabled)
{
    for (int i = 0; i < CInputSelections::kInputCount; ++i)
        if (QWidget* control = GetDlgItem(IDC_D1 + i))
            control->setEnabled(enabled[size_t(i)]);
}

bool CInput::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (code != pluginkit::SEL_CHANGE || id < IDC_D1 || id > IDC_VOLTAGE2)
        return handled;
    // The members hold the previous selections; the space sensor is taken as it is shown.
    if (auto* space = Control<QComboBox>(IDC_SPACE))
        m_selections.spaceSensor = space->currentText();
    const QString key = Control<QComboBox>(id)->currentText();
    const InputChoice choice = ChooseInput(m_selections, id - IDC_D1, key);
    if (!choice.message.isEmpty())
        platform::MessageBox(choice.message, platform::MB_OK | platform::MB_ICONERROR, QStringLiteral("Error"));
    Enable(choice.enabled);
    UpdateData(false);
    return true;
}

bool CInput::OnKillActive()
{
    CUvContext& context = Context();
    UpdateData(true);
    const QString warning = LeaveInputPage(context, m_selections);
    if (!warning.isEmpty())
        platform::MessageBox(warning, platform::MB_OK);
    return CPluginPage::OnKillActive();
}

bool CInput::StorePage()
{
    m_selections.Save(Images());
    Context().MarkConfigChanged();
    return true;
}

} // namespace ventrix
