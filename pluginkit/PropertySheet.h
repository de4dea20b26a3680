#pragma once
// A modal property sheet: pages on tabs in the order they were added, and the buttons OK (1),
// Cancel (2), Apply (12321) and Help (9).
//
//  - OK: the active page's leaving check, then OnApply of every page that has a window, in page
//    order; a page whose apply refuses becomes active and the sheet stays; else the sheet ends with 1.
//  - Apply: the same without ending; then every page is unmodified, Apply is disabled and the active
//    page's activation runs again. While the Apply button is disabled, pressing it does nothing.
//  - Cancel: the active page's OnQueryCancel, OnCancel of every page with a window, end with 2.
//    With a discard question set, Cancel, Escape and the close box first ask it while Apply is
//    enabled; No keeps the sheet as it stands.
//  - Help: the active page's OnNotify(PSN_HELP).
// The buttons, Escape and the close box reach overridable handlers whose defaults press the matching
// button (the close box: Cancel). Keys typed anywhere in the sheet pass PreTranslateKey first.
//
// The window is built by CreateSheet (DoModal calls it), so tests drive a sheet without exec().
#include "SheetIds.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>

class QBoxLayout;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;
class QTabWidget;

namespace pluginkit {

class PropertyPage;

class PropertySheet : public QDialog {
    Q_OBJECT
public:
    explicit PropertySheet(QString caption, QWidget* parent = nullptr, int firstPage = 0);
    ~PropertySheet() override;

    // Pages in tab order; a page added again is appended at the end. Removing a page destroys its
    // window (the page object stays its owner's).
    void AddPage(PropertyPage* page);
    void RemovePage(PropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return int(m_pages.size()); }
    PropertyPage* GetPage(int index) const;
    int GetPageIndex(const PropertyPage* page) const;
    PropertyPage* GetActivePage() const { return GetPage(m_active); }
    int GetActiveIndex() const { return m_active; }
    void SetStartPage(int index) { m_startPage = index; }
    // false when the active page refuses to be left or the new one refuses to become active (the
    // sheet then stays on the page it showed).
    bool SetActivePage(int index);
    bool SetActivePage(PropertyPage* page);

    // Builds the window once: frame, buttons and, through OnInitDialog, the tabs and the start page.
    void CreateSheet();
    bool IsCreated() const { return m_created; }
    // Creates the window if needed, runs it modally and returns 1 (OK) or 2 (Cancel); the pages'
    // windows are gone afterwards.
    int DoModal();
    void EndDialog(int result);
    // Set once the sheet ended; the result it ended with.
    bool HasEnded() const { return m_ended; }

    // No Apply button; a Help button (it is enabled while the active page has help).
    void SetNoApply(bool noApply);
    void SetHasHelp(bool hasHelp);
    // PSH_PROPTITLE, PSH_NOAPPLYNOW and PSH_HASHELP; other flags change nothing.
    void AddHeaderFlags(unsigned flags);
    // A button of the sheet (1, 2, 12321, 9) to hide, relabel or remove; null once removed.
    QPushButton* Button(int id) const;
    // Puts a button at another place of the button row (0 = left).
    void MoveButton(int id, int position);
    // A control added at run time beside the tabs (a tool bar, say), placed at the given side.
    void AddChild(QWidget* child, Qt::Edge side = Qt::LeftEdge);
    QTabWidget* TabControl() const { return m_tabs; }

    bool IsApplyEnabled() const;
    // The question asked (Yes and No, with the question icon) before Cancel, Escape or the close box
    // throw away what Apply would store; none by default.
    void SetDiscardQuestion(QString question) { m_discardQuestion = std::move(question); }
    // The default processing of a button, as the sheet's own press does; true when it went through.
    bool PressButton(SheetButton button);
    // Apply's processing whatever the button's state (an OK that presses Apply applies every page with
    // a window, changed or not); true when it went through.
    bool ApplyNow();
    // Re-reads the pages' changed marks into the Apply button.
    void UpdateApplyButton();

protected:
    // The base builds the tabs and activates the start page.
    virtual bool OnInitDialog();
    // After every page applied on OK or Apply, before the sheet ends or marks the pages unmodified;
    // false keeps the sheet open with the pages' changed marks as they were before OK or Apply.
    virtual bool OnPagesApplied() { return true; }
    // What OK and Apply run: the active page's leaving check, every page's apply, then OnPagesApplied;
    // true when all went through.
    virtual bool ApplyAll();
    virtual void OnOKCommand();
    virtual void OnApplyCommand();
    // Cancel button and Escape.
    virtual void OnCancelCommand();
    virtual void OnCloseBox();
    virtual void OnHelpCommand();
    // true when the key is dealt with and goes no further.
    virtual bool PreTranslateKey(QWidget* target, QKeyEvent* event);
    // The controller named when a button's handler throws (RunButton): the current call's by default.
    virtual QString ButtonOwner() const { return {}; }

    // Helpers for PreTranslateKey. Enter in an edit or editable combo box moves on like Tab (but in a
    // grid's cell editor holding an entry its cell refuses, where the grid tells it):
    bool EnterAsTab(QWidget* target, QKeyEvent* event);
    // Enter on the Cancel button acts as Escape:
    bool EnterOnCancelAsEscape(QWidget* target, QKeyEvent* event);
    // The characters are dropped when typed, and taken out of pasted text (which a numeric edit takes
    // only when it stays a number it would take typed):
    static bool DropCharacters(QWidget* target, QKeyEvent* event, const QString& characters);

    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PropertyPage;
    void AddTab(PropertyPage* page);
    void UpdateTabCaption(PropertyPage* page);
    void UpdateHelpButton();
    // Shows page index and runs its activation; when the page refuses, the tab of fallback (if
    // any) comes back. false when refused.
    bool ActivateTab(int index, int fallback = -1);
    void OnTabChanged(int index);
    bool ApplyPages();
    // ApplyPages and OnPagesApplied; when either fails, the pages keep the changed marks they had.
    bool ApplyKeepingMarksOnFailure();
    void DestroyPageWindows();
    QPushButton* AddButton(int id, const QString& text);

    QString m_caption;
    QString m_discardQuestion;
    QList<PropertyPage*> m_pages;
    QList<QWidget*> m_containers;
    int m_active = -1;
    int m_startPage = 0;
    bool m_created = false;
    bool m_ended = false;
    bool m_switching = false;
    bool m_noApply = false;
    bool m_hasHelp = false;
    QTabWidget* m_tabs = nullptr;
    QBoxLayout* m_body = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    QList<QPair<int, QPointer<QPushButton>>> m_buttons;
};

} // namespace pluginkit
