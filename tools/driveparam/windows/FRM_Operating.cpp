#include "FRM_Operating.h"

#include "HeldKeyEvents.h"
#include "NamedWidget.h"
#include "ReferenceTables.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"
#include "TextNumbers.h"

#include "Clock.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace rotavel {

using SUGLOBAL::Text;

namespace {

// Cell 0 a closed link (connected), cell 1 an open one.
PictureStrip connectionStrip()
{
    return PictureStrip(2, 32, 32, [](QPainter& p, int cell) {
        p.setPen(QPen(cell == 0 ? QColor(40, 160, 60) : QColor(200, 40, 40), 3));
        p.drawLine(3, 16, 12, 16);
        p.drawLine(20, 16, 29, 16);
        if (cell == 0)
            p.drawLine(12, 16, 20, 16);
        else
            p.drawLine(12, 16, 19, 8);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 16), 2.5, 2.5);
        p.drawEllipse(QPointF(20, 16), 2.5, 2.5);
    });
}

// Cell 0 a lit dot, cell 1 none.
PictureStrip dotStrip()
{
    return PictureStrip(2, 12, 12, [](QPainter& p, int cell) {
        p.setPen(QPen(Qt::darkGray, 1));
        p.setBrush(cell == 0 ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        p.drawEllipse(QRectF(2, 2, 8, 8));
    });
}

// An arc with an arrow head, turning clockwise or counter-clockwise round (cx, cy).
void drawTurnArrow(QPainter& p, QPointF centre, double radius, double startDegrees, double spanDegrees)
{
    QPainterPath arc;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    arc.arcMoveTo(box, startDegrees);
    arc.arcTo(box, startDegrees, spanDegrees);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const double end = (startDegrees + spanDegrees) * M_PI / 180.0;
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    // The head points along the direction of turning.
    const double sign = spanDegrees < 0 ? -1 : 1;
    const QPointF along(-std::sin(end) * sign, -std::cos(end) * sign);
    const QPointF across(std::cos(end), -std::sin(end));
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF({tip + along * 5, tip - along * 1 + across * 4, tip - along * 1 - across * 4}));
}

// Cell 0 forward (clockwise arrows), cell 1 backward (counter-clockwise).
PictureStrip directionStrip()
{
    return PictureStrip(2, 32, 32, [](QPainter& p, int cell) {
        p.setPen(QPen(QColor(30, 80, 170), 2.5));
        drawTurnArrow(p, QPointF(16, 16), 10, cell == 0 ? 150 : 30, cell == 0 ? -240 : 240);
    });
}

// Cells 0..5 the motor with its arrows turned on by a sixth of a turn each, cell 6 the motor at rest.
PictureStrip motorStrip(bool counterClockwise)
{
    return PictureStrip(7, 48, 48, [counterClockwise](QPainter& p, int cell) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(150, 160, 175));
        p.drawRect(QRectF(8, 14, 28, 22));
        p.setBrush(QColor(110, 120, 135));
        p.drawRect(QRectF(36, 22, 8, 6));
        p.drawRect(QRectF(12, 36, 20, 4));
        if (cell == 6)
            return;
        p.setPen(QPen(QColor(200, 60, 30), 2));
        const double turn = (counterClockwise ? 60.0 : -60.0) * cell;
        for (double start : {90.0, 270.0})
            drawTurnArrow(p, QPointF(22, 25), 16, start + turn, counterClockwise ? 70 : -70);
    });
}

QProgressBar* bar(const char* name, QWidget* parent, int index)
{
    auto* b = named<QProgressBar>(name, parent, index);
    b->setRange(0, 100);
    b->setValue(0);
    b->setTextVisible(false);
    b->setFixedHeight(10);
    return b;
}

} // namespace

FRM_Operating::FRM_Operating()
    : DriveForm("FRM_Operating"), PicClip_Connection(connectionStrip()), PicClip_Dot(dotStrip()),
      PicClip_RunStopRequest(PictureStrip::runStop()), PicClip_DirectionRequest(directionStrip()),
      PicClip_MotorCW(motorStrip(false)), PicClip_MotorCCW(motorStrip(true))
{
    BTN_Connection = named<QToolButton>("BTN_Connection", this);
    BTN_Connection->setIconSize(QSize(32, 32));
    PIC_RunRequest = named<QLabel>("PIC_RunRequest", this);
    PIC_DirectionRequest = named<QLabel>("PIC_DirectionRequest", this);
    PIC_Motor = named<QLabel>("PIC_Motor", this);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(BTN_Connection);
    pictures->addWidget(PIC_RunRequest);
    pictures->addWidget(PIC_DirectionRequest);
    pictures->addWidget(PIC_Motor);
    pictures->addStretch();

    FR3_Buttons = named<QGroupBox>("FR3_Buttons", this);
    OPT_Panel = named<QRadioButton>("OPT_Panel", FR3_Buttons);
    OPT_RS232 = named<QRadioButton>("OPT_RS232", FR3_Buttons);
    BTN_Start = named<QPushButton>("BTN_Start", FR3_Buttons);
    BTN_Stop = named<QPushButton>("BTN_Stop", FR3_Buttons);
    BTN_Reset = named<QPushButton>("BTN_Reset", FR3_Buttons);
    OPT_Forward = named<QRadioButton>("OPT_Forward", FR3_Buttons);
    OPT_Backward = named<QRadioButton>("OPT_Backward", FR3_Buttons);
    // The two pairs of options are chosen apart.
    for (QRadioButton* option : {OPT_Panel, OPT_RS232, OPT_Forward, OPT_Backward})
        option->setAutoExclusive(false);
    auto* buttons = new QGridLayout(FR3_Buttons);
    buttons->addWidget(OPT_Panel, 0, 0, 1, 2);
    buttons->addWidget(OPT_RS232, 0, 2, 1, 2);
    auto* commands = new QHBoxLayout;
    commands->addWidget(BTN_Start);
    commands->addWidget(BTN_Stop);
    commands->addWidget(BTN_Reset);
    buttons->addLayout(commands, 1, 0, 1, 4);
    buttons->addWidget(OPT_Forward, 2, 0, 1, 2);
    buttons->addWidget(OPT_Backward, 2, 2, 1, 2);
    for (int i = 0; i < kVirtualKeys; ++i) {
        BT3_VirtualButton[size_t(i)] = named<QToolButton>("BT3_VirtualButton", FR3_Buttons, i);
        BT3_VirtualButton[size_t(i)]->setFocusPolicy(Qt::StrongFocus);
        BT3_VirtualButton[size_t(i)]->setIconSize(QSize(12, 12));
        LBL_VirtualButton[size_t(i)] = named<QLabel>("LBL_VirtualButton", FR3_Buttons, i);
        BT3_VirtualButton[size_t(i)]->hide();
        LBL_VirtualButton[size_t(i)]->hide();
        buttons->addWidget(BT3_VirtualButton[size_t(i)], 3 + i / 2, (i % 2) * 2);
        buttons->addWidget(LBL_VirtualButton[size_t(i)], 3 + i / 2, (i % 2) * 2 + 1);
    }
    buttons->setColumnStretch(1, 1);
    buttons->setColumnStretch(3, 1);
    buttons->setRowStretch(3 + kVirtualKeys / 2, 1);

    FR3_Status = named<QGroupBox>("FR3_Status", this);
    auto* status = new QVBoxLayout(FR3_Status);
    for (int i = 0; i < 4; ++i) {
        LBL_Status[size_t(i)] = named<QLabel>("LBL_Status", FR3_Status, i);
        status->addWidget(LBL_Status[size_t(i)]);
    }

    CMB_OperatingReference = new DriveComboBox("CMB_OperatingReference", this);
    auto* right = new QVBoxLayout;
    right->addWidget(FR3_Status);
    right->addWidget(CMB_OperatingReference);
    for (int i = 0; i < kReferences; ++i) {
        const size_t k = size_t(i);
        QGroupBox* frame = FR3_Reference[k] = named<QGroupBox>("FR3_Reference", this, i);
        LBL_Ref1Set[k] = named<QLabel>("LBL_Ref1Set", frame, i);
        LBL_RefSetValue[k] = named<QLabel>("LBL_RefSetValue", frame, i);
        BTN_SetRef[k] = named<QPushButton>("BTN_SetRef", frame, i);
        TXT_Set[k] = named<QLineEdit>("TXT_Set", frame, i);
        BT3_RefMinus[k] = named<QToolButton>("BT3_RefMinus", frame, i);
        BT3_RefPlus[k] = named<QToolButton>("BT3_RefPlus", frame, i);
        BT3_RefMinus[k]->setText("-");
        BT3_RefPlus[k]->setText("+");
        for (QToolButton* key : {BT3_RefMinus[k], BT3_RefPlus[k]}) {
            key->setFocusPolicy(Qt::StrongFocus);
            key->setMinimumWidth(32);
        }
        PN3_RefSet[k] = bar("PN3_RefSet", frame, i);
        LBL_Ref1Actual[k] = named<QLabel>("LBL_Ref1Actual", frame, i);
        LBL_RefActualValue[k] = named<QLabel>("LBL_RefActualValue", frame, i);
        PN3_RefActual[k] = bar("PN3_RefActual", frame, i);
        BTN_SetRef[k]->hide();
        TXT_Set[k]->hide();
        auto* grid = new QGridLayout(frame);
        grid->addWidget(LBL_Ref1Set[k], 0, 0);
        grid->addWidget(LBL_RefSetValue[k], 0, 1);
        auto* setting = new QHBoxLayout;
        setting->addWidget(BTN_SetRef[k], 1);
        setting->addWidget(TXT_Set[k], 1);
        setting->addWidget(BT3_RefMinus[k]);
        setting->addWidget(BT3_RefPlus[k]);
        grid->addLayout(setting, 0, 2);
        grid->addWidget(PN3_RefSet[k], 1, 0, 1, 3);
        grid->addWidget(LBL_Ref1Actual[k], 2, 0);
        grid->addWidget(LBL_RefActualValue[k], 2, 1);
        grid->addWidget(PN3_RefActual[k], 3, 0, 1, 3);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
        frame->hide();
        right->addWidget(frame);
    }
    right->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(pictures);
    left->addWidget(FR3_Buttons, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    showConnection(false);
    showMotor(true, 6);
    PIC_RunRequest->setPixmap(PicClip_RunStopRequest.cell(runRequestCell));
    PIC_DirectionRequest->setPixmap(PicClip_DirectionRequest.cell(directionRequestCell));
    for (int k = 0; k < kVirtualKeys; ++k)
        showDot(k, 1);

    // The commands.
    for (int i = 0; i < kReferences; ++i) {
        holdKeyEvents(BT3_RefMinus[size_t(i)], i, &FRM_Operating::BT3_RefMinus_MouseDown,
                      &FRM_Operating::BT3_RefMinus_MouseUp, &FRM_Operating::BT3_RefMinus_KeyDown,
                      &FRM_Operating::BT3_RefMinus_KeyUp);
        holdKeyEvents(BT3_RefPlus[size_t(i)], i, &FRM_Operating::BT3_RefPlus_MouseDown,
                      &FRM_Operating::BT3_RefPlus_MouseUp, &FRM_Operating::BT3_RefPlus_KeyDown,
                      &FRM_Operating::BT3_RefPlus_KeyUp);
        connect(BTN_SetRef[size_t(i)], &QPushButton::clicked, this, [this, i] { BTN_SetRef_Click(i); });
        TXT_Set[size_t(i)]->installEventFilter(this);
    }
    for (int i = 0; i < kVirtualKeys; ++i)
        holdKeyEvents(BT3_VirtualButton[size_t(i)], i, &FRM_Operating::BT3_VirtualButton_MouseDown,
                      &FRM_Operating::BT3_VirtualButton_MouseUp, &FRM_Operating::BT3_VirtualButton_KeyDown,
                      &FRM_Operating::BT3_VirtualButton_KeyUp);
    connect(BTN_Start, &QPushButton::clicked, this, [this] { BTN_Start_Click(); });
    connect(BTN_Stop, &QPushButton::clicked, this, [this] { BTN_Stop_Click(); });
    connect(BTN_Reset, &QPushButton::clicked, this, [this] { BTN_Reset_Click(); });
    connect(OPT_Forward, &QRadioButton::clicked, this, [this] { OPT_Forward_Click(); });
    connect(OPT_Backward, &QRadioButton::clicked, this, [this] { OPT_Backward_Click(); });
    connect(OPT_Panel, &QRadioButton::clicked, this, [this] { OPT_Panel_Click(); });
    connect(OPT_RS232, &QRadioButton::clicked, this, [this] { OPT_RS232_Click(); });
    connect(BTN_Connection, &QToolButton::clicked, this, [this] { BTN_Connection_Click(); });
    CMB_OperatingReference->ComboControl::onClick = [this] { CMB_OperatingReference_Click(); };
    TIM_Operating.onTimer = [this] { TIM_Operating_Timer(); };
    TIM_MotorAnimation.onTimer = [this] { TIM_MotorAnimation_Timer(); };
    TIM_MotorAnimation.setEnabled(true);
}

void FRM_Operating::holdKeyEvents(QAbstractButton* button, int i, PressHandler mouseDown, PressHandler mouseUp,
                                  KeyHandler keyDown, KeyHandler keyUp)
{
    auto* events = new HeldKeyEvents(button);
    events->onMouseDown = [this, i, mouseDown] { (this->*mouseDown)(i); };
    events->onMouseUp = [this, i, mouseUp] { (this->*mouseUp)(i); };
    events->onKeyDown = [this, i, keyDown](int key) { (this->*keyDown)(i, key); };
    events->onKeyUp = [this, i, keyUp](int key) { (this->*keyUp)(i, key); };
    events->onFocusLost = [this] { releaseHeldKeys(); };
}

void FRM_Operating::showConnection(bool connected)
{
    m_connected = connected;
    BTN_Connection->setIcon(QIcon(PicClip_Connection.cell(connected ? 0 : 1)));
}

void FRM_Operating::showMotor(bool counterClockwise, int cell)
{
    motorCounterClockwise = counterClockwise;
    motorCell = cell;
    PIC_Motor->setPixmap((counterClockwise ? PicClip_MotorCCW : PicClip_MotorCW).cell(cell));
}

void FRM_Operating::showDot(int key, int cell)
{
    dotCell[size_t(key)] = cell;
    BT3_VirtualButton[size_t(key)]->setIcon(QIcon(PicClip_Dot.cell(cell)));
}

int FRM_Operating::referenceCount() const
{
    return std::clamp<int>(valueOr(state().App.OperatingChoice, 0), 0, kReferences);
}

namespace {

// A value shown with the scale's decimals, a blank and the unit.
QString numberText(double value, int decimals, const QString& unit)
{
    return formatWith(value / double(scaleOf(decimals)), decimalFormatName(decimals)) + " " + unit;
}

int barPercent(double value, double low, double high)
{
    if (high == low)
        return 0;
    return int(std::clamp(roundHalfEven((value - low) / (high - low) * 100), 0.0, 100.0));
}

// The unsigned rule of the references: a negative value counts from 65536 when the code is 162 (the
// code itself below 10 in field 3, else the value its reference selects).
std::int32_t unsignedRule(std::int32_t value, const DefinitionRow& d)
{
    if (value >= 0)
        return value;
    std::optional<std::int32_t> code;
    if (d.field(3) >= 10) {
        if (const auto selected = tableValue(d.field(2)))
            code = *selected;
    } else {
        code = d.field(2);
    }
    return code == 162 ? value + 65536 : value;
}

} // namespace

void FRM_Operating::TIM_Operating_Timer()
{
    auto& s = state();
    const auto& app = s.App;
    const int n = referenceCount();
    // Five seconds without data on the monotonic clock, or a write the drive never acknowledged.
    const bool lost = s.WriteRecord.Status == kStatusNoAnswer || platform::clock().tickCount() > s.LastDataTick + 5000;
    if (lost) {
        showConnection(false);
        showMotor(true, 6);
        TIM_MotorAnimation.setEnabled(false);
        TIM_Operating.setEnabled(false);
        FR3_Buttons->setEnabled(false);
        for (int i = 0; i < n; ++i)
            FR3_Reference[size_t(i)]->setEnabled(false);
        return;
    }
    // A table position outside its table ends the tick; the next one starts again.
    try {
        for (int i = 0; i < n; ++i) {
            const int w = std::uint16_t(at(app.OperatingMonitorItems, 5 * i + 2));
            if (kindOf(w) != kind::ValueInTable1 && kindOf(w) != kind::ValueInTable3)
                continue;
            if (const auto v = SUSERIAL::MonitoredValue(std::int16_t(w)))
                at(kindOf(w) == kind::ValueInTable1 ? s.App.Area1Values : s.App.Area3Values, indexOf12(w)) = *v;
        }

        QString unit;
        for (int i = 0; i < n; ++i) {
            const size_t k = size_t(i);
            const int p = at(app.OperatingChoice, i + 1);
            const int r = std::uint16_t(app.OperatingDefs(p, 1));
            const auto d = definitionRow(kindOf(r) == kind::AppParameter ? r : (kind::FirmwareParameter | indexOf12(r)));
            if (!d)
                throw RuntimeError(RuntimeError::SubscriptOutOfRange);
            FR3_Reference[k]->setTitle(referenceText(d->field(1)));
            const std::int32_t low = numberOrTableValue(d->field(5)), high = numberOrTableValue(d->field(6));
            const int decimals = decimalsOf(d->field(2));
            const int unitKind = kindOf(std::uint16_t(d->field(4)));
            if (unitKind == kind::FirmwareText || unitKind == kind::GroupName)
                unit = referenceText(d->field(4));
            // An item missing from the monitoring list shows "?".
            QString setText = "? " + unit;
            if (const auto monitored = SUSERIAL::MonitoredValue(d->field(0))) {
                const std::int32_t v = unsignedRule(*monitored, *d);
                PN3_RefSet[k]->setValue(barPercent(v, low, high));
                setText = numberText(v, decimals, unit);
            }
            LBL_RefSetValue[k]->setText(setText);
            BTN_SetRef[k]->setText(setText);
            QString actualText = "? " + unit;
            if (const auto monitored = SUSERIAL::MonitoredValue(app.OperatingDefs(p, 4))) {
                const std::int32_t va = unsignedRule(*monitored, *d);
                PN3_RefActual[k]->setValue(barPercent(va, low, high));
                actualText = numberText(va, decimals, unit);
            }
            LBL_RefActualValue[k]->setText(actualText);
            RefScale[k] = scaleOf(decimals);
            RefMinimum[k] = low;
            RefMaximum[k] = high;
            RefLimitsKnown[k] = true;
        }

        for (int line = 0; line < 4; ++line) {
            if (line > 0 && app.OperatingTable(line, 1) == 0)
                break;
            const auto d = definitionRow(app.OperatingTable(line, 1));
            if (!d)
                continue;
            const auto v = SUSERIAL::MonitoredValue(d->field(0));
            const int shown = std::uint16_t(d->field(4));
            if (kindOf(shown) == kind::FirmwareText || kindOf(shown) == kind::GroupName) {
                const int decimals = std::clamp(d->field(2) % 10, 0, 5);
                LBL_Status[size_t(line)]->setText(v ? numberText(*v, decimals, referenceText(shown)) : "? " + referenceText(shown));
            } else if (kindOf(shown) == kind::AppTextList || kindOf(shown) == kind::FirmwareTextList) {
                // The value is the position in the list; outside the list the number shows.
                const auto list = valueList(shown);
                if (!list)
                    continue;
                if (!v)
                    LBL_Status[size_t(line)]->setText("?");
                else if (*v < 0 || *v >= list->count())
                    LBL_Status[size_t(line)]->setText(QString::number(*v));
                else if (const int t = std::uint16_t(list->texts[size_t(*v)]);
                         kindOf(t) == kind::FirmwareText || kindOf(t) == kind::GroupName)
                    LBL_Status[size_t(line)]->setText(referenceText(t));
            }
        }

        for (int key = 1; key <= kVirtualKeys; ++key) {
            const int label = app.ReferenceDefs.valueOr(key, 1);
            if (label == 0)
                break;
            LBL_VirtualButton[size_t(key - 1)]->setText(referenceText(label));
            showDot(key - 1, SUSERIAL::MonitoredValue(app.ReferenceDefs.valueOr(key, 2)).value_or(0) != 0 ? 0 : 1);
        }
    } catch (const RuntimeError&) {
    }
}

void FRM_Operating::TIM_MotorAnimation_Timer()
{
    auto value = [](int index) { return SUSERIAL::MonitoredValue(std::int16_t(0x2000 + index)); };
    runRequestCell = value(0).value_or(0) == 1 ? 0 : 1;
    PIC_RunRequest->setPixmap(PicClip_RunStopRequest.cell(runRequestCell));
    directionRequestCell = value(6).value_or(0) == 1 ? 1 : 0;
    PIC_DirectionRequest->setPixmap(PicClip_DirectionRequest.cell(directionRequestCell));
    const std::int16_t speed = value(5).value_or(0);
    if (speed != 0) {
        struct Step {
            int from;
            int period;
        };
        static constexpr Step steps[] = {{10000, 10}, {5000, 20}, {4000, 30}, {3000, 40}, {2000, 50},
                                         {1000, 100}, {500, 200}, {100, 300}, {50, 1000}, {1, 3000}};
        int period = 10; // negative speeds
        for (const Step& step : steps)
            if (speed >= step.from) {
                period = step.period;
                break;
            }
        if (TIM_MotorAnimation.interval() != period)
            TIM_MotorAnimation.setInterval(period);
    }
    const auto run = value(1);
    const bool counterClockwise = value(7).value_or(0) == 1;
    if (run == 1) {
        if (speed != 0)
            MotorFrame = std::int16_t((MotorFrame + 1) % 6);
        showMotor(counterClockwise, MotorFrame);
    } else if (run == 0) {
        showMotor(true, 6);
    }
}

void FRM_Operating::Form_Load()
{
    auto& s = state();
    showMotor(true, 6);
    s.OperatingWindowLoaded = true;
    BTN_Start->setText(Text(120));
    BTN_Stop->setText(Text(137));
    BTN_Reset->setText(Text(127));
    OPT_Forward->setText(Text(140));
    OPT_Backward->setText(Text(141));
    OPT_Panel->setChecked(true);
    OPT_RS232->setChecked(false);
    OPT_Panel_Click();
}

void FRM_Operating::Form_Activate()
{
    auto& s = state();
    s.ActiveWindowName = "Operating";
    s.OperatingWindowActive = true;
}

void FRM_Operating::Form_Deactivate()
{
    releaseHeldKeys();
}

void FRM_Operating::focusOutEvent(QFocusEvent* event)
{
    DriveForm::focusOutEvent(event);
    Form_LostFocus();
}

void FRM_Operating::Form_LostFocus()
{
    TIM_Operating.setEnabled(false);
    TIM_MotorAnimation.setEnabled(false);
    FR3_Reference[0]->setVisible(false);
    FR3_Reference[1]->setVisible(false);
    releaseHeldKeys();
}

void FRM_Operating::Form_QueryUnload()
{
    auto& s = state();
    releaseHeldKeys();
    TIM_Operating.setEnabled(false);
    TIM_MotorAnimation.setEnabled(false);
    s.OperatingWindowLoaded = false;
    s.OperatingWindowActive = false;
}

bool FRM_Operating::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        for (int i = 0; i < kReferences; ++i)
            if (watched == TXT_Set[size_t(i)]) {
                const int key = keyCodeOf(static_cast<QKeyEvent*>(event)->key());
                const QString typed = static_cast<QKeyEvent*>(event)->text();
                if (key == 13 || typed == ",")
                    return TXT_Set_KeyPress(i, key == 13 ? 13 : ',') == 0;
                return false;
            }
    return DriveForm::eventFilter(watched, event);
}

} // namespace rotavel
