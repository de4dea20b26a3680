// A host's view of the schedule control: made through the wrapper by class identifier (its library
// loaded from the install folder, as this program does not link it), driven by dispatch id, its
// events received through the wrapper.
#include "CQENSchedule.h"
#include "ControlRegistry.h"
#include "ModalDialogs.h"
#include "QENScheduleIds.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using pluginkit::CQENSchedule;

const QString Empty = QStringLiteral("0000ff");

TEST(ScheduleHost, CreatesTheControlByClassIdAndDrivesIt)
{
    QWidget dialog;
    dialog.resize(440, 260);
    CQENSchedule schedule;
    ASSERT_TRUE(schedule.Create(&dialog, QRect(10, 10, 400, 220), 1051));
    dialog.show();
    QWidget* control = schedule.Control();
    EXPECT_EQ(control->objectName(), "1051");
    EXPECT_EQ(control->parentWidget(), &dialog);
    EXPECT_STREQ(control->metaObject()->className(), "timegrid::CQENScheduleCtrl");

    // The VN36A's settings.
    EXPECT_EQ(schedule.GetnEvents(), 6);
    EXPECT_EQ(schedule.GetnTimeFormat(), 1);
    schedule.SetColWidth(8);
    schedule.SetRowHeight(11);
    schedule.SetScrollBarType(3);
    schedule.SetAutoOrganize(1);
    EXPECT_EQ(schedule.GetColWidth(), 8);
    EXPECT_EQ(schedule.GetAutoOrganize(), 1);

    const QString temp = QStringLiteral("080000") + Empty.repeated(5) + "620101620c1f" + Empty.repeated(6) + "000000000000";
    const QString text = QStringLiteral("0000030206") + "120000" + "061e01" + Empty.repeated(58) + temp;
    EXPECT_EQ(schedule.SetWholeSchedule(text, 0), 1);
    EXPECT_EQ(schedule.GetWholeSchedule(0),
              QStringLiteral("0000030206") + "061e01" + "120000" + Empty.repeated(58) + temp)
        << "sorted on the way out";
    EXPECT_EQ(schedule.GetState(1, 1), 2);
    EXPECT_EQ(schedule.GetState(11, 1), -1);
    EXPECT_EQ(schedule.SetState(2, 1, 2, 6, 3), 1);
    EXPECT_EQ(schedule.GetState(2, 6), 3);
    EXPECT_EQ(schedule.SetNoOfStates(3), 4);
    EXPECT_EQ(schedule.GetnStates(), 3);
    EXPECT_EQ(schedule.SetReadOnly(0), 1);
    EXPECT_EQ(schedule.SetTempEnable(1), 1);
    EXPECT_EQ(schedule.OrganizeSchedule(), 1);
    EXPECT_EQ(schedule.GetScheduleInByteForm(), "");
    EXPECT_EQ(schedule.SetScheduleFromByteString(QStringLiteral("AB")), 1);
    EXPECT_EQ(schedule.GetScheduleInByteForm(), "AB");
    schedule.SetWholeSchedule(text, 0);
    schedule.ClearWholeSchedule();
    EXPECT_EQ(schedule.GetWholeSchedule(0), QStringLiteral("0000030206") + Empty.repeated(60));
    schedule.SetRowTitle(1, QStringLiteral("Sun"));
    schedule.SetColTitle(1, QStringLiteral("Event1"));
    schedule.SetTempRowTitle(1, QStringLiteral("Temp1"));
    EXPECT_EQ(schedule.InvokeHelper(pluginkit::qenscheduledispid::GetState, {1, 1}).toInt(), 0);

    // Events come through the wrapper.
    QSignalSpy changes(&schedule, &CQENSchedule::OnChangeSchedule);
    QSignalSpy values(&schedule, &CQENSchedule::OnCellValueChange);
    QSignalSpy help(&schedule, &CQENSchedule::TempSchedHelpButtonClicked);
    schedule.SetWholeSchedule(text, 0);
    schedule.SetShowOrganize(1);
    control->findChild<QPushButton*>("225")->click();
    EXPECT_EQ(changes.count(), 1);

    testsupport::whenModal([](QWidget* temp) {
        temp->findChild<QPushButton*>("1036")->click();
        temp->findChild<QPushButton*>("2")->click();
    });
    control->findChild<QPushButton*>("206")->click();
    EXPECT_EQ(help.count(), 1);

    auto* table = control->findChild<QTableWidget*>();
    table->setCurrentCell(0, 1);
    QTest::keyClick(table, Qt::Key_1);
    auto* editor = table->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_7);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values.front(), (QList<QVariant>{1, 2, 1, "17:00"}));

    schedule.DestroyWindow();
    EXPECT_EQ(schedule.Control(), nullptr);
    EXPECT_EQ(schedule.GetWholeSchedule(0), "");
}

TEST(ScheduleHost, BindsToAControlADialogMade)
{
    QWidget dialog;
    CQENSchedule schedule;
    QWidget other(&dialog);
    EXPECT_FALSE(schedule.Attach(&other));
    EXPECT_FALSE(schedule.Attach(nullptr));
    // By then the library is loaded (the test above, or here).
    if (!platform::isControlRegistered(QString::fromLatin1(pluginkit::QENScheduleProgId))) {
        ASSERT_TRUE(platform::loadControlLibrary(QString::fromLatin1(pluginkit::TimegridLibraryFile)));
    }
    auto* control = qobject_cast<QWidget*>(platform::createControl(QString::fromLatin1(pluginkit::QENScheduleProgId), &dialog));
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(schedule.Attach(control));
    EXPECT_EQ(schedule.SetWholeSchedule(QStringLiteral("0000000004") + Empty.repeated(28), 0), 1);
    EXPECT_EQ(schedule.GetnSpecDays(), 0);
    EXPECT_EQ(schedule.GetWholeSchedule(0).size(), 178);
    EXPECT_FALSE(platform::loadControlLibrary(QStringLiteral("../Timegrid.so")));
    EXPECT_FALSE(platform::loadControlLibrary(QStringLiteral("NoSuchControl.so")));
}

} // namespace
