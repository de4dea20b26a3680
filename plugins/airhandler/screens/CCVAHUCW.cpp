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

CCVAHUCW::CCVAHUCW(CCVAHUPropSheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Custom Wiring"), LoadString(IDS_HELP_CUSTOM_WIRING))
{
}

bool CCVAHUCW::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    m_pool = new pluginkit::CTerminalPool(IDC_POOL,
                                          {{1364, 1365, 1163},
                                           {1008, 1023, 1164},
                                           {1009, 1024, 1165},
                                           {1010, 1025, 1166},
                                           {1011, 1026, 1167},
                                           {1012, 1027, 1168},
                                           {1013, 1028, 1169, 1367},
                                           {1014, 1029, 1016, 1368}},
                                          MakeWiringRule(Context().Shared.ModelTypeText), page);
    layout->addWidget(m_pool);
    connect(m_pool, &pluginkit::CTerminalPool::Refused, this, [](int, const QString& function) {
        platform::MessageBox(LoadString(IsAnalogOutputName(function) ? IDS_ANALOG_ON_DIGITAL : IDS_DIGITAL_ON_ANALOG),
                             platform::MB_OK | platform::MB_ICONINFORMATION);
    });
    auto* advanced = pluginkit::Named(new QPushButton(QStringLiteral("&Advanced Output Settings..."), page), IDC_ADVANCED);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(advanced);
    layout->addLayout(row);
    m_settings = LoadAdvancedOutputSettings(Context());
    return CPluginPage::OnInitDialog();
}

void CCVAHUCW::EnterPage()
{
    // The model may have changed on the Outputs page since the pool was built.
    m_pool->Rule() = MakeWiringRule(Context().Shared.ModelTypeText);
    m_pool->SetTerminals(ToList(Context().Shared.DigitalOutText));
    UpdateControlStates();
    Enable(IDC_ADVANCED, Context().Shared.ModelTypeText == LoadString(IDS_P2630C));
}

void CCVAHUCW::UpdateControlStates()
{
    const bool all = Context().Shared.ModelTypeText != LoadString(IDS_P2630A);
    for (int id : {1013, 1014, 1028, 1029, 1169, 1016, 1367, 1368})
        Enable(id, all);
}

bool CCVAHUCW::ValidateAssignments()
{
    if (m_pool->Rule().IsEmpty())
        return true;
    if (platform::MessageBox(LoadString(IDS_NOT_ALL_ASSIGNED), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
        platform::IDYES)
        return false;
    m_pool->PlaceAll();
    return true;
}

bool CCVAHUCW::OnKillActive()
{
    CAhContext& context = Context();
    if (!ValidateAssignments()) {
        SetPageValid(false);
        return false;
    }
    const bool valid = CPluginPage::OnKillActive();
    context.Shared.DigitalOutText = FromList(m_pool->Terminals());
    return valid;
}

bool CCVAHUCW::OnCommand(int id, int code)
{
    if (id == IDC_ADVANCED) {
        if (code == pluginkit::BN_CLICKED)
            OnAdvancedOutputSettings();
        return true;
    }
    return CPluginPage::OnCommand(id, code);
}

void CCVAHUCW::OnAdvancedOutputSettings()
{
    const QStringList terminals = m_pool->Terminals();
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
    SaveAdvancedOutputSettings(Context(), m_settings);
    return true;
}

} // namespace airhandler
