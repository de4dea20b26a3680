#include "DriveTestSupport.h"
#include "FRM_Message.h"
#include "SUGLOBAL.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace rotavel {
namespace {

// Shows each box without running its loop: the script inspects it and answers.
class ScriptedBoxes : public test::TestWindows {
public:
    int presentMessage(const MessageBoxRequest& request) override
    {
        FRM_Message box;
        box.arrange(request);
        pointerDuringBox = state().ScreenMousePointer;
        script(box);
        return box.answer();
    }
    std::function<void(FRM_Message&)> script = [](FRM_Message& box) { box.BTN_OK->click(); };
    int pointerDuringBox = -1;
};

class MessageBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::useData();
        test::loadSettingsAndTexts();
        setWindows(&boxes);
    }
    void TearDown() override { setWindows(&test::testWindows()); }
    ScriptedBoxes boxes;
};

double leftTwips(const QPushButton* button)
{
    return pixelsToTwipsX(button->x(), button);
}

TEST_F(MessageBox, ButtonSetsAndTheirPlaces)
{
    struct Case {
        int buttons;
        int ok, cancel, yes, no; // left in twips, -1 hidden
    };
    const std::vector<Case> cases = {
        {OkOnly, 1920, -1, -1, -1},
        {OkCancel, 1200, 2700, -1, -1},
        {YesNoCancel, -1, 3480, 360, 1920},
        {YesNo, -1, -1, 1200, 2700},
    };
    for (const Case& c : cases) {
        boxes.script = [&](FRM_Message& box) {
            EXPECT_EQ(box.windowTitle(), "Caption");
            EXPECT_EQ(box.LBL_Message->text(), "Text");
            EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
            const std::pair<QPushButton*, int> expected[] = {
                {box.BTN_OK, c.ok}, {box.BTN_Cancel, c.cancel}, {box.BTN_Yes, c.yes}, {box.BTN_No, c.no}};
            for (const auto& [button, left] : expected) {
                EXPECT_EQ(!button->isHidden(), left >= 0) << c.buttons << " " << button->objectName().toStdString();
                if (left >= 0) {
                    EXPECT_NEAR(leftTwips(button), left, 15.0) << c.buttons;
                }
            }
            EXPECT_EQ(box.BTN_OK->text(), "OK");
            EXPECT_EQ(box.BTN_Yes->text(), "Yes");
            EXPECT_EQ(box.BTN_No->text(), "No");
            EXPECT_EQ(box.BTN_Cancel->text(), "Cancel");
            box.close();
        };
        SUGLOBAL::ShowMessage("Text", c.buttons, "Caption");
    }
}

TEST_F(MessageBox, AnswersAreTheButtonCodes)
{
    struct Case {
        std::function<void(FRM_Message&)> press;
        int expected;
    };
    const std::vector<Case> cases = {
        {[](FRM_Message& b) { b.BTN_Yes->click(); }, 6},
        {[](FRM_Message& b) { b.BTN_No->click(); }, 7},
        {[](FRM_Message& b) { b.BTN_OK->click(); }, 1},
        {[](FRM_Message& b) { b.BTN_Cancel->click(); }, 2},
        {[](FRM_Message& b) { b.close(); }, 99},
    };
    for (const Case& c : cases) {
        boxes.script = c.press;
        EXPECT_EQ(SUGLOBAL::ShowMessage("?", YesNoCancel, "Q"), c.expected);
        EXPECT_EQ(state().MessageBoxResult, c.expected);
    }
}

TEST_F(MessageBox, GivesBackTheCallersPointer)
{
    SUGLOBAL::SetMousePointer(11);
    SUGLOBAL::ShowMessage("busy", OkOnly, "");
    EXPECT_EQ(boxes.pointerDuringBox, 0) << "the arrow while the box is shown";
    EXPECT_EQ(state().ScreenMousePointer, 11);
}

TEST_F(MessageBox, AMessageAskedWhileAnotherIsOpenGetsItsOwnBox)
{
    int inner = 0;
    int boxesShown = 0;
    QString outerTextAfter;
    boxes.script = [&](FRM_Message& box) {
        if (++boxesShown == 2) {
            box.BTN_No->click();
            return;
        }
        inner = SUGLOBAL::ShowMessage("second", YesNo, "");
        outerTextAfter = box.LBL_Message->text();
        box.BTN_Yes->click();
    };
    EXPECT_EQ(SUGLOBAL::ShowMessage("first", YesNo, ""), 6);
    EXPECT_EQ(inner, 7);
    EXPECT_EQ(outerTextAfter, "first");
}

TEST_F(MessageBox, ALongTextMakesTheBoxTallerInsteadOfCuttingIt)
{
    boxes.script = [](FRM_Message& box) {
        const QString text = box.LBL_Message->text();
        EXPECT_GE(box.LBL_Message->height(), box.LBL_Message->heightForWidth(box.LBL_Message->width()));
        EXPECT_GE(box.BTN_OK->y(), box.LBL_Message->geometry().bottom());
        EXPECT_LE(box.BTN_OK->geometry().bottom(), box.height());
        box.BTN_OK->click();
    };
    SUGLOBAL::ShowMessage(QString("A long message that needs more lines than the label has. ").repeated(6), OkOnly, "");
}

} // namespace
} // namespace rotavel
