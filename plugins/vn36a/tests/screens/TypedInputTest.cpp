// What the pages and dialogs of the shipped sheet make of what is typed into them: every name field
// leaves out ':', '~', ',' and what goes past its length with a tip saying so, every number field
// what is no number it takes, with the reason; and a name stored is the name the page showed after
// the edit, read back the same when the sheet opens again.
#include "CHmrAnalogInputs.h"
#include "ExtensionLists.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "NameTables.h"
#include "SheetPages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace {

namespace vn = models::vn36a;
using pluginkit::PropertySheet;

// The tips of the entry-name rule for each character it left out.
QStringList NameTips(const QString& leftOut)
{
    // The tips come in the order of the characters in leftOut, and the tests compare whole lists,
    // so "~:," and ":~," are different expectations. Write the characters in the order they are
    // typed.
    QStringList tips;
    for (QChar c : leftOut)
        tips << QStringLiteral("This field takes any character but ':', '~' and ',' only; \"%1\" was left out.").arg(c);
    return tips;
}

QString Takes(const char* takes, const char* leftOut)
{
    // Both markers are filled in one call, so nothing in the first text can be mistaken for the
    // second marker.
    return QStringLiteral("This field takes %1 only; \"%2\" was left out.").arg(QLatin1String(takes), QLatin1String(leftOut));
}

QString Holds(int length, const char* leftOut)
{
    // The chained calls rely on arg() filling the lowest marker left: the length goes to %1 first,
    // then the character to %2.
    return QStringLiteral("This field holds at most %1 characters; \"%2\" was left out.").arg(length).arg(QLatin1String(leftOut));
}

// What a field kept of keys typed one by one, and every tip shown on the way.
struct Typed {
    // The text of the edit after the last key, not what the page or the project made of it.
    QString kept;
    // Each text stands here once, at the place where it first came up.
    QStringList tips;
};

// Types as a user would, key by key, because a single setText would pass by the key handling and
// show no tip for the separate characters. It works for a plain edit and for an editable combo box
// alike.
Typed TypeInto(QWidget* field, const QString& keys)
{
    auto* combo = qobject_cast<QComboBox*>(field);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    // A null field, a combo box without an edit and any other widget end here. The marker text
    // then fails the caller's comparison instead of crashing the test.
    if (!edit)
        return {QStringLiteral("<no edit>"), {}};
    // Key events do not reach a disabled widget, and a page may have the field disabled in the
    // state the test finds it in.
    field->setEnabled(true);
    field->setFocus();
    // With the old text selected the first key accepted replaces it, so the kept text holds only
    // what was typed here.
    edit->selectAll();
    Typed typed;
    for (QChar c : keys) {
        // The old tip is dismissed before each key, so that a key that is accepted does not seem
        // to bring up a tip of its own.
        QToolTip::hideText();
        QTest::keyClicks(field, QString(c));
        // A text already listed is not added again, so a tip that is repeated or still on screen
        // counts once.
        if (QToolTip::isVisible() && !typed.tips.contains(QToolTip::text()))
            typed.tips << QToolTip::text();
    }
    QToolTip::hideText();
    typed.kept = edit->text();
    return typed;
}

// Holds the three refused characters along with quotes, a percent sign, a space and apostrophes,
// which have to survive.
constexpr const char* kTyped = "Sup~ply:Air,\"50%\" 'x'";
// kTyped without '~', ':' and ',': 18 characters, just the length at which the trend name below
// stops taking more.
constexpr const char* kShown = "SupplyAir\"50%\" 'x'";

class TypedInputTest : public HmrSheetTest {
protected:
    // Asks for a plain QWidget because a name field is a combo box on some pages and a line edit
    // on others; TypeInto sorts out which.
    static QWidget* Field(PropertySheet& sheet, int page, int id)
    {
        return OnShown<QWidget>(sheet, page, id);
    }
    // Loop 1 a flexible PID loop on analog input 1, in degrees C.
    void MakeLoopOne()
    {
        // An assertion that fails here leaves only this lambda: the later settings are skipped,
        // while the calling test runs on, marked as failed.
        EditStored(Hmr(), pluginkit::ImageKind::FV, QStringLiteral("Flex_ThermSt_Config1"), [](pluginkit::CConfigImage& i) {
            ASSERT_TRUE(i.SetBits("Type", 3));
            ASSERT_TRUE(i.SetWord("ControlSensor", 0x0001));
            ASSERT_TRUE(i.SetByte("EU_index_control_ai", 62));
        });
    }
    // The dialog a page's button opens, worked by the steps.
    static void WithDialog(PropertySheet& sheet, int page, int button, const std::function<void(QDialog&)>& steps)
    {
        // The driver answers the dialog in place of a user. It holds steps by reference, which is
        // good only while this function runs.
        const pluginkit::ModalDriver previous = pluginkit::SetModalDriver([&](QDialog& dialog) -> std::optional<int> {
            steps(dialog);
            return dialog.result();
        });
        // click() runs the button's handler before it returns, so the dialog has come and gone by
        // the next line.
        OnShown<QAbstractButton>(sheet, page, button)->click();
        // Puts the earlier driver back, so that a later dialog is not worked by steps whose
        // captures are gone.
        pluginkit::SetModalDriver(previous);
    }
};

// Works through a table, one opened sheet per row: choose the kind, type, compare the kept text
// and the tips, cancel. A new field needs only a new row.
TEST_F(TypedInputTest, EveryNameAndNumberFieldTellsWhatItLeftOut)
{
    namespace page = vn36a::page;
    // Both alarm kinds use the same name field, 1236, so the radio decides which list the typed
    // name belongs to.
    constexpr int kAnalogAlarms = 1234, kDigitalAlarms = 1235;
    const struct {
        const char* field;
        int page;
        int kind; // a radio of the page clicked first, 0 for none
        int id;
        const char* typed;
        const char* kept;
        // Expected in the order the keys bring them up. For "2.555" with two decimals the first
        // four keys stay and the last 5 is left out, which gives "2.55" and one tip.
        QStringList tips;
    } fields[] = {
        {"analog alarm name", page::Alarms, kAnalogAlarms, 1236, kTyped, kShown, NameTips("~:,")},
        {"digital alarm name", page::Alarms, kDigitalAlarms, 1236, "Pump:1~a", "Pump1a", NameTips(":~")},
        {"alarm priority", page::Alarms, kAnalogAlarms, 1250, "123", "12", {Holds(2, "3")}},
        {"high limit", page::Alarms, kAnalogAlarms, 1240, "1x5", "15", {Takes("a number", "x")}},
        {"low warning", page::Alarms, kAnalogAlarms, 1244, "2.555", "2.55", {Takes("a number with at most 2 decimals", "5")}},
        {"pre alarm delay", page::Alarms, 0, 1246, "6s0", "60", {Takes("a whole number", "s")}},
        {"post alarm delay", page::Alarms, 0, 1247, "123456", "12345", {Holds(5, "6")}},
        {"setpoint alarm delta", page::Alarms, 0, 1231, "-1a", "-1", {Takes("a number", "a")}},
        {"analog input name", page::AnalogInputs, 0, 1217, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"analog output name", page::AnalogOutputs, 0, 1008, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"digital input name", page::DigitalInputs, 0, 1217, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"digital output name", page::DigitalOutputs, 0, 1071, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"schedule name", page::Schedules, 0, 1235, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"exception name", page::Exceptions, 0, 1254, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"control loop name", page::ControlLoops, 0, 1000, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"start/stop loop name", page::StartStopLoops, 0, 1000, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"logic function name", page::LogicFunctions, 0, 1000, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"run-time log name", page::RunTimes, 0, 1356, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"trend name", page::Trends, 0, 1003, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"bypass log name", page::BypassLog, 0, 1025, "A:B~C,D", "ABCD", NameTips(":~,")},
        {"name past its length", page::Trends, 0, 1003, "Supply Air Temperature", "Supply Air Tempera",
         {Holds(18, "t"), Holds(18, "u"), Holds(18, "r"), Holds(18, "e")}},
        {"analog input low", page::AnalogInputs, 0, vn36a::CHmrAnalogInputs::IDC_INPUT_LOW, "4.5", "45",
         {Takes("a whole number", ".")}},
        {"analog output at zero", page::AnalogOutputs, 0, 1218, "123456", "12345", {Holds(5, "6")}},
        {"pulse meter scale", page::DigitalInputs, 0, 1120, "1.23456", "1.2345",
         {Takes("a number with at most 4 decimals", "6")}},
        {"output period", page::DigitalOutputs, 0, 1107, "1.25", "1.2", {Takes("a number with at most 1 decimal", "5")}},
        {"trend sample rate", page::Trends, 0, 1341, "3x2", "32", {Takes("a whole number", "x")}},
        {"trend samples", page::Trends, 0, 1342, "-123456", "12345", {Takes("a whole number", "-"), Holds(5, "6")}},
        {"override below", page::DLC, 0, 1283, "7x", "7", {Takes("a number", "x")}},
    };
    for (const auto& f : fields) {
        // Names the row in each failure message, as all rows fail on the same source lines.
        SCOPED_TRACE(f.field);
        Show([&](PropertySheet& sheet) {
            if (f.kind)
                OnShown<QAbstractButton>(sheet, f.page, f.kind)->click();
            QWidget* field = Field(sheet, f.page, f.id);
            // Leaves the lambda only, so the loop still goes on to the next row.
            ASSERT_NE(field, nullptr);
            const Typed typed = TypeInto(field, QLatin1String(f.typed));
            // Expectations rather than assertions, so that the tips are checked even if the text
            // is wrong and the sheet is still cancelled.
            EXPECT_EQ(typed.kept, QLatin1String(f.kept));
            EXPECT_EQ(typed.tips, f.tips);
            messages().answer(platform::IDYES); // the changes thrown away
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
        });
    }
}

// The same check for fields in dialogs that open from a page's button, where the typing has to
// happen while the dialog is up.
TEST_F(TypedInputTest, TheLoopAndAlarmDialogsTellWhatTheirFieldsLeftOut)
{
    namespace page = vn36a::page;
    // Has to come before the first sheet opens, as it edits the stored configuration behind the
    // sheet.
    MakeLoopOne();
    constexpr int kParameters = 1173, kSetpoints = 1026, kGeneralAlarm = 1248;
    // In "2x555" the x is no digit and is left out, then 2, 5 and 5 fill the three places and the
    // last 5 is too long: "255" with two tips.
    const struct {
        const char* field;
        int page;
        int button;
        int id;
        const char* typed;
        const char* kept;
        QStringList tips;
    } fields[] = {
        {"min on time", page::ControlLoops, kParameters, 1256, "2x555", "255", {Takes("a whole number", "x"), Holds(3, "5")}},
        {"bypass time", page::ControlLoops, kSetpoints, 1238, "10800", "1080", {Holds(4, "0")}},
        {"occupied setpoint", page::ControlLoops, kSetpoints, 1235, "2x1", "21", {Takes("a number", "x")}},
        {"general alarm priority", page::Alarms, kGeneralAlarm, 1251, "1a6", "16", {Takes("a whole number", "a")}},
        {"buffer full percentage", page::Alarms, kGeneralAlarm, 1008, "1000", "100", {Holds(3, "0")}},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        Show([&](PropertySheet& sheet) {
            // The checks sit inside the steps, so a button that opens nothing would let the row
            // pass. This flag turns that into a failure.
            bool opened = false;
            WithDialog(sheet, f.page, f.button, [&](QDialog& dialog) {
                opened = true;
                // The dialog's controls carry their id as object name, in decimal.
                QWidget* field = dialog.findChild<QWidget*>(QString::number(f.id));
                ASSERT_NE(field, nullptr);
                const Typed typed = TypeInto(field, QLatin1String(f.typed));
                EXPECT_EQ(typed.kept, QLatin1String(f.kept));
                EXPECT_EQ(typed.tips, f.tips);
                // Sets the dialog's result to Rejected, which WithDialog's driver hands back, so
                // the typed text is not confirmed.
                dialog.reject();
            });
            EXPECT_TRUE(opened);
            messages().answer(platform::IDYES);
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
        });
    }
}

// Typed, taken by the page, stored by OK: the project holds the name the page showed, and the sheet
// opened again shows it.
TEST_F(TypedInputTest, ANameIsStoredAsThePageShowedIt)
{
    namespace page = vn36a::page;
    using extlists::ExtensionList;
    using extlists::ReadMode;
    // Reads from the project at each call, so it sees what OK wrote and not what the sheet still
    // holds in memory.
    const auto item = [this](short record, int count) {
        return ExtensionList::Read(Db(), Hmr(), record, count, ReadMode::ItemByItem).Item(0);
    };
    // An entry in use, so that OK does not give it its default name back.
    const auto pick = [](int id) {
        // The id is captured by value, since the returned function runs long after pick has
        // returned.
        return [id](PropertySheet& sheet, int page) {
            auto* list = OnShown<QComboBox>(sheet, page, id);
            // Index 1 is chosen next and has to exist.
            ASSERT_GT(list->count(), 1);
            list->setCurrentIndex(1);
            // Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal
            // is sent by hand for the page to react.
            emit list->activated(1);
        };
    };
    // Gives the control loop row a loop in use to rename.
    MakeLoopOne();
    // Each name another: a name in use is refused.
    const struct {
        const char* field;
        int page;
        int kind;
        // Brings the entry into use before its name is typed; empty for the control loop, which
        // MakeLoopOne has already set up.
        std::function<void(PropertySheet&, int)> use;
        int id;
        int rename; // the button that takes the name, 0 for a list that takes it as it drops down
        const char* typed;
        const char* shown;
        // Called only after OK. It may give several names when the project keeps the name in more
        // than one place, and each has to match.
        std::function<QStringList()> stored;
    } names[] = {
        {"analog alarm", page::Alarms, 1234, pick(1249), 1236, 0, kTyped, kShown,
         [&] { return QStringList{item(vn::record::AnalogAlarmNames, 20)}; }},
        {"digital alarm", page::Alarms, 1235, pick(1249), 1236, 0, "Door~1:Open,\"50%\" 'x'", "Door1Open\"50%\" 'x'",
         [&] { return QStringList{item(vn::record::DigitalAlarmNames, 20)}; }},
        {"trend", page::Trends, 1040, pick(1339), 1003, 0, "Ret~urn:Air,\"50%\" 'x'", "ReturnAir\"50%\" 'x'",
         [&] { return QStringList{item(vn::record::TrendNames, 16)}; }},
        {"analog input", page::AnalogInputs, 0, [](PropertySheet& sheet, int page) { Choose(sheet, page, 1094, "20KNTC"); },
         1217, 1233, "Mix~ed:Air,\"50%\" 'x'", "MixedAir\"50%\" 'x'",
         [&] {
             // Stays empty if the table has no such entry, which then fails the comparison. The
             // table counts from 1 where the list items count from 0, so 1 and Unit(0) both mean
             // the first input.
             QString name;
             nametables::UserAttributeTable(Db(), Hmr()).Name(1, name);
             const auto unit = ExtensionList::Read(Db(), Hmr(), vn::record::AnalogInputUnits, 8, ReadMode::ItemByItem).Unit(0);
             return QStringList{name, unit ? unit->name : QStringLiteral("<no unit item>")};
         }},
        {"control loop", page::ControlLoops, 0, nullptr, 1000, 1233, "Hot~Wat:er,\"50%\" 'x'", "HotWater\"50%\" 'x'",
         [&] { return QStringList{nametables::ObjectNameTable(Db(), Hmr()).Name(nametables::Loop::Control, 1)}; }},
    };
    // All rows work on one project, so the names stored by earlier rows are still there for later
    // ones.
    for (const auto& n : names) {
        SCOPED_TRACE(n.field);
        // Lives outside both sheets, because the second one is compared with what the first one
        // showed.
        QString shown;
        Show([&](PropertySheet& sheet) {
            if (n.kind)
                OnShown<QAbstractButton>(sheet, n.page, n.kind)->click();
            if (n.use)
                n.use(sheet, n.page);
            QWidget* field = Field(sheet, n.page, n.id);
            ASSERT_NE(field, nullptr);
            TypeInto(field, QLatin1String(n.typed));
            if (auto* list = qobject_cast<QComboBox*>(field)) {
                list->showPopup(); // a typed name is taken as the list drops down
                list->hidePopup();
                // Takes the text from the list's entry and not from its edit, which proves that
                // the name was taken and not just typed.
                shown = list->itemText(list->currentIndex());
            } else {
                OnShown<QAbstractButton>(sheet, n.page, n.rename)->click();
                // Read after the button's click, so that a change the page makes on taking the
                // name would show.
                shown = static_cast<QLineEdit*>(field)->text();
            }
            Press(sheet, pluginkit::IDOK_BUTTON);
            // OK can be refused with a message and leave the sheet open; the messages are printed
            // to tell why.
            EXPECT_TRUE(sheet.HasEnded()) << messages().texts().join('|').toStdString();
        });
        // Ties the page to the written expectation; the loop below ties the project to the page,
        // so all three have to agree.
        EXPECT_EQ(shown, QLatin1String(n.shown));
        for (const QString& stored : n.stored())
            EXPECT_EQ(stored, shown);
        Show([&](PropertySheet& sheet) {
            // The alarm kind has to be chosen again, since both kinds share one field; 1040 is
            // left alone this time.
            if (n.kind && n.kind != 1040)
                OnShown<QAbstractButton>(sheet, n.page, n.kind)->click();
            QWidget* field = Field(sheet, n.page, n.id);
            ASSERT_NE(field, nullptr);
            auto* list = qobject_cast<QComboBox*>(field);
            // Each row named the first entry, so a list has to show the name at index 0.
            EXPECT_EQ(list ? list->itemText(0) : static_cast<QLineEdit*>(field)->text(), shown) << "opened again";
            // Nothing was typed in this second sheet, so no answer is prepared for a question
            // about changes.
            Press(sheet, pluginkit::IDCANCEL_BUTTON);
        });
    }
}

} // namespace
