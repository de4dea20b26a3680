#pragma once
// The setpoints page (dialog 205): the 40 set points in a grid of name, value and unit, the measure
// of the active row and a non-default unit of it. Names are checked when a name cell is left (not
// empty, not twice in the grid, not a name another page uses); a refused unconfiguration of a set
// point that loops use puts the cell back. The records, their storage and report are the core's
// (Setpoints.h); the grid is read into them when the page is left, applied or closed. Shown on its
// own ("&New Setpoint" of the configured setpoints), its own Close and Help buttons show.
#include "CVN36CPage.h"
#include "PlantParts.h"
#include "Setpoints.h"

class QPushButton;

namespace pluginkit {
class CComboBox;
class CSpreadSheet;
} // namespace pluginkit

namespace vn36c {

class CVN36CSetPoints : public CVN36CPage {
    Q_OBJECT
public:
    enum {
        IDC_GRID = 206,
        IDC_MEASURES_LABEL = 220,
        IDC_MEASURES = 231,
        IDC_ADVANCED = 232,
        IDC_CLOSE = 204,
        IDC_CANCEL = 205,
        IDC_HELP = 243,
    };
    enum { kNameColumn = 1, kValueColumn = 2, kUnitColumn = 3 };

    explicit CVN36CSetPoints(CVN36CPropertySheet& sheet);

    Setpoints& Data() { return m_data; }
    pluginkit::CSpreadSheet* Grid() const { return m_grid; }
    bool IsInvalid() const { return m_invalid; }
    void SetInvalid(bool invalid) { m_invalid = invalid; }

    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
    int RunModal(QWidget* parent) override;
    bool ChangedByModalEdit() const override { return m_closedAlone; }
    void CloseDeclined() override;
    void SetClosing(bool closing) override { m_closing = closing; }

    void GetActiveCell(int* row, int* column) const;
    // Trims the cell; a name cell is checked too (its message shown, the invalid mark set). 1 valid.
    int ValidateCell(int row, int column);
    // Makes the cell active and opens its editor.
    void EditCell(int row, int column);
    // The grid into the records.
    void ReadGrid();

    bool OnInitDialog() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnCancel() override;
    bool OnCommand(int id, int code) override;

private:
    QString CellText(int column, int row) const;
    void SetCellText(int column, int row, const QString& text);
    QString UnitCellText(int index) const;
    void LoadGrid();
    void ShowMeasureOfRow(int row);
    // The configured state of the row's set point from its cells; false when the user refused to
    // unconfigure it (the cell has its edit-start text back).
    bool UpdateConfiguredState(int column, int row);
    // The three checks of a name; 0 with the message shown.
    int CheckName(int row, const QString& text);
    QString NameProblem(int row, const QString& text) const;
    bool NameIsValid(int row, const QString& text) const;

    void OnKeyPress(int* key);
    void OnKeyDown(int* key, int shift);
    void OnChange(int column, int row);
    void OnLeaveCell(int column, int row);
    void OnClick(int column, int row);
    void OnEditMode(int column, int row, int mode, bool changeMade);
    void OnMeasureSelected();
    void OnAdvanced();
    void OnClose();
    bool CancelHasFocus() const;

    CSetpointsPart m_part;
    Setpoints& m_data; // the part's
    pluginkit::CSpreadSheet* m_grid = nullptr;
    pluginkit::CComboBox* m_measures = nullptr;
    QPushButton* m_advanced = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
    bool m_invalid = false;
    bool m_escape = false;
    bool m_leaving = false;
    bool m_closing = false;
    bool m_closedAlone = false;
    QString m_editStart;
    // The name last refused, and its row (0 none): ended again unchanged it is not told twice.
    int m_refusedRow = 0;
    QString m_refusedName;
};

} // namespace vn36c
