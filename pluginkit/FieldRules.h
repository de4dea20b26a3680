#pragma once
// What a field takes and how a refusal names the field.
//
// A text rule is applied as the user types, pastes or drops text into a line edit: characters the
// rule does not take and what goes past the field's length are left out on the spot, and a tip beside
// the field (with a beep) says what was left out and why, so that nothing is changed behind the
// user's back. Text set by the program (a stored value) is shown as it stands.
//
//     pluginkit::ApplyTextRule(m_name, {&IsNameCharacter, true, 18, QStringLiteral("letters, digits, ...")});
//     platform::MessageBox(pluginkit::ForField(edit, LoadString(IDS_ENTER_NUMBER_RANGE).arg(0).arg(5)));
#include <QString>
#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace pluginkit {

struct TextRule {
    bool (*accepts)(QChar) = nullptr; // every printable character when null
    bool upperCase = false;           // letters are taken as capitals
    int maxLength = 0;                // no limit when 0 or less
    QString takes;                    // what the field takes, as the tip says it: "digits"
};

// What a field takes as a whole entry, beyond its characters: an entry that accepts refuses is not
// taken, and the field says it takes the text of takes ("a date as mm/dd/yy").
struct EntryRule {
    QString takes;
    std::function<bool(const QString&)> accepts;
};

// What the rule makes of text put into a field with room characters free: what is taken, the
// characters refused (each once) and what did not fit.
struct RuledText {
    QString taken;
    QString refused;
    QString cut;
};
RuledText RuleText(const TextRule& rule, const QString& text, int room);
// The tip's text for what was left out; empty when nothing was.
QString LeftOutText(const TextRule& rule, const RuledText& ruled);

void ApplyTextRule(QLineEdit* edit, const TextRule& rule);
// The rule of an entry's name that goes into a stored list (extlists::IsRecordSafe), at most
// maxLength characters.
TextRule EntryNameRule(int maxLength);
// Any printable character, at most maxLength of them.
TextRule LengthRule(int maxLength);
// The digits of a whole number, and a "-" too when minus (a "-" out of place is left to the field's
// check of its number), at most maxLength characters.
TextRule WholeNumberRule(int maxLength, bool minus = false);
bool HasTextRule(const QLineEdit* edit);
// A key that types a printable character, with no Control or Meta held.
bool IsTypedCharacter(const QKeyEvent* key);

// The rename step of a list whose entries are named in its edit field (a list of loops or points).
// The typed name, trimmed, becomes name (the current entry's) and the list's item, unless:
// - it is empty or the current name: Kept, the current name shown again;
// - another of the count entries (nameAt) has it: Other, that entry for the caller to show;
// - refusalOf refuses it: Refused, the refusal shown unless quiet, the current name shown again.
struct TypedName {
    enum Outcome { Kept, Other, Refused, Renamed };
    Outcome outcome = Kept;
    int other = -1;
};
TypedName CommitTypedName(QComboBox* list, int current, QString& name, int count,
                          const std::function<QString(int)>& nameAt,
                          const std::function<QString(const QString&)>& refusalOf, bool quiet);

// The text of the field's label: the name set for it, the label whose buddy it is (as a form
// layout's rows have), else the caption laid out just before it in its row when that is a label of no
// other field, or in a table of fields the column's heading of the row's caption ("Cooling of row
// Reset Time"); without mnemonic, colon and the dashes of a heading; empty when it has none.
QString FieldLabel(const QWidget* field);
// The name a field's messages give it where no label beside it names it (a field of a column whose
// captions stand in a box of their own).
void SetFieldName(QWidget* field, const QString& name);
// The name of a field of a table of fields, as a grid names its cells: "Cooling of row Reset Time".
QString TableFieldName(const QString& column, const QString& row);
// A message about the field, led by its label: "Nominal speed (RPM): Please enter ...".
QString ForField(const QWidget* field, const QString& message);
// A value of the field refused: the message, led by the field's label, in a box, and the field given
// the focus with its text selected, to be put right.
void RefuseField(QWidget* field, const QString& message);

} // namespace pluginkit
