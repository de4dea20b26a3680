#pragma once
// A configuration sheet: a property sheet over the configuration images of one controller, and the
// image set its pages and the plug-in's rules find them in. The images are read from the project when
// the sheet opens (those added before) or on first use; its pages (CPluginPage) move the images' fields
// into their controls and back when the user presses OK or Apply; then the sheet stores, in one store
// (CStoreScope), what its pages store, every image that changed and its store steps, and sets the
// export's changed flag. The pages' applies run in that store too: what they take for stored goes back
// with a refused store (StoreUndo.h), what they leave for a kept one waits for it (WhenKept). A store
// that fails says why once and keeps the sheet open with nothing stored; Cancel stores nothing.
//
//     pluginkit::CConfigSheet sheet(context.m_CurrentController, name);
//     sheet.SetContext(&context);
//     sheet.AddFV("User_Setpoints");        // read when the sheet opens
//     COutputPage outputs(sheet);           // a CPluginPage
//     sheet.AddPage(&outputs);
//     sheet.AddStoreStep([&] { return StoreNameTable(names); });   // with the images, or nothing
//     sheet.DoModal();
//
// Which pages store: by default a page with a window while Apply is enabled; SetPagesAlwaysStore
// makes every page with a window store on OK and Apply; StoreAllPages makes every page store, window
// or not, in a fixed order, inside the store's transaction (the pages then hold their data from the
// sheet's reads, not from their windows). Whatever a page, a dialog of a page or a rule writes into
// the project goes through the store: into the images, or as a store step, so that a store refused
// half way and a Cancel keep nothing.
//
// A page that keeps its own data may be a plain PropertyPage: it stores in its OnApply as any page
// of the toolkit does.
#include "CImageSet.h"
#include "PropertySheet.h"

#include <functional>
#include <vector>

namespace pluginkit {

class CCallContext;
class CPluginPage;

class CConfigSheet : public PropertySheet, public CImageSet {
    Q_OBJECT
public:
    CConfigSheet(const ControllerData& controller, QString caption, QWidget* parent = nullptr);
    ~CConfigSheet() override;

    const ControllerData& Controller() const { return m_images.Controller(); }
    // The export's context, whose changed flag a store that changed an image sets.
    void SetContext(CCallContext* context) { m_context = context; }
    CCallContext* CallContext() const { return m_context; }
    // Options of the store (other controllers marked, the callback).
    void SetStoreOptions(const StoreOptions& options) { m_options = options; }

    // Images the sheet opens and stores, whatever the catalogue says; added again, a name gives the
    // image it has.
    CConfigImage& AddNV(const QString& name);
    CConfigImage& AddFV(const QString& name);
    // The image of that name; null when it was neither added nor asked for.
    CConfigImage* FindImage(const QString& name) const { return m_images.Find(name); }
    using CImageSet::Image;
    // The image of that name, opened on first use (as the file variable the catalogue lists by it,
    // else as the network variable).
    CConfigImage& Image(const QString& name) override { return m_images.Image(name); }

    // What the sheet stores besides its images (extension records, name tables, attribute entries,
    // bindings): each step runs inside the images' store, in the order added, on every store; after
    // the images went in (it finds them stored), or before they are taken (it may change them). A step
    // that fails (false, with RefusedStore's reason or the engine's) or throws keeps nothing of the
    // store, images included, the sheet's one box says why and the sheet stays open. A step never
    // shows a box of its own.
    enum class StepPlace { AfterImages, BeforeImages };
    void AddStoreStep(std::function<bool()> step, StepPlace place = StepPlace::AfterImages);

    // Every page with a window stores on OK and Apply, changed or not (by default a page stores only
    // after a passed leaving check and while Apply is enabled).
    void SetPagesAlwaysStore(bool always) { m_pagesAlwaysStore = always; }
    bool PagesAlwaysStore() const { return m_pagesAlwaysStore; }
    // Every page stores on OK and Apply, window or not: each page's StorePage runs, in the order given
    // (the tab order at the store when none is), as the first step of the store, inside its one
    // transaction and before the images are taken. A page that refuses keeps nothing of the store and
    // is shown. Pages that leave the sheet for a while (a page shown alone) keep their place.
    // WhenTheyMay: only the pages whose window was made and that may store (CPluginPage::MayStore:
    // their last leaving check passed and Apply was enabled when the OK or Apply reached them) store.
    enum class PagesStore { Always, WhenTheyMay };
    void StoreAllPages(std::vector<CPluginPage*> order = {}, PagesStore which = PagesStore::Always);
    bool AllPagesStore() const { return m_allPagesStore; }

    // The last leaving check of a page passed (true until one fails); a page stores only then.
    bool PageValid() const { return m_pageValid; }
    void SetPageValid(bool valid) { m_pageValid = valid; }

    // Reads every image from the project again (the sheet does when it opens).
    void LoadImages() { m_images.Reload(); }
    // Stores the changed images and runs the steps; false, with the reason told in a message box, when
    // they could not be.
    bool StoreImages();
    // The same, the reason in error rather than told. Inside a store that runs (the sheet's OK) it
    // joins it.
    bool Store(QString* error = nullptr) override;

protected:
    bool OnInitDialog() override;
    // Stores, inside the store that OK and Apply opened.
    bool OnPagesApplied() override;
    // The names waiting in the pages' name edits (CPluginPage::TakeNameOnOK), then the pages' applies
    // and the store in one store of the project; told once when it is refused.
    bool ApplyAll() override;
    QString ButtonOwner() const override { return Controller().Controller_Name; }

private:
    friend class CPluginPage;
    // The pages' stores of the all-pages mode, in their order.
    bool StorePages();
    std::vector<CPluginPage*> StoreOrder() const;
    void NoteStored(CPluginPage* page);

    CProjectImages m_images;
    CCallContext* m_context = nullptr;
    StoreOptions m_options;
    StoreSteps m_steps;
    std::vector<CPluginPage*> m_storeOrder;
    CPluginPage* m_refusedPage = nullptr;   // the page that refused the last store
    bool m_storeRan = false;                // OnPagesApplied stored in the store of OK or Apply
    bool m_storeDone = false;               // and what it stored went in
    bool m_pageValid = true;
    bool m_pagesAlwaysStore = false;
    bool m_allPagesStore = false;
    PagesStore m_whichPagesStore = PagesStore::Always;
};

} // namespace pluginkit
