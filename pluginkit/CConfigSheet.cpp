#include "CConfigSheet.h"

#include "CCallContext.h"
#include "CPluginPage.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "PluginKitStrings.h"
#include "StoreUndo.h"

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

void CConfigSheet::StoreAllPages(std::vector<CPluginPage*> order)
{
    m_allPagesStore = true;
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
    if (std::find(m_stored.begin(), m_stored.end(), page) == m_stored.end())
        m_stored.push_back(page);
}

bool CConfigSheet::StorePages()
{
    for (CPluginPage* page : StoreOrder()) {
        if (!page->HasWindow() && !page->StoresWithoutWindow())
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
    const bool stored = m_images.Store(m_options, steps, error);
    if (stored && changed && m_context)
        m_context->MarkConfigChanged();
    for (CPluginPage* page : std::exchange(m_stored, {}))
        stored ? page->OnStored() : page->OnStoreRefused();
    OnStoreEnded(stored);
    return stored;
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
    StoreUndoScope undo;
    if (!PropertySheet::ApplyAll())
        return false;
    undo.Kept();
    return true;
}

bool CConfigSheet::OnPagesApplied()
{
    if (StoreImages())
        return true;
    // The page that refused is shown, as a page whose own store refuses is.
    if (m_refusedPage && GetPageIndex(m_refusedPage) >= 0 && m_refusedPage != GetActivePage())
        SetActivePage(m_refusedPage);
    return false;
}

} // namespace pluginkit
