// Replace RUDE with Tidewire: the checks of the entered name and Neuron ID, the Tidewire in the
// adapter's place, and a failed add that leaves the adapter as it was.
#include "../../../tests/FrameFixture.h"
#include "CController.h"
#include "CReplaceRudeWithTidewireDlg.h"
#include "CSubnet.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "DialogStrings.h"
#include "ModalDialogs.h"
#include "RudeHangupTimer.h"
#include "Screenshot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class ReplaceRudeWithTidewireTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_north = OpenNetwork("North", {{1, "FLOOR_1", {{1, "VAV_1", 3}, {2, "TIDEWIRE_1", 42}, {7, "RUDE_1", 201}}}});
        Db()->ExecuteSQL("UPDATE \"Controllers\" SET \"Neuron_ID\" = '04A5C1000C01' WHERE \"Controller_Name\" = 'VAV_1'");
        m_north->FindController("VAV_1")->SetNeuronID("04A5C1000C01");
        Db()->ExecuteSQL("INSERT INTO \"Config_NV\" (\"Network_ID\", \"Subnet_ID\", \"Controller_ID\", "
                         "\"Controller_Type\", \"NVName\", \"Offline\", \"NVValue\") VALUES (?, 1, 7, 201, 'OtherInfo', "
                         "1, '1e')",
                         {m_north->GetNetworkID()});
        // Every fresh number of the subnet is used up: the next controller takes a released one.
        Db()->AddEntryInUniqContIDTable(m_north->GetNetworkID(), 1);
        Db()->ExecuteSQL("UPDATE \"UniqueContrID\" SET \"NextConID\" = 0");
        Current()->SetCurrentController(m_north->FindController("RUDE_1"));
        testsupport::messages().clear();
    }
    // A dialog opened as the command opens it, with the name and Neuron ID typed.
    std::unique_ptr<CReplaceRudeWithTidewireDlg> Dialog(const QString& name, const QString& neuronId)
    {
        auto dialog = std::make_unique<CReplaceRudeWithTidewireDlg>();
        dialog->m_strSourceName = "RUDE_1";
        dialog->m_nHangupTimer = 30;
        dialog->OnInitDialog();
        if (!name.isNull())
            Field(*dialog, "1071")->setText(name);
        Field(*dialog, "1072")->setText(neuronId);
        return dialog;
    }
    static QLineEdit* Field(QWidget& dialog, const char* id) { return dialog.findChild<QLineEdit*>(id); }
    static void Ok(QWidget& dialog) { dialog.findChild<QPushButton*>("1")->click(); }
    int Rows(const char* sql) { return Value(sql).toInt(); }
    CNetwork* m_north = nullptr;
};

TEST_F(ReplaceRudeWithTidewireTest, TheTreeEntryPutsATidewireAtTheAdaptersNodeAndNumber)
{
    QTreeWidgetItem* item = Frame()->TreeControl()->findItems("RUDE_1", Qt::MatchExactly | Qt::MatchRecursive, 0).value(0);
    ASSERT_NE(item, nullptr);
    Frame()->TreeControl()->setCurrentItem(item);
    testsupport::whenModal([](QWidget* modal) {
        EXPECT_EQ(modal->objectName(), "379");
        if (QLineEdit* source = Field(*modal, "1074")) {
            EXPECT_EQ(source->text(), "RUDE_1");
            EXPECT_FALSE(source->isEnabled());
            EXPECT_EQ(Field(*modal, "1071")->text(), "TIDEWIRE_2") << "the first free Tidewire name";
            EXPECT_EQ(Field(*modal, "1072")->text(), "000000000000");
            EXPECT_EQ(Field(*modal, "1073")->text(), "30");
            testsupport::screenshot(modal, "ReplaceRudeWithTidewire");
            Field(*modal, "1071")->setText("  GATEWAY  ");
            Field(*modal, "1072")->setText("04a5c1000c02");
            Field(*modal, "1073")->setText("45");
            Ok(*modal);
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) {
            ADD_FAILURE() << "still open: " << testsupport::messages().texts().join('\n').toStdString();
            dialog->reject();
        }
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_TREE_RUDE_TO_TIDEWIRE));
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();

    EXPECT_EQ(m_north->FindController("RUDE_1"), nullptr);
    CController* tidewire = m_north->FindController("GATEWAY");
    ASSERT_NE(tidewire, nullptr);
    EXPECT_EQ(tidewire->GetControllerType(), ctype::Tidewire);
    EXPECT_EQ(tidewire->GetSubnetID(), 1);
    EXPECT_EQ(tidewire->GetNodeID(), 7);
    EXPECT_EQ(tidewire->GetNeuronID().toUpper(), "04A5C1000C02");
    EXPECT_EQ(tidewire->GetConfigState(), 1);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Controller_Type\" = 201"), 0);
    EXPECT_EQ(Rows("SELECT \"Controller_Type\" FROM \"Controllers\" WHERE \"Subnet_ID\" = 1 AND \"Controller_ID\" = 7"), 42);
    // The Tidewire keeps the hang-up timer as confirmed, for its commissioning to install.
    EXPECT_EQ(rude::FindHangupTimer(*Db(), *tidewire), std::optional<std::uint8_t>(45));
    // The adapter's number is the Tidewire's: it is not handed out again.
    int network = m_north->GetNetworkID();
    unsigned char subnet = 1;
    unsigned char number = 0;
    Db()->GetUniqueControllerID(network, subnet, number);
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(Frame()->TreeControl()->findItems("GATEWAY", Qt::MatchExactly | Qt::MatchRecursive, 0).isEmpty());
    EXPECT_TRUE(Frame()->TreeControl()->findItems("RUDE_1", Qt::MatchExactly | Qt::MatchRecursive, 0).isEmpty());
}

TEST_F(ReplaceRudeWithTidewireTest, NamesAndNeuronIdsAreCheckedInOrderAndTheDialogStaysOpen)
{
    const struct {
        const char* name;
        const char* neuronId;
        QString message;
        const char* nameAfter;
        const char* neuronIdAfter;
    } cases[] = {
        {"", "04A5C1000C02", dlgstr::text(dlgstr::CONTROLLER_NAME_EMPTY), "TIDEWIRE_2", "04A5C1000C02"},
        {"TW-2", "", dlgstr::text(dlgstr::INVALID_DEVICE_NAME), "TIDEWIRE_2", ""},
        // The adapter's own name is taken.
        {"RUDE_1", "04A5C1000C02", dlgstr::text(dlgstr::CONTROLLER_NAME_TAKEN), "TIDEWIRE_2", "04A5C1000C02"},
        {"TIDEWIRE_1", "04A5C1000C02", dlgstr::text(dlgstr::CONTROLLER_NAME_TAKEN), "TIDEWIRE_2", "04A5C1000C02"},
        {"GATEWAY", "", dlgstr::text(dlgstr::NEURON_ID_DIGITS), "GATEWAY", "000000000000"},
        {"GATEWAY", "04A5C1", dlgstr::text(dlgstr::NEURON_ID_DIGITS), "GATEWAY", "04A5C1"},
        {"GATEWAY", "04a5c1000c01", dlgstr::text(dlgstr::DUPLICATE_NEURON_ID), "GATEWAY", "04a5c1000c01"},
    };
    for (const auto& c : cases) {
        testsupport::messages().clear();
        auto dialog = Dialog(c.name, c.neuronId);
        Ok(*dialog);
        EXPECT_EQ(testsupport::messages().texts(), QStringList{c.message}) << c.name << " " << c.neuronId;
        EXPECT_EQ(dialog->result(), 0) << c.name;
        EXPECT_EQ(Field(*dialog, "1071")->text(), c.nameAfter) << c.name;
        EXPECT_EQ(Field(*dialog, "1072")->text(), c.neuronIdAfter) << c.name;
    }
    EXPECT_NE(m_north->FindController("RUDE_1"), nullptr);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM \"Controllers\""), 3);
}

TEST_F(ReplaceRudeWithTidewireTest, TheFieldsRefuseWhatTheyCannotHold)
{
    auto dialog = Dialog("GATEWAY", "000000000000");
    // Only hex digits reach the Neuron ID field.
    QLineEdit* neuronId = Field(*dialog, "1072");
    neuronId->clear();
    QTest::keyClicks(neuronId, "04g5z1AF");
    EXPECT_EQ(neuronId->text(), "0451AF");
    // A timer above a byte is refused before any other check.
    neuronId->setText("000000000000");
    Field(*dialog, "1071")->clear();
    Field(*dialog, "1073")->setText("256");
    Ok(*dialog);
    ASSERT_EQ(testsupport::messages().texts().size(), 1);
    EXPECT_NE(testsupport::messages().texts()[0], dlgstr::text(dlgstr::CONTROLLER_NAME_EMPTY));
    EXPECT_NE(m_north->FindController("RUDE_1"), nullptr);
}

TEST_F(ReplaceRudeWithTidewireTest, WithoutANeuronIdTheTidewireIsNotAssigned)
{
    auto dialog = Dialog("GATEWAY", "000000000000");
    Ok(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << testsupport::messages().texts().join('\n').toStdString();
    CController* tidewire = m_north->FindController("GATEWAY");
    ASSERT_NE(tidewire, nullptr);
    EXPECT_EQ(tidewire->GetConfigState(), 0);
    EXPECT_EQ(Rows("SELECT \"Config_State\" FROM \"Controllers\" WHERE \"Controller_Name\" = 'GATEWAY'"), 0);
}

TEST_F(ReplaceRudeWithTidewireTest, AnAddTheDatabaseRefusesLeavesTheAdapterAsItWas)
{
    Db()->ExecuteSQL("CREATE TRIGGER \"refuse_tidewire\" BEFORE INSERT ON \"Controllers\" WHEN NEW.\"Controller_Type\" = 42 "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const int configRows = Rows("SELECT COUNT(*) FROM \"Config_NV\"");
    auto dialog = Dialog("GATEWAY", "04A5C1000C02");
    Ok(*dialog);
    EXPECT_EQ(dialog->result(), 0);
    ASSERT_FALSE(testsupport::messages().texts().isEmpty());
    EXPECT_EQ(testsupport::messages().lastText(), commstr::ADD_FAILED);

    // The adapter's rows are back, and an object of it stands in the subnet and the tree.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Controller_Name\" = 'RUDE_1' AND \"Controller_ID\" = 7"), 1);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM \"Config_NV\""), configRows);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM \"Controllers\" WHERE \"Controller_Type\" = 42"), 1);
    CController* adapter = m_north->FindController("RUDE_1");
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->GetNodeID(), 7);
    EXPECT_EQ(adapter->GetControllerType(), ctype::RUDE);
    EXPECT_EQ(m_north->FindController("GATEWAY"), nullptr);
    EXPECT_EQ(Current()->CurrentController(), adapter);
    EXPECT_FALSE(Frame()->TreeControl()->findItems("RUDE_1", Qt::MatchExactly | Qt::MatchRecursive, 0).isEmpty());

    // Once the database takes it, the same dialog replaces the adapter.
    Db()->ExecuteSQL("DROP TRIGGER \"refuse_tidewire\"");
    testsupport::messages().clear();
    Ok(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_NE(m_north->FindController("GATEWAY"), nullptr);
    EXPECT_EQ(m_north->FindController("RUDE_1"), nullptr);
}
