#pragma once
// The port and measurement-interval dialog: COM1 to COM4 (and a hidden fifth option that shows no
// port as chosen), 300 to 1200 ms; OK stores both, Cancel puts the port back.
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace rotavel {

class FRM_Ports : public QDialog {
    Q_OBJECT
public:
    explicit FRM_Ports(QWidget* mainWindow);
    ~FRM_Ports() override;

    void BTN_PortsOK_Click();
    void BTN_PortsCancel_Click();

    QGroupBox* FR3_SelectComPort;
    QRadioButton* OP3_Com1;
    QRadioButton* OP3_Com2;
    QRadioButton* OP3_Com3;
    QRadioButton* OP3_Com4;
    QRadioButton* SSOption1;
    QGroupBox* FR3_MeasurementInterval;
    QRadioButton* OP3_300ms;
    QRadioButton* OP3_600ms;
    QRadioButton* OP3_900ms;
    QRadioButton* OP3_1200ms;
    QPushButton* BTN_PortsOK;
    QPushButton* BTN_PortsCancel;

private:
    void applyTexts();

    std::int16_t m_savedPort;
    std::int16_t m_savedIntervalCode;
};

} // namespace rotavel
