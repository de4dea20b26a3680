// The combo-box fillers over string-table ids.
#include "StringIdCombos.h"
#include "strings.h"

#include <QComboBox>
#include <QDialog>
#include <gtest/gtest.h>

TEST(ComboHelpers, FillAddAndRemove)
{
    QDialog dialog;
    auto* combo = new QComboBox(&dialog);
    // The helpers find the combo by its numeric id written as the object name.
    combo->setObjectName("1216");
    combo->addItem("old");

    EXPECT_EQ(FillComboFromStringIds(&dialog, 1216, {IDS_READY, IDS_READY, IDS_APP_TITLE, 0, IDS_HOST_INVALID}), 1);
    ASSERT_EQ(combo->count(), 2); // emptied, no duplicate, nothing behind the 0
    EXPECT_EQ(combo->itemText(0), "Ready");
    EXPECT_EQ(combo->itemText(1), "Lumetra 05.01.00.00");

    // "Ready" is already present, so one entry is added: 2 become 3.
    EXPECT_EQ(AddStringIdsToCombo(&dialog, 1216, {IDS_READY, IDS_PROJECTS_ROOT, 0}), 1);
    EXPECT_EQ(combo->count(), 3);
    // The title goes; an id whose text is not in the combo is passed over and the result is still
    // 1.
    EXPECT_EQ(RemoveStringIdsFromCombo(&dialog, 1216, {IDS_APP_TITLE, IDS_HOST_INVALID, 0}), 1);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(ClearCombo(&dialog, 1216), 1);
    EXPECT_EQ(combo->count(), 0);

    // No dialog, or no combo under the id (1217), gives 0.
    for (int result : {FillComboFromStringIds(nullptr, 1216, {IDS_READY, 0}),
                       AddStringIdsToCombo(&dialog, 1217, {IDS_READY, 0}),
                       RemoveStringIdsFromCombo(&dialog, 1217, {IDS_READY, 0}), ClearCombo(&dialog, 1217)})
        EXPECT_EQ(result, 0);
}
