#include "CKeyPdDispPage.h"

#include "CK2410CSPropSheet.h"
#include "DataExchange.h"
#include "K2410Strings.h"
#include "ScreenHelpers.h"
#include "SharedConfig.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace k2410 {

namespace {

QGroupBox* Group(QWidget* page, const char* title, std::initializer_list<std::pair<int, const char*>> buttons,
                 int id = 0)
{
    auto* box = new QGroupBox(QLatin1String(title), page);
    if (id)
        pluginkit::Named(box, id);
    auto* rows = new QVBoxLayout(box);
    for (const auto& [buttonId, text] : buttons)
        rows->addWidget(pluginkit::Named(new QRadioButton(QLatin1String(text), box), buttonId));
    return box;
}

} // namespace

CKeyPdDispPage::CKeyPdDispPage(CK2410CSPropSheet& sheet)
    : CK2410Page(sheet, IDD, QStringLiteral("KeyPd/Display"), LoadString(IDS_KEYPAD_HELP))
{
}

bool CKeyPdDispPage::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    layout->addWidget(Group(page, "Key Pad Lockout",
                            {{2030, "Enable All"}, {2032, "Enable Setpoints && Override"}, {2033, "Info Key Only"}}),
                      0, 0);
    layout->addWidget(Group(page, "Display Units", {{2034, "Degrees F"}, {2035, "Degrees C"}}), 1, 0);
    QGroupBox* clock = Group(page, "Clock Display", {{2036, "12 Hour"}, {2037, "24 Hour"}});
    // "(AM/PM)" beside the 12-hour button.
    auto* twelve = new QHBoxLayout;
    QWidget* twelveButton = clock->layout()->itemAt(0)->widget();
    clock->layout()->removeWidget(twelveButton);
    twelve->addWidget(twelveButton);
    twelve->addWidget(new QLabel(QStringLiteral("(AM/PM)"), clock));
    twelve->addStretch();
    static_cast<QVBoxLayout*>(clock->layout())->insertLayout(0, twelve);
    layout->addWidget(clock, 2, 0);
    layout->addWidget(Group(page, "System Switch",
                            {{2038, "OFF"}, {2039, "AUTO"}, {2040, "Cool"}, {2041, "Heat"}, {IDC_EMERG_HEAT, "Emerg Heat"}},
                            2239),
                      0, 1, 2, 1);
    layout->addWidget(
        Group(page, "Fan Switch", {{2043, "ON(On in Occupied)"}, {2044, "AUTO (Intermittent in Occupied)"}}, 2240), 2, 1);
    layout->setRowStretch(3, 1);
    m_settings = KeypadSettings::Load(Context());
    return CK2410Page::OnInitDialog();
}

void CKeyPdDispPage::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.Radio({2030, 2032, 2033}, m_settings.lockout);
    dx.Radio({2034, 2035}, m_settings.units);
    dx.Radio({2036, 2037}, m_settings.clock);
    dx.Radio({2038, 2039, 2040, 2041, IDC_EMERG_HEAT}, m_settings.systemSwitch);
    dx.Radio({2043, 2044}, m_settings.fan);
}

bool CKeyPdDispPage::OnSetActive()
{
    m_settings.systemSwitch = Context().m_shared.SystemSwitchIndex;
    if (HasWindow())
        Control<QRadioButton>(IDC_EMERG_HEAT)->setVisible(MatchesStringId(Context().m_shared.EquipmentTypeText,
                                                                          IDS_HEAT_PUMP));
    return CK2410Page::OnSetActive();
}

void CKeyPdDispPage::LeavePage()
{
    UpdateData(true);
    if (Context().m_shared.ConfigImage)
        m_settings.ApplyToConfigImage(*Context().m_shared.ConfigImage);
    Context().m_shared.SystemSwitchIndex = m_settings.systemSwitch;
}

void CKeyPdDispPage::StoreConfigFields()
{
    UpdateData(true);
    if (Context().m_shared.ConfigImage)
        m_settings.ApplyToConfigImage(*Context().m_shared.ConfigImage);
}

bool CKeyPdDispPage::StorePage()
{
    if (HasWindow())
        UpdateData(true);
    return m_settings.Store(Images());
}

} // namespace k2410
