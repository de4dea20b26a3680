#pragma once
// The error log page of a building manager or plant controller (dialog 152): a grid (1011) of the
// error points of its tab that read "ERROR", refreshed at every showing and poll; "No error in the
// device." (1054) when none stands. It writes nothing and leaves the poll to the other pages.
#include "CatalogueRecords.h"
#include "CMonitorPage.h"

class QLabel;

namespace pluginkit {
class CSpreadSheet;
}

namespace monitoring {

class CErrorLog : public CMonitorPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 152;
    static constexpr int kGridId = 1011;
    static constexpr int kStatusId = 1053;
    static constexpr int kNoErrorId = 1054;

    explicit CErrorLog(TabInfo& tab);

    // False when the device did not give the tab's values: the last rows and the status line stay.
    bool RefreshErrors();

    pluginkit::CSpreadSheet* Grid() const { return m_grid; }
    QLabel* StatusLine() const { return m_status; }
    QLabel* NoErrorText() const { return m_noError; }
    int ErrorCount() const { return m_errors; }
    int TabNumber() const { return m_tab.TabNo; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    void OnOK() override;

private:
    TabInfo& m_tab;
    pluginkit::CSpreadSheet* m_grid = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_noError = nullptr;
    int m_errors = 0;
};

} // namespace monitoring
