#pragma once
// Small parts every plug-in screen is built of: a control found by its resource id, the OK, Cancel
// and Help row, the questions before a record is deleted, and the checks of a device screen's edits.
//
//     m_name = pluginkit::Named(new QLineEdit(this), IDC_NAME);     // findChild<QLineEdit*>("1001")
//     const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this);  // ids 1, 2 and 9
//     connect(row.ok, &QPushButton::clicked, this, &CMyDlg::OnOK);
//     if (pluginkit::MayDelete(name, unsaved, LoadString(IDS_NONE), LoadString(IDS_SAVE), LoadString(IDS_SURE)))
//         ... delete
#include <QDialogButtonBox>
#include <QString>

#include <initializer_list>

class QDialog;
class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace pluginkit {

// The control with its resource id as its object name, as the tests and the help find it.
template <class T> T* Named(T* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

struct ButtonRow {
    QDialogButtonBox* box = nullptr;
    QPushButton* ok = nullptr; // the default button
    QPushButton* cancel = nullptr; // id 2
    QPushButton* help = nullptr;   // none for a help id of 0
};
// OK, Cancel and Help in a button box of the dialog (or of a page's window) under their control ids;
// nothing is connected.
ButtonRow MakeButtonRow(QWidget* dialog, int okId = 1, int helpId = 9,
                        QDialogButtonBox::ButtonRole okRole = QDialogButtonBox::ActionRole,
                        const QString& okText = QStringLiteral("OK"),
                        const QString& cancelText = QStringLiteral("Cancel"));

// A command button of a device screen at the end of a row, under its id; pressing Enter in the screen
// does not press it.
QPushButton* AddCommandButton(QWidget* dialog, QBoxLayout* row, const QString& text, int id);

// Before a screen deletes the record it shows: nothing chosen (notSelected, OK), changes not stored
// yet (saveFirst, OK with a warning), then the question (confirm, Yes and No). True for Yes.
bool MayDelete(const QString& name, bool unsaved, const QString& notSelected, const QString& saveFirst,
               const QString& confirm);

// The item with that text made current; a text the list lacks leaves the choice as it is.
void SelectText(QComboBox* combo, const QString& text);
// The tip of a drop-down list whose text is at least as wide as its list (so the box cannot show it
// whole): the text, at most 80 characters; empty otherwise.
QString WideTextTip(const QComboBox& combo);
// The list shows that tip while the mouse rests on it (its tool tip is set then), and none when its
// text fits.
void ShowWideTextTips(QComboBox* combo);
// Every edit holds a whole number from minimum to maximum; the first that does not is told ("Please
// enter an integer between 0 and 100.", OK) and takes the focus, and the answer is false.
bool HoldWholeNumbers(std::initializer_list<QLineEdit*> edits, int minimum, int maximum);

} // namespace pluginkit
