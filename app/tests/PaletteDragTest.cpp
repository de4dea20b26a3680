// Dragging a model from the controller palette onto a device row of the network view.
#include "AppIcons.h"
#include "CControllerPalette.h"
#include "CNetworkPage.h"
#include "CNewControllerDlg.h"
#include "CTestView.h"
#include "FrameFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>

class PaletteDragTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        Frame()->resize(1200, 800);
        Frame()->show();
        Frame()->SetDialogRunner([this](QDialog& dialog, const QString&) {
            auto& added = static_cast<CNewControllerDlg&>(dialog);
            added.OnInitDialog();
            auto* channel = dialog.findChild<QComboBox*>("1001");
            auto* type = dialog.findChild<QComboBox*>("1002");
            m_opened << QStringLiteral("%1|%2|%3").arg(type->currentText(), channel->currentText(),
                                                       channel->isEnabled() || type->isEnabled() ? "enabled" : "disabled");
            return int(QDialog::Rejected);
        });
    }
    void Open(const QString& name, std::vector<ControllerRow> floor1)
    {
        const int tabs = View().TabCount();
        CNetwork* network = OpenNetwork(name, {{1, "FLOOR_1", std::move(floor1)}, {2, "FLOOR_2", {}}});
        if (View().TabCount() == tabs)
            View().AddNetworkTab(network);
        QApplication::processEvents();
        Page()->grab(); // the rows set their reference points when they are painted
    }
    CTestView& View() { return *Frame()->NetworkView(); }
    CNetworkPage* Page() { return View().GetActivePage(); }
    CControllerPalette* Palette() { return Frame()->MainToolBar(); }
    QWidget* Button(int id)
    {
        for (QAction* action : Palette()->actions())
            if (action->data().toInt() == id)
                return Palette()->widgetForAction(action);
        return nullptr;
    }
    // Press on the button, move to the page point, release there: as the user drags.
    void Drag(int id, const QPoint& pagePoint)
    {
        QWidget* button = Button(id);
        ASSERT_NE(button, nullptr);
        const QPoint start = button->rect().center();
        const QPoint target = Page()->mapToGlobal(pagePoint);
        auto send = [button](QEvent::Type type, const QPoint& global, Qt::MouseButton which, Qt::MouseButtons held) {
            QMouseEvent event(type, button->mapFromGlobal(global), global, which, held, Qt::NoModifier);
            QApplication::sendEvent(button, &event);
        };
        send(QEvent::MouseButtonPress, button->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
        m_cursorDuringMove = Palette()->CursorShown();
        m_imageShown = Palette()->DragImage() && Palette()->DragImage()->isVisible();
        send(QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
    }
    QPoint Row(int row) const
    {
        const CTab* tab = const_cast<PaletteDragTest*>(this)->View().TabWindow();
        return row == 1 ? QPoint(tab->m_nRow1X + 100, tab->m_nRow1Y) : QPoint(tab->m_nRow2X + 100, tab->m_nRow2Y);
    }

    QStringList m_opened;
    int m_cursorDuringMove = 0;
    bool m_imageShown = false;
};

TEST_F(PaletteDragTest, ADropOnARowOpensNewControllerForItsSubnet)
{
    Open("North", {{1, "VAV_1", 3}});
    Drag(ID_PALETTE_VN36A, Row(1));
    EXPECT_EQ(m_opened, QStringList{"VN36A Building Manager|FLOOR_1|disabled"});
    EXPECT_EQ(m_cursorDuringMove, CControllerPalette::OverRowCursor);
    EXPECT_TRUE(m_imageShown);
    // The drag ends with the arrow, no image and the view's drag position cleared.
    EXPECT_EQ(Palette()->CursorShown(), CControllerPalette::ArrowCursor);
    EXPECT_EQ(Palette()->DragImage(), nullptr);
    EXPECT_EQ(View().m_nDragX, 0);
    EXPECT_FALSE(Palette()->Armed());

    m_opened.clear();
    Drag(ID_PALETTE_TIDEWIRE, Row(2));
    EXPECT_EQ(m_opened, QStringList{"Tidewire|FLOOR_2|disabled"});

    // Far from both rows: no dialog, the arrow again.
    m_opened.clear();
    Drag(ID_PALETTE_VN36A, QPoint(Row(1).x(), Row(1).y() + 60));
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(m_cursorDuringMove, CControllerPalette::ElsewhereCursor);
    EXPECT_EQ(Palette()->CursorShown(), CControllerPalette::ArrowCursor);
}

TEST_F(PaletteDragTest, AModelAtItsLimitIsNotDragged)
{
    const struct {
        int button;
        std::vector<ControllerRow> floor1;
    } cases[] = {
        {ID_PALETTE_VN36A, {{1, "A1", 5}, {2, "A2", 5}, {3, "A3", 5}, {4, "A4", 5}}},
        // The serial adapters count together: 3 RUDE and 3 Tidewire leave no room for either.
        {ID_PALETTE_SERIAL_ADAPTER, {{1, "R1", 201}, {2, "R2", 201}, {3, "R3", 201}, {4, "T1", 42}, {5, "T2", 42}, {6, "T3", 42}}},
        {ID_PALETTE_TIDEWIRE, {{1, "R1", 201}, {2, "R2", 201}, {3, "R3", 201}, {4, "T1", 42}, {5, "T2", 42}, {6, "T3", 42}}},
        {ID_PALETTE_VN36B, {{125, "B1", 43}}},
    };
    int n = 0;
    for (const auto& c : cases) {
        Open(QStringLiteral("N%1").arg(++n), c.floor1);
        Drag(c.button, Row(1));
        EXPECT_TRUE(m_opened.isEmpty()) << c.button;
    }
    // Below the limit the same drag opens the dialog.
    Open("N9", {{1, "A1", 5}, {2, "A2", 5}, {3, "A3", 5}});
    Drag(ID_PALETTE_VN36A, Row(1));
    EXPECT_EQ(m_opened.size(), 1);
}

TEST_F(PaletteDragTest, DropRectanglesGrowWithTheNetworksLoaded)
{
    Open("North", {});
    CTab* tab = View().TabWindow();
    tab->m_nRow1X = 40;
    tab->m_nRow1Y = 100;
    tab->m_nRow2X = 0;
    tab->m_nRow2Y = 0;
    EXPECT_EQ(CControllerPalette::DropRect(View(), 1), QRect(QPoint(35, 65), QPoint(tab->ClientRect().width() - 20, 135)));
    EXPECT_TRUE(CControllerPalette::DropRect(View(), 2).isNull());
    for (int n = 2; n <= 6; ++n)
        Open(QStringLiteral("N%1").arg(n), {});
    ASSERT_EQ(View().TabCount(), 6);
    tab->m_nRow1X = 40;
    tab->m_nRow1Y = 100;
    const QRect six = CControllerPalette::DropRect(View(), 1);
    EXPECT_EQ(six.top(), 100);
    EXPECT_EQ(six.bottom(), 204);
}

TEST(PaletteLabels, AModelOnTheNetworkViewCarriesItsPaletteButtonsName)
{
    const QList<int> commands = CControllerPalette::PaletteCommands();
    ASSERT_FALSE(commands.isEmpty());
    for (const int id : commands) {
        const QString label = appicons::PaletteLabel(id);
        EXPECT_FALSE(label.isEmpty()) << id;
        EXPECT_EQ(CNetworkPage::PictureLabel(CControllerPalette::PaletteType(id)), label) << id;
    }
    EXPECT_TRUE(CNetworkPage::PictureLabel(-1).isEmpty());
}
