// The terminal pool's rule: what taking off and putting on change, what they refuse, and where the
// waiting functions go when the pool is emptied, by the first free terminal or a plug-in's own rule.
#include "TerminalPool.h"

#include <gtest/gtest.h>

using pluginkit::CTerminalPoolRule;

namespace {

const QString kFree = QStringLiteral("UnusedOut");

QStringList Terminals()
{
    return {"FanSpeed1", "FanSpeed2", "HeatOpen", "HeatClose", kFree, kFree, kFree, kFree};
}

} // namespace

TEST(TerminalPoolRule, TakeOffAndPutOn)
{
    CTerminalPoolRule pool(kFree);
    pool.SetTerminals(Terminals());
    EXPECT_FALSE(pool.TakeOff(4)) << "a free terminal has nothing to take";
    ASSERT_TRUE(pool.TakeOff(0));
    ASSERT_TRUE(pool.TakeOff(2));
    EXPECT_EQ(pool.Pool(), QStringList({"FanSpeed1", "HeatOpen"}));
    EXPECT_EQ(pool.Terminals()[0], kFree);

    EXPECT_FALSE(pool.PutOn(0, 1)) << "terminal 2 holds a function";
    EXPECT_FALSE(pool.PutOn(5, 0)) << "no such item";
    ASSERT_TRUE(pool.PutOn(1, 0));
    EXPECT_EQ(pool.Terminals()[0], "HeatOpen");
    EXPECT_EQ(pool.Pool(), QStringList{"FanSpeed1"});

    // The pool's function back on terminal 3 (the first free) when it is emptied.
    pool.PlaceAll();
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_EQ(pool.Terminals(), QStringList({"HeatOpen", "FanSpeed2", "FanSpeed1", "HeatClose", kFree, kFree,
                                             kFree, kFree}));
}

TEST(TerminalPoolRule, AFunctionWaitsOnceWhateverItsCase)
{
    CTerminalPoolRule pool(kFree);
    pool.SetTerminals({"Fan", "FAN", kFree});
    EXPECT_TRUE(pool.TakeOff(0));
    EXPECT_FALSE(pool.TakeOff(1));
    EXPECT_EQ(pool.Terminals(), QStringList({kFree, "FAN", kFree}));
    pool.SetTerminals(Terminals());
    EXPECT_TRUE(pool.IsEmpty()) << "new terminals, an empty pool";
}

TEST(TerminalPoolRule, APlugInsOwnPlacement)
{
    // Floating pairs only on even terminals, counted from the end; what finds no place is dropped.
    CTerminalPoolRule pool(kFree, [](const QStringList& terminals, const QString& function) {
        if (function == QLatin1String("Nowhere"))
            return -1;
        for (int i = int(terminals.size()) - 1; i >= 0; --i)
            if (terminals[i] == kFree && i % 2 == 1)
                return i;
        return -1;
    });
    pool.SetTerminals({"HeatOpen", "Nowhere", "HeatClose", kFree});
    ASSERT_TRUE(pool.TakeOff(0));
    ASSERT_TRUE(pool.TakeOff(1));
    ASSERT_TRUE(pool.TakeOff(2));
    pool.PlaceAll();
    EXPECT_EQ(pool.Terminals(), QStringList({kFree, "HeatClose", kFree, "HeatOpen"}));
    EXPECT_TRUE(pool.IsEmpty());
}

TEST(TerminalPoolRule, AnAdmissionRefusesFunctionsOnTerminalsThatCannotTakeThem)
{
    CTerminalPoolRule pool(kFree);
    pool.SetAdmission([](int terminal, const QString& function) { return function.endsWith("AO") == (terminal >= 2); });
    pool.SetTerminals({"CoolAO", "Fan", kFree, kFree});
    ASSERT_TRUE(pool.TakeOff(0));
    ASSERT_TRUE(pool.TakeOff(1));
    EXPECT_FALSE(pool.PutOn(0, 1)) << "CoolAO onto terminal 2";
    EXPECT_FALSE(pool.PutOn(1, 2)) << "Fan onto terminal 3";
    EXPECT_EQ(pool.Pool(), QStringList({"CoolAO", "Fan"}));
    EXPECT_TRUE(pool.PutOn(0, 3));
    EXPECT_TRUE(pool.PutOn(0, 0));
    EXPECT_EQ(pool.Terminals(), QStringList({"Fan", kFree, kFree, "CoolAO"}));
}

TEST(TerminalPoolRule, ACopiedRulePlacesByItsFreeKey)
{
    auto make = [] {
        CTerminalPoolRule made(kFree);
        return made;
    };
    CTerminalPoolRule pool = make();
    CTerminalPoolRule copy = pool;
    pool = CTerminalPoolRule(QStringLiteral("Other"));
    copy.SetTerminals({"Fan", kFree});
    ASSERT_TRUE(copy.TakeOff(0));
    copy.PlaceAll();
    EXPECT_EQ(copy.Terminals(), QStringList({"Fan", kFree}));
}
