// The terminal pool widget: its controls by the ids given, the "<" and ">" buttons through the rule,
// the list's selection after each, and the Changed signal.
#include "CListBox.h"
#include "CTerminalPool.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace pluginkit;

namespace {

// The text that marks a terminal as holding no function.
const QString kFree = QStringLiteral("UnusedOut");

struct Pool {
    QWidget page;
    // The page owns the pool. Each terminal's three ids are its "<" button, its ">" button and its
    // line edit, so 1364 takes off terminal 1, 1365 puts onto it and 1163 shows it.
    CTerminalPool* pool = new CTerminalPool(
        1366, {{1364, 1365, 1163}, {1008, 1023, 1164}, {1009, 1024, 1165}}, CTerminalPoolRule(kFree), &page);

    QPushButton* Button(int id) { return page.findChild<QPushButton*>(QString::number(id)); }
    // The id must belong to a line edit on the page, since the result of the search is used
    // directly.
    QString Shown(int id) { return page.findChild<QLineEdit*>(QString::number(id))->text(); }
};

} // namespace

TEST(TerminalPool, TheButtonsTakeOffAndPutOn)
{
    Pool p;
    p.pool->SetTerminals({"FanSpeed1", "HeatOpen", kFree});
    ASSERT_NE(p.page.findChild<CListBox*>("1366"), nullptr);
    EXPECT_EQ(p.Shown(1163), "FanSpeed1");
    EXPECT_TRUE(p.page.findChild<QLineEdit*>("1164")->isReadOnly());
    QSignalSpy changed(p.pool, &CTerminalPool::Changed);

    p.Button(1364)->click(); // terminal 1's "<"
    p.Button(1008)->click(); // terminal 2's "<"
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(p.pool->List()->GetCount(), 2);
    EXPECT_EQ(p.pool->List()->GetCurSel(), 0) << "the pool's first function selected";
    EXPECT_EQ(p.Shown(1163), kFree);

    p.Button(1364)->click(); // a free terminal: nothing to take
    EXPECT_EQ(changed.count(), 2);

    // Functions enter the pool in the order they were taken off, so index 1 is "HeatOpen".
    p.pool->List()->SetCurSel(1);
    p.Button(1024)->click(); // "HeatOpen" onto terminal 3
    EXPECT_EQ(p.Shown(1165), "HeatOpen");
    EXPECT_EQ(p.pool->List()->GetCount(), 1);
    EXPECT_EQ(p.pool->List()->GetText(0), "FanSpeed1");
    EXPECT_EQ(p.pool->List()->GetCurSel(), 0);

    // An occupied terminal takes nothing, so neither the list nor the signal count moves.
    p.Button(1024)->click(); // terminal 3 holds a function now
    EXPECT_EQ(p.pool->List()->GetCount(), 1);
    EXPECT_EQ(changed.count(), 3);

    // "FanSpeed1" goes to terminal 1, the first free one, and the whole placement is signalled
    // once.
    p.pool->PlaceAll();
    EXPECT_EQ(p.pool->Terminals(), QStringList({"FanSpeed1", kFree, "HeatOpen"}));
    EXPECT_EQ(p.pool->List()->GetCount(), 0);
    EXPECT_EQ(changed.count(), 4);
}

TEST(TerminalPool, NewTerminalsEmptyThePool)
{
    Pool p;
    p.pool->SetTerminals({"FanSpeed1", kFree, kFree});
    EXPECT_TRUE(p.pool->TakeOff(0));
    // "FanSpeed1" is waiting in the pool here; setting new terminals drops it.
    p.pool->SetTerminals({"Damper", "Heat", kFree});
    EXPECT_EQ(p.pool->List()->GetCount(), 0);
    EXPECT_TRUE(p.pool->Rule().IsEmpty());
    EXPECT_EQ(p.Shown(1164), "Heat");
    EXPECT_FALSE(p.pool->PutOn(2)) << "nothing selected, nothing put";
}

TEST(TerminalPool, ARefusedFunctionIsSignalledAndStaysInThePool)
{
    Pool p;
    // Terminals count from 0 here, so 2 is the third one.
    p.pool->Rule().SetAdmission([](int terminal, const QString&) { return terminal != 2; });
    p.pool->SetTerminals({"FanSpeed1", kFree, kFree});
    QSignalSpy refused(p.pool, &CTerminalPool::Refused);
    p.Button(1364)->click();
    p.Button(1024)->click(); // terminal 3's ">"
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toInt(), 2);
    EXPECT_EQ(refused.at(0).at(1).toString(), "FanSpeed1");
    EXPECT_EQ(p.Shown(1165), kFree);
    EXPECT_EQ(p.pool->List()->GetCount(), 1);
    // The refused function is still selected, so it can go straight onto terminal 2.
    p.Button(1023)->click();
    EXPECT_EQ(p.Shown(1164), "FanSpeed1");
    EXPECT_EQ(refused.count(), 1);
}
