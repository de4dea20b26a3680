#pragma once
// The page of a plug-in's configuration sheet. What every such page does alike:
//  - Help opens the page's keyword in the call's help file;
//  - a click, an edit's change, a selection change or a grid cell the user changed marks it modified
//    (Apply);
//  - its images come from the sheet (ReadImages when its window is made, before the data exchange
//    fills the controls), shared with the other pages, so changes to fields of one image add up;
//  - showing it again takes what it mirrors (EnterPage), moves the members into the controls, then
//    ShowPage; it never changes the Apply state;
//  - leaving it runs the data exchange with its checks, keeps the result as the sheet's PageValid and
//    then LeavePage (which may refuse by setting it false);
//  - its store step (StorePage) runs on OK and Apply while the last leaving check passed and Apply
//    is enabled (or always, on a sheet whose pages always store); false keeps the sheet on the page,
//    nothing stored. On a sheet where all pages store, it runs for every page, window or not (or only
//    for those that may), inside the store's transaction (CConfigSheet::StoreAllPages). Apply clears
//    its mark;
//  - once the store that it stored in is kept, OnStored (what comes after a save, a report; a
//    convenience over WhenKept). What it takes for stored while it stores goes back with a refused
//    store through StoreUndo.h;
//  - a name edit whose name only its own Change button takes (TakeNameOnOK): OK and Apply take a
//    name still waiting in it as the button would, first (before the leaving check, which may show
//    the page's stored name again); a refused name keeps the sheet open on the page;
//  - shown alone (RunAlone: by itself as a modal dialog, outside its sheet's tabs), its own Close and
//    Help row (MakeAloneButtonRow) shows: Close ends the run once CloseAlone agrees, Help opens the
//    page's keyword; in the sheet the row stays hidden.
//
//     class COutputPage : public pluginkit::CPluginPageOf<CFcuSheet> {
//     public:
//         explicit COutputPage(CFcuSheet& sheet)
//             : CPluginPageOf(sheet, IDD_OUTPUTS, "Outputs", LoadString(IDS_HELP_OUTPUTS)) {}
//     protected:
//         void ReadImages() override { m_mode = Image("nciFcuConfig").Byte("output_mode"); }
//         void EnterPage() override { m_fan = Context().fanMode; }       // the plug-in's own context
//         bool StorePage() override { return Image("nciFcuConfig").SetByte("output_mode", m_mode); }
//         void DoDataExchange(pluginkit::DataExchange& dx) override { dx.ComboIndex(IDC_MODE, m_mode); }
//     };
#include "CConfigSheet.h"
#include "PropertyPage.h"

class QDialogButtonBox;
class QLineEdit;

#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

namespace pluginkit {

class CPluginPage : public PropertyPage {
    Q_OBJECT
public:
    CPluginPage(CConfigSheet& sheet, int dialogId, QString caption, QString helpKeyword);

    CConfigSheet& ConfigSheet() const { return m_configSheet; }
    // The sheet's images by name, opened on first use.
    CImageSet& Images() const { return m_configSheet; }
    CConfigImage& Image(const QString& name) const { return m_configSheet.Image(name); }
    // The sheet's Apply button is enabled (false before the sheet has a window).
    bool ApplyEnabled() const;
    // Apply was enabled when the last OK or Apply reached this page: its store stores a change.
    bool AppliedWithChanges() const { return m_appliedWithChanges; }
    const QString& HelpKeyword() const { return m_helpKeyword; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;

    // --- Shown alone ---
    // The page's Close and Help under its ids (and a Cancel that stays hidden), for the page to lay
    // out; seen only while the page runs alone.
    QDialogButtonBox* MakeAloneButtonRow(int closeId, int cancelId, int helpId, bool closeIsDefault = false);
    // Runs the page alone; the id that ended the run (IDOK_BUTTON after Close).
    int RunAlone(QWidget* parent);
    bool RunningAlone() const { return m_runningAlone; }
    // The last run alone ended with Close.
    bool ClosedAlone() const { return m_closedAlone; }

protected:
    // Close of a page run alone: the page takes over what it shows; false keeps it open (it said why).
    virtual bool CloseAlone() { return true; }
    virtual void ReadImages() {}
    // Before the members go to the controls on each showing: take what the page mirrors.
    virtual void EnterPage() {}
    // After the members went to the controls on each showing: enabled states, labels.
    virtual void ShowPage() {}
    // After the leaving check (its result in ConfigSheet().PageValid()): give back what the page
    // mirrors, adjust other pages, warn; SetPageValid(false) keeps the page.
    virtual void LeavePage() {}
    // The page may store: the last leaving check passed and Apply is enabled (on a sheet where all
    // pages store: was enabled when the OK or Apply reached the page), or the sheet's pages always
    // store.
    virtual bool MayStore() const;
    // The page's values into the images (and what else it stores); false keeps the sheet on it.
    virtual bool StorePage() { return true; }
    // The store that the page stored in was kept.
    virtual void OnStored() {}
    // On a sheet where all pages store: the page stores without a window too (its data does not come
    // from its window).
    virtual bool StoresWithoutWindow() const { return true; }
    // Which notifications mark the page modified.
    virtual bool IsChange(int id, int code) const;
    // The edit's name is taken only by its Change button: a name typed in it other than shown() waits
    // for the button, and OK and Apply take it first by take(), which does what the button does (its
    // rules, its tips) and answers false when it refused the name.
    void TakeNameOnOK(QLineEdit* edit, std::function<QString()> shown, std::function<bool()> take);
    // Takes the names waiting in the page's name edits; false, the edit given the focus, when one was
    // refused. The sheet does this for every page first on OK and Apply, before the leaving check.
    bool TakeWaitingNames();
    // After each showing: the page's mark follows the Apply state, so that showing it never counts as
    // a change.
    virtual void KeepApplyState(bool applyEnabled) { SetModified(applyEnabled); }
    // The help file the keyword opens in: the call's.
    virtual QString HelpFile() const;
    bool PageValid() const { return m_configSheet.PageValid(); }
    void SetPageValid(bool valid) { m_configSheet.SetPageValid(valid); }
    void Enable(int id, bool enabled);

private:
    friend class CConfigSheet;
    CConfigSheet& m_configSheet;
    QString m_helpKeyword;
    bool m_storeRefused = false;
    bool m_runningAlone = false;
    bool m_closedAlone = false;
    int m_aloneCloseId = 0;
    int m_aloneHelpId = 0;
    bool m_appliedWithChanges = false;
    struct WaitingName {
        QPointer<QLineEdit> edit;
        std::function<QString()> shown;
        std::function<bool()> take;
    };
    std::vector<WaitingName> m_names;
};

// A page of a plug-in's own sheet class, which gives the sheet and its context typed; Base is the kit's
// page it is (CPluginPage, or a frame on it such as CCustomWiringPage), given the sheet and the rest
// of the arguments.
template <class PluginSheetType, class Base = CPluginPage>
class CPluginPageOf : public Base {
public:
    template <class... Args>
    CPluginPageOf(PluginSheetType& sheet, Args&&... args)
        : Base(sheet, std::forward<Args>(args)...), m_pluginSheet(sheet)
    {
    }
    PluginSheetType& PluginSheet() const { return m_pluginSheet; }
    auto& Context() const { return m_pluginSheet.Context(); }

private:
    PluginSheetType& m_pluginSheet;
};

} // namespace pluginkit
