// The "Remote Point" dialog over a plant with a fan coil, two remote I/O modules and controllers that
// are never a source: the lists, the outputs in use kept up to date, a module's output recorded by its
// command input, a module associated on the spot or not taken, OK without a choice, and Help.
#include "CConfigImage.h"
#include "CHmrRemotePointDlg.h"
#include "CListBox.h"
#include "CNVBindHelper.h"
#include "HmrFixture.h"
#include "ModalDriver.h"
#include "NameTables.h"
#include "PointTables.h"
#include "RemotePoints.h"
#include "RioAssociation.h"
#include "Screenshot.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using vn36a::CHmrRemotePointDlg;

class RemotePointDlgTest : public HmrTest {
protected:
    void SetUp() override
    {
        HmrTest::SetUp();
        ASSERT_NE(Add("FCU_1", ctype::FCU, 30), nullptr);
        ASSERT_NE(Add("FCU_2", ctype::FCU, 31), nullptr);
        ASSERT_NE(Add("RIO_1", ctype::RIO, 20), nullptr);
        ASSERT_NE(Add("RIO_2", ctype::RIO, 21), nullptr);
        pluginkit::CRioAssociation association;
        association.Init(Hmr(), Record("RIO_1"), -102);
        ASSERT_EQ(association.Associate(), 1);
        // RIO_1's output 5 runs on command input 3 (DISCRETE3); RIO_2's digital input 1 is in use.
        EditModule("RIO_1", [](pluginkit::CConfigImage& select, pluginkit::CConfigImage& names) {
            ASSERT_TRUE(select.SetByte("DigitalOut5Select", 3));
            ASSERT_TRUE(names.SetText("Do5Name", "Pump 5"));
        });
        EditModule("RIO_2", [](pluginkit::CConfigImage& select, pluginkit::CConfigImage& names) {
            ASSERT_TRUE(select.SetByte("DigitalIn1Sel1", 1));
            ASSERT_TRUE(names.SetText("Di1Name", "Door"));
        });
        vn36a::RioModule& row = context().m_points.m_RioModuleTable[0];
        row.moduleName = "RIO_1";
        row.digitalOutputs[4] = "Pump 5";
        messages().clear();
    }
    void EditModule(const QString& module,
                    const std::function<void(pluginkit::CConfigImage&, pluginkit::CConfigImage&)>& edit)
    {
        pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(Record(module), "nciIoSelect");
        pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(Record(module), "InputNameInfo");
        edit(select, names);
        ASSERT_TRUE(select.Store());
        ASSERT_TRUE(names.Store());
    }
    static QStringList Items(const pluginkit::CListBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->GetCount(); ++i)
            items << list->GetText(i);
        return items;
    }
    static void Choose(pluginkit::CListBox* list, const QString& text)
    {
        list->SetCurSel(list->FindStringExact(-1, text));
        emit list->UserSelectionChanged();
    }
    int Run(CHmrRemotePointDlg& dialog, const std::function<int(CHmrRemotePointDlg&)>& steps)
    {
        pluginkit::SetModalDriver(
            [&](QDialog& shown) -> std::optional<int> { return steps(static_cast<CHmrRemotePointDlg&>(shown)); });
        const int result = dialog.DoModal();
        pluginkit::SetModalDriver({});
        return result;
    }
    static void Ok(CHmrRemotePointDlg& dialog) { dialog.findChild<QPushButton*>("1")->click(); }
    QString Assigned()
    {
        QStringList entries;
        for (const vn36a::AssignedRemoteOutputs& entry : context().m_points.m_AssignedRemoteOutputs)
            entries << entry.controller + "=" + entry.points.join(',');
        return entries.join(';');
    }
};

TEST_F(RemotePointDlgTest, ListsTheSourcesAndKeepsTheOutputsInUse)
{
    for (int type : {201, 8, 35, 42, 43})
        ASSERT_NE(Add(QStringLiteral("T%1").arg(type), type, 40 + type % 40), nullptr) << type;
    CHmrRemotePointDlg dialog(nullptr, vn36a::keyword::AlarmAnnunOutput, "");
    const int result = Run(dialog, [&](CHmrRemotePointDlg& shown) {
        EXPECT_EQ(shown.windowTitle(), "Remote Point");
        EXPECT_EQ(Items(shown.Controllers()), (QStringList{"FCU_1", "FCU_2", "RIO_1", "RIO_2"}));
        Choose(shown.Controllers(), "FCU_1");
        EXPECT_EQ(Items(shown.Points()), QStringList{"DLC Shed"});
        Choose(shown.Points(), "DLC Shed");
        EXPECT_EQ(shown.findChild<QLineEdit*>("1359")->text(), "FCU_1");
        EXPECT_EQ(shown.findChild<QLineEdit*>("1072")->text(), "DLC Shed");
        testsupport::screenshot(&shown, QStringLiteral("hmrdll-remote-point"));
        Ok(shown);
        return shown.result();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.m_strSelection, "FCU_1:DLC Shed");
    EXPECT_EQ(Assigned(), "FCU_1=DLC Shed");

    // C1:P1 to C2:P2 moves the name; the output in use is no longer offered for C1... until it moves.
    CHmrRemotePointDlg change(nullptr, vn36a::keyword::AlarmAnnunOutput, "FCU_1:DLC Shed");
    Run(change, [&](CHmrRemotePointDlg& shown) {
        Choose(shown.Controllers(), "FCU_2");
        Choose(shown.Points(), "DLC Shed");
        Ok(shown);
        return shown.result();
    });
    EXPECT_EQ(change.m_strSelection, "FCU_2:DLC Shed");
    EXPECT_EQ(Assigned(), "FCU_1=;FCU_2=DLC Shed");

    // A module's output is kept by the command input that drives it.
    CHmrRemotePointDlg module(nullptr, vn36a::keyword::AlarmAnnunOutput, "");
    Run(module, [&](CHmrRemotePointDlg& shown) {
        Choose(shown.Controllers(), "RIO_1");
        EXPECT_EQ(Items(shown.Points()), QStringList{"Pump 5"});
        Choose(shown.Points(), "Pump 5");
        Ok(shown);
        return shown.result();
    });
    EXPECT_EQ(module.m_strSelection, "RIO_1:Pump 5");
    EXPECT_EQ(Assigned(), "FCU_1=;FCU_2=DLC Shed;RIO_1=nviRemoteCmd[2]");
    // Opening on FCU_1's only output, which is in use, finds nothing else to offer.
    EXPECT_EQ(messages().texts(), QStringList{"No remote points available for use on this controller"});
}

TEST_F(RemotePointDlgTest, AModuleIsAssociatedOnTheSpotAndOkWantsAChoice)
{
    messages().answer(platform::IDYES);
    CHmrRemotePointDlg dialog(nullptr, vn36a::keyword::Occupancy, "");
    const int result = Run(dialog, [&](CHmrRemotePointDlg& shown) {
        Ok(shown);
        EXPECT_EQ(messages().lastText(), "Insufficient information for creating a remote point, Please select the "
                                         "Source Controller and Source NV Name");
        Choose(shown.Controllers(), "RIO_2");
        EXPECT_EQ(Items(shown.Points()), QStringList{"Door"});
        return 2;
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(messages().texts(),
              (QStringList{"Insufficient information for creating a remote point, Please select the Source Controller "
                           "and Source NV Name",
                           "The Remote IO controller has to be Associated, Associate ? "}));
    EXPECT_EQ(context().m_points.m_RioModuleTable[1].moduleName, "RIO_2");
    EXPECT_EQ(context().m_points.m_RioModuleTable[1].digitalInputs[0], "Door");
    EXPECT_EQ(vn36a::CHmrRemotePoints().RioSlotOf(Record("RIO_2")), 1);
    // Its names in the attribute records of slot 1: digital input 1 named, the unused ones empty.
    nametables::UserAttributeTable attributes(Db(), Hmr());
    QString name = "none";
    EXPECT_TRUE(attributes.Name(models::vn36a::RioDigitalInputEntry(1, 0), name));
    EXPECT_EQ(name, "Door");
    EXPECT_TRUE(attributes.Name(models::vn36a::RioAnalogInputEntry(1, 0), name));
    EXPECT_EQ(name, "");
}

// The association and the module's names are one store of the building manager: refused at any row,
// neither the bindings nor the names are kept, the manager is named once and the host hears nothing.
TEST_F(RemotePointDlgTest, AnAssociationIsOneStore)
{
    context().m_pfnControllerChanged = &StoreHost::Notify;
    const int rows = RefuseEachRowInTurn(Hmr().Controller_Name, [&](const StoreTurn& turn) {
        CHmrRemotePointDlg dialog(nullptr, vn36a::keyword::Occupancy, "");
        Run(dialog, [&](CHmrRemotePointDlg& shown) {
            // The question before the association is the user's, not the store's.
            const auto associate = [&] { Choose(shown.Controllers(), "RIO_2"); };
            turn([&] { testsupport::answeringFirstBox(platform::IDYES, associate); },
                 [&] { return vn36a::CHmrRemotePoints().RioSlotOf(Record("RIO_2")) == 1; });
            return 2;
        });
    });
    EXPECT_GT(rows, 2);
}

TEST_F(RemotePointDlgTest, HelpOpensTheSelectionTopic)
{
    CHmrRemotePointDlg dialog(nullptr, vn36a::keyword::Bypass, "");
    Run(dialog, [&](CHmrRemotePointDlg& shown) {
        shown.findChild<QPushButton*>("1036")->click();
        return 2;
    });
    ASSERT_EQ(HelpCalls().size(), 1);
    EXPECT_TRUE(HelpCalls().front().endsWith("/Lumetra.hlp|Selecting Remote Point for Vireon 36A Building Manager"))
        << HelpCalls().front().toStdString();
}

// A module this building manager cannot take: the catalogue's fields for it, or, when the association
// fails, the list shown before.
class ModuleNotTakenTest : public RemotePointDlgTest {
protected:
    // FCU_1 chosen, then RIO_2, answering Yes: the points shown for RIO_2 and the messages.
    void ChooseTheFreeModule(const QStringList& points, const QStringList& texts)
    {
        messages().clear();
        messages().answer(platform::IDYES);
        CHmrRemotePointDlg dialog(nullptr, vn36a::keyword::Bypass, "");
        Run(dialog, [&](CHmrRemotePointDlg& shown) {
            Choose(shown.Controllers(), "FCU_1");
            EXPECT_EQ(Items(shown.Points()), QStringList{"Override Button"});
            Choose(shown.Controllers(), "RIO_2");
            EXPECT_EQ(Items(shown.Points()), points);
            return 2;
        });
        EXPECT_EQ(messages().texts(), texts);
        EXPECT_EQ(vn36a::CHmrRemotePoints().RioSlotOf(Record("RIO_2")), -1);
    }
    void Associate(const ControllerData& manager, const QString& module)
    {
        pluginkit::CRioAssociation association;
        association.Init(manager, Record(module), -102);
        ASSERT_EQ(association.Associate(), 1);
    }
};

TEST_F(ModuleNotTakenTest, AnotherManagersModuleIsNotAskedFor)
{
    ASSERT_NE(Add("VN36A_2", ctype::VN36A, 50), nullptr);
    Associate(Record("VN36A_2"), "RIO_2");
    ChooseTheFreeModule({"DI2 State"}, {"Selected controller is already associated with an VN36 controller. Only "
                                        "fetched general points will be available for selection."});
}

TEST_F(ModuleNotTakenTest, AllThreeSlotsTaken)
{
    ASSERT_NE(Add("RIO_3", ctype::RIO, 22), nullptr);
    ASSERT_NE(Add("RIO_4", ctype::RIO, 23), nullptr);
    Associate(Hmr(), "RIO_3");
    Associate(Hmr(), "RIO_4");
    ChooseTheFreeModule({"DI2 State"}, {"The Remote IO controller has to be Associated, Associate ? ",
                                        "3 RIO Controllers are already bound to this VN36.Fetched General Poll fields "
                                        "only will be avaialable."});
}

TEST_F(ModuleNotTakenTest, AFailedAssociationKeepsTheListShownBefore)
{
    // RIO_2 would take slot 1, whose analog inputs' pair is bound already: that binding is refused.
    const ControllerData module = Record("RIO_2"), hmr = Hmr();
    ASSERT_EQ(pluginkit::CNVBindHelper(short(hmr.Network_ID)).BindNVs(module, hmr, "nvoRioAi", "nviRioAi_1", 0, 2, 0),
              1);
    ChooseTheFreeModule({"Override Button"},
                        {"The Remote IO controller has to be Associated, Associate ? ",
                         "VN36A_1: the association of RIO_2 could not be stored (Failed While Associating the "
                         "controller.). Nothing of this OK was stored."});
}

} // namespace
