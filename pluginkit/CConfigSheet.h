#pragma once
// A configuration sheet: a property sheet over the configuration images of one controller. The
// images it is given are read from the project when the sheet opens; its pages (CConfigPage) move
// the images' fields into their controls when first shown and back when the user presses OK or
// Apply; then the sheet stores every image that changed in one transaction and sets the export's
// changed flag. A store that fails says why and keeps the sheet open; Cancel stores nothing.
//
//     pluginkit::CConfigSheet sheet(context.m_CurrentController, name);
//     sheet.SetContext(&context);
//     sheet.AddNV("nciFcuConfig");
//     sheet.AddFV("User_Setpoints");
//     COutputPage outputs(sheet);           // a CConfigPage
//     sheet.AddPage(&outputs);
//     sheet.DoModal();
//
// A page that keeps its own data may be a plain PropertyPage: it stores in its OnApply as any page
// of the toolkit does.
#include "CConfigImage.h"
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <memory>
#include <vector>

namespace pluginkit {

class CCallContext;

class CConfigSheet : public PropertySheet {
    Q_OBJECT
public:
    CConfigSheet(const ControllerData& controller, QString caption, QWidget* parent = nullptr);
    ~CConfigSheet() override;

    const ControllerData& Controller() const { return m_controller; }
    // The export's context, whose changed flag a store that changed an image sets.
    void SetContext(CCallContext* context) { m_context = context; }
    // Options of the store (other controllers marked, the callback).
    void SetStoreOptions(const StoreOptions& options) { m_options = options; }

    // Images the sheet opens and stores; added again, a name gives the image it has.
    CConfigImage& AddNV(const QString& name);
    CConfigImage& AddFV(const QString& name);
    // The image of that name; null when none was added.
    CConfigImage* FindImage(const QString& name) const;
    // The image of that name, which must have been added.
    CConfigImage& Image(const QString& name) const;

    // Reads every image from the project again (the sheet does when it opens).
    void LoadImages();
    // Stores the changed images; false, with the reason told in a message box, when they could not be.
    bool StoreImages();

protected:
    bool OnInitDialog() override;
    bool OnPagesApplied() override;

private:
    CConfigImage& Add(ImageKind kind, const QString& name);

    ControllerData m_controller;
    CCallContext* m_context = nullptr;
    StoreOptions m_options;
    std::vector<std::unique_ptr<CConfigImage>> m_images;
};

// A page of a configuration sheet: ReadImages fills the page's members (or its controls) from the
// sheet's images when its window is made, after the derived OnInitDialog built the controls and
// before the data exchange moves the members into them; WriteImages puts the page's values into the
// images on OK and Apply, after the exchange took them from the controls; false there keeps the
// sheet on the page.
class CConfigPage : public PropertyPage {
    Q_OBJECT
public:
    CConfigPage(CConfigSheet& sheet, int dialogId, QString caption);

    CConfigSheet& ConfigSheet() const { return m_sheet; }
    CConfigImage& Image(const QString& name) const { return m_sheet.Image(name); }

    bool OnInitDialog() override;
    bool OnApply() override;

protected:
    virtual void ReadImages() {}
    virtual bool WriteImages() { return true; }

private:
    CConfigSheet& m_sheet;
};

} // namespace pluginkit
