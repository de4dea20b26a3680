#pragma once
// The "DLC" page: the peak-time schedule on a grid, the demand window and staging interval, the set
// points and dead bands, and for each of the 34 loads its shed method and times and an override point
// (own or another controller's) with its limits shown in the point's display unit. "External Load
// Assignment" opens the load-shedding dialog. The page keeps the model (DemandLimit.h) and the table
// the dialog's OK left, and writes both when the sheet stores.
#include "CHmrPage.h"
#include "DemandLimit.h"
#include "LoadShedding.h"

#include <optional>

class QLayout;

namespace pluginkit {
class CSpreadSheet;
class CSpinButtonCtrl;
}

namespace vn36a {

class CHmrLocalPointCombo;

class CHmrDLC : public CHmrPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_GRID = 1227, IDC_WINDOW = 1030, IDC_WINDOW_SPIN = 1031, IDC_STAGING = 1032, IDC_STAGING_SPIN = 1029,
        IDC_PEAK = 1000, IDC_OFF_PEAK = 1228, IDC_PEAK_DB = 1229, IDC_OFF_PEAK_DB = 1230, IDC_LOAD = 1020,
        IDC_ROTATING = 1067, IDC_OFF_CONTINUOUS = 1066, IDC_LAST_RESORT = 1070, IDC_MAX_SHED = 1280,
        IDC_MIN_SHED = 1281, IDC_MIN_ON = 1226, IDC_POINT = 1358, IDC_REMOTE_TEXT = 1356, IDC_REMOTE_CHECK = 1357,
        IDC_REMOTE = 1231, IDC_ABOVE = 1282, IDC_BELOW = 1283, IDC_ABOVE_UNIT = 1068, IDC_BELOW_UNIT = 1069,
        IDC_EXTERNAL = 1127
    };

    explicit CHmrDLC(CHmrPropSheet& sheet);

    bool OnInitDialog() override;
    dlc::DemandLimit& Model() { return m_model; }
    int CurrentLoad() const { return m_current; }

    void OnLoadSelChange();
    void OnRemoteCheck();
    void OnRemoteButton();
    void OnExternalLoadAssignment();
    void OnShedMethod(int method);
    void OnDlcPointChanged();

protected:
    void ReadImages() override;
    void EnterPage() override;
    void LeavePage() override;
    bool StorePage() override;
    void OnStored() override;
    bool IsChange(int id, int code) const override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    bool* JustApplied() const override;

private:
    // The page's parts as OnInitDialog builds them, then the stored values shown.
    QWidget* BuildPeakGrid(QWidget* page);
    QLayout* BuildSetpoints(QWidget* page);
    QWidget* BuildLoads(QWidget* page);
    QWidget* BuildOverridePoint(QWidget* loads);
    void ShowStored();
    void ShowLoad(int index);
    void ShowLoadOverride();
    void ShowRemoteState();
    // The native unit of the shown override point and the descriptor of its units.
    int ShownNativeUnit() const;
    void SetOverridePointUnit(int nativeUnit);
    void ConvertLimitsToNative(int nativeUnit);
    // A new point: the limits converted when its display unit is of the same kind, else 0.
    void TakeNewPointUnit(int nativeUnit);
    bool StoreCurrentLoad();
    void WriteGrid();
    void ReadGrid();

    dlc::DemandLimit m_model;
    std::optional<CLoadShedding> m_shedding; // the dialog's table, until a store keeps it
    int m_current = 0;
    bool m_switching = false;

    // The shown load.
    double m_maxShed = 99;
    double m_minShed = 1;
    int m_minOn = 0;
    float m_hi = 0, m_lo = 0;
    int m_method = dlc::Rotating;
    int m_remote = 0;
    QString m_remoteText;
    QString m_loadText = QStringLiteral("1");
    int m_displayUnit = 95;
    // The run-time fields.
    int m_window = 1, m_staging = 20, m_peak = 0, m_offPeak = 0, m_peakDb = 0, m_offPeakDb = 0;

    pluginkit::CSpreadSheet* m_grid = nullptr;
    CHmrLocalPointCombo* m_point = nullptr;
};

} // namespace vn36a
