#pragma once
// The fault window: the drive's active faults and its fault history, the reset of the active fault
// (from the keyboard split over the key's press and release, or with the mouse as one sequence) and
// the clearing of the history.
#include "DriveForm.h"

#include <cstdint>
#include <optional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace rotavel {

class FRM_Fault : public DriveForm {
    Q_OBJECT
public:
    FRM_Fault();
    void Form_Load();
    // Caption, frames and buttons from the language texts.
    void applyTexts();
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_QueryUnload() override;
    void BTN_ResetActiveFault_KeyDown(int key);
    void BTN_ResetActiveFault_KeyUp(int key);
    void BTN_ResetActiveFault_MouseDown();
    void BTN_ResetFaultHistory_Click();

    QGroupBox* FR3_FaultActive;
    QGroupBox* FR3_FaultHistory;
    QListWidget* LST_ActiveFaults;
    QListWidget* LST_FaultHistory;
    QPushButton* BTN_ResetActiveFault;
    QPushButton* BTN_ResetFaultHistory;

private:
    void finishReset(bool fromKeyboard);
    // A reset key still down from the keyboard goes up (focus lost, window closed).
    void releaseResetKey();

    bool m_keyResetDown = false;
    // The start of the last accepted mouse reset on the monotonic clock.
    std::optional<std::uint64_t> m_lastMouseReset;
};

} // namespace rotavel
