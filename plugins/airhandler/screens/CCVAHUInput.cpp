#include "CCVAHUInput.h"

#include "AhStrings.h"
#include "CCVAHUPropSheet.h"
#include "DataExchange.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace airhandler {

namespace {
using pluginkit::Named;
} // namespace

CCVAHUInput::CCVAHUInput(CCVAHUPropSheet& sheet)
    : CAhPage(sheet, kDialogId, QStringLiteral("Inputs"), LoadString(IDS_HELP_INPUTS))
{
}

bool CCVAHUInput::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    const auto combo = [](QWidget* parent, int id) {
        auto* list = Named(new QComboBox(parent), id);
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setMinimumContentsLength(20);
        return list;
    };

    auto* sensor = new QGridLayout;
    sensor->addWidget(new QLabel(QStringLiteral("Space Temp :"), page), 0, 0);
    auto* sensorList = combo(page, IDC_SPACE_SENSOR);
    sensorList->addItems(SpaceSensorTexts());
    sensor->addWidget(sensorList, 0, 1);
    sensor->setColumnStretch(2, 1);
    layout->addLayout(sensor, 0, 0, 1, 2);

    auto* digital = new QGroupBox(QStringLiteral("Optional Digital Inputs"), page);
    auto* digitalRows = new QGridLayout(digital);
    for (int n = 0; n < 4; ++n) {
        digitalRows->addWidget(new QLabel(QStringLiteral("DI %1.").arg(n + 1), digital), n, 0);
        digitalRows->addWidget(combo(digital, IDC_DI1 + n), n, 1);
    }
    layout->addWidget(digital, 1, 0, 2, 1);

    auto* resistive = new QGroupBox(QStringLiteral("Resistive"), page);
    auto* resistiveRows = new QGridLayout(resistive);
    auto* voltage = new QGroupBox(QStringLiteral("Voltage/Current"), page);
    auto* voltageRows = new QGridLayout(voltage);
    for (int n = 0; n < 2; ++n) {
        resistiveRows->addWidget(new QLabel(QStringLiteral("AI %1.").arg(n + 1), resistive), n, 0);
        resistiveRows->addWidget(combo(resistive, IDC_AI1 + n), n, 1);
        voltageRows->addWidget(new QLabel(QStringLiteral("AI %1.").arg(n + 3), voltage), n, 0);
        voltageRows->addWidget(combo(voltage, IDC_AI1 + 2 + n), n, 1);
    }
    layout->addWidget(resistive, 1, 1);
    layout->addWidget(voltage, 2, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(2, 1);

    m_spaceSensor = LoadSpaceSensor(Context(), Images());
    return CPluginPage::OnInitDialog();
}

void CCVAHUInput::FillInputLists()
{
    const InputLists lists = InputListsFor(Context().Shared.ModelTypeText);
    for (int i = 0; i < 8; ++i) {
        auto* list = qobject_cast<QComboBox*>(GetDlgItem(IDC_DI1 + i));
        if (!list)
            continue;
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(i <= DI4 ? lists.digital : i <= AI2 ? lists.resistive : lists.voltage);
    }
}

void CCVAHUInput::UpdateControlStates()
{
    const std::array<bool, 8> enabled = airhandler::UpdateControlStates(Context().Shared.ModelTypeText, m_inputs);
    for (int i = 0; i < 8; ++i)
        Enable(IDC_DI1 + i, enabled[size_t(i)]);
}

void CCVAHUInput::EnterPage()
{
    m_inputs = InputsOf(Context().Shared);
    UpdateControlStates();
    FillInputLists();
}

void CCVAHUInput::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_SPACE_SENSOR, m_spaceSensor);
    for (int i = 0; i < 8; ++i)
        dx.ComboText(IDC_DI1 + i, m_inputs[size_t(i)]);
}

bool CCVAHUInput::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (code != pluginkit::SEL_CHANGE || id < IDC_DI1 || id > IDC_DI1 + 7)
        return handled;
    const int index = id - IDC_DI1;
    const InputTexts before = m_inputs;
    if (!UpdateData(true))
        return true;
    const QString refusal = CheckInputChoice(before, index, m_inputs[size_t(index)]);
    if (!refusal.isEmpty()) {
        platform::MessageBox(refusal, platform::MB_OK | platform::MB_ICONERROR, QStringLiteral("Error"));
        m_inputs[size_t(index)] = before[size_t(index)];
    }
    UpdateControlStates();
    UpdateData(false);
    return true;
}

void CCVAHUInput::LeavePage()
{
    SetInputs(Context().Shared, m_inputs);
    const QString warnings = LeaveInputsPage(Context());
    if (!warnings.isEmpty())
        platform::MessageBox(warnings);
}

bool CCVAHUInput::StorePage()
{
    SaveSpaceSensor(Context(), Images(), m_spaceSensor);
    return true;
}

} // namespace airhandler
