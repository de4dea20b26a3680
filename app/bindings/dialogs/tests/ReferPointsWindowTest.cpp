// The Refer Points window: its lists, Add to several destinations, Delete, and closing after a change.
#include "CController.h"
#include "CListCtrl.h"
#include "CNVBindHelper.h"
#include "CReferPointsWindow.h"
#include "ControllerModels.h"
#include "Help.h"
#include "ModelTestSupport.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

class ReferPointsWindow : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        testsupport::messages().clear();
        m_previousPresenter = CReferPointsDlg::SetWarningPresenter([this](const QString& text) { m_warnings << text; });
        ASSERT_NE(Create("Plant"), nullptr);
        m_network = AddCurrentNetwork("North", 0x123456, 3);
        m_subnet = modeltest::AddSubnet(*m_network, 1, "FLOOR 1");
        for (const auto& [name, type] : std::initializer_list<std::pair<const char*, int>>{
                 {"VAV_3", ctype::VAVII}, {"FCU_1", ctype::FCU}, {"VAV_1", ctype::VAVII},
                 {"VAV_2", ctype::VAVII}, {"K2410_1", ctype::K2410}, {"GATEWAY", ctype::VN36B}}) {
            auto* controller = new CController;
            controller->SetName(name);
            controller->SetControllerType(type);
            controller->SetNeuronID("000000000000");
            ASSERT_EQ(m_subnet->AddController(controller, 1, 0), 1) << name;
        }
    }
    void TearDown() override
    {
        CReferPointsDlg::SetWarningPresenter(m_previousPresenter);
        ModelTest::TearDown();
    }

    CController* C(const char* name) { return m_network->FindController(name); }
    template <class T> T* Control(QWidget& window, int id) { return window.findChild<T*>(QString::number(id)); }
    static void Click(QListWidget* list, const QString& text)
    {
        const auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        list->setCurrentItem(items.front(), QItemSelectionModel::NoUpdate);
        items.front()->setSelected(list->selectionMode() == QAbstractItemView::MultiSelection
                                       ? !items.front()->isSelected()
                                       : true);
        emit list->itemClicked(items.front());
    }
    static QStringList Texts(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    static QStringList Rows(const pluginkit::CListCtrl* rows)
    {
        QStringList texts;
        for (int r = 0; r < rows->GetItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << rows->GetItemText(r, c);
            texts << cells.join('|');
        }
        return texts;
    }
    int Bindings() { return Value("SELECT COUNT(*) FROM \"Controller_Binding\"").toInt(); }

    CNetwork* m_network = nullptr;
    CSubnet* m_subnet = nullptr;
    QStringList m_warnings;
    CReferPointsDlg::WarningPresenter m_previousPresenter;
};

} // namespace

TEST_F(ReferPointsWindow, OpensWithTheOfferedControllersAndTheBoundPointsNewestSourceFirst)
{
    pluginkit::CNVBindHelper helper(static_cast<short>(m_network->GetNetworkID()));
    ASSERT_EQ(helper.BindNVsMarkingControllers(*C("FCU_1"), *C("VAV_2"), "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
    ASSERT_EQ(helper.BindNVsMarkingControllers(*C("VAV_1"), *C("FCU_1"), "nvoSpaceTemp", "nviSpaceTemp", 0, 2, -100), 1);

    CReferPointsWindow window;
    EXPECT_EQ(window.windowTitle(), "Refer Points");
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    auto* source = Control<QComboBox>(window, 1392);
    auto* destinations = Control<QListWidget>(window, 1010);
    auto* rows = Control<pluginkit::CListCtrl>(window, 1013);
    ASSERT_TRUE(source && destinations && rows);
    // The VN36B takes part in no binding; the names sorted, the first one chosen.
    const QStringList offered = {"FCU_1", "K2410_1", "VAV_1", "VAV_2", "VAV_3"};
    QStringList inCombo;
    for (int i = 0; i < source->count(); ++i)
        inCombo << source->itemText(i);
    EXPECT_EQ(inCombo, offered);
    EXPECT_EQ(Texts(destinations), offered);
    EXPECT_EQ(source->currentText(), "FCU_1");
    EXPECT_EQ(window.SourceController(), C("FCU_1"));
    EXPECT_TRUE(Texts(Control<QListWidget>(window, 1012)).contains("Space Temperature"));
    EXPECT_EQ(destinations->selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_TRUE(Control<QPushButton>(window, 1094)->isDefault());

    // Four equal columns and a narrower last one, each wide enough for its heading, all in the list.
    QStringList headings;
    int total = 0;
    for (int c = 0; c < rows->columnCount(); ++c) {
        headings << rows->headerItem()->text(c);
        EXPECT_GT(rows->columnWidth(c), rows->fontMetrics().horizontalAdvance(headings.back())) << c;
        total += rows->columnWidth(c);
    }
    EXPECT_EQ(headings, QStringList({"Source Controller", "Source Point", "Destination Controller", "Destination Point",
                                     "Can Delete"}));
    EXPECT_EQ(rows->columnWidth(0), rows->columnWidth(3));
    EXPECT_LT(rows->columnWidth(4), rows->columnWidth(0));
    EXPECT_LE(total, rows->width());
    EXPECT_EQ(Rows(rows), QStringList({"VAV_1|Space Temperature|FCU_1|Remote Space Temperature|NO",
                                       "FCU_1|Space Temperature|VAV_2|Remote Space Temperature|YES"}))
        << "the last source controller first";

    QString topic;
    const platform::HelpHandler previous =
        platform::setHelpHandler([&](const QString&, const QString& keyword) { topic = keyword; });
    Control<QPushButton>(window, 4)->click();
    platform::setHelpHandler(previous);
    EXPECT_EQ(topic, "Refer Points Dialog Box");

    // Closed without a change: no reminder.
    Control<QPushButton>(window, 2)->click();
    EXPECT_EQ(testsupport::messages().count(), 0) << testsupport::messages().texts().join('\n').toStdString();
}

TEST_F(ReferPointsWindow, AddBindsEveryChosenDestinationAndTellsOfTheOneThatFailed)
{
    pluginkit::CNVBindHelper helper(static_cast<short>(m_network->GetNetworkID()));
    // Bound already: the engine refuses the second destination.
    ASSERT_EQ(helper.BindNVsMarkingControllers(*C("FCU_1"), *C("VAV_2"), "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
    CReferPointsWindow window;
    auto* sourcePoints = Control<QListWidget>(window, 1012);
    auto* destinations = Control<QListWidget>(window, 1010);
    auto* destinationPoints = Control<QListWidget>(window, 1011);
    auto* rows = Control<pluginkit::CListCtrl>(window, 1013);

    // Nothing chosen yet: the missing points are named one after the other.
    Control<QPushButton>(window, 1094)->click();
    EXPECT_TRUE(testsupport::messages().texts().isEmpty()) << "no destination yet: nothing happens";
    Click(destinations, "VAV_1");
    testsupport::messages().clear(); // no bindable input of a non-standard type
    Control<QPushButton>(window, 1094)->click();
    EXPECT_EQ(testsupport::messages().texts(), QStringList({"Please select Source Network Variable."}));
    testsupport::messages().clear();

    Click(sourcePoints, "Space Temperature");
    EXPECT_TRUE(Texts(destinationPoints).contains("Remote Space Temperature"));
    // Another type than the one chosen before is taken back at once.
    Click(destinations, "K2410_1");
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList({"The Selected Controller is  not the same type as previous one(s)"}));
    EXPECT_FALSE(destinations->findItems("K2410_1", Qt::MatchExactly).front()->isSelected());
    testsupport::messages().clear();
    Click(destinations, "VAV_2");
    Click(destinations, "VAV_3");
    EXPECT_EQ(window.ChosenDestinations(), QStringList({"VAV_1", "VAV_2", "VAV_3"}));
    Click(destinationPoints, "Remote Space Temperature");
    testsupport::screenshot(&window, "refer-points");

    Control<QPushButton>(window, 1094)->click();
    EXPECT_EQ(testsupport::messages().texts(), QStringList({"Unable to do the binding operation"}));
    EXPECT_EQ(Bindings(), 3);
    EXPECT_EQ(Rows(rows), QStringList({"FCU_1|Space Temperature|VAV_3|Remote Space Temperature|YES",
                                       "FCU_1|Space Temperature|VAV_1|Remote Space Temperature|YES",
                                       "FCU_1|Space Temperature|VAV_2|Remote Space Temperature|YES"}));
    EXPECT_TRUE(sourcePoints->selectedItems().isEmpty());
    EXPECT_TRUE(destinationPoints->selectedItems().isEmpty());
    EXPECT_TRUE(window.Changed());
    EXPECT_TRUE(m_warnings.isEmpty()) << "every receiver was chosen";

    // Deselecting every destination empties the points; Add then asks for one.
    for (const char* name : {"VAV_1", "VAV_2", "VAV_3"})
        Click(destinations, name);
    EXPECT_TRUE(window.ChosenDestinations().isEmpty());
    EXPECT_EQ(destinationPoints->count(), 0);

    testsupport::messages().clear();
    Current()->SetCurrentController(C("VAV_1"));
    Control<QPushButton>(window, 2)->click();
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList({"Controllers for which Bindings are done or removed should be recommissioned"}));
    EXPECT_EQ(Current()->CurrentController(), nullptr) << "the states were read again";
}

TEST_F(ReferPointsWindow, DeleteRemovesOnlyABindingTheUserMade)
{
    pluginkit::CNVBindHelper helper(static_cast<short>(m_network->GetNetworkID()));
    ASSERT_EQ(helper.BindNVsMarkingControllers(*C("FCU_1"), *C("VAV_2"), "nvoSpaceTemp", "nviSpaceTemp", 0, 2, 1), 1);
    ASSERT_EQ(helper.BindNVsMarkingControllers(*C("VAV_1"), *C("FCU_1"), "nvoSpaceTemp", "nviSpaceTemp", 0, 2, -100), 1);
    CReferPointsWindow window;
    auto* rows = Control<pluginkit::CListCtrl>(window, 1013);
    auto* remove = Control<QPushButton>(window, 1095);

    remove->click();
    EXPECT_EQ(Bindings(), 2) << "no row selected";
    rows->SetCurrentRow(0); // VAV_1 -> FCU_1, made by the system
    remove->click();
    EXPECT_EQ(testsupport::messages().texts(),
              QStringList({"Cannot Delete Implicit Binding.\nThis binding has been created through configuration "
                           "screen and cannot be deleted"}));
    EXPECT_EQ(Bindings(), 2);
    EXPECT_FALSE(window.Changed());

    testsupport::messages().clear();
    rows->SetCurrentRow(1);
    remove->click();
    EXPECT_EQ(Bindings(), 1);
    EXPECT_EQ(rows->GetItemCount(), 1);
    EXPECT_TRUE(window.Changed());
    remove->click();
    EXPECT_EQ(Bindings(), 1) << "Delete again without a selection does nothing";
    EXPECT_EQ(rows->GetItemCount(), 1);
    EXPECT_EQ(testsupport::messages().count(), 0);
}
