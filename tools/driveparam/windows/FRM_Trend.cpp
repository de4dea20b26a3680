#include "FRM_Trend.h"

#include "DriveWindows.h"
#include "NamedWidget.h"
#include "ReferenceTables.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"
#include "SpinButton.h"
#include "TextNumbers.h"
#include "TrendRecorder.h"
#include "Twips.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace rotavel {

using SUGLOBAL::Text;

namespace {

TrendChannel& channelOnView()
{
    auto& s = state();
    return s.TrendChannels[size_t(std::clamp<int>(s.CurrentTrendChannel, 0, 2))];
}

// A tick mark under the graph.
class TickMarks : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        for (int k = 0; k <= 10; ++k) {
            const int x = std::min(width() - 1, int(std::lround(k * (width() - 1) / 10.0)));
            p.drawLine(x, 0, x, height() - 1);
        }
    }
};

} // namespace

FRM_Trend::FRM_Trend() : DriveForm("FRM_Trend")
{
    auto place = [this](QWidget* w, double left, double top, double width, double height) {
        w->setGeometry(twipsRect(left, top, width, height, this));
    };
    auto label = [this, &place](const char* name, double left, double top, double width,
                                Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* l = named<QLabel>(name, this);
        l->setAlignment(align);
        place(l, left, top, width, 240);
        return l;
    };

    LBL_Channel = label("LBL_Channel", 120, 90, 780);
    CMB_Channel = new DriveComboBox("CMB_Channel", this);
    place(CMB_Channel, 900, 60, 660, 315);
    LBL_SignalName = label("LBL_SignalName", 1740, 90, 720);
    CMB_Signal = new DriveComboBox("CMB_Signal", this);
    place(CMB_Signal, 2460, 60, 2520, 315);

    const PictureStrip symbols = PictureStrip::runStop();
    GP3_Start = named<QPushButton>("GP3_Start", this);
    GP3_Stop = named<QPushButton>("GP3_Stop", this);
    m_startStop = new QButtonGroup(this);
    m_startStop->setExclusive(true);
    int cell = 0;
    for (QPushButton* b : {GP3_Start, GP3_Stop}) {
        b->setCheckable(true);
        b->setIcon(QIcon(symbols.cell(cell++)));
        b->setIconSize(QSize(16, 16));
        b->setFocusPolicy(Qt::TabFocus);
        m_startStop->addButton(b);
    }
    place(GP3_Start, 5160, 30, 600, 375);
    place(GP3_Stop, 5760, 30, 600, 375);
    GP3_Stop->setChecked(true);
    connect(GP3_Start, &QPushButton::toggled, this, [this](bool down) {
        if (down)
            GP3_Start_Click();
    });
    connect(GP3_Stop, &QPushButton::toggled, this, [this](bool down) {
        if (down)
            GP3_Stop_Click();
    });
    BT3_SaveTrendToFile = named<QToolButton>("BT3_SaveTrendToFile", this);
    BT3_SaveTrendToFile->setIcon(QIcon(PictureStrip::toolbar().cell(11)));
    BT3_SaveTrendToFile->setIconSize(QSize(20, 20));
    place(BT3_SaveTrendToFile, 6540, 30, 420, 375);
    connect(BT3_SaveTrendToFile, &QToolButton::clicked, this, [this] { BT3_SaveTrendToFile_Click(); });

    // The axis labels beside the graph, level with its grid lines; the unit above them.
    PIC_YAxisValues = named<QWidget>("PIC_YAxisValues", this);
    place(PIC_YAxisValues, 0, 600, 690, 2655);
    LBL_Y = named<QLabel>("LBL_Y", this);
    LBL_Y->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(LBL_Y, 0, 400, 690, 200);
    for (int k = 0; k < 6; ++k) {
        auto* l = named<QLabel>("LBL_Y", PIC_YAxisValues, k);
        l->setObjectName(QStringLiteral("LBL_Y%1").arg(k));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Top of the picture at 600; the graph's top edge at 720, its bottom at 720 + 2415.
        const double line = 120 + 2415.0 * (5 - k) / 5;
        l->setGeometry(twipsRect(0, line - 110, 660, 220, this));
        LBL_Yk[size_t(k)] = l;
    }

    PIC_Trend = new TrendGraph(this);
    place(PIC_Trend, 720, 720, 6195, 2415);
    PIC_Trend->onMouseDown = [this](int button, double x) { PIC_Trend_MouseDown(button, x); };
    PIC_Trend->onMouseMove = [this](int button, double x) { PIC_Trend_MouseMove(button, x); };
    PIC_Marker = named<QWidget>("PIC_Marker", this);
    PIC_Marker->setAutoFillBackground(true);
    QPalette green = PIC_Marker->palette();
    green.setColor(QPalette::Window, QColor(128, 255, 128));
    PIC_Marker->setPalette(green);
    PIC_Marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(PIC_Marker, m_markerLeft, 720, 45, 2415);

    auto* ticks = new TickMarks(this);
    place(ticks, 720, 3135, 6195, 75);
    LBL_X2 = label("LBL_X2", 720, 3225, 1500);
    LBL_X1 = label("LBL_X1", 720 + 6195 / 2.0 - 750, 3225, 1500, Qt::AlignHCenter | Qt::AlignVCenter);
    LBL_X0 = label("LBL_X0", 720 + 6195 - 1500, 3225, 1500, Qt::AlignRight | Qt::AlignVCenter);
    LBL_X0->setText("0");

    // The scale fields right of the graph: each with its caption and spin button above it.
    LBL_Max = label("LBL_Max", 7020, 720, 690);
    SPN_TrendMax = new SpinButton("SPN_TrendMax", this);
    place(SPN_TrendMax, 7740, 690, 270, 360);
    TXT_High_Limit = named<QLineEdit>("TXT_High_Limit", this);
    place(TXT_High_Limit, 7020, 1080, 990, 300);
    LBL_Min = label("LBL_Min", 7020, 2445, 690);
    SPN_TrendMin = new SpinButton("SPN_TrendMin", this);
    place(SPN_TrendMin, 7740, 2415, 270, 360);
    TXT_Low_Limit = named<QLineEdit>("TXT_Low_Limit", this);
    place(TXT_Low_Limit, 7020, 2805, 990, 300);
    SPN_TrendMax->onSpinUp = [this] { SPN_TrendMax_SpinUp(); };
    SPN_TrendMax->onSpinDown = [this] { SPN_TrendMax_SpinDown(); };
    SPN_TrendMin->onSpinUp = [this] { SPN_TrendMin_SpinUp(); };
    SPN_TrendMin->onSpinDown = [this] { SPN_TrendMin_SpinDown(); };

    // The time span and the marker's read-outs under the graph.
    LBL_TimeText = label("LBL_TimeText", 720, 3705, 1140);
    MSK_Time = named<QLineEdit>("MSK_Time", this);
    MSK_Time->setInputMask("99:99:99;_");
    place(MSK_Time, 1860, 3675, 900, 300);
    SPN_TrendTime = new SpinButton("SPN_TrendTime", this);
    place(SPN_TrendTime, 2790, 3645, 270, 360);
    SPN_TrendTime->onSpinUp = [this] { SPN_TrendTime_SpinUp(); };
    SPN_TrendTime->onSpinDown = [this] { SPN_TrendTime_SpinDown(); };
    LBL_MarkerTimeText = label("LBL_MarkerTimeText", 3480, 3705, 1380);
    LBL_MarkerTimeValue = label("LBL_MarkerTimeValue", 4890, 3675, 1020, Qt::AlignRight | Qt::AlignVCenter);
    LBL_MarkerValueText = label("LBL_MarkerValueText", 3480, 4095, 1380);
    LBL_MarkerValueValue = label("LBL_MarkerValueValue", 4890, 4065, 1380, Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {LBL_MarkerTimeValue, LBL_MarkerValueValue}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->resize(l->width(), twipsToPixelsY(300, this));
    }
    SPN_Marker = new SpinButton("SPN_Marker", this, Qt::Horizontal);
    place(SPN_Marker, 6390, 3690, 480, 270);
    SPN_Marker->onSpinUp = [this] { SPN_Marker_SpinUp(); };
    SPN_Marker->onSpinDown = [this] { SPN_Marker_SpinDown(); };

    // Uncovered only while the window is printed.
    LBL_TrendPrint = label("LBL_TrendPrint", 120, 4830, 7800);

    CMB_Channel->ComboControl::onClick = [this] { CMB_Channel_Click(); };
    CMB_Signal->ComboControl::onClick = [this] { CMB_Signal_Click(); };
    for (QLineEdit* field : {TXT_High_Limit, TXT_Low_Limit, MSK_Time})
        field->installEventFilter(this);
    TIM_Graph.onTimer = [this] { TIM_Graph_Timer(); };
}

void FRM_Trend::Form_Load()
{
    auto& s = state();
    CMB_Channel->clear();
    for (const char* number : {" 1", " 2", " 3"})
        CMB_Channel->addItem(number);
    for (TrendChannel& c : s.TrendChannels) {
        c.SignalIndex = 0;
        c.ItemCode = 0;
        MSK_Time->setText(SUGLOBAL::SetDefaultTrendTime());
        c.PointDivisor = 1;
        c.PointCount = 0;
        c.DecimalsCode = 0;
        c.RedrawCounter = 0;
    }
    FillTrendSignalList();
    PIC_Trend->setScaleHeight(420);
    CMB_Channel->setCurrentIndex(0);
    if (m_unloaded)
        return;
    s.TrendMarkerIndex = 99;
    m_markerLeft = 720 + 62 * 99;
    showMarkerLeft();
    // Shown with the signal's decimals, as every later read-out is.
    showMarkerReadouts();
    if (!GP3_Start->isChecked())
        s.TrendRunning = false;
    TIM_Graph.setEnabled(false);
    PIC_Trend->DrawGrid();
    s.TrendWindowLoaded = true;
}

void FRM_Trend::FillTrendSignalList()
{
    const auto& s = state();
    CMB_Signal->clear();
    CMB_Signal->addItem(QString());
    const Table16& signalRows = s.App.TrendSignalDefs;
    for (int r = 0; r < signalRows.rows() && signalRows(r, 0) != 0; ++r) {
        const int reference = std::uint16_t(signalRows(r, 0));
        const int kind = kindOf(reference) == kind::FirmwareMonitorValue ? kind::FirmwareMonitorValue : kind::AppMonitorValue;
        const auto record = definitionRow(kind | indexOf12(reference));
        CMB_Signal->addItem(record ? referenceText(record->field(1)) : QStringLiteral("?"));
    }
}

void FRM_Trend::CMB_Channel_Click()
{
    auto& s = state();
    m_channelSwitching = true;
    s.CurrentTrendChannel = std::int16_t(std::clamp(CMB_Channel->currentIndex(), 0, 2));
    TrendChannel& c = channelOnView();
    MSK_Time->setText(c.TimeSpanText);
    const QString span = MSK_Time->displayText();
    s.TrendTimeSeconds = std::int32_t(roundToInteger(leadingNumber(span.right(2))));
    s.TrendTimeMinutes = std::int32_t(roundToInteger(leadingNumber(span.mid(3, 2))));
    s.TrendTimeHours = std::int32_t(roundToInteger(leadingNumber(span.left(2))));
    c.PointDivisor = SUGLOBAL::TrendPointDivisor(SUGLOBAL::TrendTimeInSeconds());
    TXT_Low_Limit->setText(c.LowLimitText);
    TXT_High_Limit->setText(c.HighLimitText);
    PIC_Trend->Cls();
    CMB_Signal->setCurrentIndex(c.SignalIndex);
    if (m_unloaded)
        return;
    CMB_Signal_Click();
    if (m_unloaded)
        return;
    showMarkerReadouts();
    m_channelSwitching = false;
}

void FRM_Trend::CMB_Signal_Click()
{
    SUGLOBAL::SetMousePointer(11);
    try {
        assignSignal();
    } catch (const RuntimeError&) {
        // A row outside its table or a value that does not fit ends the assignment where it stands.
    }
    SUGLOBAL::SetMousePointer(0);
}

void FRM_Trend::assignSignal()
{
    auto& s = state();
    SUSERIAL::ReadApplicationInfo();
    if (s.DriveApplicationName.isEmpty())
        return; // the drive never named its application: nothing to compare with
    s.ConnectCancelled = false;
    if (SUGLOBAL::ApplicationNeedsLoading()) {
        SUGLOBAL::ConnectAndLoadApplication();
        if (m_unloaded || s.ReadRequest.ReplyStatus == kStatusNoAnswer || s.WriteRecord.Status == kStatusNoAnswer
            || s.ConnectCancelled)
            return;
    }
    s.TrendRunning = false;
    TrendChannel& c = channelOnView();
    const int position = CMB_Signal->currentIndex();
    if (position != c.SignalIndex) {
        std::fill(c.Samples.begin() + 1, c.Samples.end(), 0.0f);
        PIC_Trend->Cls();
    }
    c.SignalIndex = std::int16_t(position);
    if (position <= 0) {
        c.ItemCode = 0;
        clearLabels();
        // The marker shows no unit or decimals of a signal that is gone.
        s.TrendUnitText.clear();
        s.TrendDecimalsCode = 0;
        c.DecimalsCode = 0;
        showMarkerReadouts();
        if (GP3_Start->isChecked())
            s.TrendRunning = true;
        return;
    }

    const Table16& signalRows = s.App.TrendSignalDefs;
    const int row = position - 1;
    if (m_channelSwitching) {
        s.TrendSignalMax = c.ScaleMax;
        s.TrendSignalMin = c.ScaleMin;
    } else {
        switch (signalRows(row, 1)) {
        case 0:
            s.TrendSignalMin = signalRows(row, 2);
            s.TrendSignalMax = signalRows(row, 3);
            break;
        case 1:
            s.TrendSignalMin = signalRows(row, 2);
            s.TrendSignalMax = float(ReadSignalItem(signalRows(row, 3)));
            break;
        case 2:
            s.TrendSignalMin = float(ReadSignalItem(signalRows(row, 2)));
            s.TrendSignalMax = signalRows(row, 3);
            break;
        default:
            s.TrendSignalMax = float(ReadSignalItem(signalRows(row, 3)));
            s.TrendSignalMin = float(ReadSignalItem(signalRows(row, 2)));
            break;
        }
        c.ScaleMax = s.TrendSignalMax;
        c.ScaleMin = s.TrendSignalMin;
    }

    const int reference = std::uint16_t(signalRows(row, 0));
    const int kind = kindOf(reference) == kind::FirmwareMonitorValue ? kind::FirmwareMonitorValue : kind::AppMonitorValue;
    const auto record = definitionRow(kind | indexOf12(reference));
    if (!record)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    const std::int16_t item = record->field(0);
    if (record->field(3) == 0) {
        s.TrendDecimalsCode = record->field(2);
    } else {
        const std::int64_t code = roundToInteger(ReadSignalItem(record->field(2)));
        if (code < -32768 || code > 32767)
            throw RuntimeError(RuntimeError::Overflow);
        s.TrendDecimalsCode = std::int16_t(code);
    }
    s.TrendUnitText = referenceText(record->field(4));
    c.DecimalsCode = s.TrendDecimalsCode;
    if (c.DecimalsCode == 162) {
        if (s.TrendSignalMax < 0) {
            s.TrendSignalMax += 65536;
            c.ScaleMax = s.TrendSignalMax;
        }
        if (s.TrendSignalMin < 0) {
            s.TrendSignalMin += 65536;
            c.ScaleMin = s.TrendSignalMin;
        }
    }
    s.TrendScaleMax = s.TrendSignalMax;
    s.TrendScaleMin = s.TrendSignalMin;
    if (s.TrendSignalMax != s.TrendSignalMin)
        PIC_Trend->setScaleHeight(-(double(s.TrendScaleMax) - double(s.TrendScaleMin)));
    const int d = SUGLOBAL::TrendDecimals(s.TrendDecimalsCode);
    auto limitText = [&](float raw) { return SUGLOBAL::FormatTrendValue(SUGLOBAL::TrendShownValue(raw, d), d) + " " + s.TrendUnitText; };
    TXT_Low_Limit->setText(limitText(s.TrendSignalMin));
    TXT_High_Limit->setText(limitText(s.TrendSignalMax));
    c.LowLimitText = TXT_Low_Limit->text();
    c.HighLimitText = TXT_High_Limit->text();
    LBL_X1->setText(SUGLOBAL::FormatTrendTime());
    LBL_X2->setText(c.TimeSpanText);
    showAxisLabels(c.LowLimitText, c.HighLimitText);
    LBL_Y->setText(s.TrendUnitText);
    if (GP3_Start->isChecked())
        s.TrendRunning = true;
    c.ItemCode = item;
    SUSERIAL::RebuildMonitoring();
    if (!m_unloaded)
        RedrawGraph(s.TrendScaleMax);
}

void FRM_Trend::clearLabels()
{
    for (QLabel* l : LBL_Yk)
        l->clear();
    for (QLabel* l : {LBL_Y, LBL_X1, LBL_X2})
        l->clear();
    TXT_Low_Limit->clear();
    TXT_High_Limit->clear();
}

std::int32_t FRM_Trend::ReadSignalItem(std::int16_t itemCode)
{
    auto& s = state();
    const int code = std::uint16_t(itemCode);
    // Areas 0 to 3 are read with their own service; another kind asks the service of the last read.
    const std::int16_t service = kindOf(code) <= kind::Area3 ? std::int16_t(kindOf(code) >> 12) : s.ReadRequest.Service;
    return SUSERIAL::ReadDriveValue(service, std::int16_t(indexOf12(code))).value_or(s.ReadRequest.Values[0]);
}

void FRM_Trend::RedrawGraph(double scaleMaximum)
{
    PIC_Trend->FullRedraw(channelOnView().Samples, scaleMaximum);
}

QString FRM_Trend::MarkerTimeText() const
{
    return SUGLOBAL::TrendPointAge(state().TrendMarkerIndex);
}

void FRM_Trend::showMarkerReadouts(bool wholeNumberAtZeroDecimals)
{
    const auto& s = state();
    const int d = SUGLOBAL::TrendDecimals(s.TrendDecimalsCode);
    const double value = SUGLOBAL::TrendShownValue(channelOnView().Samples[size_t(std::clamp<int>(s.TrendMarkerIndex, 0, 99))], d);
    const QString text = d == 0 && wholeNumberAtZeroDecimals ? formatFixed(value, 0) : SUGLOBAL::FormatTrendValue(value, d);
    LBL_MarkerTimeValue->setText(MarkerTimeText());
    LBL_MarkerValueValue->setText(s.TrendUnitText.isEmpty() ? text : text + " " + s.TrendUnitText);
}

void FRM_Trend::GP3_Start_Click()
{
    auto& s = state();
    TIM_Graph.setEnabled(true);
    s.TrendRunning = true;
    lockFileCommands(true);
    if (s.TrendFileOpen)
        SUGLOBAL::WriteTrendStartBlock();
}

void FRM_Trend::GP3_Stop_Click()
{
    auto& s = state();
    TIM_Graph.setEnabled(false);
    s.TrendRunning = false;
    lockFileCommands(false);
    if (s.TrendFileOpen)
        SUGLOBAL::WriteTrendEndLine();
}

void FRM_Trend::PutStopDown()
{
    GP3_Stop->setChecked(true);
}

void FRM_Trend::lockFileCommands(bool locked)
{
    windows().setFileCommandsEnabled(!locked);
    BT3_SaveTrendToFile->setEnabled(!locked);
}

void FRM_Trend::TIM_Graph_Timer()
{
    showMarkerReadouts(true);
}

void FRM_Trend::Form_Activate()
{
    auto& s = state();
    s.ActiveWindowName = "Trend";
    s.TrendWindowActive = true;
}

void FRM_Trend::Form_QueryUnload()
{
    auto& s = state();
    m_unloaded = true;
    s.TrendWindowLoaded = false;
    s.TrendWindowActive = false;
    s.TrendRunning = false;
    TIM_Graph.setEnabled(false);
    lockFileCommands(false);
    if (s.TrendFileOpen)
        SUGLOBAL::WriteTrendEndLine();
}

void FRM_Trend::BT3_SaveTrendToFile_Click()
{
    auto& s = state();
    if (s.TrendFileOpen) {
        SUGLOBAL::CloseTrendFile();
        return;
    }
    const bool started = s.MonitoringStarted;
    if (started)
        SUSERIAL::SuspendMonitoring();
    const std::optional<QString> chosen = windows().chooseFile({true, "trd", {}, "*.trd", "*.trd|*.trd", 2054});
    if (!chosen) {
        if (started)
            SUSERIAL::ResumeMonitoring();
        return;
    }
    // A file that cannot be made shows its message; the recorder goes on without it.
    SUGLOBAL::OpenTrendFile(*chosen);
    SUSERIAL::ResumeMonitoring();
}

void FRM_Trend::ResetForNewInterval()
{
    auto& s = state();
    SUSERIAL::StopMonitoring();
    MSK_Time->setText(SUGLOBAL::SetDefaultTrendTime());
    TrendChannel& c = channelOnView();
    std::fill(c.Samples.begin() + 1, c.Samples.end(), 0.0f);
    PIC_Trend->Cls();
    c.PointCount = 0;
    c.PointSum = 0;
    c.TimeSpanText = MSK_Time->displayText();
    c.PointDivisor = SUGLOBAL::TrendPointDivisor(SUGLOBAL::TrendTimeInSeconds());
    LBL_X1->setText(SUGLOBAL::FormatTrendTime());
    LBL_X2->setText(c.TimeSpanText);
    PIC_Trend->DrawGrid();
    SUSERIAL::StartMonitoring();
    if (s.TrendFileOpen)
        SUGLOBAL::WriteTrendIntervalLine();
}

} // namespace rotavel
