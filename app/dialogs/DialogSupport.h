#pragma once
// Small pieces the object dialogs share: the open project and network, name fields, the class
// library's range check of number fields, help and the wait cursor.
#include <QString>
#include <QStringList>

class CController;
class CCorvexProjectDatabase;
class CMainFrame;
class CNetwork;
class CProject;
class CSubnet;
class CWorkspace;
class QAbstractButton;
class QLineEdit;
class QWidget;

namespace objdlg {

CWorkspace* Workspace();
CProject* OpenProject();
// The project's open network: the one the object dialogs work on.
CNetwork* OpenNetwork();
CCorvexProjectDatabase* OpenProjectDatabase();
CMainFrame* MainFrame();
// The names of the open network's controllers, subnet by subnet in list order.
QStringList ControllerNames();
// The open network's subnet of exactly that name; null when there is none.
CSubnet* OpenNetworkSubnet(const QString& name);
// The open network's first controller of exactly that name and the subnet that holds it; nulls when
// there is none.
struct ControllerPlace {
    CSubnet* subnet = nullptr;
    CController* controller = nullptr;
};
ControllerPlace FindOpenController(const QString& name);

// Letters, digits, underscore and blank: what a name field lets through as it is typed.
bool IsNameCharacter(QChar c);
bool IsNameText(const QString& text);
// A name field: upper case, at most maxLength characters; typed characters other than name
// characters are dropped, pasted text is left to the dialog's own check.
void MakeNameEdit(QLineEdit* edit, int maxLength);
// Typed and pasted letters become upper case.
void MakeUpperCase(QLineEdit* edit);
// A field that takes typed digits only.
void MakeDigitsEdit(QLineEdit* edit, int maxLength = 0);

// The class library's range check of an integer field: false after its message, with the focus on
// the field.
bool ReadIntegerField(QLineEdit* edit, long minimum, long maximum, int& value);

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

} // namespace objdlg

#include <QWidget>

template <class T> T* objdlg::Control(QWidget* dialog, int id)
{
    return dialog->findChild<T*>(QString::number(id));
}
