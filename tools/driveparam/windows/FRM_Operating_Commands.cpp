#include "FRM_Operating.h"

#include "ReferenceTables.h"

#include "DriveWindows.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"
#include "TextNumbers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace rotavel {

using SUGLOBAL::Text;

namespace {

constexpr int kSpaceBar = 32;

// The key items of reference i: Ref+ in field 2 of its row, Ref- in field 3.
int referenceKey(int i, int field)
{
    const auto& app = state().App;
    return app.OperatingDefs.valueOr(valueOr(app.OperatingChoice, i + 1), field);
}
int virtualKeyItem(int i)
{
    return state().App.ReferenceDefs.valueOr(i + 1, 4);
}

bool command(int service, int item, int value)
{
    return SUSERIAL::CommandTelegram(service, item, value);
}

// The leading number of a reference text in drive units, within the reference's limits, halves to
// the even neighbour.
int driveUnits(double number, std::int32_t scale, std::int32_t minimum, std::int32_t maximum)
{
    double value = float(number * double(scale));
    value = std::clamp<double>(value, minimum, std::max(minimum, maximum));
    return int(roundHalfEven(value));
}

} // namespace

void FRM_Operating::keyDown(int item)
{
    m_heldItems.insert(item);
    command(12, item, 1);
}

void FRM_Operating::keyUp(int item)
{
    m_heldItems.erase(item);
    command(12, item, 0);
}

void FRM_Operating::releaseHeldKeys()
{
    // Taken first: the waits for the acknowledgements may bring further focus changes.
    const std::set<int> held = std::exchange(m_heldItems, {});
    for (int item : held)
        command(12, item, 0);
}

void FRM_Operating::BT3_RefMinus_MouseDown(int i) { keyDown(referenceKey(i, 3)); }
void FRM_Operating::BT3_RefPlus_MouseDown(int i) { keyDown(referenceKey(i, 2)); }
void FRM_Operating::BT3_VirtualButton_MouseDown(int i) { keyDown(virtualKeyItem(i)); }

// A mouse release sends the key up of a key that is still down (a focus loss may have sent it).
void FRM_Operating::BT3_RefMinus_MouseUp(int i)
{
    if (m_heldItems.count(referenceKey(i, 3)))
        keyUp(referenceKey(i, 3));
}
void FRM_Operating::BT3_RefPlus_MouseUp(int i)
{
    if (m_heldItems.count(referenceKey(i, 2)))
        keyUp(referenceKey(i, 2));
}
void FRM_Operating::BT3_VirtualButton_MouseUp(int i)
{
    if (m_heldItems.count(virtualKeyItem(i)))
        keyUp(virtualKeyItem(i));
}

namespace {
// The space bar goes down once while armed; the repetitions of a held key send nothing.
bool armedSpaceBar(int key)
{
    auto& s = state();
    if (key != kSpaceBar || !s.KeyPressArmed)
        return false;
    s.KeyPressArmed = false;
    return true;
}
} // namespace

void FRM_Operating::BT3_RefMinus_KeyDown(int i, int key)
{
    if (armedSpaceBar(key))
        keyDown(referenceKey(i, 3));
}
void FRM_Operating::BT3_RefPlus_KeyDown(int i, int key)
{
    if (armedSpaceBar(key))
        keyDown(referenceKey(i, 2));
}
void FRM_Operating::BT3_VirtualButton_KeyDown(int i, int key)
{
    if (armedSpaceBar(key))
        keyDown(virtualKeyItem(i));
}

// Any key released on Ref- or Ref+ sends the key up and arms the keyboard.
void FRM_Operating::BT3_RefMinus_KeyUp(int i, int)
{
    keyUp(referenceKey(i, 3));
    state().KeyPressArmed = true;
}
void FRM_Operating::BT3_RefPlus_KeyUp(int i, int)
{
    keyUp(referenceKey(i, 2));
    state().KeyPressArmed = true;
}
// On a virtual key only the space bar's release does.
void FRM_Operating::BT3_VirtualButton_KeyUp(int i, int key)
{
    if (key != kSpaceBar)
        return;
    keyUp(virtualKeyItem(i));
    state().KeyPressArmed = true;
}

void FRM_Operating::panelKey(int item, bool pause)
{
    // The key up goes whether or not the key down was acknowledged.
    command(12, item, 1);
    if (pause)
        SUSERIAL::PauseMilliseconds(100);
    else
        state().FaultsShown = false;
    command(12, item, 0);
}

void FRM_Operating::BTN_Start_Click()
{
    if (OPT_Panel->isChecked())
        panelKey(1, true);
    else
        command(13, 52, 1);
}

void FRM_Operating::BTN_Stop_Click()
{
    if (OPT_Panel->isChecked())
        panelKey(2, true);
    else
        command(13, 52, 0);
}

void FRM_Operating::BTN_Reset_Click()
{
    if (OPT_Panel->isChecked()) {
        panelKey(0, false);
    } else {
        command(13, 53, 1);
        command(13, 53, 0);
    }
}

void FRM_Operating::OPT_Forward_Click()
{
    OPT_Forward->setChecked(true);
    OPT_Backward->setChecked(false);
    command(13, 54, 0);
}

void FRM_Operating::OPT_Backward_Click()
{
    OPT_Backward->setChecked(true);
    OPT_Forward->setChecked(false);
    command(13, 54, 1);
}

int FRM_Operating::virtualKeyCount() const
{
    const auto& keys = state().App.ReferenceDefs;
    int count = 0;
    while (count < kVirtualKeys && keys.contains(count + 1, 1) && keys(count + 1, 1) != 0)
        ++count;
    return count;
}

void FRM_Operating::showPanelControls()
{
    OPT_Panel->setChecked(true);
    OPT_RS232->setChecked(false);
    FR3_Buttons->setTitle(Text(139));
    for (int i = 0; i < virtualKeyCount(); ++i) {
        BT3_VirtualButton[size_t(i)]->setVisible(true);
        LBL_VirtualButton[size_t(i)]->setVisible(true);
    }
    OPT_Forward->setVisible(false);
    OPT_Backward->setVisible(false);
    for (int i = 0; i < kReferences; ++i) {
        BT3_RefMinus[size_t(i)]->setVisible(true);
        BT3_RefPlus[size_t(i)]->setVisible(true);
        TXT_Set[size_t(i)]->setVisible(false);
        BTN_SetRef[size_t(i)]->setVisible(false);
    }
}

void FRM_Operating::OPT_Panel_Click()
{
    showPanelControls();
    SUGLOBAL::ClearCommandItem51();
}

void FRM_Operating::OPT_RS232_Click()
{
    OPT_RS232->setChecked(true);
    OPT_Panel->setChecked(false);
    OPT_Forward->setText(Text(140));
    OPT_Backward->setText(Text(141));
    OPT_Forward->setVisible(true);
    OPT_Backward->setVisible(true);
    // Direction, run request and references go before the control place; the first write the drive
    // does not take ends the switch, and the panel stays the control place.
    auto written = [] { return state().WriteRecord.Status == 0; };
    SelectDriveDirection();
    if (written())
        FollowRunStatus();
    if (written())
        SendReferenceValues();
    if (written())
        SetCommandItem51();
    if (!written()) {
        showPanelControls();
        return;
    }
    FR3_Buttons->setTitle(Text(138));
    for (int i = 0; i < kVirtualKeys; ++i) {
        BT3_VirtualButton[size_t(i)]->setVisible(false);
        LBL_VirtualButton[size_t(i)]->setVisible(false);
    }
    for (int i = 0; i < referenceCount(); ++i) {
        BT3_RefMinus[size_t(i)]->setVisible(false);
        BT3_RefPlus[size_t(i)]->setVisible(false);
        BTN_SetRef[size_t(i)]->setVisible(true);
    }
}

void FRM_Operating::SetCommandItem51()
{
    command(13, 51, 1);
}

void FRM_Operating::SetCommandItem52()
{
    command(13, 52, 1);
}

void FRM_Operating::SelectDriveDirection()
{
    if (SUSERIAL::MonitoredValue(0x2000 + 6).value_or(0) == 1)
        OPT_Backward_Click();
    else
        OPT_Forward_Click();
}

void FRM_Operating::FollowRunStatus()
{
    if (SUSERIAL::MonitoredValue(0x2000 + 1).value_or(0) == 1)
        SetCommandItem52();
    else
        SUGLOBAL::ClearCommandItem52();
}

bool FRM_Operating::sendReference(int i, double number)
{
    const size_t k = size_t(i);
    return command(13, 55 + i, driveUnits(number, RefScale[k], RefMinimum[k], RefMaximum[k]));
}

void FRM_Operating::SendReferenceValues()
{
    // Only the references the application has, and only once a display tick has given their limits.
    for (int i = 0; i < referenceCount(); ++i) {
        if (!RefLimitsKnown[size_t(i)])
            continue;
        const QString caption = LBL_RefSetValue[size_t(i)]->text();
        const int blank = caption.indexOf(' ');
        QString number = blank < 0 ? QString() : caption.left(blank + 1);
        if (const int comma = number.indexOf(','); comma >= 0)
            number[comma] = '.';
        if (!sendReference(i, leadingNumber(number)))
            return;
    }
}

void FRM_Operating::BTN_SetRef_Click(int i)
{
    BTN_SetRef[size_t(i)]->setVisible(false);
    TXT_Set[size_t(i)]->setVisible(true);
    TXT_Set[size_t(i)]->setText(LBL_RefSetValue[size_t(i)]->text());
    TXT_Set[size_t(i)]->setFocus();
}

int FRM_Operating::TXT_Set_KeyPress(int i, int key)
{
    QLineEdit* field = TXT_Set[size_t(i)];
    if (key == ',') {
        field->insert(".");
        return 0;
    }
    if (key != 13)
        return key;
    // No value goes before a display tick has given the reference's scale and limits.
    if (!RefLimitsKnown[size_t(i)])
        return 0;
    QString text = field->text().replace(',', '.');
    if (const int percent = text.indexOf('%'); percent >= 0)
        text[percent] = ' ';
    field->setText(text);
    sendReference(i, leadingNumber(text));
    field->setVisible(false);
    BTN_SetRef[size_t(i)]->setVisible(true);
    return 0;
}

void FRM_Operating::FillReferenceNames()
{
    const auto& s = state();
    const auto& app = s.App;
    CMB_OperatingReference->clear();
    const int references = std::min<int>(valueOr(app.OperatingChoice, 0), kReferences);
    for (int i = 1; i <= references; ++i) {
        const int c = valueOr(app.OperatingChoice, i);
        const int e = std::uint16_t(app.OperatingDefs.valueOr(c, 1));
        const Table16& table = kindOf(e) == kind::AppParameter ? app.AppParameters : s.Firmware.FirmwareParameters;
        const QString name = referenceText(table.valueOr(indexOf12(e), 1));
        FR3_Reference[size_t(i - 1)]->setTitle(name);
        CMB_OperatingReference->addItem(name);
    }
}

void FRM_Operating::CMB_OperatingReference_Click()
{
    for (QGroupBox* frame : FR3_Reference)
        frame->setVisible(false);
    const int k = CMB_OperatingReference->currentIndex();
    if (k >= 0 && k < kReferences)
        FR3_Reference[size_t(k)]->setVisible(true);
}

void FRM_Operating::BTN_Connection_Click()
{
    auto& s = state();
    if (ConnectBusy)
        return;
    ConnectBusy = true;
    SUSERIAL::ReadApplicationInfo();
    if (s.ReadRequest.ReplyStatus == kStatusNoAnswer) {
        ConnectBusy = false;
        return;
    }
    if (!m_connected)
        SUGLOBAL::ClearCommandItem52();
    s.ConnectCancelled = false;
    if (SUGLOBAL::ApplicationNeedsLoading()) {
        SUGLOBAL::ConnectAndLoadApplication();
        bringToFront();
        if (s.WriteRecord.Status == kStatusNoAnswer || s.ReadRequest.ReplyStatus == kStatusNoAnswer || s.ConnectCancelled) {
            ConnectBusy = false;
            return;
        }
    }
    SUSERIAL::StartMonitoring();
    // The monitoring definition is a write: its acknowledgement tells whether the drive took it.
    if (s.WriteRecord.Status == kStatusNoAnswer) {
        showConnection(false);
    } else {
        showConnection(true);
        TIM_Operating.setEnabled(true);
        TIM_MotorAnimation.setEnabled(true);
        FR3_Buttons->setEnabled(true);
        for (int i = 0; i < referenceCount(); ++i)
            FR3_Reference[size_t(i)]->setEnabled(true);
        if (OPT_Panel->isChecked())
            for (int i = 0; i < virtualKeyCount(); ++i)
                BT3_VirtualButton[size_t(i)]->setVisible(true);
    }
    s.TIM_Connection.setEnabled(true);
    ConnectBusy = false;
}

} // namespace rotavel
