/*
 * Shows the configured setpoints in a list and remembers the one the user takes. The constructor
 * builds the widgets and tells the list which points it is about; OnInitDialog then fills it
 * through FillList, which runs again after the setpoints page has been open. OnOK copies the
 * selection into the members, and GetSelection hands it out once the dialog has closed, so
 * m_chosen stays 0 unless OK found a selection.
 */
#include "CConfiguredSetpointsDlg.h"

#include "CPointListBox.h"
#include "CPointIndexTables.h"
#include "CVN36CContext.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36c {

CConfiguredSetpointsDlg::CConfiguredSetpointsDlg(CVN36CContext& context, QWidget* parent)
    : CDialog(IDD, parent), m_context(context), m_list(new CPointListBox(context, this))
{
    setWindowTitle(QStringLiteral("Configured Setpoints"));
    auto* layout = new QHBoxLayout(this);
    pluginkit::Named(m_list, IDC_LIST);
    m_list->setMinimumSize(240, 220);
    layout->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    auto* ok = pluginkit::Named(new QPushButton(QStringLiteral("&OK"), this), IDC_OK);
    auto* cancel = pluginkit::Named(new QPushButton(QStringLiteral("&Cancel"), this), IDC_CANCEL);
    auto* fresh = pluginkit::Named(new QPushButton(QStringLiteral("&New Setpoint"), this), IDC_NEW_SETPOINT);
    auto* help = pluginkit::Named(new QPushButton(QStringLiteral("&Help"), this), IDC_HELP);
    ok->setDefault(true);
    for (QPushButton* button : {ok, cancel, fresh, help})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    // FillList relies on this Init for the table and the kind of point, so it has to come before
    // the first Fill.
    m_list->Init(table::AnalogPoints, pointkind::Setpoint, -1, -1, 0);
    connect(ok, &QPushButton::clicked, this, &CConfiguredSetpointsDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, [this] { done(IDC_CANCEL); });
    connect(fresh, &QPushButton::clicked, this, &CConfiguredSetpointsDlg::OnNewSetpoint);
    connect(help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(LoadString(IDS_HELP_CONFIGURED_SETPOINTS)); });
}

bool CConfiguredSetpointsDlg::OnInitDialog()
{
    FillList();
    return true;
}

void CConfiguredSetpointsDlg::FillList()
{
    // The configured setpoints, the first selected.
    m_list->Fill(-1, -1);
}

// The dialog closes with or without a selection; m_chosen keeps GetSelection's result, which tells
// the two apart later.
void CConfiguredSetpointsDlg::OnOK()
{
    m_chosen = m_list->GetSelection(&m_index, m_text);
    done(IDC_OK);
}

// The list is filled again whatever happened on the page, and the dialog stays open: the new
// setpoint still has to be picked.
void CConfiguredSetpointsDlg::OnNewSetpoint()
{
    if (CVN36CSheetLink* sheet = m_context.GetPropertySheet())
        sheet->EditPointsModal(pointkind::Setpoint);
    FillList();
}

// The index may be null when the caller wants the text alone.
int CConfiguredSetpointsDlg::GetSelection(std::uint16_t* index, QString& text) const
{
    if (!m_chosen)
        return 0;
    if (index)
        *index = m_index;
    text = m_text;
    return 1;
}

} // namespace vn36c
