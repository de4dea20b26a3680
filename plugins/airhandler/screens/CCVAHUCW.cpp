#include "CCVAHUCW.h"

#include "AhStrings.h"
#include "CCVAHUPropSheet.h"
#include "CTerminalPool.h"
#include "EnumLists.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace airhandler {

namespace {

// The last two terminals' numbers carry ids: a P2630A has six terminals.
std::vector<pluginkit::TerminalRowIds> WiringRows()
{
    std::vector<pluginkit::TerminalRowIds> rows = pluginkit::CCustomWiringPage::EightOutputRows();
    rows[6].label = 1367;
    rows[7].label = 1368;
    return rows;
}

} // namespace

CCVAHUCW::CCVAHUCW(CCVAHUPropSheet& sheet)
    : CAhPage(sheet, kDialogId, QStringLiteral("Custom Wiring"), LoadString(IDS_HELP_CUSTOM_WIRING),
                    LoadString(IDS_NOT_ALL_ASSIGNED), WiringRows())
{
}

pluginkit::CTerminalPoolRule CCVAHUCW::WiringRule()
{
    return MakeWiringRule(Context().Shared.ModelTypeText);
}

bool CCVAHUCW::OnInitDialog()
{
    const bool result = CCustomWiringPage::OnInitDialog();
    QWidget* page = Window();
    connect(Pool(), &pluginkit::CTerminalPool::Refused, this, [](int, const QString& function) {
        platform::MessageBox(LoadString(IsAnalogOutputName(function) ? IDS_ANALOG_ON_DIGITAL : IDS_DIGITAL_ON_ANALOG),
                             platform::MB_OK | platform::MB_ICONINFORMATION);
    });
    auto* advanced = pluginkit::Named(new QPushButton(QStringLiteral("&Advanced Output Settings..."), page), IDC_ADVANCED);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(advanced);
    Layout()->addLayout(row);
    // Kept in memory until the store: a missing record reads as the default, which is stored only
    // with a change.
    m_settings = PeekAdvancedOutputSettings(Context());
    return result;
}

void CCVAHUCW::EnterPage()
{
    // The model may have changed on the Outputs page since the pool was built.
    Pool()->Rule() = WiringRule();
    Pool()->SetTerminals(ToList(Context().Shared.DigitalOutText));
    UpdateControlStates();
    Enable(IDC_ADVANCED, Context().Shared.ModelTypeText == LoadString(IDS_P2630C));
}

void CCVAHUCW::UpdateControlStates()
{
    const bool all = Context().Shared.ModelTypeText != LoadString(IDS_P2630A);
    for (int id : {1013, 1014, 1028, 1029, 1169, 1016, 1367, 1368})
        Enable(id, all);
}

void CCVAHUCW::LeavePage()
{
    Context().Shared.DigitalOutText = FromList(Pool()->Terminals());
}

bool CCVAHUCW::OnCommand(int id, int code)
{
    if (id == IDC_ADVANCED) {
        if (code == pluginkit::BN_CLICKED)
            OnAdvancedOutputSettings();
        return true;
    }
    return CCustomWiringPage::OnCommand(id, code);
}

void CCVAHUCW::OnAdvancedOutputSettings()
{
    const QStringList terminals = Pool()->Terminals();
    for (int ao = 0; ao < 3; ++ao)
        m_dialog.m_enabled[size_t(ao)] = terminals.value(5 + ao) != LoadString(IDS_UNUSED_OUT) ? 1 : 0;
    m_dialog.m_choices = m_settings.choices;
    if (m_dialog.DoModal() != platform::IDOK)
        return;
    if (m_dialog.m_choices != m_settings.choices) {
        m_settings.choices = m_dialog.m_choices;
        SetModified(true);
    }
}

bool CCVAHUCW::StorePage()
{
    return SaveAdvancedOutputSettings(Context(), m_settings);
}

} // namespace airhandler
