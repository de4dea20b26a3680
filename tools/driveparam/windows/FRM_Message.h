#pragma once
// The drive program's own message box: a fixed text area beside an exclamation picture, and the
// buttons of the chosen set at their places.
#include "SUGLOBAL.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace rotavel {

class FRM_Message : public QDialog {
    Q_OBJECT
public:
    explicit FRM_Message(QWidget* owner = nullptr);

    // Title, text, button places, and the place centred over the owner.
    void arrange(const MessageBoxRequest& request);
    // The code of the button that closed the box; 99 while none did.
    int answer() const { return m_answer; }

    // Shows a box modally and answers its button.
    static int present(const MessageBoxRequest& request, QWidget* owner);

    QLabel* IMG_Exclamation;
    QLabel* LBL_Message;
    QPushButton* BTN_Yes;
    QPushButton* BTN_No;
    QPushButton* BTN_OK;
    QPushButton* BTN_Cancel;

private:
    QPushButton* makeButton(const char* name, int textNumber, int left, int answer);

    int m_answer = AnswerClosed;
    QWidget* m_owner;
};

} // namespace rotavel
