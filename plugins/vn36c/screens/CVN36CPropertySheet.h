#pragma once
// The configuration screen of one plant controller: nine pages on the kit's configuration sheet, the
// plant's configuration whose parts the pages are (CPlantConfiguration: the order in which they read
// the project, register their points and references and are written, the tables they share). Saving
// writes every page, window or not, in the configuration's order, then what it writes besides, then
// the images, all in the sheet's one store: a page that cannot write keeps nothing of the save and the
// sheet stays open. The sheet takes the images the operator displays show before and after, lets a
// point page be shown on its own from a point list, and resolves the points that other nodes took
// away.
//
// The sheet, its pages and the tables' pointers into them live for one export call: the sheet empties
// the tables when it goes.
#include "CConfigSheet.h"
#include "CPlantConfiguration.h"
#include "CVN36CContext.h"
#include "CVN36CPage.h"
#include "FileVariableSnapshot.h"

#include <functional>
#include <memory>
#include <vector>

namespace vn36c {

class CVN36CPropertySheet : public pluginkit::CConfigSheet, public CPlantConfiguration {
    Q_OBJECT
public:
    using PageFactory = std::function<std::vector<std::unique_ptr<CVN36CPage>>(CVN36CPropertySheet&)>;

    // The pages come from the factory (the nine of VN36CPages.cpp when none is given), in tab order.
    CVN36CPropertySheet(CVN36CContext& context, const QString& caption, const PageFactory& makePages = {},
                        QWidget* parent = nullptr, int firstPage = 0);
    ~CVN36CPropertySheet() override;

    CVN36CContext& Context() const { return CPlantConfiguration::Context(); }
    // The page of that index of the sheet's table (SheetPages.h), wherever its tab stands now.
    CVN36CPage* Page(int pageIndex) const;

    // CPlantConfiguration: the pages are the parts; the sheet holds their images.
    CPlantPart* Part(int pageIndex) override { return Page(pageIndex); }
    pluginkit::CImageSet& Images() override { return *this; }
    // The reads, with the wait cursor.
    int ReadIOPages();

    // The images the operator displays show: before the sheet is shown (0) or after it closed (1).
    int SnapshotFileVariables(int after);
    bool SnapshotsDiffer() const { return m_before.Differs(m_after); }
    int NotifyDisplayIfChanged();

    void SetExternalCheckPending(int pending) { m_externalCheckPending = pending; }
    int IsExternalCheckPending() const { return m_externalCheckPending; }
    // The close message: always asks before the sheet is thrown away.
    void OnClose();

    // CVN36CSheetLink: what the screen answers itself.
    int ConfirmUnconfigure(const DependentPointList& points) override;
    void ShowExternallyUnconfiguredPoints() override;
    void EditPointsModal(std::uint16_t kind) override;

protected:
    void OnOKCommand() override;
    void OnCancelCommand() override;
    void OnCloseBox() override;
    bool OnPagesApplied() override;
    bool PreTranslateKey(QWidget* target, QKeyEvent* event) override;

private:
    // The discard question; after No the setpoints page, when active, opens its cell again.
    bool MayDiscard();
    // String 299, and that the associations made stay when there were any.
    QString DiscardQuestion() const;

    std::vector<std::unique_ptr<CVN36CPage>> m_pages; // by the index of the sheet's table
    FileVariableSnapshot m_before;
    FileVariableSnapshot m_after;
    int m_externalCheckPending = 1;
};

// ShowConfigurationScreen: the sheet read, registered and shown; afterwards the host is told of a
// change (a page's flag, or anything stored) and the operator displays when what they show changed.
// 0 after the sheet was shown, 1 when it could not be.
int RunConfigurationScreen(CVN36CContext& context, const CVN36CPropertySheet::PageFactory& makePages = {});

} // namespace vn36c
