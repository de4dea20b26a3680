#pragma once
// One page of a property sheet. A page is an object before it has a window: its readers, writers and
// report run without one. Its widgets are built at its first activation (OnInitDialog, once per
// window) and live until the sheet closes or the page leaves it.
//
// Life cycle, as the sheet drives it:
//  - OnInitDialog: the window was made; build the controls, then call the base, which moves the
//    members into the controls;
//  - OnSetActive: every activation; after the first of a window it moves the members into the
//    controls again; false refuses the activation and the sheet stays on the page it showed;
//  - OnKillActive: leaving the page and before every OK and Apply; by default the data exchange with
//    its checks; false keeps the page;
//  - OnApply (OK and Apply, for every page that has a window, in page order): by default OnOK and
//    true; false keeps the sheet open on this page;
//  - OnQueryCancel (the active page) and OnCancel (every page with a window) when the sheet is
//    cancelled.
// Child controls whose object name is their id feed OnCommand: a click (BN_CLICKED) and a selection
// change (SEL_CHANGE) when the user makes them, an edit's text change (EN_CHANGE) also when the
// program sets the text, an edit gaining or losing the focus (EN_SETFOCUS, EN_KILLFOCUS), a grid's
// cell the user changed (EN_CHANGE, as soon as the cell holds it: before the grid's own events).
#include "SheetIds.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>

class QDialog;

namespace pluginkit {

class DataExchange;
class PropertySheet;

class PropertyPage : public QObject {
    Q_OBJECT
public:
    PropertyPage(int dialogId, QString caption, QObject* parent = nullptr);
    ~PropertyPage() override;

    int DialogId() const { return m_dialogId; }
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    bool HasWindow() const { return m_window != nullptr; }
    QWidget* Window() const { return m_window; }
    PropertySheet* Sheet() const { return m_sheet; }

    void SetHasHelp(bool hasHelp);
    bool HasHelp() const { return m_hasHelp; }
    // The page's changed mark; the sheet enables Apply while any page has it.
    void SetModified(bool modified = true);
    bool IsModified() const { return m_modified; }

    // Data exchange between members and controls; true without a window (nothing to exchange).
    bool UpdateData(bool saveAndValidate = true);
    QWidget* GetDlgItem(int id) const;
    template <class T> T* Control(int id) const { return qobject_cast<T*>(GetDlgItem(id)); }
    // Feeds a control added after the set-up to OnCommand (controls present after OnInitDialog are fed
    // already).
    void WatchControl(QWidget* control);

    // Runs the page alone as a modal dialog with the buttons named (ids 1 OK, 2 Cancel, 9 Help, or
    // others that just end it). OK runs the leaving check and OnOK; Cancel runs OnCancel. Returns the id
    // of the button that ended it; the window is gone afterwards. Not while the page is in a sheet.
    int DoModal(QWidget* parent, std::initializer_list<int> buttons = {IDOK_BUTTON, IDCANCEL_BUTTON});
    // Ends the page's modal run with a result.
    void EndDialog(int result);
    // The dialog of a modal run, while it runs.
    QDialog* ModalDialog() const { return m_modal; }

    virtual bool OnInitDialog();
    virtual bool OnSetActive();
    virtual bool OnKillActive();
    virtual bool OnApply();
    virtual void OnOK();
    virtual void OnCancel();
    virtual bool OnQueryCancel();
    // true when handled.
    virtual bool OnCommand(int id, int code);
    // PSN_HELP by default sends the page the command ID_HELP.
    virtual int OnNotify(int code);
    // Messages of the controls (WM_NUMERIC_EDIT_DONE).
    virtual long OnUserMessage(int message, long wParam, long lParam);
    virtual void DoDataExchange(DataExchange& dx);

private:
    friend class PropertySheet;
    void CreatePageWindow(QWidget* container);
    void DestroyPageWindow();
    // The page's OnSetActive; false when it refuses to become the active page.
    bool Activate();
    void WatchChildren();
    void RunModalButton(int id);

    int m_dialogId;
    QString m_caption;
    QPointer<QWidget> m_window;
    PropertySheet* m_sheet = nullptr;
    QDialog* m_modal = nullptr;
    bool m_hasHelp = false;
    bool m_modified = false;
    bool m_firstActivation = true;
};

} // namespace pluginkit
