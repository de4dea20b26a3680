// What writers change in memory during a store goes back when the store is refused, across a store
// inside another, and stays outside a store.
#include "StoreUndo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A writer that hands out a number and clears its changed mark, twice over in one store.
struct Writer {
    int next = 1;
    bool changed = true;
    void Write()
    {
        pluginkit::TakeMark(changed);
        pluginkit::RestoreIfRefused(next);
        ++next;
    }
};

} // namespace

TEST(StoreUndo, ARefusedStoreGivesBackWhatItsWritersChanged)
{
    const struct {
        bool innerKept, outerKept;
        int next;
        bool changed;
    } cases[] = {
        {true, true, 3, false},
        {true, false, 1, true}, // kept into the outer store, which was refused
        {false, true, 1, true},
        {false, false, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("inner ") + (c.innerKept ? "kept" : "refused") + ", outer " +
                     (c.outerKept ? "kept" : "refused"));
        Writer writer;
        {
            pluginkit::StoreUndoScope outer;
            {
                pluginkit::StoreUndoScope inner;
                writer.Write();
                writer.Write();
                EXPECT_EQ(writer.next, 3);
                EXPECT_FALSE(writer.changed);
                if (c.innerKept)
                    inner.Kept();
            }
            if (c.outerKept)
                outer.Kept();
        }
        EXPECT_EQ(writer.next, c.next) << "the value from before the first write";
        EXPECT_EQ(writer.changed, c.changed);
    }
}

TEST(StoreUndo, OutsideAStoreAChangeStays)
{
    Writer writer;
    writer.Write();
    EXPECT_EQ(writer.next, 2);
    EXPECT_FALSE(writer.changed);
    EXPECT_FALSE(pluginkit::TakeMark(writer.changed)) << "a mark not set is not taken";
    {
        // A scope opened after the writes has nothing of them to give back.
        pluginkit::StoreUndoScope later;
    }
    EXPECT_EQ(writer.next, 2);
    EXPECT_FALSE(writer.changed);
}
