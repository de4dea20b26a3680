#include "NetworkViewFixture.h"

#include "CController.h"
#include "CMainFrame.h"
#include "NetworkConnect.h"

#include <QImage>

TEST_F(NetworkViewTest, OnlyTheLastOfThreeOpenedNetworksHasATallBoldTabWithPictureAndAVisiblePage)
{
    CNetwork* a = AddNetwork("A", {{1, "S", 2}});
    CNetwork* b = AddNetwork("B", {{1, "S", 2}});
    CNetwork* c = AddNetwork("C", {{1, "S", 2}});
    CTestView& view = View();
    for (CNetwork* n : {a, b, c})
        view.AddNetworkTab(n);
    QApplication::processEvents();

    CTab* tab = view.TabWindow();
    ASSERT_EQ(tab->TabGetTabCount(), 3);
    EXPECT_EQ(tab->TabGetActiveTab(), 2);
    EXPECT_TRUE(tab->TabActiveTabBold());
    for (int i = 0; i < 3; ++i) {
        tab->TabSetTab(i);
        EXPECT_EQ(tab->TabGetTabHeight(), i == 2 ? 34 : 20) << i;
        EXPECT_EQ(tab->TabHasTabPicture(), i == 2) << i;
        EXPECT_EQ(tab->TabGetTabCaption(), QString(QChar('A' + i)));
        EXPECT_EQ(view.Pages()[i]->isVisible(), i == 2) << i;
    }
    EXPECT_EQ(view.GetActivePage()->Network(), c);
    EXPECT_EQ(Current()->CurrentNetwork(), c);
}

TEST_F(NetworkViewTest, EnteringATabMakesItsNetworkCurrentAndPicksTheMenuOfItsConnectionState)
{
    CNetwork* a = AddNetwork("A", {{1, "S", 2}});
    CNetwork* b = AddNetwork("B", {{1, "S", 2}});
    CTestView& view = View();
    view.AddNetworkTab(a);
    view.AddNetworkTab(b);
    QApplication::processEvents();
    Current()->SetConnectedNetwork(a);
    CMainFrame* frame = m_app->MainFrame();

    ClickTab(0);
    EXPECT_EQ(view.TabWindow()->TabGetActiveTab(), 0);
    EXPECT_EQ(Current()->CurrentNetwork(), a);
    EXPECT_EQ(frame->WorkingMode(), CMainFrame::Mode::Connected);
    EXPECT_TRUE(view.Pages()[0]->isVisible());
    EXPECT_FALSE(view.Pages()[1]->isVisible());
    view.TabWindow()->TabSetTab(1);
    EXPECT_EQ(view.TabWindow()->TabGetTabHeight(), 20);

    ClickTab(1);
    EXPECT_EQ(Current()->CurrentNetwork(), b);
    EXPECT_EQ(frame->WorkingMode(), CMainFrame::Mode::Offline);
    Current()->SetConnectedNetwork(nullptr);
}

TEST_F(NetworkViewTest, ATabChangeIsRefusedWhileAConnectionIsInProgress)
{
    CNetwork* a = AddNetwork("A", {{1, "S", 2}});
    CNetwork* b = AddNetwork("B", {{1, "S", 2}});
    CTestView& view = View();
    view.AddNetworkTab(a);
    view.AddNetworkTab(b);
    QApplication::processEvents();

    SetConnectionInProgress(m_app->MainFrame(), true);
    ClickTab(0);
    EXPECT_EQ(view.TabWindow()->TabGetActiveTab(), 1);
    EXPECT_EQ(Current()->CurrentNetwork(), b);
    EXPECT_TRUE(view.Pages()[1]->isVisible());

    SetConnectionInProgress(m_app->MainFrame(), false);
    ClickTab(0);
    EXPECT_EQ(view.TabWindow()->TabGetActiveTab(), 0);
    EXPECT_EQ(Current()->CurrentNetwork(), a);
}

TEST_F(NetworkViewTest, ClosingTheActiveNetworkEntersANeighbourAndRenamingFollowsTheCaption)
{
    CNetwork* a = AddNetwork("A", {{1, "S", 2}});
    CNetwork* b = AddNetwork("B", {{1, "S", 2}});
    CTestView& view = View();
    view.AddNetworkTab(a);
    view.AddNetworkTab(b);
    QApplication::processEvents();

    view.RemoveNetworkTab("b"); // names compare exactly
    EXPECT_EQ(view.TabCount(), 2);
    view.RemoveNetworkTab("B");
    QApplication::processEvents();
    EXPECT_EQ(view.TabCount(), 1);
    ASSERT_EQ(view.Pages().size(), 1);
    EXPECT_EQ(Current()->CurrentNetwork(), a);
    EXPECT_TRUE(view.Pages()[0]->isVisible());
    view.TabWindow()->TabSetTab(0);
    EXPECT_EQ(view.TabWindow()->TabGetTabHeight(), 34);

    EXPECT_EQ(view.RenameNetworkTab("X", "Y"), 1);
    EXPECT_EQ(view.RenameNetworkTab("A", "NORTH"), 1);
    view.TabWindow()->TabSetTab(0);
    EXPECT_EQ(view.TabWindow()->TabGetTabCaption(), "NORTH");
}

TEST_F(NetworkViewTest, ForwardingWithoutAPageDoesNothing)
{
    CTestView& view = View();
    const std::uint8_t subnet = 1;
    EXPECT_EQ(view.GetActivePage(), nullptr);
    EXPECT_EQ(view.AddSubnet(&subnet), 1);
    EXPECT_EQ(view.DeleteSubnet(&subnet), 1);
    EXPECT_EQ(view.AddController(1), 1);
    EXPECT_EQ(view.DeleteController(1, 2), 1);
    EXPECT_EQ(view.UpdateSubnetNames(), 1);
    EXPECT_EQ(view.RedrawRows(), 1);
    EXPECT_EQ(view.ShowController(&subnet, "X"), 1);
    view.RemoveNetworkTab("NONE");
    EXPECT_EQ(view.TabCount(), 0);
}

TEST_F(NetworkViewTest, TheRowHoldsAsManyButtonsAsTheWidthAllows)
{
    const struct {
        int width, height;
        int row1, row2;
    } cases[] = {
        {1000, 500, 11, 11}, {1007, 500, 11, 11}, {1008, 500, 12, 12}, {2000, 500, 12, 12},
        {143, 500, 0, 0},    {144, 500, 0, 0},    {216, 500, 1, 1},    {1008, 249, 12, 12},
    };
    for (const auto& c : cases) {
        m_view.reset();
        CNetwork* network = AddNetwork(QStringLiteral("N%1_%2").arg(c.width).arg(c.height), {{1, "R1", 20}, {2, "R2", 20}});
        CNetworkPage* page = PageOf(network, c.width, c.height);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ShownCount(1), c.row1) << c.width;
        EXPECT_EQ(page->ShownCount(2), c.row2) << c.width;
        for (int k = 0; k < CNetworkPage::kSlots; ++k) {
            EXPECT_EQ(page->DeviceButton(1, k)->isVisible(), k < c.row1) << c.width << " " << k;
            // A page lower than 250 pixels keeps row 2's buttons hidden.
            EXPECT_EQ(page->DeviceButton(2, k)->isVisible(), c.height >= 250 && k < c.row2) << c.width << " " << k;
        }
        if (c.row1 > 0) {
            EXPECT_EQ(page->DeviceButton(1, 0)->geometry(), QRect(112, 100, 32, 32));
            EXPECT_FALSE(page->BackButton(1)->isVisible());
            EXPECT_TRUE(page->ForwardButton(1)->isVisible());
            EXPECT_EQ(page->ForwardButton(1)->geometry().topLeft(), QPoint(112 + 72 * c.row1, 100));
        }
        if (c.height >= 250 && c.row2 > 1) {
            EXPECT_EQ(page->DeviceButton(2, 1)->geometry().topLeft(), QPoint(184, 200 + (c.height - 250) / 2));
        }
    }
}

TEST_F(NetworkViewTest, ScrollingToTheEndAndDeletingTheFirstShownController)
{
    CNetwork* network = AddNetwork("N", {{1, "R", 20}});
    CNetworkPage* page = PageOf(network, 540); // n = 7: five slots
    ASSERT_EQ(page->ShownCount(1), 5);
    EXPECT_EQ(Shown(page, 1), Names("R", 1, 5));

    for (int i = 0; i < 15; ++i) {
        ASSERT_TRUE(page->ForwardButton(1)->isVisible()) << i;
        page->ForwardButton(1)->click();
        EXPECT_TRUE(page->BackButton(1)->isVisible());
    }
    EXPECT_EQ(Shown(page, 1), Names("R", 16, 20));
    EXPECT_FALSE(page->ForwardButton(1)->isVisible());
    EXPECT_EQ(page->FirstID(1), 16);
    EXPECT_EQ(page->LastID(1), 20);

    // The user-scrolled position survives a relayout.
    page->RedrawRows();
    EXPECT_EQ(Shown(page, 1), Names("R", 16, 20));

    // Arrows do nothing while a connection is in progress.
    SetConnectionInProgress(m_app->MainFrame(), true);
    page->BackButton(1)->click();
    EXPECT_EQ(page->FirstID(1), 16);
    SetConnectionInProgress(m_app->MainFrame(), false);
    page->BackButton(1)->click();
    EXPECT_EQ(Shown(page, 1), Names("R", 15, 19));
    EXPECT_TRUE(page->ForwardButton(1)->isVisible());

    // Removing the first shown controller from the subnet makes the next one first.
    CSubnet* subnet = network->Subnets().front();
    auto it = std::find_if(subnet->Controllers().begin(), subnet->Controllers().end(),
                           [](CController* c) { return c->GetNodeID() == 15; });
    ASSERT_NE(it, subnet->Controllers().end());
    CController* removed = *it;
    const_cast<std::list<CController*>&>(subnet->Controllers()).erase(it);
    delete removed;
    subnet->SetNoOfControllers(19);
    page->DeleteController(1, 15);
    EXPECT_EQ(page->FirstID(1), 16);
    EXPECT_EQ(Shown(page, 1), Names("R", 16, 20));
}

TEST_F(NetworkViewTest, ShowControllerKeepsTheRowFull)
{
    CNetwork* network = AddNetwork("N", {{1, "R", 20}, {2, "Q", 3}});
    CNetworkPage* page = PageOf(network, 540);
    page->ShowController(1, "R_19");
    EXPECT_EQ(Shown(page, 1), Names("R", 16, 20));
    page->ShowController(1, "R_7");
    EXPECT_EQ(Shown(page, 1), Names("R", 7, 11));
    EXPECT_TRUE(page->BackButton(1)->isVisible());

    // Unknown names, subnets no row shows, and rows showing all their controllers stay as they are.
    page->ShowController(1, "R_77");
    page->ShowController(9, "R_1");
    page->ShowController(2, "Q_3");
    EXPECT_EQ(Shown(page, 1), Names("R", 7, 11));
    EXPECT_EQ(Shown(page, 2), Names("Q", 1, 3));
}

TEST_F(NetworkViewTest, AThirdSubnetWaitsForAFreedRow)
{
    CNetwork* network = AddNetwork("N", {{1, "R", 2}, {2, "Q", 2}});
    CNetworkPage* page = PageOf(network, 1100);
    ASSERT_EQ(page->RowSubnetID(1), 1);
    ASSERT_EQ(page->RowSubnetID(2), 2);

    auto* third = new CSubnet;
    third->SetSubnetID(3);
    third->SetName("T");
    ASSERT_EQ(network->AddSubnet(third), 1);
    page->AddSubnet(3);
    EXPECT_EQ(page->RowSubnetID(1), 1);
    EXPECT_EQ(page->RowSubnetID(2), 2);

    page->DeleteSubnet(1);
    EXPECT_EQ(page->RowInUse(1), 0);
    EXPECT_FALSE(page->DeviceButton(1, 0)->isVisible());
    EXPECT_EQ(page->RowSubnetID(2), 2) << "the other row keeps its place";
    page->AddSubnet(3);
    EXPECT_EQ(page->RowSubnetID(1), 3);
    EXPECT_EQ(page->RowSubnetName(1), "T");
    EXPECT_EQ(page->ShownCount(1), 0);
}

TEST_F(NetworkViewTest, ResizingLaysOutTheActivePageOnlyAndEnteringATabLaysOutItsFirstRow)
{
    CNetwork* a = AddNetwork("A", {{1, "R", 20}, {2, "Q", 20}});
    CNetwork* b = AddNetwork("B", {{1, "R", 20}});
    CTestView& view = View(1100, 636);
    view.AddNetworkTab(a);
    view.AddNetworkTab(b);
    QApplication::processEvents();
    CNetworkPage* pageA = view.Pages()[0];
    CNetworkPage* pageB = view.Pages()[1];
    ASSERT_EQ(pageA->ShownCount(1), 12);

    view.resize(540, 636);
    QApplication::processEvents();
    EXPECT_EQ(pageB->ShownCount(1), 5);
    EXPECT_EQ(pageA->ShownCount(1), 12) << "a hidden page keeps its layout";

    ClickTab(0);
    EXPECT_EQ(pageA->ShownCount(1), 5);
    EXPECT_EQ(pageA->ShownCount(2), 12) << "row 2 keeps its last layout";
}

TEST_F(NetworkViewTest, PicturesFollowTheControllerTypes)
{
    EXPECT_EQ(CNetworkPage::PictureResource(5), 230);
    EXPECT_EQ(CNetworkPage::PictureResource(30), 333);
    EXPECT_EQ(CNetworkPage::PictureResource(201), 298);
    EXPECT_EQ(CNetworkPage::PictureResource(2), 0);
    CNetwork* network = AddNetwork("N", {{1, "R", 2, 5}, {2, "Q", 2, 2}});
    CNetworkPage* page = PageOf(network, 1100);
    EXPECT_FALSE(page->DeviceButton(1, 0)->icon().isNull());
    EXPECT_TRUE(page->DeviceButton(2, 0)->icon().isNull()) << "a type without a picture gets a blank button";
}

TEST_F(NetworkViewTest, PaintingDrawsTheRepeaterBoxOnlyBeyondSixtyControllers)
{
    for (int count : {60, 61}) {
        m_view.reset();
        CNetwork* network = AddNetwork(QStringLiteral("N%1").arg(count), {{1, "R", count}});
        CNetworkPage* page = PageOf(network, 1100);
        const QImage image = page->grab().toImage();
        const QRect a = page->DeviceButton(1, 0)->geometry();
        const QColor inBox = image.pixelColor(a.left() + 16, a.top() + 32 + 86);
        EXPECT_EQ(inBox == QColor(225, 10, 0), count == 61) << count;
        // Legend: the red dot of "NOT ASSIGNED" first, in the top left corner.
        const QRect legend = page->LegendRect();
        EXPECT_EQ(image.pixelColor(30, legend.center().y()), QColor(255, 0, 0)) << count;
    }
}

TEST_F(NetworkViewTest, ARowOfOneControllerIsJoinedToThePageEdge)
{
    CNetwork* network = AddNetwork("N", {{1, "R", 1}, {2, "Q", 2}});
    CNetworkPage* page = PageOf(network, 1100);
    const QImage image = page->grab().toImage();
    const QRect b0 = page->DeviceButton(1, 0)->geometry();
    const int middle = b0.top() + 16;
    EXPECT_EQ(image.pixelColor(page->width() - 60, middle), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(page->width() - 40, middle), QColor(Qt::black));
    // Row 2 has two buttons: no line behind its last one.
    const QRect q1 = page->DeviceButton(2, 1)->geometry();
    EXPECT_NE(image.pixelColor(q1.right() + 30, q1.top() + 16), QColor(Qt::black));
    const QRect q0 = page->DeviceButton(2, 0)->geometry();
    EXPECT_EQ(image.pixelColor(q0.right() + 20, q0.top() + 16), QColor(Qt::black));
}

// The legend lies where no row draws, on the demo network and on a network of ten full subnets (two
// of them shown), in the window sizes of a laptop and of a desktop screen.
TEST_F(NetworkViewTest, TheLegendCoversNoLabelAndNoDevice)
{
    struct Case {
        const char* what;
        std::vector<SubnetSpec> subnets;
    };
    static const char* const names[] = {"PLANT_ROOM", "FLOOR_1", "FLOOR_2", "FLOOR_3", "FLOOR_4",
                                        "FLOOR_5",    "FLOOR_6", "FLOOR_7", "FLOOR_8", "ROOF"};
    std::vector<SubnetSpec> full;
    for (int id = 1; id <= 10; ++id)
        full.push_back({id, names[id - 1], 120, 10});
    const Case cases[] = {
        {"demo", {{1, "PLANT_ROOM", 3, 5}, {2, "FLOOR_1", 2, 10}}},
        {"ten subnets of 120", full},
    };
    const QSize sizes[] = {{1100, 720}, {1600, 1000}};
    int made = 0;
    for (const Case& c : cases) {
        for (const QSize& size : sizes) {
            m_view.reset();
            CNetwork* network = AddNetworkOf(QStringLiteral("N%1").arg(++made), c.subnets);
            CNetworkPage* page = PageOf(network, size.width(), size.height());
            const QRect legend = page->LegendRect();
            ASSERT_FALSE(legend.isEmpty()) << c.what;
            EXPECT_TRUE(page->rect().contains(legend)) << c.what;
            for (const QRect& mark : page->DrawingRects())
                EXPECT_FALSE(mark.intersects(legend))
                    << c.what << " " << size.width() << "x" << size.height() << ": (" << mark.x() << ","
                    << mark.y() << " " << mark.width() << "x" << mark.height() << ")";
            const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
            if (!shots.isEmpty())
                page->grab().save(QStringLiteral("%1/network-page-%2-%3x%4.png")
                                      .arg(shots)
                                      .arg(made)
                                      .arg(size.width())
                                      .arg(size.height()));
        }
    }
}
