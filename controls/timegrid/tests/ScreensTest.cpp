// The control's windows as a user sees them: every visible control inside its window, none covering
// another, no caption cut off. With LUMETRA_SCREENSHOT_DIR set, each window is kept as a picture
// there (make screenshots).
#include "CDateRangeDlg.h"
#include "CSpreadSheet.h"
#include "CTempScheduleDlg.h"
#include "PropertySheet.h"
#include "TimegridFixture.h"
#include "TimegridIds.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QScrollBar>
#include <QDebug>

namespace {

using namespace timegrid;
using namespace tgtest;

void save(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(100);
    EXPECT_TRUE(window->grab().save(dir + "/timegrid-" + name + ".png")) << name.toStdString();
}

// Buttons, labels and group boxes: inside their parent, wide enough for their caption, and clear of
// their visible siblings of the same kinds.
void expectTidy(const QWidget* window)
{
    QList<QWidget*> widgets;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                               qobject_cast<QGroupBox*>(w) || qobject_cast<pluginkit::CSpreadSheet*>(w) ||
                               qobject_cast<QLineEdit*>(w)))
            widgets << w;
    for (QWidget* w : widgets) {
        const std::string name = (w->objectName() + " " + w->property("text").toString()).toStdString();
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name << " leaves its window";
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << name << " is cut off";
        }
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            EXPECT_GE(group->width(), QFontMetrics(group->font()).horizontalAdvance(group->title()) + 10)
                << name << " cuts its title";
        }
        for (QWidget* other : widgets) {
            if (other != w && other->parentWidget() == w->parentWidget() && !other->isAncestorOf(w)) {
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << name << " covers " << other->objectName().toStdString();
            }
        }
    }
}

TEST(ScheduleScreens, GridDialogOfEachHost)
{
    const HostSettings General12h{"general-12h", 0, 3, 6, 5, 2, 9, 0, 0, 0, 466};
    const struct {
        const HostSettings& settings;
        QSize size;
        short showOrganize, timeFormat;
    } hosts[] = {{VN36A, {400, 220}, 1, 1}, {K2410, {540, 220}, 0, 1}, {M5100, {420, 200}, 0, 1},
                 {General12h, {560, 280}, 1, 0}};
    for (const auto& h : hosts) {
        SCOPED_TRACE(h.settings.host);
        HostedControl host(h.settings, h.size);
        host->SetShowOrganize(h.showOrganize);
        host->SetnTimeFormat(h.timeFormat);
        host->SetWholeSchedule(wellFormedSchedule(h.settings, 11), 0);
        expectTidy(host.grid());
        // Every time shows whole.
        for (int r = 1; r <= host.cells()->Rows(); ++r)
            for (int c = 1; c <= host.cells()->Cols(); ++c) {
                pluginkit::CSpreadSheet* sheet = host.grid()->Grid();
                sheet->SetCol(c);
                sheet->SetRow(r);
                EXPECT_LE(sheet->TextWidthNeeded(), sheet->ColWidth(c)) << r << "," << c;
            }
        save(host.dialog.get(), QString::fromLatin1(h.settings.host).toLower());
    }
}

TEST(ScheduleScreens, TemporarySchedulesAndDates)
{
    HostedControl host(VN36A);
    host->SetShowOrganize(1);
    host->SetWholeSchedule(wellFormedSchedule(VN36A, 4).left(370) + QStringLiteral("061e00") +
                               repeat(QStringLiteral("0000ff"), 5) + "620101620c1f" + repeat(QStringLiteral("0000ff"), 6) +
                               "640021610a4b",
                           0);
    CTempScheduleDlg temp(host.grid(), host.grid()->Settings(), true, host.grid()->TempPart(), host.grid()->States());
    temp.show();
    expectTidy(&temp);
    save(&temp, "temporary");

    CDateRangeDlg dates(&temp, DecodeTempDates(temp.Dates(1)));
    dates.show();
    expectTidy(&dates);
    save(&dates, "dates");
    // The second day's dates recur: the first Sunday of every month of every year, to all days of
    // October 1997.
    CDateRangeDlg recurring(&temp, DecodeTempDates(temp.Dates(2)));
    recurring.show();
    expectTidy(&recurring);
    save(&recurring, "dates-recurring");
}

TEST(ScheduleScreens, PropertyPage)
{
    HostedControl host;
    whenModal([](QWidget* sheet) {
        expectTidy(sheet);
        save(sheet, "properties");
        child<QPushButton>(sheet, 2)->click();
    });
    host->DoVerb(VerbProperties);
}

} // namespace
