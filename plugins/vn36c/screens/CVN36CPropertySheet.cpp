#include "CVN36CPropertySheet.h"

#include "CCommandButton.h"
#include "CExternalUnconfigDlg.h"
#include "CIndexData.h"
#include "CUnconfigureWarningDlg.h"
#include "CWaitCursor.h"
#include "MessageBox.h"
#include "SheetPages.h"
#include "SheetStore.h"
#include "StoreScope.h"
#include "VN36CPages.h"
#include "VN36CStrings.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

namespace vn36c {

namespace {

bool IsEnter(const QKeyEvent* event)
{
    return event->type() == QEvent::KeyPress &&
           (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

CVN36CPropertySheet::CVN36CPropertySheet(CVN36CContext& context, const QString& caption, const PageFactory& makePages,
                                         QWidget* parent, int firstPage)
    : CConfigSheet(context.m_CurrentController, caption, parent), CPlantConfiguration(context)
{
    SetContext(&context);
    SetStartPage(firstPage);
    // The nine tabs stand in one row: the sheet is as wide as they are.
    TabControl()->setUsesScrollButtons(false);
    m_pages = makePages ? makePages(*this) : MakePages(*this);
    for (const std::unique_ptr<CVN36CPage>& page : m_pages)
        AddPage(page.get());
    // Every page stores on OK and Apply, window or not, in the configuration's order; then what the
    // configuration writes besides; then the images.
    std::vector<pluginkit::CPluginPage*> order;
    for (int index : WriteOrder())
        if (CVN36CPage* page = Page(index))
            order.push_back(page);
    StoreAllPages(std::move(order));
    AddStoreStep([this] { return WriteShared() != 0; }, StepPlace::BeforeImages);
}

CVN36CPropertySheet::~CVN36CPropertySheet()
{
    Context().WaitForSheetInitEvent();
    // The tables point into the pages, which go with the sheet.
    Context().Tables().Clear();
    for (const std::unique_ptr<CVN36CPage>& page : m_pages)
        RemovePage(page.get());
}

CVN36CPage* CVN36CPropertySheet::Page(int pageIndex) const
{
    for (const std::unique_ptr<CVN36CPage>& page : m_pages)
        if (page->PageIndex() == pageIndex)
            return page.get();
    return nullptr;
}

int CVN36CPropertySheet::ReadIOPages()
{
    pluginkit::CWaitCursor wait;
    return CPlantConfiguration::ReadIOPages();
}

int CVN36CPropertySheet::SnapshotFileVariables(int after)
{
    if (after) {
        // An image that cannot be read now counts as it was.
        m_after = m_before;
        m_after.Take(Context().m_CurrentController);
    } else {
        m_before.Take(Context().m_CurrentController);
    }
    return 1;
}

int CVN36CPropertySheet::NotifyDisplayIfChanged()
{
    return vn36c::NotifyDisplayIfChanged(Context(), m_before, m_after);
}

int CVN36CPropertySheet::ConfirmUnconfigure(const DependentPointList& points)
{
    CUnconfigureWarningDlg warning(Context(), points, this);
    return warning.DoModal() == CUnconfigureWarningDlg::IDC_YES ? 1 : 2;
}

void CVN36CPropertySheet::ShowExternallyUnconfiguredPoints()
{
    if (!m_externalCheckPending)
        return;
    // Once per sheet, also when the dialog below shows a page that becomes active.
    m_externalCheckPending = 0;
    DependentPointList points;
    for (short id : {table::AnalogPoints, table::DigitalPoints, table::AnalogOutputs, table::DigitalOutputs})
        CIndexData(Context(), id).CollectExternallyUnconfigured(points);
    if (points.empty())
        return;
    CExternalUnconfigDlg details(Context(), points, this);
    details.DoModal();
    if (pluginkit::PropertyPage* active = GetActivePage())
        active->SetModified(true);
    // What still uses a point the dialog left is unconfigured with it, dependants included; a point
    // nothing uses any more is as unconfigured as its node left it (the dialog showed it as configured).
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        if (it->point->references.empty()) {
            it->point->configured = false;
            continue;
        }
        CIndexData table(Context(), it->table);
        const std::uint16_t index = it->point->index;
        table.SetConfigured(table.GetCategoryOfIndex(index), table.GetOffsetOfIndex(index), 0, 0);
    }
}

void CVN36CPropertySheet::EditPointsModal(std::uint16_t kind)
{
    const int index = PageOfPointKind(kind);
    CVN36CPage* shown = index >= 0 ? Page(index) : nullptr;
    if (!shown)
        return;
    RemovePage(shown);
    shown->RunAlone(this);
    // The five point pages come back after the program pages, in their own order.
    for (int other : ReadIoOrder())
        if (other != index)
            RemovePage(Page(other));
    for (int point : ReadIoOrder())
        AddPage(Page(point));
    if (shown->ChangedByModalEdit())
        shown->SetModified(true);
}

void CVN36CPropertySheet::OnOKCommand()
{
    if (!IsApplyEnabled()) {
        EndDialog(pluginkit::IDOK_BUTTON);
        return;
    }
    // A save that fails keeps the sheet open, as after Apply.
    if (PressButton(pluginkit::SheetButton::Apply))
        EndDialog(pluginkit::IDOK_BUTTON);
}

bool CVN36CPropertySheet::OnPagesApplied()
{
    CVN36CPage* math = Page(page::MathFunctions);
    if (math && math->TakeRefusal())
        return false;
    // Before any page writes: a page the user goes back to keeps everything as it was.
    for (int index : WriteOrder())
        if (CVN36CPage* page = Page(index); page && !page->MaySave()) {
            SetActivePage(page);
            return false;
        }
    pluginkit::CWaitCursor wait;
    return CConfigSheet::OnPagesApplied();
}

QString CVN36CPropertySheet::DiscardQuestion() const
{
    const QString question = LoadString(IDS_DISCARD_CHANGES);
    return Context().m_bAssociationsMade ? question + QStringLiteral("\n\n") + LoadString(IDS_ASSOCIATIONS_KEPT)
                                         : question;
}

bool CVN36CPropertySheet::MayDiscard()
{
    if (platform::MessageBox(DiscardQuestion(), platform::MB_YESNO | platform::MB_ICONQUESTION) ==
        platform::IDYES)
        return true;
    CVN36CPage* setpoints = Page(page::Setpoints);
    if (setpoints && GetActivePage() == setpoints)
        setpoints->CloseDeclined();
    return false;
}

void CVN36CPropertySheet::OnCancelCommand()
{
    if (IsApplyEnabled() && !MayDiscard())
        return;
    PressButton(pluginkit::SheetButton::Cancel);
}

void CVN36CPropertySheet::OnCloseBox()
{
    if (IsApplyEnabled()) {
        CVN36CPage* setpoints = Page(page::Setpoints);
        if (setpoints)
            setpoints->SetClosing(true);
        const bool discard = MayDiscard();
        if (setpoints)
            setpoints->SetClosing(false);
        if (!discard)
            return;
    }
    PressButton(pluginkit::SheetButton::Cancel);
}

void CVN36CPropertySheet::OnClose()
{
    if (platform::MessageBox(DiscardQuestion(), platform::MB_YESNO | platform::MB_ICONQUESTION) ==
        platform::IDYES)
        PressButton(pluginkit::SheetButton::Cancel);
}

bool CVN36CPropertySheet::PreTranslateKey(QWidget* target, QKeyEvent* event)
{
    if (!IsEnter(event))
        return CConfigSheet::PreTranslateKey(target, event);
    if (target == Button(pluginkit::IDOK_BUTTON) || target == Button(pluginkit::ID_APPLY_NOW))
        return false;
    if (EnterOnCancelAsEscape(target, event) || EnterAsTab(target, event))
        return true;
    // Enter on an element button of the control-loops page clicks it.
    if (auto* element = qobject_cast<pluginkit::CCommandButton*>(target);
        element && GetActivePage() == Page(page::ControlLoops)) {
        element->click();
        return true;
    }
    if (qobject_cast<QAbstractSpinBox*>(target)) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &tab);
    }
    // Enter on any other control does nothing: it never closes the sheet.
    return true;
}

int RunConfigurationScreen(CVN36CContext& context, const CVN36CPropertySheet::PageFactory& makePages)
{
    std::optional<pluginkit::CWaitCursor> wait(std::in_place);
    context.m_bConfigChanged = 0;
    // The images the pages read are added in one store first; refused, it is told once and the sheet,
    // which cannot read its pages without them, is not shown.
    if (!pluginkit::StoreProject(context.m_CurrentController.Controller_Name, [&] {
            AddMissingWholeFileImages(context.m_CurrentController);
            return true;
        }))
        return 1;
    CVN36CPropertySheet sheet(context, QLatin1String(kSheetCaption) + context.m_CurrentController.Controller_Name,
                              makePages);
    const bool read = sheet.ReadIOPages() && sheet.InitRemoteTables() && sheet.ReadProgramPages();
    context.TellResetPoints();
    if (!read)
        return 1;
    sheet.RegisterIOPoints();
    sheet.RegisterAllPoints();
    sheet.SnapshotFileVariables(0);
    wait.reset();
    sheet.DoModal();
    // The host hears of a change a page flagged or of anything stored: loops, logic, math and
    // start/stop edits change what the snapshot holds, a save the send times.
    sheet.SnapshotFileVariables(1);
    if (context.m_bConfigChanged || sheet.SnapshotsDiffer())
        context.MarkConfigChanged();
    sheet.NotifyDisplayIfChanged();
    return 0;
}

} // namespace vn36c
