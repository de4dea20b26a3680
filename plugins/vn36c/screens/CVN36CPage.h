#pragma once
// What every page of the plant controller's sheet is: a kit page whose dialog id, tab caption and help
// keyword come from the sheet's table of pages, and a part of the plant's configuration (CPlantPart),
// through which the sheet drives it. The sheet reads every page before it is shown, registers the
// pages' points and then their references in the point index tables, writes every page on OK and
// Apply (inside the save's one transaction), lets the pages write their user attribute entries, and
// may show a point page on its own from a point list. A page keeps its data in its core (PlantParts.h)
// from the read on, so a page whose window was never made is written as well. What a page does not
// override does nothing and succeeds.
//
//     class CVN36CSetPoints : public CVN36CPage {
//     public:
//         explicit CVN36CSetPoints(CVN36CPropertySheet& sheet) : CVN36CPage(sheet, page::Setpoints) {}
//         int ReadFromDatabase() override;                   // the core's setpoints from the project
//         void RegisterOwnPoints() override;                 // the 40 setpoints in table 5001, 1007
//         int WriteToDatabase() override;                    // false after its own message
//         void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
//     };
#include "CPlantPart.h"
#include "CPluginPage.h"
#include "CVN36CSheetLink.h"
#include "FieldRules.h"
#include "NameTables.h"

#include <QWidget>

#include <cstdint>
#include <vector>

namespace vn36c {

class CVN36CPropertySheet;

// What every name the pages give a point, loop or function may hold as it is typed: any character but
// ":" (which parts a controller's name from its point's in every list), at most length of them.
pluginkit::TextRule NameFieldRule(int length);
void ApplyNameRule(QLineEdit* edit, int length);

class CVN36CPage : public pluginkit::CPluginPageOf<CVN36CPropertySheet>, public CPlantPart {
    Q_OBJECT
public:
    // Every page is as large as the largest, so that the sheet keeps its size from page to page.
    static constexpr int kPageWidth = 640;
    static constexpr int kPageHeight = 420;

    CVN36CPage(CVN36CPropertySheet& sheet, int pageIndex);

    int PageIndex() const { return m_pageIndex; }
    bool OnInitDialog() override;

    // --- A point page shown on its own (the kit's RunAlone) ---
    // The page changed while it was shown on its own.
    virtual bool ChangedByModalEdit() const { return false; }

    // --- The sheet's OK, Apply and closing ---
    // The page refused to be left (the math page's current function is invalid): true once, and the
    // flag cleared.
    bool TakeRefusal();
    void SetRefusal(bool refused) { m_refused = refused; }
    // Closing the sheet was declined while this page was active (the setpoints page opens its cell
    // again); closing is asked about (the setpoints page keeps its cell).
    virtual void CloseDeclined() {}
    // Asked before anything is saved: false when the user chose to go back to the page (it says why).
    virtual bool MaySave() { return true; }
    virtual void SetClosing(bool /*closing*/) {}

    bool OnSetActive() override;

protected:
    // The kit's rename step for the page's list of names once a name was typed (pending, then
    // cleared; Kept with nothing done while it is not), a name refused as the controller refuses it.
    pluginkit::TypedName CommitTypedName(bool& pending, QComboBox* list, int current, QString& name, int count,
                                         const std::function<QString(int)>& nameAt, bool quiet);

    // The sheet's store writes every page, window or not, through the part's write.
    bool StorePage() override { return WriteToDatabase() != 0; }

private:
    int m_pageIndex;
    bool m_refused = false;
};

} // namespace vn36c
