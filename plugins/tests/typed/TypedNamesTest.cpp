// A name typed into an edit whose own Change button takes it, and never taken by the button, is taken
// by OK as the button takes it: on every such page of the shipped modules the sheet opened again shows
// the typed name; a name the button refuses keeps the sheet open with the button's message.
#include "TypedFixture.h"

#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using pluginkit::PropertySheet;

void TypeName(QLineEdit* edit, const QString& name)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, name);
}

// The name edit and the list that shows the names, as their page shows them.
struct NameField {
    const char* what;
    const char* page;
    int edit;
    int list;
    int kind; // a radio of the page that configures the entry (a name of none is not stored); 0 for none
};

const NameField kVN36ANames[] = {
    {"analog input", "Analog Inputs", 1217, 1003, 0},
    {"analog output", "Analog Outputs", 1008, 1003, 0},
    {"digital input", "Digital Inputs", 1217, 1003, 0},
    {"digital output", "Digital Outputs", 1071, 1003, 0},
    {"schedule", "Schedules", 1235, 1137, 0},
    {"control loop", "Control Loops", 1000, 1003, 0},
    {"start/stop loop", "Start/ Stop Loops", 1000, 1003, 0},
    {"logic function", "Logic Functions", 1000, 1003, 1287},
};

class TypedNames : public typedtest::TypedTest {
protected:
    // One session of the sheet of device i; steps work the sheet shown.
    void Show(const char* module, int i, const std::function<void(PropertySheet&)>& steps)
    {
        ShowScreen(QLatin1String(module), i, [&](QDialog& dialog) { steps(static_cast<PropertySheet&>(dialog)); });
    }
};

TEST_F(TypedNames, OkTakesANameTypedAndNeverTakenByItsChangeButton)
{
    ASSERT_TRUE(MakePlant(plugintest::Site::InProcess, SiteText(1, [](int) { return ctype::VN36A; })));
    ASSERT_NE(AddDevice(0, ctype::VN36A), nullptr);
    // The first point of each kind configured: the names of points not configured are not stored.
    for (const auto& [fv, kind] : {std::pair{"Analog_Input_Config", "Voltage"}, {"Analog_Output_Config", "Modulated"},
                                   {"Digital_Input_Config", "Counter_Fast"}, {"Digital_Output_Config", "Digital"}})
        EditStored(Record(DeviceName(0)), pluginkit::ImageKind::FV, QLatin1String(fv),
                   [kind](pluginkit::CConfigImage& i) {
                       ASSERT_TRUE(i.SetBitsEnumName("Kind1", QLatin1String(kind)));
                   });
    int n = 18;
    for (const NameField& f : kVN36ANames) {
        SCOPED_TRACE(f.what);
        const QString typed = QStringLiteral("Supply Air Temp %1").arg(n++);
        messages().clear();
        Show("HMRDLL", 0, [&](PropertySheet& sheet) {
            QWidget* page = ShowPage(sheet, QLatin1String(f.page));
            if (f.kind)
                On<QAbstractButton>(page, f.kind)->click();
            auto* edit = On<QLineEdit>(page, f.edit);
            ASSERT_NE(edit, nullptr);
            TypeName(edit, typed);
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
            EXPECT_TRUE(sheet.HasEnded());
        });
        EXPECT_EQ(messages().texts(), QStringList{});
        Show("HMRDLL", 0, [&](PropertySheet& sheet) {
            QWidget* page = ShowPage(sheet, QLatin1String(f.page));
            ASSERT_NE(On<QLineEdit>(page, f.edit), nullptr);
            EXPECT_EQ(On<QLineEdit>(page, f.edit)->text(), typed);
            EXPECT_EQ(On<QComboBox>(page, f.list)->itemText(0), typed);
        });
    }

    // A name in use: the button's message, and the sheet stays open with nothing stored.
    Show("HMRDLL", 0, [&](PropertySheet& sheet) {
        QWidget* page = ShowPage(sheet, QStringLiteral("Analog Inputs"));
        const QString other = On<QComboBox>(page, 1003)->itemText(1);
        const QByteArray before = ProjectDigest();
        messages().clear();
        TypeName(On<QLineEdit>(page, 1217), other);
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
        EXPECT_EQ(messages().texts(), QStringList{"Duplicate name"});
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(ProjectDigest(), before);
    });
}

TEST_F(TypedNames, OkTakesAKeypane2GroupNameTypedAndNeverTakenByChangeName)
{
    ASSERT_TRUE(MakePlant(plugintest::Site::InProcess, SiteText(1, [](int) { return ctype::Keypane2; })));
    ASSERT_NE(AddDevice(0, ctype::Keypane2), nullptr);
    const char* module = "Keypane2";
    const auto groups = [](QWidget* page) { return On<QListWidget>(page, 1037); };
    const auto choose = [&](QWidget* page, int row) {
        QListWidget* list = groups(page);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    Show(module, 0, [&](PropertySheet& sheet) {
        QWidget* page = ShowPage(sheet, QStringLiteral("Groups"));
        ASSERT_NE(page, nullptr);
        TypeName(On<QLineEdit>(page, 1038), QStringLiteral("Lobby"));
        On<QPushButton>(page, 1035)->click();
        TypeName(On<QLineEdit>(page, 1038), QStringLiteral("Hall"));
        On<QPushButton>(page, 1035)->click();
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
        EXPECT_TRUE(sheet.HasEnded());
    });
    Show(module, 0, [&](PropertySheet& sheet) {
        QWidget* page = ShowPage(sheet, QStringLiteral("Groups"));
        sheet.show();
        choose(page, 0);
        TypeName(On<QLineEdit>(page, 1038), QStringLiteral("Lobby East"));
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
        EXPECT_TRUE(sheet.HasEnded());
    });
    Show(module, 0, [&](PropertySheet& sheet) {
        QWidget* page = ShowPage(sheet, QStringLiteral("Groups"));
        QStringList names;
        for (int row = 0; row < groups(page)->count(); ++row)
            names << groups(page)->item(row)->text();
        EXPECT_EQ(names, (QStringList{"Lobby East", "Hall"}));
        // The name of another group: Change Name's message, the sheet open, nothing stored.
        sheet.show();
        choose(page, 0);
        const QByteArray before = ProjectDigest();
        messages().clear();
        TypeName(On<QLineEdit>(page, 1038), QStringLiteral("Hall"));
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
        EXPECT_EQ(messages().texts(),
                  QStringList{"A group with the specified name already exists.\nSpecify a different name"});
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_EQ(ProjectDigest(), before);
    });
}

} // namespace
