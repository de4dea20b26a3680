#pragma once
// The trend window: up to three channels of drive signals, the one on view drawn as a curve of 100
// graph points; its scale, time span and marker; starting and stopping the sampling; the trend file.
// The channels and the window-wide values of the channel on view live in the program's state and
// outlive the window.
#include "ClockTimer.h"
#include "DriveComboBox.h"
#include "DriveForm.h"
#include "PictureStrip.h"
#include "TrendGraph.h"

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace rotavel {

class SpinButton;

class FRM_Trend : public DriveForm {
    Q_OBJECT
public:
    FRM_Trend();
    void Form_Load();
    void Form_Activate() override;
    void Form_QueryUnload() override;

    // Channels and signals.
    void CMB_Channel_Click();
    void CMB_Signal_Click();
    std::int32_t ReadSignalItem(std::int16_t itemCode);
    void FillTrendSignalList();
    // The full redraw of the channel on view with a scale maximum.
    void RedrawGraph(double scaleMaximum);
    QString MarkerTimeText() const;

    // Starting and stopping; the program puts the stop button down as a user's press would.
    void GP3_Start_Click();
    void GP3_Stop_Click();
    void PutStopDown();
    void TIM_Graph_Timer();
    void BT3_SaveTrendToFile_Click();
    // The measurement interval changed: default spans, the channel on view emptied, its divisor again.
    void ResetForNewInterval();

    // Scale, limits, span and marker.
    void SPN_TrendMax_SpinUp();
    void SPN_TrendMax_SpinDown();
    void SPN_TrendMin_SpinUp();
    void SPN_TrendMin_SpinDown();
    void TXT_High_Limit_KeyPress(int& key);
    void TXT_Low_Limit_KeyPress(int& key);
    void SPN_TrendTime_SpinUp();
    void SPN_TrendTime_SpinDown();
    void MSK_Time_KeyPress(int& key);
    void PIC_Trend_MouseDown(int button, double x);
    void PIC_Trend_MouseMove(int button, double x);
    void SPN_Marker_SpinUp();
    void SPN_Marker_SpinDown();
    // The left edge of the marker bar in twips.
    double markerLeft() const { return m_markerLeft; }

    QLabel* LBL_Channel;
    QLabel* LBL_Min;
    QLabel* LBL_Max;
    QLabel* LBL_SignalName;
    QLabel* LBL_TimeText;
    QLabel* LBL_MarkerTimeText;
    QLabel* LBL_MarkerValueText;
    QLabel* LBL_MarkerTimeValue;
    QLabel* LBL_MarkerValueValue;
    QLabel* LBL_TrendPrint;
    std::array<QLabel*, 6> LBL_Yk; // LBL_Y0 (bottom) to LBL_Y5 (top)
    QLabel* LBL_Y;
    QLabel* LBL_X0;
    QLabel* LBL_X1;
    QLabel* LBL_X2;
    DriveComboBox* CMB_Channel;
    DriveComboBox* CMB_Signal;
    QPushButton* GP3_Start;
    QPushButton* GP3_Stop;
    QToolButton* BT3_SaveTrendToFile;
    QLineEdit* TXT_High_Limit;
    QLineEdit* TXT_Low_Limit;
    QLineEdit* MSK_Time;
    SpinButton* SPN_TrendMax;
    SpinButton* SPN_TrendMin;
    SpinButton* SPN_TrendTime;
    SpinButton* SPN_Marker;
    QWidget* PIC_YAxisValues;
    TrendGraph* PIC_Trend;
    QWidget* PIC_Marker;
    ClockTimer TIM_Graph{300};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Limit { Maximum, Minimum };
    void assignSignal();
    void showMarkerReadouts(bool wholeNumberAtZeroDecimals = false);
    void showAxisLabels(const QString& lowText, const QString& highText);
    void clearLabels();
    void spinScale(Limit limit, bool up);
    void typedLimit(Limit limit);
    void updateScale(Limit limit, float value);
    void emptyChannel();
    void stepSpan(bool up);
    void applySpan(bool repaint);
    void placeMarker(double x);
    void moveMarkerBy(int points);
    void showMarkerLeft();
    void lockFileCommands(bool locked);
    QLineEdit* limitField(Limit limit) const;

    bool m_channelSwitching = false;
    bool m_unloaded = false;
    double m_markerLeft = 720 + 62 * 99;
    // The shared acceleration of the four scale spins.
    float m_scaleSpinLastTime = 0;
    std::int16_t m_scaleSpinRepeats = 0;
    std::int16_t m_scaleSpinStep = 1;
    QButtonGroup* m_startStop;
    PictureStrip m_saveButtonStrip;
};

} // namespace rotavel
