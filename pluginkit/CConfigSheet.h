#pragma once
// A configuration sheet: a property sheet over the configuration images of one controller, and the
// image set its pages and the plug-in's rules find them in. The images are read from the project when
// the sheet opens (those added before) or on first use; its pages (CPluginPage) move the images' fields
// into their controls and back when the user presses OK or Apply; then the sheet stores every image
// that changed, and runs its store steps, in one transaction and sets the export's changed flag. A
// store that fails says why and keeps the sheet open with nothing stored; Cancel stores nothing.
//
//     pluginkit::CConfigSheet sheet(context.m_CurrentController, name);
//     sheet.SetContext(&context);
//     sheet.AddFV("User_Setpoints");        // read when the sheet opens
//     COutputPage outputs(sheet);           // a CPluginPage
//     sheet.AddPage(&outputs);
//     sheet.AddStoreStep([&] { return StoreNameTable(names); });   // with the images, or nothing
//     sheet.DoModal();
//
// A page that keeps its own data may be a plain PropertyPage: it stores in its OnApply as any page
// of the toolkit does.
#include "CImageSet.h"
#include "PropertySheet.h"

#include <functional>
#include <vector>

namespace pluginkit {

class CCallContext;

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
    // bindings): each step runs inside the images' transaction, in the order added, on every store.
    // A step that fails (false: it has told the user why) or throws a database error keeps nothing of
    // the store, images included, and the sheet stays open.
    void AddStoreStep(std::function<bool()> step) { m_steps.push_back(std::move(step)); }

    // Every page with a window stores on OK and Apply, changed or not (by default a page stores only
    // after a passed leaving check and while Apply is enabled).
    void SetPagesAlwaysStore(bool always) { m_pagesAlwaysStore = always; }
    bool PagesAlwaysStore() const { return m_pagesAlwaysStore; }

    // The last leaving check of a page passed (true until one fails); a page stores only then.
    bool PageValid() const { return m_pageValid; }
    void SetPageValid(bool valid) { m_pageValid = valid; }

    // Reads every image from the project again (the sheet does when it opens).
    void LoadImages() { m_images.Reload(); }
    // Stores the changed images and runs the steps; false, with the reason told in a message box, when
    // they could not be.
    bool StoreImages();
    // The same, the reason in error rather than told.
    bool Store(QString* error = nullptr) override;

protected:
    bool OnInitDialog() override;
    bool OnPagesApplied() override;

private:
    CProjectImages m_images;
    CCallContext* m_context = nullptr;
    StoreOptions m_options;
    std::vector<StoreStep> m_steps;
    bool m_pageValid = true;
    bool m_pagesAlwaysStore = false;
};

} // namespace pluginkit
