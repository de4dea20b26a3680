#include "CK2410CSPropSheet.h"

#include "CGenPage.h"
#include "CHolidayPage.h"
#include "CK2410Page.h"
#include "CKeyPdDispPage.h"
#include "CEquipControlPage.h"
#include "CSchedulePage.h"
#include "CSetpointsPage.h"
#include "CWaitCursor.h"
#include "EnumLists.h"
#include "K2410Strings.h"
#include "SharedConfig.h"

#include <QBoxLayout>
#include <QPushButton>

namespace k2410 {

namespace {

// The layout that holds the widget, searched from the dialog's own.
QBoxLayout* RowOf(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = RowOf(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

} // namespace

CK2410CSPropSheet::CK2410CSPropSheet(CK2410Context& context, const QString& caption, QWidget* parent,
                                     int firstPage)
    : CConfigSheet(context.m_CurrentController, caption, parent), m_context(context)
{
    SetContext(&context);
    StoreAllPages();
    SetStartPage(firstPage);
    SetDiscardQuestion(LoadString(IDS_DISCARD_CHANGES));
}

CK2410CSPropSheet::~CK2410CSPropSheet() = default;

void CK2410CSPropSheet::AddK2410Page(CK2410Page* page)
{
    m_k2410Pages << page;
    AddPage(page);
}

int CK2410CSPropSheet::ReadSharedConfig()
{
    return k2410::ReadSharedConfig(m_context);
}

int CK2410CSPropSheet::WriteSharedConfig()
{
    return k2410::WriteSharedConfig(m_context, *this) ? 1 : 0;
}

bool CK2410CSPropSheet::OnInitDialog()
{
    BuildEnumLists(m_context.EnumTable());
    ReadSharedConfig();
    const bool result = PropertySheet::OnInitDialog();

    // Under the tabs' left edge, level with Cancel: as high as Cancel, 60 wider.
    QPushButton* cancel = Button(pluginkit::IDCANCEL_BUTTON);
    m_configurationId = new QPushButton(LoadString(IDS_CONFIGURATION_ID), this);
    m_configurationId->setObjectName(QString::number(IDC_CONFIGURATION_ID));
    m_configurationId->setFont(font());
    if (cancel) {
        const QSize size = cancel->sizeHint();
        m_configurationId->setFixedSize(size.width() + 60, size.height());
        if (QBoxLayout* row = RowOf(layout(), cancel))
            row->insertWidget(0, m_configurationId);
    }
    m_configurationId->show();
    connect(m_configurationId, &QPushButton::clicked, this, [this] { OnConfigurationId(); });
    return result;
}

void CK2410CSPropSheet::OnConfigurationId()
{
    if (!MatchesStringId(m_configurationId->text(), IDS_CONFIGURATION_ID)) {
        m_configurationId->setText(LoadString(IDS_CONFIGURATION_ID));
        return;
    }
    for (CK2410Page* page : std::as_const(m_k2410Pages))
        if (page->HasWindow())
            page->StoreConfigFields();
    const SharedConfig& shared = m_context.m_shared;
    m_configurationId->setText(shared.ConfigImage ? ConfigurationIdText(shared.ConfigImage->Bytes()) : QString());
}

void CK2410CSPropSheet::OnOKCommand()
{
    pluginkit::CWaitCursor wait;
    // A store the project refused keeps the sheet open, as a failed page check does.
    if (IsApplyEnabled() && !PressButton(pluginkit::SheetButton::Apply))
        return;
    if (PageValid())
        EndDialog(pluginkit::IDOK_BUTTON);
}

bool CK2410CSPropSheet::ApplyAll()
{
    // The pages read each image afresh as the project holds it: what a refused store wrote into the
    // images is gone, and the marks of what was stored came back with it.
    LoadImages();
    return CConfigSheet::ApplyAll();
}

void RunConfigurationScreen(CK2410Context& context)
{
    CK2410CSPropSheet sheet(context, QLatin1String(kSheetCaption) + context.m_CurrentController.Controller_Name);
    CGenPage general(sheet);
    CKeyPdDispPage keypad(sheet);
    CSetpointsPage setpoints(sheet);
    CEquipControlPage equipment(sheet);
    CSchedulePage scheduling(sheet);
    CHolidayPage holidays(sheet);
    for (CK2410Page* page : std::initializer_list<CK2410Page*>{&general, &keypad, &setpoints, &equipment,
                                                                &scheduling, &holidays})
        sheet.AddK2410Page(page);
    sheet.DoModal();
    if (context.ConfigurationChanged())
        scheduling.NotifyKeypaneOfFollowers();
}

} // namespace k2410
