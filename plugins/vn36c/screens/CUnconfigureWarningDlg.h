#pragma once
// IDD 208 "Warning - Point Unconfiguration": before a point that loops, functions or blocks use is
// unconfigured, the user sees that everything depending on it goes too. It opens small, the list out
// of sight; "&Details >>" makes it three times as high and lists a row per reference of every
// collected point. "&Yes" agrees (1), "&No" and Escape decline (2).
#include "CDialog.h"
#include "CPointIndexTables.h"

namespace pluginkit {
class CListCtrl;
}
class QPushButton;

namespace vn36c {

class CVN36CContext;

class CUnconfigureWarningDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 208;
    static constexpr int IDC_YES = 1;
    static constexpr int IDC_NO = 2;
    static constexpr int IDC_DETAILS = 206;
    static constexpr int IDC_LIST = 211;
    static constexpr int IDC_HELP = 244;
    static constexpr int kColumnWidth = 150;

    CUnconfigureWarningDlg(CVN36CContext& context, const DependentPointList& points, QWidget* parent = nullptr);

    pluginkit::CListCtrl* List() const { return m_list; }
    // The height the dialog is designed with, of which it opens at a third.
    int DesignedHeight() const;
    void OnDetails();

protected:
    bool OnInitDialog() override;
    void reject() override { done(IDC_NO); }

private:
    void Centre();

    CVN36CContext& m_context;
    const DependentPointList& m_points;
    pluginkit::CListCtrl* m_list = nullptr;
    QPushButton* m_details = nullptr;
};

} // namespace vn36c
