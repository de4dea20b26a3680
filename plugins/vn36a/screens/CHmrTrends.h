#pragma once
// The "Trends" page: one of the sixteen trend logs at a time (its name, the point it samples, its kind,
// interval or delta, samples, start and stop) and the device's trend memory they share. Edits stay in
// the page's table until OK or Apply writes "Trend_Config"; a trend is taken from the controls when
// another is chosen, the memory button is pressed or the page is left.
#include "CHmrPage.h"
#include "TrendTable.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace pluginkit {
class CNumericEdit;
class CSpinButtonCtrl;
class CSpreadSheet;
} // namespace pluginkit

namespace vn36a {

class CHmrLogPointCombo;
class CHmrNameCombo;

class CHmrTrends : public CHmrPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_NAME = 1003, IDC_POINT = 1339, IDC_REMOTE_FIELD = 1366, IDC_REMOTE_CHECK = 1357, IDC_REMOTE = 1231,
        IDC_UNCONFIGURED = 1042, IDC_PERIODIC = 1040, IDC_DELTA = 1041, IDC_RATE = 1341, IDC_RATE_SPIN = 1344,
        IDC_RATE_UNIT = 1010, IDC_SAMPLES = 1342, IDC_SAMPLES_SPIN = 1338, IDC_DELTA_VALUE = 1343,
        IDC_DELTA_UNIT = 1054, IDC_CONTINUOUS = 1024, IDC_GRID = 1340, IDC_INPUT_OF = 1031, IDC_MEMORY = 1037,
        IDC_CURRENT_NAME = 1029, IDC_CURRENT_MEMORY = 1026, IDC_USED = 1027, IDC_LEFT = 1028,
        IDC_RATE_LABEL = 1043, IDC_SAMPLES_LABEL = 1039, IDC_DELTA_LABEL = 1038
    };

    explicit CHmrTrends(CHmrPropSheet& sheet);
    ~CHmrTrends() override;

    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;

    const CTrendTable& Trends() const { return m_trends; }
    int Shown() const { return m_shown; }

    // The name list picked another trend.
    void OnEntrySelected();
    // The point list picked another own point.
    void OnTrendPointChanged();

protected:
    void ReadImages() override;
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;
    bool IsChange(int id, int code) const override;

private:
    void BuildControls();
    void ShowTrend(int i);
    void ShowTrendType(int type);
    void ShowInterval(std::uint16_t rate);
    void ShowStartStopTimes();
    void SetGridRow(int row, std::uint32_t time);
    void LockStopRow(bool locked);
    void ShowPoint(bool remote);
    void LoadLocalPointCombo();
    void ShowDelta();
    void ShowDeltaUnit(int displayUnit, const QString& unitName, int decimals);
    // The controls into the trend on view.
    void SaveCurrentTrend();
    void StoreLocalPoint();
    void ReadStartStopTimes();
    int TypeOfRadios() const;
    // A periodic interval below 10 s becomes 10 of the unit shown (with its warning).
    // The typed interval and sample count lie in their ranges (the interval in what the device keeps
    // for its unit); else the range's message and false.
    bool HoldsTypedNumbers();
    void ValidateSampleRate();
    void OnTypeChosen(int type);
    void OnContinuous();
    void OnRateUnitChanged();
    void OnRemoteCheck();
    void OnRemotePointButton();
    void OnMemoryButton();
    void UpdateCurrentTrendMemory();
    void ShowMemoryTotals();
    void ShowCurrentTrendName();
    QString PointTextOnView() const;
    float DeltaShown() const;
    bool IsInvalidTypeOnView() const;

    CTrendTable m_trends;
    LogPointRecord m_edit;
    int m_shown = 0;
    bool m_busy = false;
    CHmrNameCombo* m_names = nullptr;
    CHmrLogPointCombo* m_point = nullptr;
    QLineEdit* m_remoteField = nullptr;
    QCheckBox* m_remoteCheck = nullptr;
    QLineEdit* m_rate = nullptr;
    pluginkit::CSpinButtonCtrl* m_rateSpin = nullptr;
    QComboBox* m_rateUnit = nullptr;
    QLineEdit* m_samples = nullptr;
    pluginkit::CSpinButtonCtrl* m_samplesSpin = nullptr;
    pluginkit::CNumericEdit* m_delta = nullptr;
    QCheckBox* m_continuous = nullptr;
    pluginkit::CSpreadSheet* m_grid = nullptr;
};

} // namespace vn36a
