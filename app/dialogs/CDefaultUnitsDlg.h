#pragma once
// Dialog 346 "Default Engineering Units": per measurement type of the unit catalogue, the unit shown by
// default in English and in metric projects. OK stores the choice in the open project and, with the
// check box set, in the template new projects are made from; without a project only the template.
#include "CEngineeringUnit.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class CCorvexProjectDatabase;
class QCheckBox;
class QLabel;
class QPushButton;

namespace pluginkit {
class CSpreadSheet;
}

class CDefaultUnitsDlg : public QDialog {
    Q_OBJECT
public:
    // The grid's columns.
    enum Column { MeasurementColumn = 1, UnitColumn = 2, EnglishColumn = 3, MetricColumn = 4 };

    explicit CDefaultUnitsDlg(QWidget* parent = nullptr);

    int exec() override;
    void OnInitDialog();
    // The default-unit table of the open project, or of the template without one; false after
    // telling the user when the template cannot be read.
    bool LoadDefaults();
    // One block of rows per measurement type with the defaults marked; false for an empty catalogue.
    bool FillGrid();
    void OnGridClick(int col, int row);
    // The space bar on a default column clicks the active cell.
    void OnGridKeyPress(int* keyAscii);
    void OnOK();
    void OnHelp();

    pluginkit::CSpreadSheet* Grid() const { return m_grid; }
    QCheckBox* ToolDefaultBox() const { return m_toolDefault; }
    QPushButton* OkButton() const { return m_ok; }

    QString m_strProjectName;
    int m_nSetToolDefault = 0;
    std::vector<EnggUnit> m_units;
    // The default-unit table: names, measure types and the English and metric unit per row.
    QStringList m_typeNames;
    std::vector<unsigned char> m_typeIndexes;
    std::vector<unsigned char> m_english;
    std::vector<unsigned char> m_metric;
    int m_nFirstRow = -1;
    int m_nLastRow = -1;

private:
    // The rows from first to last in the selected or the unselected colours.
    void ColourBlock(int first, int last, bool selected);
    void SelectBlock(int first, int last);
    // The first row of the block the row lies in, and that block's type name; -1 when none.
    int BlockStart(int row, QString& typeName) const;
    const EnggUnit* FindUnits(const QString& typeName) const;
    int FindDefaultRow(const QString& typeName) const;
    bool WriteDefaults(CCorvexProjectDatabase& db);
    // Writes the template, and the project when one is open; the data source ends on the project.
    bool WriteToolDefaults();

    QLabel* m_projectLabel;
    QLabel* m_projectName;
    pluginkit::CSpreadSheet* m_grid;
    QCheckBox* m_toolDefault;
    QPushButton* m_ok;
    bool m_initialised = false;
};
