// The table's rows, each run on a plant of its own.
#include "StoreTable.h"

#include "ControllerModels.h"

#include <algorithm>

namespace storetable {

namespace {

// A function-local static is built on first use, so rows can be added from other files' static
// initialisers in whatever order those run.
std::vector<Row>& Table()
{
    static std::vector<Row> rows;
    return rows;
}

} // namespace

bool AddRows(std::vector<Row> rows)
{
    for (Row& row : rows)
        Table().push_back(std::move(row));
    return true;
}

const std::vector<Row>& Rows()
{
    return Table();
}

namespace {

TEST_P(StoreTable, ARefusedStoreKeepsNothingAndTellsItOnce)
{
    const Row& row = GetParam();
    ASSERT_TRUE(MakePlant(row.site, row.siteText));
    const QString owner = row.setUp(*this);
    ASSERT_FALSE(owner.isEmpty());
    // The session may be run repeatedly on this one plant, so its edits must be repeatable.
    const int rows = RefuseEachRowInTurn(owner, [&](const StoreTurn& turn) { row.session(*this, turn); });
    EXPECT_GE(rows, row.rows) << "the reference store wrote its rows";
}

INSTANTIATE_TEST_SUITE_P(Palette, StoreTable, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });
// With no family linked in, Rows() is empty, and GoogleTest would otherwise report the suite as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StoreTable);

} // namespace

} // namespace storetable
