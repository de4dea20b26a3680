// The upload option dialog answers No by itself on the platform clock; the selective dialog offers
// the controller's file variables and receives the chosen ones from the device, inside an upload that
// goes on afterwards.
#include "CSelectiveFVDlg.h"
#include "CUploadOptionDlg.h"
#include "tests/UploadFixture.h"

#include "CCorvexProjectDatabase.h"
#include "CommissioningImages.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "ModalDialogs.h"
#include "Screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

using commissioningtest::CommissioningTest;

namespace {

// Converts from Latin-1 explicitly, as QString's own constructor would read the bytes as UTF-8 and
// spoil characters above 0x7F.
QString Text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

// Gives the texts in row order. A list that is not there gives an empty result, which then fails
// in the caller's comparison.
QStringList Items(const QWidget* dialog, const char* list)
{
    QStringList items;
    const auto* widget = dialog->findChild<QListWidget*>(list);
    for (int row = 0; widget && row < widget->count(); ++row)
        items << widget->item(row)->text();
    return items;
}

// Each name must be in the list exactly once, so a variable that is missing or offered twice fails
// here. A failed assertion leaves this helper but not the test, and the names after it stay
// unselected.
void Select(QWidget* dialog, const QStringList& names)
{
    auto* list = dialog->findChild<QListWidget*>("1334");
    ASSERT_NE(list, nullptr);
    for (const QString& name : names) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        found.front()->setSelected(true);
    }
}

// Runs act on the modal dialog of that name once it shows: a dialog that another one's end opens.
void WhenShown(const QString& name, std::function<void(QWidget*)> act, int tries = 1000)
{
    // Each try is one turn of the event loop, which lets the previous dialog close and the next
    // one open in between. The lambda is mutable so that it can move the action on to the next
    // try.
    QTimer::singleShot(0, [name, act = std::move(act), tries]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name && modal->isVisible()) {
            act(modal);
            return;
        }
        // Ends the polling with a failure if the dialog does not come. With the default of 1000
        // the check runs 1001 times, since the try numbered 0 still looks before giving up.
        if (tries == 0) {
            ADD_FAILURE() << "dialog " << name.toStdString() << " never showed";
            return;
        }
        WhenShown(name, std::move(act), tries - 1);
    });
}

// Buttons are found by object names that are numbers: "1" answers Yes in the option dialog, "2"
// closes the selective one and "1335" receives.
void Click(QWidget* dialog, const char* button)
{
    auto* widget = dialog->findChild<QPushButton*>(button);
    ASSERT_NE(widget, nullptr) << button;
    widget->click();
}

} // namespace

TEST(UploadOptionDlg, LeftAloneItAnswersNoAfterItsTimeAndAsksForTheType)
{
    // Must exist before the dialogs, whose automatic answer runs on it. Its time moves by
    // advance() alone, so the test does not wait for the real timeout.
    platform::VirtualClock clock;
    const struct {
        int type;
        const char* question;
    } cases[] = {
        {ctype::VN36A, commstr::UPLOAD_QUESTION_VN36A},
        {ctype::VN36C, commstr::UPLOAD_QUESTION_VN36C},
        {ctype::FCU, commstr::UPLOAD_QUESTION_TEMPLATE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CUploadOptionDlg dialog(c.type);
        // exec() blocks, so the checks are queued first and run inside its event loop. This timer
        // is Qt's own and fires although the virtual clock stands still.
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_EQ(dialog.findChild<QLabel*>("1203")->text(), Text(c.question));
            testsupport::screenshot(&dialog, QStringLiteral("upload-option-%1").arg(c.type));
            // Stops one millisecond short of the limit and then adds the last one, which pins the
            // timeout to the exact millisecond.
            clock.advance(CUploadOptionDlg::kTimeoutMs - 1);
            EXPECT_TRUE(dialog.isVisible()) << "not before its time";
            clock.advance(1);
        });
        EXPECT_EQ(dialog.exec(), CUploadOptionDlg::No);
        EXPECT_EQ(dialog.windowTitle(), Text(commstr::UPLOAD_OPTION_CAPTION));
        EXPECT_EQ(clock.pendingTimers(), 0);
    }

    // The answer given by hand: the clock is not advanced, so Yes comes from the click, and the
    // pending automatic No has to be cancelled.
    CUploadOptionDlg asked(ctype::VN36A);
    QTimer::singleShot(0, &asked, [&] { Click(&asked, "1"); });
    EXPECT_EQ(asked.exec(), CUploadOptionDlg::Yes);
    EXPECT_EQ(clock.pendingTimers(), 0) << "the automatic answer goes with the dialog";
}

// The list is built from the names passed in. An FCU has no caption and gets a launch error, yet
// its list and labels are filled like those of the other two types.
TEST(SelectiveFVDlg, OffersEachFileVariableOnceSortedWithoutTheTwoTables)
{
    const struct {
        int type;
        QString caption;
        QStringList messages;
    } cases[] = {
        {ctype::VN36A, Text(commstr::SELECTIVE_CAPTION_VN36A), {}},
        {ctype::VN36C, Text(commstr::SELECTIVE_CAPTION_VN36C), {}},
        {ctype::FCU, QString(), {Text(commstr::SELECTIVE_LAUNCH_ERROR)}},
    };
    // Of the six names three remain: the two tables are left out, and hmr_points differs from
    // HMR_Points in case alone, so the first spelling stands for both.
    const QStringList names{"Start_Stop_Config1", "HMR_Points", "Alarm_Text_Table", "hmr_points",
                            "IOandLogic_Name_Table", "HMR_General"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        testsupport::messages().clear();
        CController controller;
        controller.SetControllerType(c.type);
        int received = 0;
        CSelectiveFVDlg dialog;
        // The dialog is given pointers, so the names, the counter and the controller are declared
        // before it and outlive it. They must be set before exec(), which uses them.
        dialog.m_pFVNames = &names;
        dialog.m_strNeuronID = "04A5C1000902";
        dialog.m_pnReceived = &received;
        dialog.m_pController = &controller;
        dialog.m_nMode = CSelectiveFVDlg::kReceiveMode;
        testsupport::whenModal([&](QWidget* modal) {
            EXPECT_EQ(modal, &dialog);
            testsupport::screenshot(modal, QStringLiteral("selective-fv-%1").arg(c.type));
            Click(modal, "2");
        });
        dialog.exec();
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        EXPECT_EQ(testsupport::messages().texts(), c.messages);
        EXPECT_EQ(Items(&dialog, "1334"), (QStringList{"HMR_General", "HMR_Points", "Start_Stop_Config1"}));
        EXPECT_EQ(dialog.findChild<QLabel*>("1203")->text(), Text(commstr::SELECTIVE_RECEIVED));
        EXPECT_EQ(dialog.findChild<QLabel*>("1206")->text(), Text(commstr::SELECTIVE_CURRENT));
        EXPECT_EQ(dialog.findChild<QPushButton*>("1335")->text(), Text(commstr::SELECTIVE_RECEIVE));
        // The dialog was closed without receiving, so the counter it was given is unchanged.
        EXPECT_EQ(received, 0);
    }
}

namespace {

// The positions the progress bar is set to.
struct ProgressRecorder : IProgressObserver {
    QList<int> positions;
    QStringList steps;
    void SetProgressPos(int position) override { positions << position; }
    void StepText(const QString& step) override { steps << step; }
};

// Runs real uploads of one VN36A against the simulated device and compares the images in the
// project database with the bytes the device holds. FvImage() gives the project's side and
// DeviceImage() the device's, both as hex text, so that they can be compared directly.
class UploadDialogsTest : public CommissioningTest {
protected:
    const char* Site() const override { return uploadtest::kSite; }
    void SetUp() override
    {
        CommissioningTest::SetUp();
        uploadtest::ListVN36ALoopsAndNames();
        // The workspace is given a pointer to a member of this fixture, so TearDown() has to
        // remove it before the fixture is destroyed.
        Workspace().AddObserver(static_cast<IProgressObserver*>(&m_progress));
        m_hmr = AddController("HMR_1", ctype::VN36A, "04A5C1000902");
        ASSERT_NE(m_hmr, nullptr);
        testsupport::messages().clear();
    }
    void TearDown() override
    {
        Workspace().RemoveObserver(static_cast<IProgressObserver*>(&m_progress));
        CommissioningTest::TearDown();
    }

    CCorvexProjectDatabase& Db() { return *Current()->ProjectDatabase(); }
    // The result of the lookup is not checked: the image stays empty unless the database fills it
    // in.
    QString FvImage(const QString& fv)
    {
        QString image;
        Db().GetFVDataFromProjDbs(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(), fv, image);
        return image;
    }
    QStringList FileVariables()
    {
        QStringList names, images;
        Db().GetConfigFVs(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(), names, images);
        return names;
    }
    // Where the catalogue puts the FV of version 2.4 in the device's files.
    static commimages::FVPlace Place(const QString& fv)
    {
        QString name = fv;
        commimages::FVPlace place;
        std::uint8_t type = ctype::VN36A;
        m_pDLLGenDbsPtr->GetFVInfoFromGenDbs(type, name, place.fileIndex, place.offset, place.length, place.fvClass,
                                             QStringLiteral("2.4"));
        return place;
    }
    // The device's name tables as the plug-in writes them, which an upload keeps: the user attribute
    // table with its header and no names, the loop names plain letters.
    void ReadableAttributeTable()
    {
        const commimages::FVPlace table = Place(QStringLiteral("User_Attribute_Name_Table"));
        lonproto::Bytes& file = Device("HMR").files[std::uint16_t(table.fileIndex)];
        // Clears the table's own range and leaves the rest of the file as it is. The two header
        // bytes are set afterwards, as the fill would wipe them.
        std::fill(file.begin() + table.offset, file.begin() + table.offset + table.length, 0);
        file[std::size_t(table.offset)] = 1, file[std::size_t(table.offset) + 2] = 100;
    }
    void ReadableObjectNames()
    {
        const commimages::FVPlace names = Place(QStringLiteral("Object_Name_Table"));
        lonproto::Bytes& file = Device("HMR").files[std::uint16_t(names.fileIndex)];
        // Repeats A to Z over the whole table: byte 25 is Z and byte 26 is A again.
        for (int i = 0; i < names.length; ++i)
            file[std::size_t(names.offset + i)] = std::uint8_t('A' + i % 26);
    }
    // The image the device holds for the FV at its place.
    QString DeviceImage(const QString& fv)
    {
        const commimages::FVPlace place = Place(fv);
        lonsim::Device& device = Device("HMR");
        // Variables of class 2 are held in a memory file, the others in the device's ordinary
        // files.
        const lonproto::Bytes held = place.fvClass == 2 ? device.memoryFile(std::uint16_t(place.fileIndex))
                                                        : device.files[std::uint16_t(place.fileIndex)];
        // A file that ends before the variable does gives an empty image instead of a read past
        // its end: offset 10 and length 20 need at least 30 bytes.
        if (held.size() < std::size_t(place.offset + place.length))
            return {};
        return uploadtest::Hex(lonproto::Bytes(held.begin() + place.offset, held.begin() + place.offset + place.length));
    }

    ProgressRecorder m_progress;
    CController* m_hmr = nullptr;
};

} // namespace

TEST_F(UploadDialogsTest, LeftAloneTheOptionAnswersNoAfter45SecondsAndEveryFileVariableIsRead)
{
    // Registered before Upload(), which does not return while the option dialog is open.
    testsupport::whenModal([&](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), "342");
        m_clock.advance(CUploadOptionDlg::kTimeoutMs - 1);
        EXPECT_TRUE(modal->isVisible());
        m_clock.advance(1);
    });
    ReadableAttributeTable();
    ReadableObjectNames();
    ASSERT_EQ(m_hmr->Upload(), 1) << testsupport::messages().texts().join('\n').toStdString();
    const QStringList names = FileVariables();
    ASSERT_FALSE(names.isEmpty());
    // Nothing was chosen, so each stored image has to match the device; one variable left unread
    // would show up here by its name.
    for (const QString& name : names)
        EXPECT_EQ(FvImage(name), DeviceImage(name)) << name.toStdString();
    EXPECT_EQ(m_hmr->GetConfigState(), 1);
}

TEST_F(UploadDialogsTest, AnsweredYesOnlyTheChosenFileVariablesAreReadAndTheUploadGoesOn)
{
    // File 8, the name table, cannot be read: its attempt counts, and it is not listed as received.
    // File 1 holds loop names and a start/stop loop's points the project does not have yet.
    lonsim::Device& device = Device("HMR");
    // Erased after the set-up, so the catalogue still places User_Attribute_Name_Table in this
    // file and the upload tries to read it.
    device.files.erase(8);
    lonproto::Bytes& file1 = device.files[1];
    // Gives values from 1 to 199 that follow the position, without a zero: byte 221 becomes 221 %
    // 199 + 1 = 23.
    for (std::size_t i = 221; i < file1.size(); ++i)
        file1[i] = std::uint8_t(i % 199 + 1);
    // Goes after the fill, which would otherwise overwrite the letters, since the object names are
    // in file 1 as well.
    ReadableObjectNames();
    const QString dialOutBefore = FvImage("Dial_Out_Specifier");
    // The project and the device must differ beforehand, or the comparisons after the upload would
    // hold without anything having been read.
    ASSERT_NE(dialOutBefore, DeviceImage("Dial_Out_Specifier"));
    ASSERT_NE(FvImage("Object_Name_Table"), DeviceImage("Object_Name_Table"));
    QStringList offered, received;
    testsupport::whenModal([&](QWidget* option) {
        EXPECT_EQ(option->objectName(), "342");
        // Queued before Yes is clicked, because the selective dialog opens only after the option
        // dialog has ended. Both lambdas write to locals of the test, which live until Upload()
        // returns.
        WhenShown("315", [&](QWidget* selective) {
            EXPECT_EQ(selective->windowTitle(), Text(commstr::SELECTIVE_CAPTION_VN36A));
            offered = Items(selective, "1334");
            // Two of file 1 and the name table that fails; then one again.
            Select(selective, {"Start_Stop_Config1", "Object_Name_Table", "User_Attribute_Name_Table"});
            Click(selective, "1335");
            // Receiving has to clear the selection. Otherwise the second round would ask for the
            // first three variables again and the counts below would be off.
            EXPECT_TRUE(selective->findChild<QListWidget*>("1334")->selectedItems().isEmpty());
            Select(selective, {"Start_Stop_Config1"});
            Click(selective, "1335");
            EXPECT_EQ(selective->findChild<QLineEdit*>("1336")->text(), "Start_Stop_Config1");
            received = Items(selective, "1007");
            testsupport::screenshot(selective, QStringLiteral("selective-fv-received"));
            Click(selective, "2");
        });
        Click(option, "1");
    });
    ASSERT_EQ(m_hmr->Upload(), 1) << testsupport::messages().texts().join('\n').toStdString();

    // Every file variable is offered.
    QStringList sorted = FileVariables();
    sorted.sort();
    EXPECT_EQ(offered, sorted);
    // Object_Name_Table comes first although it was selected second, and Start_Stop_Config1 is
    // listed once for each time it was received.
    EXPECT_EQ(received, (QStringList{"Object_Name_Table", "Start_Stop_Config1", "Start_Stop_Config1"}));
    // Three attempts in the first round, the failed one included, and one in the second.
    EXPECT_EQ(m_progress.positions, (QList<int>{1, 2, 3, 4})) << "every attempt counts";
    EXPECT_TRUE(m_progress.steps.contains(Text(commstr::STEP_UNABLE_TO_RECEIVE) + "User_Attribute_Name_Table"));
    EXPECT_TRUE(m_progress.steps.contains(QString(10, ' ')));
    EXPECT_TRUE(testsupport::messages().texts().contains(Text(commstr::UNABLE_TO_FETCH_FV) + "User_Attribute_Name_Table"));

    EXPECT_EQ(FvImage("Start_Stop_Config1"), DeviceImage("Start_Stop_Config1"));
    EXPECT_EQ(FvImage("Object_Name_Table"), DeviceImage("Object_Name_Table"));
    // The device held another image from the start, so an unchanged one in the project shows that
    // this variable was left alone.
    EXPECT_EQ(FvImage("Dial_Out_Specifier"), dialOutBefore) << "not chosen, not read";
    // The upload went on to the name records and the state.
    QString list;
    EXPECT_EQ(Db().GetExtensionRecord(m_hmr->GetNetworkID(), m_hmr->GetSubnetID(), m_hmr->GetNodeID(), 101, list, 0, 0), 1);
    EXPECT_EQ(m_hmr->GetConfigState(), 1);
    EXPECT_EQ(Value16(Device("HMR"), "nviInUse"), 0);
}
