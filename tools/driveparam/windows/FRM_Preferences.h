#pragma once
// The preferences: the program's language, the default language of old applications, the power
// unit and the firmware default table. Every choice is stored at once in "Rotavel.ini".
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rotavel {

class FRM_Drivana;

class FRM_Preferences : public QDialog {
    Q_OBJECT
public:
    explicit FRM_Preferences(FRM_Drivana* mainWindow);

    void CMB_Language_Click();
    void CMB_DefaultLanguage_Click();
    void CMB_Firmware_Click();
    void OP3_Unit_Click(bool kilowatt);

    QGroupBox* FR3_Preferences;
    QLabel* LBL_Language;
    QComboBox* CMB_Language;
    QLabel* LBL_DefaultLanguage;
    QComboBox* CMB_DefaultLanguage;
    QLabel* LBL_PowerType;
    QRadioButton* OP3_kW;
    QRadioButton* OP3_Hp;
    QLabel* LBL_Firmware;
    QComboBox* CMB_Firmware;
    QLabel* Image1;
    QLabel* LBL_UseWith;
    QLabel* LBL_BinLabel;
    QLineEdit* TXT_Bin;
    QLabel* lblNote;
    QPushButton* BTN_OK;

private:
    void applyTexts();

    FRM_Drivana* m_main;
    std::array<QString, 11> m_defaultLanguageIds;
    bool m_loadingLanguages = false;
    bool m_loadingFirmwareTables = false;
};

} // namespace rotavel
