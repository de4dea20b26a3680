#pragma once
// Dialog 1555 "Control  Loop Parameters": a loop's gains, control action, bias, analog limit, start-up
// ramp, dead band and auxiliary output. The throttling range and the demand-limit bump are shown in
// the delta unit of the control sensor's unit; the gains as times (Flex PID) or as a maximum drive and
// a dead band in percent (Flex Non-Linear, which has no dead-band and bias groups).
#include "CVN36CLoopDialog.h"

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace vn36c {

class CVN36CLoopParametersDlg : public CVN36CLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1555;
    enum {
        IDC_THROTTLING = 1000,
        IDC_IGAIN = 1001,
        IDC_DGAIN = 1002,
        IDC_START_VALUE = 1003,
        IDC_IGAIN_LABEL = 1005,
        IDC_DGAIN_LABEL = 1006,
        IDC_DB_DELAY = 1008,
        IDC_DEAD_BAND = 1009,
        IDC_DIRECT = 1013,
        IDC_REVERSE = 1014,
        IDC_BIAS_GROUP = 1017,
        IDC_BIAS_ZERO = 1018,
        IDC_BIAS_FIFTY = 1019,
        IDC_DLC_BUMP = 1020,
        IDC_RAMP_TIME = 1021,
        IDC_AUX_CONTINUOUS = 1027,
        IDC_AUX_INTERMITTENT = 1028,
        IDC_AUX_ON = 1030,
        IDC_AUX_OFF = 1031,
        IDC_HELP = 1039,
        IDC_HIGH_LIMIT = 204,
        IDC_LOW_LIMIT = 205,
        IDC_DEAD_BAND_GROUP = 207,
        IDC_DEAD_BAND_LABEL = 208,
        IDC_DELAY_LABEL = 209,
        IDC_NO_LIMIT = 210,
        IDC_THROTTLING_UNIT = 211,
        IDC_BUMP_UNIT = 215,
    };

    explicit CVN36CLoopParametersDlg(CVN36CFlexLoops& page);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void Layout(int type);

    int m_type = 0;
    int m_unit = 95;
    int m_precision = 0;
    pluginkit::CRangeNumericEdit* m_throttling;
    pluginkit::CRangeNumericEdit* m_iGain;
    pluginkit::CRangeNumericEdit* m_dGain;
    pluginkit::CRangeNumericEdit* m_bump;
    pluginkit::CRangeNumericEdit* m_rampTime;
    pluginkit::CRangeNumericEdit* m_startValue;
    pluginkit::CRangeNumericEdit* m_deadBand;
    pluginkit::CRangeNumericEdit* m_dbDelay;
    pluginkit::CRangeNumericEdit* m_auxOn;
    pluginkit::CRangeNumericEdit* m_auxOff;
    QButtonGroup* m_action;
    QButtonGroup* m_bias;
    QButtonGroup* m_limit;
    QButtonGroup* m_aux;
    QLabel* m_iGainLabel;
    QLabel* m_dGainLabel;
    QLabel* m_throttlingUnit;
    QLabel* m_bumpUnit;
    QGroupBox* m_deadBandGroup;
    QGroupBox* m_biasGroup;
};

} // namespace vn36c
