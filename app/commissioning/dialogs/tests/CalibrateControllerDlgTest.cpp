// The Calibrate Controller dialog: which commissioned controllers it offers and how the chosen one
// reaches its model's plug-in (the VAV II's shipped module, the recording test plug-ins for the rest).
#include "CNetwork.h"
#include "ModelTestSupport.h"
#include "CCalibrateControllerDlg.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "Screenshot.h"
#include "ModalDriver.h"
#include "TestPlugins.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class CalibrateControllerDlgTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_NE(Create("Plant"), nullptr);
        int units = 1;
        Current()->SetEngineeringUnits(&units);
        m_networkId = modeltest::StoreNetworkWithSubnet(*Current(), "North", 2, "FLOOR", 0);
        m_plugins = std::make_unique<TestPlugins>(m_dir);
        testsupport::messages().clear();
    }
    void TearDown() override
    {
        m_plugins.reset();
        ModelTest::TearDown();
    }
    // The project's controllers, as rows; the network is opened with them.
    void Controllers(std::initializer_list<std::tuple<const char*, int, int>> rows)
    {
        int node = 0;
        for (const auto& [name, type, state] : rows)
            modeltest::AddControllerRow(*Current()->ProjectDatabase(), m_networkId, 2, ++node, name, type, state);
        auto* network = new CNetwork(Current());
        network->Load("North", 1);
        Current()->SetCurrentNetwork(network);
        m_network = network;
    }
    int m_networkId = 0;
    CNetwork* m_network = nullptr;
    std::unique_ptr<TestPlugins> m_plugins;

    static QStringList Offered(CCalibrateControllerDlg& dialog)
    {
        QStringList names;
        auto* list = dialog.findChild<QListWidget*>("1080");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    // Chooses the controller of that name and presses OK.
    static void Calibrate(CCalibrateControllerDlg& dialog, const QString& name)
    {
        auto* list = dialog.findChild<QListWidget*>("1080");
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found[0]);
        dialog.findChild<QPushButton*>("1")->click();
    }
};

TEST_F(CalibrateControllerDlgTest, TheChosenControllerGoesToItsPluginWithItsIdentityAndTheUnits)
{
    Controllers({{"KEYPANE_1", ctype::Keypane, 2}, {"M5100_1", ctype::M5100, 2}, {"TIDE_1", ctype::Tidewire, 2},
                 {"VAV_NEW", ctype::VAVII, 0}, {"VAV_1", ctype::VAVII, 2}, {"VAV_2", ctype::VAVII, 2}});
    CController* vav = m_network->FindController("VAV_2");
    ASSERT_NE(vav, nullptr);
    Current()->ProjectDatabase()->ExecuteSQL(
        "UPDATE \"Controllers\" SET \"ModelType\" = 3, \"TimeBase\" = 5 WHERE \"Controller_Name\" = 'VAV_2'");

    CCalibrateControllerDlg dialog;
    // Displays, the M5100, interfaces and controllers not commissioned are left out.
    EXPECT_EQ(Offered(dialog), (QStringList{"VAV_1", "VAV_2"}));
    EXPECT_EQ(dialog.findChild<QListWidget*>("1080")->currentRow(), 0);
    testsupport::screenshot(&dialog, "CalibrateController");

    // The VAV II's shipped module opens its sheet for the controller in the project's units; its device is
    // not on line, so the reading cannot be fetched.
    TestPlugins::UseInstallation(testsupport::binDirectory());
    QStringList shown;
    pluginkit::SetModalDriver([&](QDialog& screen) -> std::optional<int> {
        const QLabel* unit = screen.findChild<QLabel*>(QStringLiteral("1203"));
        shown << screen.windowTitle() + (unit ? QStringLiteral(" | ") + unit->text() : QString());
        return 2;
    });
    Calibrate(dialog, "VAV_2");
    pluginkit::SetModalDriver({});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_pController, vav);
    EXPECT_EQ(Current()->CurrentController(), vav);
    EXPECT_EQ(shown, QStringList{"Sensor Calibration Screen for VAV_2 | Deg C"});
    EXPECT_TRUE(m_plugins->Calls().isEmpty());
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Failed in Fetch NV"});
}

TEST_F(CalibrateControllerDlgTest, ControllersTheHostCannotCalibrateNameTheirReason)
{
    Controllers({{"VFD_1", ctype::VFD, 2}, {"KQRS_1", ctype::KQRS1, 2}, {"KQRS_2", ctype::KQRS2, 2}, {"HYD_1", ctype::HYD, 2}});
    {
        // A model without a calibration screen is not offered at all.
        CCalibrateControllerDlg dialog;
        EXPECT_EQ(Offered(dialog), (QStringList{"KQRS_1", "KQRS_2", "HYD_1"}));
    }
    const struct {
        const char* name;
        const char* message; // its beginning
    } cases[] = {
        // The KQRS plug-ins are not part of this product.
        {"KQRS_1", "Lumetra has no configuration screen for KQRS1; it is commissioned with the catalogue's defaults."},
        {"KQRS_2", "Lumetra has no configuration screen for KQRS2; it is commissioned with the catalogue's defaults."},
        // The test plug-in of this model has no calibration screen.
        {"HYD_1", "Requested service is not supported from the controller DLL."},
    };
    for (const auto& c : cases) {
        testsupport::messages().clear();
        CCalibrateControllerDlg dialog;
        Calibrate(dialog, c.name);
        const QStringList texts = testsupport::messages().texts();
        ASSERT_EQ(texts.size(), 1) << c.name;
        EXPECT_TRUE(texts[0].startsWith(c.message)) << c.name << ": " << texts[0].toStdString();
    }
    EXPECT_TRUE(m_plugins->Calls().isEmpty());
}

TEST_F(CalibrateControllerDlgTest, AnEmptyListMakesOkDoNothing)
{
    Controllers({{"KEYPANE_1", ctype::Keypane2, 2}, {"FLOW_1", ctype::VN36B, 2}});
    CCalibrateControllerDlg dialog;
    EXPECT_TRUE(Offered(dialog).isEmpty());
    dialog.findChild<QPushButton*>("1")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_pController, nullptr);
    EXPECT_TRUE(m_plugins->Calls().isEmpty());
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());
}
