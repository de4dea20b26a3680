// The Default Engineering Units dialog: the grid of the catalogue with the marks of the table, the
// clicks and the space bar, and where OK writes the list.
#include "CDefaultUnitsDlg.h"
#include "CSpreadSheet.h"
#include "CWorkspace.h"
#include "ProjectFixture.h"
#include "Screenshot.h"
#include "Settings.h"
#include "strings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

struct Defaults {
    QStringList names;
    std::vector<unsigned char> types, english, metric;
};

Defaults readDefaults(const QString& path)
{
    Defaults d;
    CCorvexProjectDatabase* previous = m_pDLLProjDbsPtr;
    {
        CCorvexProjectDatabase db;
        db.OpenFile(path, true);
        db.GetAllDefaultUnits(d.names, d.types, d.english, d.metric);
    }
    m_pDLLProjDbsPtr = previous;
    return d;
}

QString dataSource()
{
    return platform::readSetting("Software\\ODBC\\ODBC.INI\\PROJECT", "DBQ", {}, platform::Hive::LocalMachine).toString();
}

} // namespace

class DefaultUnitsDlgTest : public ProjectTest {
protected:
    // The grid's text at the cell.
    static QString Cell(CDefaultUnitsDlg& dialog, int col, int row)
    {
        dialog.Grid()->SetCol(col);
        dialog.Grid()->SetRow(row);
        return dialog.Grid()->Text();
    }
    static QColor Colour(CDefaultUnitsDlg& dialog, int col, int row)
    {
        dialog.Grid()->SetCol(col);
        dialog.Grid()->SetRow(row);
        return dialog.Grid()->BackColor();
    }
    // The first grid row of the type, the type's position in the catalogue and the table.
    struct Block {
        int first = -1;
        std::size_t type = 0;
        int entry = -1;
    };
    static Block FindBlock(CDefaultUnitsDlg& dialog, const std::function<bool(const EnggUnit&)>& wanted)
    {
        int row = 1;
        for (std::size_t i = 0; i < dialog.m_units.size(); ++i) {
            const EnggUnit& type = dialog.m_units[i];
            if (wanted(type))
                return {row, i, int(dialog.m_typeNames.indexOf(type.measurementTypeName))};
            row += int(type.unitNames.size());
        }
        return {};
    }
    static int EnggType(int unitIndex)
    {
        UnitInfo info;
        info.lookupKind = 2;
        info.unitIndex = static_cast<unsigned char>(unitIndex);
        CEngineeringUnit().GetUnitInfo(info);
        return int(info.enggUnitType);
    }
    // The unit of the type that is metric only; -1 when it has none.
    static int MetricUnit(const EnggUnit& type)
    {
        for (int j = 0; j < type.unitIndexes.size(); ++j)
            if (EnggType(type.unitIndexes[j]) == 1)
                return j;
        return -1;
    }
};

TEST_F(DefaultUnitsDlgTest, WithoutAProjectOnlyTheTemplateTakesTheList)
{
    CDefaultUnitsDlg dialog;
    dialog.OnInitDialog();
    EXPECT_TRUE(dialog.findChild<QLabel*>("1361")->isHidden());
    EXPECT_TRUE(dialog.findChild<QLabel*>("1266")->isHidden());
    EXPECT_TRUE(dialog.ToolDefaultBox()->isChecked());
    EXPECT_FALSE(dialog.ToolDefaultBox()->isEnabled());
    ASSERT_TRUE(dialog.OkButton()->isEnabled());
    ASSERT_FALSE(dialog.m_units.empty());
    ASSERT_FALSE(dialog.m_typeNames.isEmpty());

    // The headings, the first block selected, and each block's marks where the table has them.
    dialog.Grid()->SetRow(0);
    QStringList headings;
    for (int col = 1; col <= 4; ++col) {
        dialog.Grid()->SetCol(col);
        headings << dialog.Grid()->Text();
    }
    EXPECT_EQ(headings, (QStringList{"Measurement", "Engineering Unit", "Default English Unit", "Default Metric Unit"}));
    const EnggUnit& first = dialog.m_units.front();
    EXPECT_EQ(Cell(dialog, 1, 1), first.measurementTypeName);
    EXPECT_EQ(dialog.m_nFirstRow, 1);
    EXPECT_EQ(dialog.m_nLastRow, int(first.unitNames.size()));
    EXPECT_EQ(Colour(dialog, 4, 1), QColor(128, 255, 255));
    const Block second{int(first.unitNames.size()) + 1, 1, int(dialog.m_typeNames.indexOf(dialog.m_units[1].measurementTypeName))};
    EXPECT_EQ(Colour(dialog, 1, second.first), QColor(192, 192, 192));
    EXPECT_EQ(Colour(dialog, 3, second.first), QColor(0, 128, 255));
    int marks = 0;
    for (int row = 1; row <= dialog.Grid()->RowCount(); ++row)
        marks += (Cell(dialog, 3, row) == "X") + (Cell(dialog, 4, row) == "X");
    EXPECT_GE(marks, 2);

    // A click on the second block's last English cell moves the selection and the mark.
    const EnggUnit& type = dialog.m_units[1];
    const int row = second.first + int(type.unitNames.size()) - 1;
    dialog.OnGridClick(3, row);
    EXPECT_EQ(dialog.m_nFirstRow, second.first);
    EXPECT_EQ(Colour(dialog, 1, 1), QColor(192, 192, 192));
    EXPECT_EQ(Colour(dialog, 2, row), QColor(128, 255, 255));
    for (int r = second.first; r <= row; ++r)
        EXPECT_EQ(Cell(dialog, 3, r), r == row ? "X" : "") << r;
    testsupport::screenshot(&dialog, "default-units");

    dialog.OnOK();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    const QString userTemplate = CWorkspace::UserTemplateDatabasePath();
    EXPECT_EQ(CWorkspace::TemplateDatabasePath(), userTemplate);
    const Defaults written = readDefaults(userTemplate);
    ASSERT_GE(second.entry, 0);
    EXPECT_EQ(written.english[std::size_t(second.entry)], type.unitIndexes.back());
    EXPECT_EQ(written.names, dialog.m_typeNames);
    // The shipped template is the installation's: it stays as it was.
    EXPECT_NE(readDefaults(testsupport::binDirectory() + "/Database/project.mdb").english, written.english);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(DefaultUnitsDlgTest, WithAProjectAndTheBoxSetBothGetTheListAndTheDataSourceEndsOnTheProject)
{
    ASSERT_NE(Create("Plant"), nullptr);
    const QString projectFile = m_dir.file("Plant") + "/project.mdb";
    CDefaultUnitsDlg dialog;
    dialog.OnInitDialog();
    EXPECT_FALSE(dialog.findChild<QLabel*>("1266")->isHidden());
    EXPECT_EQ(dialog.findChild<QLabel*>("1266")->text(), "Plant");
    EXPECT_FALSE(dialog.ToolDefaultBox()->isChecked());
    EXPECT_TRUE(dialog.ToolDefaultBox()->isEnabled());

    // A metric unit as English default of a type of several units warns once and is stored.
    const Block block = FindBlock(dialog, [](const EnggUnit& t) { return t.unitNames.size() > 1 && MetricUnit(t) >= 0; });
    ASSERT_GE(block.first, 1);
    ASSERT_GE(block.entry, 0);
    const EnggUnit& type = dialog.m_units[block.type];
    const int metric = MetricUnit(type);
    dialog.Grid()->SetActiveCell(3, block.first + metric);
    int space = ' ';
    dialog.OnGridKeyPress(&space);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_METRIC_AS_ENGLISH_DEFAULT)});
    EXPECT_EQ(dialog.m_english[std::size_t(block.entry)], type.unitIndexes[metric]);
    // The space bar on a unit name does nothing.
    testsupport::messages().clear();
    const std::vector<unsigned char> english = dialog.m_english;
    dialog.Grid()->SetActiveCell(2, block.first);
    dialog.OnGridKeyPress(&space);
    EXPECT_EQ(dialog.m_english, english);
    // A type of one unit: no warning.
    const Block single = FindBlock(dialog, [](const EnggUnit& t) { return t.unitNames.size() == 1; });
    if (single.first >= 1) {
        dialog.OnGridClick(4, single.first);
        dialog.OnGridClick(3, single.first);
        EXPECT_TRUE(testsupport::messages().texts().isEmpty());
    }

    dialog.ToolDefaultBox()->setChecked(true);
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(readDefaults(CWorkspace::UserTemplateDatabasePath()).english, dialog.m_english);
    QStringList names;
    std::vector<unsigned char> types, projectEnglish, projectMetric;
    Current()->ProjectDatabase()->GetAllDefaultUnits(names, types, projectEnglish, projectMetric);
    EXPECT_EQ(projectEnglish, dialog.m_english);
    EXPECT_EQ(projectMetric, dialog.m_metric);
    EXPECT_EQ(dataSource(), projectFile);
    EXPECT_EQ(m_pDLLProjDbsPtr, Current()->ProjectDatabase());

    // With the box clear only the project changes; a new project starts from the changed template.
    CDefaultUnitsDlg again;
    again.OnInitDialog();
    again.OnGridClick(3, block.first + (metric == 0 ? 1 : 0));
    again.OnOK();
    EXPECT_EQ(readDefaults(CWorkspace::UserTemplateDatabasePath()).english, dialog.m_english);
    EXPECT_NE(readDefaults(projectFile).english, dialog.m_english);
    Current()->Close();
    ASSERT_NE(Create("Plant2"), nullptr);
    names.clear();
    types.clear();
    projectEnglish.clear();
    projectMetric.clear();
    Current()->ProjectDatabase()->GetAllDefaultUnits(names, types, projectEnglish, projectMetric);
    EXPECT_EQ(projectEnglish, dialog.m_english);
}
