#pragma once
// Small pieces the object dialogs share: the open project and network, name fields, the class
// library's range check of number fields, help, the wait cursor and what a wait on devices shows.
#include "CProgressBox.h"
#include "IProgressObserver.h"
#include "ObjectChecks.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class CController;
class CCorvexProjectDatabase;
class CMainFrame;
class CNetwork;
class CProject;
class CSubnet;
class CWorkspace;
class QAbstractButton;
class QLineEdit;
class QPushButton;
class QWidget;

namespace objdlg {

// The window's workspace and main frame.
CWorkspace* Workspace();
CMainFrame* MainFrame();

// What the dialogs look up in the network they are handed.
// The names of its controllers, subnet by subnet in list order; of its subnets in list order.
QStringList ControllerNames(const CNetwork& network);
QStringList SubnetNames(const CNetwork& network);
// Its subnet of exactly that name; null when there is none.
CSubnet* FindSubnet(const CNetwork& network, const QString& name);
// Its first controller of exactly that name and the subnet that holds it; nulls when there is none.
struct ControllerPlace {
    CSubnet* subnet = nullptr;
    CController* controller = nullptr;
};
ControllerPlace FindController(const CNetwork& network, const QString& name);

// What a check refused: shows its message, and the field it names among fields takes the focus
// (a line edit with its text selected). True when the check passed.
using CheckedFields = std::initializer_list<std::pair<objchk::Field, QWidget*>>;
bool Passes(const objchk::Check& check, CheckedFields fields = {});

// A name field: what is typed, pasted or dropped is taken in upper case, name characters only and
// no more than maxLength characters, and a tip beside the field says what was left out
// (pluginkit::ApplyTextRule). A stored name is shown as it stands.
void MakeNameEdit(QLineEdit* edit, int maxLength);
// What a name takes, as the field's tip says it.
QString NameCharactersText();
// Typed and pasted letters become upper case.
void MakeUpperCase(QLineEdit* edit);
// A field that takes digits only, typed, pasted or dropped, with the tip of a name field.
void MakeDigitsEdit(QLineEdit* edit, int maxLength = 0);

// The class library's range check of an integer field (objchk::CheckInteger): false after its
// message, with the focus on the field.
bool ReadIntegerField(QLineEdit* edit, long minimum, long maximum, int& value);

// A push button named by its control id that Enter does not press unless it is made the default.
QPushButton* MakeButton(QWidget* parent, int id, const QString& text);

// Opens the help file at the topic.
void ShowHelp(const QString& topic);

// The widget's child with the control id as object name.
template <class T> T* Control(QWidget* dialog, int id);

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A wait on devices that can take seconds: the status bar shows what is being done in pane 0 and
// its progress control for the steps; both go (pane 0 back to "Ready") when the scope ends.
class StatusProgress {
public:
    StatusProgress(const QString& doing, int steps);
    ~StatusProgress();
    void Step(int position);
    StatusProgress(const StatusProgress&) = delete;
    StatusProgress& operator=(const StatusProgress&) = delete;
};

// The program's progress box for a wait whose steps the model tells the progress observers: its
// bar follows BeginProgress and SetProgressPos, its step line StepText.
class ProgressBox : private IProgressObserver {
public:
    ProgressBox(QWidget* owner, const QString& doing);
    ~ProgressBox() override;
    ProgressBox(const ProgressBox&) = delete;
    ProgressBox& operator=(const ProgressBox&) = delete;

private:
    void BeginProgress(int steps) override;
    void SetProgressPos(int position) override;
    void StepText(const QString& text) override;

    pluginkit::CProgressBox m_box;
};

} // namespace objdlg

#include <QWidget>

template <class T> T* objdlg::Control(QWidget* dialog, int id)
{
    return dialog->findChild<T*>(QString::number(id));
}
