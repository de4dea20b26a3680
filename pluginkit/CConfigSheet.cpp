#include "CConfigSheet.h"

#include "CCallContext.h"
#include "CCorvexProjectDatabase.h"
#include "CPluginPage.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "PluginKitStrings.h"
#include "StoreScope.h"

#include <algorithm>
#include <utility>

namespace pluginkit {

CConfigSheet::CConfigSheet(const ControllerData& controller, QString caption, QWidget* parent)
    : PropertySheet(std::move(caption), parent), m_images(controller)
{
}

CConfigSheet::~CConfigSheet() = default;

CConfigImage& CConfigSheet::AddNV(const QString& name)
{
    return m_images.Open(ImageKind::NV, name);
}

CConfigImage& CConfigSheet::AddFV(const QString& name)
{
    return m_images.Open(ImageKind::FV, name);
}

void CConfigSheet::AddStoreStep(std::function<bool()> step, StepPlace place)
{
    (place == StepPlace::BeforeImages ? m_steps.before : m_steps.after).push_back(std::move(step));
}

void CConfigSheet::StoreAllPages(std::vector<CPluginPage*> order, PagesStore which)
{
    m_allPagesStore = true;
    m_whichPagesStore = which;
    m_storeOrder = std::move(order);
}

std::vector<CPluginPage*> CConfigSheet::StoreOrder() const
{
    if (!m_storeOrder.empty())
        return m_storeOrder;
    std::vector<CPluginPage*> pages;
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CPluginPage*>(GetPage(i)))
            pages.push_back(page);
    return pages;
}

void CConfigSheet::NoteStored(CPluginPage* page)
{
    WhenKept([page] { page->OnStored(); });
}

bool CConfigSheet::StorePages()
{
    for (CPluginPage* page : StoreOrder()) {
        if (!page->HasWindow() && !page->StoresWithoutWindow())
            continue;
        // A page never shown has nothing of its own to store.
        if (m_whichPagesStore == PagesStore::WhenTheyMay && (!page->HasWindow() || !page->MayStore()))
            continue;
        // Noted before it stores: a page that refuses half way is told too.
        NoteStored(page);
        const StoringScope storing(LoadString(IDS_STORE_WHAT_PAGE).arg(page->Caption().trimmed()));
        if (!page->StorePage()) {
            m_refusedPage = page;
            return false;
        }
    }
    return true;
}

bool CConfigSheet::Store(QString* error)
{
    m_refusedPage = nullptr;
    StoreSteps steps;
    if (m_allPagesStore)
        steps.before.push_back([this] { return StorePages(); });
    steps.before.insert(steps.before.end(), m_steps.before.begin(), m_steps.before.end());
    steps.after = m_steps.after;
    // Whether an image changes is known once the steps that write into them ran.
    bool changed = m_images.AnyChanged();
    if (!steps.before.empty())
        steps.before.push_back([this, &changed] {
            changed = m_images.AnyChanged();
            return true;
        });
    if (!m_images.Store(m_options, steps, error))
        return false;
    // Inside the store of OK or Apply, once that is kept.
    if (changed && m_context)
        WhenKept([context = m_context] { context->MarkConfigChanged(); });
    return true;
}

bool CConfigSheet::StoreImages()
{
    QString error;
    if (Store(&error))
        return true;
    if (!error.isEmpty())
        platform::MessageBox(error, platform::MB_OK | platform::MB_ICONERROR);
    return false;
}

bool CConfigSheet::OnInitDialog()
{
    LoadImages();
    return PropertySheet::OnInitDialog();
}

bool CConfigSheet::ApplyAll()
{
    // A name typed and never taken by its Change button is taken first, as the button takes it.
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CPluginPage*>(GetPage(i)); page && page->HasWindow() && !page->TakeWaitingNames()) {
            if (page != GetActivePage())
                SetActivePage(page);
            return false;
        }
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->IsOpen())
        return PropertySheet::ApplyAll();
    m_storeRan = false;
    m_storeDone = false;
    CStoreScope store(Controller().Controller_Name);
    bool applied = false;
    const bool kept = store.Run([this, &applied] {
        applied = PropertySheet::ApplyAll();
        // A page that refused before anything was stored (its checks) keeps the sheet as it is, and
        // so does a sheet that refuses once its store went in.
        return m_storeRan ? m_storeDone : applied;
    });
    if (kept)
        return applied;
    if (m_storeRan)
        platform::MessageBox(store.Error(), platform::MB_OK | platform::MB_ICONERROR);
    // The page that refused is shown, as a page whose own store refuses is.
    if (m_refusedPage && GetPageIndex(m_refusedPage) >= 0 && m_refusedPage != GetActivePage())
        SetActivePage(m_refusedPage);
    return false;
}

bool CConfigSheet::OnPagesApplied()
{
    if (!InStore())
        return StoreImages();
    m_storeRan = true;
    m_storeDone = Store();
    return m_storeDone;
}

} // namespace pluginkit
