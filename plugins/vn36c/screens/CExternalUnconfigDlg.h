#pragma once
// IDD 210 "Externally Unconfigured Remote Point Assignment Details": points that other nodes took away
// (their source controller, remote I/O association or general-poll entry went) while loops, functions
// or blocks still use them. A row per such use; the combo box gives the row's field another point, or
// none. What is left on a point when the dialog closes is unconfigured with it by the sheet.
#include "CDialog.h"
#include "ReferenceRows.h"

#include <vector>

namespace pluginkit {
class CListCtrl;
}

namespace vn36c {

class CPointComboBox;
class CVN36CContext;

class CExternalUnconfigDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 210;
    static constexpr int IDC_LIST = 207;
    static constexpr int IDC_LOCATION = 208;
    static constexpr int IDC_CLOSE = 211;
    static constexpr int IDC_HELP = 247;
    static constexpr int kColumnWidth = 200;

    CExternalUnconfigDlg(CVN36CContext& context, const DependentPointList& points, QWidget* parent = nullptr);

    pluginkit::CListCtrl* List() const { return m_list; }
    CPointComboBox* Location() const { return m_location; }
    int CurrentRow() const { return m_current; }
    // The combo box's choice for the current row's field.
    void OnPointChosen(int controlId, quint16 code);

protected:
    bool OnInitDialog() override;

private:
    void SetUpLocation();
    void SelectRow(int row);

    CVN36CContext& m_context;
    const DependentPointList& m_points;
    std::vector<ReferenceRow> m_rows;
    pluginkit::CListCtrl* m_list = nullptr;
    CPointComboBox* m_location = nullptr;
    int m_current = -1;
};

} // namespace vn36c
