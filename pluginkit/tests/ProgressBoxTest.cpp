#include "CProgressBox.h"
#include "Clock.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

using pluginkit::CProgressBox;

namespace {

QWidget* ShownBox()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(CProgressBox::kObjectName) && top->isVisible())
            return top;
    return nullptr;
}

// Its visible lines, and where its bar stands of how many steps ("busy" while it moves to and fro).
QString Drawn(const QWidget* box)
{
    QStringList lines;
    for (const QLabel* label : box->findChildren<QLabel*>())
        if (label->isVisible())
            lines << label->text();
    const QProgressBar* bar = box->findChild<QProgressBar*>();
    const QString position = bar->maximum() == 0 ? QStringLiteral("busy")
                                                 : QStringLiteral("%1/%2").arg(bar->value()).arg(bar->maximum());
    return lines.join('|') + QLatin1Char(' ') + position;
}

// Paint events its widget gets.
class Paints : public QObject {
public:
    explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// Steps and a step line told before the box shows are there when it shows, past a second; later ones
// move it, the bar never past its steps.
TEST(ProgressBox, ShowsPastASecondWhatItWasToldAndFollowsTheSteps)
{
    platform::VirtualClock clock;
    CProgressBox box(nullptr, QStringLiteral("Reading device status"));
    box.BeginSteps(8);
    box.SetPosition(3);
    box.SetStepText(QStringLiteral("FCU_A"));
    clock.advance(CProgressBox::kShowAfterMs - 1);
    EXPECT_EQ(ShownBox(), nullptr) << "a prompt operation shows nothing";
    clock.advance(1);
    QWidget* shown = ShownBox();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(box.IsShown());
    EXPECT_EQ(Drawn(shown), "Reading device status|FCU_A 3/8");
    QApplication::processEvents(); // exposed, as the wait's pump leaves it

    const struct {
        const char* what;
        std::function<void()> tell;
        const char* drawn;
    } steps[] = {
        {"a next step", [&] { box.SetPosition(4); }, "Reading device status|FCU_A 4/8"},
        {"past the end", [&] { box.SetPosition(20); }, "Reading device status|FCU_A 8/8"},
        {"before the start", [&] { box.SetPosition(-1); }, "Reading device status|FCU_A 0/8"},
        {"the step line taken away", [&] { box.SetStepText({}); }, "Reading device status 0/8"},
        {"a new text", [&] { box.SetText(QStringLiteral("Reading the nodes")); }, "Reading the nodes 0/8"},
        {"new steps start at 0", [&] { box.SetPosition(5), box.BeginSteps(3); }, "Reading the nodes 0/3"},
        {"no steps: the busy bar", [&] { box.BeginSteps(0), box.SetPosition(2); }, "Reading the nodes busy"},
    };
    for (const auto& step : steps) {
        // Between two prompt answers no event is handled: the change is drawn as it is told.
        Paints paints(shown->findChild<QProgressBar*>());
        step.tell();
        EXPECT_EQ(Drawn(shown), step.drawn) << step.what;
        EXPECT_GT(paints.count, 0) << step.what;
    }
    box.Close();
    EXPECT_EQ(ShownBox(), nullptr);
}
