#pragma once
// The operating window: the drive's state shown cyclically (link, references with their bars,
// status lines, the dots of the virtual keys, run and direction requests and the turning motor) and
// the commands that run the drive from the PC (control place, start, stop, reset, direction, held
// Ref- and Ref+ keys, typed references, virtual keys, connect).
#include "ClockTimer.h"
#include "DriveComboBox.h"
#include "DriveForm.h"
#include "PictureStrip.h"

#include <array>
#include <optional>
#include <set>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace rotavel {

class FRM_Operating : public DriveForm {
    Q_OBJECT
public:
    static constexpr int kReferences = 10;
    static constexpr int kVirtualKeys = 8;

    FRM_Operating();
    void Form_Load();
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_LostFocus();
    void Form_QueryUnload() override;

    // The connection picture: cell 0 connected, cell 1 not connected.
    void showConnection(bool connected);
    bool connectedShown() const { return m_connected; }

    // The status display.
    void TIM_Operating_Timer();
    void TIM_MotorAnimation_Timer();

    // The commands.
    void BT3_RefMinus_MouseDown(int i);
    void BT3_RefMinus_MouseUp(int i);
    void BT3_RefMinus_KeyDown(int i, int key);
    void BT3_RefMinus_KeyUp(int i, int key);
    void BT3_RefPlus_MouseDown(int i);
    void BT3_RefPlus_MouseUp(int i);
    void BT3_RefPlus_KeyDown(int i, int key);
    void BT3_RefPlus_KeyUp(int i, int key);
    void BT3_VirtualButton_MouseDown(int i);
    void BT3_VirtualButton_MouseUp(int i);
    void BT3_VirtualButton_KeyDown(int i, int key);
    void BT3_VirtualButton_KeyUp(int i, int key);
    void BTN_Start_Click();
    void BTN_Stop_Click();
    void BTN_Reset_Click();
    void OPT_Forward_Click();
    void OPT_Backward_Click();
    void OPT_Panel_Click();
    void OPT_RS232_Click();
    void BTN_SetRef_Click(int i);
    // Answers the key, 0 when it was consumed.
    int TXT_Set_KeyPress(int i, int key);
    void CMB_OperatingReference_Click();
    // The reference frames' captions and the reference choice: the names of the application's
    // references in the texts in use.
    void FillReferenceNames();
    void BTN_Connection_Click();

    void SetCommandItem51();
    void SetCommandItem52();
    void SelectDriveDirection();
    void FollowRunStatus();
    void SendReferenceValues();

    QToolButton* BTN_Connection;
    QLabel* PIC_RunRequest;
    QLabel* PIC_DirectionRequest;
    QLabel* PIC_Motor;
    QGroupBox* FR3_Buttons;
    QRadioButton* OPT_Panel;
    QRadioButton* OPT_RS232;
    QPushButton* BTN_Start;
    QPushButton* BTN_Stop;
    QPushButton* BTN_Reset;
    QRadioButton* OPT_Forward;
    QRadioButton* OPT_Backward;
    std::array<QToolButton*, kVirtualKeys> BT3_VirtualButton;
    std::array<QLabel*, kVirtualKeys> LBL_VirtualButton;
    QGroupBox* FR3_Status;
    std::array<QLabel*, 4> LBL_Status;
    DriveComboBox* CMB_OperatingReference;
    std::array<QGroupBox*, kReferences> FR3_Reference;
    std::array<QLabel*, kReferences> LBL_Ref1Set;
    std::array<QLabel*, kReferences> LBL_Ref1Actual;
    std::array<QLabel*, kReferences> LBL_RefSetValue;
    std::array<QPushButton*, kReferences> BTN_SetRef;
    std::array<QLineEdit*, kReferences> TXT_Set;
    std::array<QLabel*, kReferences> LBL_RefActualValue;
    std::array<QProgressBar*, kReferences> PN3_RefSet;
    std::array<QProgressBar*, kReferences> PN3_RefActual;
    std::array<QToolButton*, kReferences> BT3_RefMinus;
    std::array<QToolButton*, kReferences> BT3_RefPlus;

    PictureStrip PicClip_Connection;
    PictureStrip PicClip_Dot;
    PictureStrip PicClip_RunStopRequest;
    PictureStrip PicClip_DirectionRequest;
    PictureStrip PicClip_MotorCW;
    PictureStrip PicClip_MotorCCW;
    ClockTimer TIM_Operating{500};
    ClockTimer TIM_MotorAnimation{50};

    // Written by the status display, read by the commands.
    std::array<std::int32_t, kReferences> RefScale{};
    std::array<std::int32_t, kReferences> RefMinimum{};
    std::array<std::int32_t, kReferences> RefMaximum{};
    // A display tick has set the scale and limits of the reference.
    std::array<bool, kReferences> RefLimitsKnown{};
    std::int16_t MotorFrame = 0;
    bool ConnectBusy = false;

    // The cells the pictures show now (what the tests look at).
    int connectionCell() const { return m_connected ? 0 : 1; }
    int runRequestCell = 1;
    int directionRequestCell = 0;
    // The motor picture: the clockwise strip or the counter-clockwise one, and its cell.
    bool motorCounterClockwise = true;
    int motorCell = 6;
    std::array<int, kVirtualKeys> dotCell{1, 1, 1, 1, 1, 1, 1, 1};

protected:
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int referenceCount() const;
    void showMotor(bool counterClockwise, int cell);
    void showDot(int key, int cell);
    // A held key: its item goes down once and up once; the items still down are released when the
    // window loses a button's focus, is deactivated or closes.
    void keyDown(int item);
    void keyUp(int item);
    void releaseHeldKeys();
    // The press and release events of button i of a row of held keys to the row's handlers.
    using PressHandler = void (FRM_Operating::*)(int i);
    using KeyHandler = void (FRM_Operating::*)(int i, int key);
    void holdKeyEvents(QAbstractButton* button, int i, PressHandler mouseDown, PressHandler mouseUp,
                       KeyHandler keyDown, KeyHandler keyUp);
    // A key of the drive's panel pressed and released (the second half goes whatever the first got).
    void panelKey(int item, bool pause);
    bool sendReference(int i, double number);
    // The virtual keys of the application (at most eight, up to the first row without a label).
    int virtualKeyCount() const;
    // The panel's controls: Ref- and Ref+ and the virtual keys, no direction options.
    void showPanelControls();

    bool m_connected = false;
    std::set<int> m_heldItems;
};

} // namespace rotavel
