#pragma once
// Qt's pickers (a date or time box, a number box, a calendar's year) leave a key they do not take out
// without a word. Under the kit's rule such a picker tells it as the text rule does, in a tip beside
// the picker with a beep: "This field takes a date as MM/dd/yyyy only; "z" was left out." A
// half-typed entry that Enter would throw away is told and kept to be put right.
//
//     m_start = Named(new QDateEdit(this), IDC_START);
//     m_start->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
//     pluginkit::TellRefusedKeys(m_start);   // after its format, range and calendar pop-up are set
#include <QString>

class QAbstractSpinBox;
class QCalendarWidget;

namespace pluginkit {

// What the picker leaves out of a key, a paste (its shortcut or its menu's) or an input method's text
// is told; a date picker whose calendar pops up tells it in that calendar's year too.
void TellRefusedKeys(QAbstractSpinBox* picker);
// The calendar's year box, shown by a click on the year, tells what it leaves out.
void TellRefusedKeys(QCalendarWidget* calendar);
// What the picker takes, as its tips say: "a date as MM/dd/yyyy", with its range when a screen gave it
// one ("a date as MM/dd/yyyy between 01/01/1900 and 12/31/2100"); "a time as HH:mm:ss"; "a number
// between 1 and 9999".
QString PickerTakes(const QAbstractSpinBox* picker);

} // namespace pluginkit
