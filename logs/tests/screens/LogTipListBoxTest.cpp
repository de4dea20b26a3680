// What the logs library's point lists add to the item-tip list box: the tip follows the keyboard
// selection and paints a selected item in the selection colours.
#include "CLogTipListBox.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace qenlogs {
namespace {

QColor Middle(QWidget* tip)
{
    const QImage image = tip->grab().toImage();
    return image.pixelColor(image.width() - 3, image.height() / 2);
}

TEST(LogTipListBox, TipFollowsTheKeyboardInSelectionColours)
{
    CLogTipListBox list;
    list.resize(120, 100);
    list.SetScreenWidth(4000);
    list.addItem("Fan");
    list.addItem("Air handling unit 7 supply temperature sensor");
    list.show();
    list.setFocus();
    list.setCurrentRow(0);

    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(list.currentRow(), 1);
    ASSERT_TRUE(list.TipVisible()) << "the selected item is cut off";
    EXPECT_EQ(list.TipWindow()->Item(), 1);
    EXPECT_EQ(Middle(list.TipWindow()), list.palette().color(QPalette::Highlight));

    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_FALSE(list.TipVisible()) << "the item that fits shows none";

    // Not selected: the pale background.
    list.clearSelection();
    list.AdjustTip(1);
    ASSERT_TRUE(list.TipVisible());
    EXPECT_EQ(Middle(list.TipWindow()), QColor(255, 255, 220));
}

} // namespace
} // namespace qenlogs
