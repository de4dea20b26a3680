// A page's kept steps: a value shown as loaded goes back as its stored step, a changed one as
// converted.
#include "KeptSteps.h"

#include <gtest/gtest.h>

TEST(KeptSteps, AValueShownAsLoadedGoesBackAsItsStep)
{
    pluginkit::CKeptSteps kept;
    kept.Keep("Filter", 16, 0.12455f, 1); // shown as 0.1
    EXPECT_EQ(kept.Raw("Filter", 0.1f, 12), 16);
    EXPECT_EQ(kept.Raw("Filter", 0.2f, 25), 25) << "changed by the user";
    EXPECT_EQ(kept.Raw("Other", 0.1f, 12), 12) << "never kept";
    kept.Keep("Band", 20, 11.1111f, 1);
    EXPECT_EQ(kept.Raw("Band", 11.1f, 19), 20);
    kept.Clear();
    EXPECT_EQ(kept.Raw("Band", 11.1f, 19), 19);
}
