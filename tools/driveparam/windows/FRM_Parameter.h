#pragma once
// The parameter window: the parameters of the loaded application group by group, the editor of the
// chosen one (a value field with its spin button, or the list of its text values), the write of
// the edited value, and the switch between off line and on line.
#include "DriveComboBox.h"
#include "DriveForm.h"
#include "PictureStrip.h"
#include "RotavelState.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace rotavel {

class SpinButton;

// The working state of the chosen parameter.
struct ParameterSelection {
    std::int16_t ListPosition = 0;
    std::int16_t ItemIndex = 0;
    int DefinitionKind = 0; // the kind bits of the line's entry (0x9000 or 0xB000)
    std::int16_t FirmwareRow = 0;
    std::int16_t Step = 1;
    std::int16_t DecimalsCode = 0;
    std::int32_t Scale = 1;
    QString DisplayFormat = "0";
    std::int32_t Minimum = 0;
    std::int32_t Maximum = 0;
    std::int32_t EditedValue = 0;
    float DisplayValue = 0;
    QString Unit;
    int ValueArea = 0;
    std::int16_t ChosenTextNumber = 0;
    QString ChosenTextLead;
    bool ReadingLimits = false;
};

class FRM_Parameter : public DriveForm {
    Q_OBJECT
public:
    FRM_Parameter();
    void Form_Load();
    void Form_Activate() override;
    void Form_QueryUnload() override;
    void applyTexts();
    void setPicture(bool online);
    bool online() const;

    void CMB_ParameterGroup_Click();
    void LST_ParameterName_Click();
    void ShowNumericEditor();
    void ShowTextValueEditor();
    void SelectCurrentTextValue();
    void SPN_ParameterValue_SpinUp();
    void SPN_ParameterValue_SpinDown();
    bool TakeChosenTextValue();
    bool CheckTypedValue();
    void SetParameterLimits();
    void ReadParameterLimits();
    void BTN_SetParameterValue_Click();
    void BTN_Change_Click();
    void CMB_ApplicationLanguage_Click();

    ParameterSelection selection;
    // The row of the application's languages that each entry of the language choice stands for.
    std::vector<int> languageRows;

    QGroupBox* FRE_Mode;
    QLabel* LBL_Mode;
    QLabel* IMG_FCFile;
    QPushButton* BTN_Change;
    QGroupBox* FRE_Parameter;
    QLabel* LBL_Group;
    DriveComboBox* CMB_ParameterGroup;
    QLabel* LBL_Name;
    QListWidget* LST_ParameterName;
    QLabel* LBL_ParameterName;
    QLineEdit* TXT_ParameterValue;
    SpinButton* SPN_ParameterValue;
    DriveComboBox* CMB_ParameterTextValue;
    QPushButton* BTN_SetParameterValue;
    QLabel* LBL_ApplicationLanguage;
    DriveComboBox* CMB_ApplicationLanguage;
    PictureStrip PicClip_FCFile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The definition row of the chosen parameter (table and row), or nothing.
    std::optional<std::pair<const Table16*, int>> definition() const;
    QString valueText() const;
    void showEditedValue();
    std::int32_t referenceValue(int reference, bool fromDrive);
    void takeLimits(bool fromDrive);
};

namespace SUGLOBAL {
// Scale and format of a decimals code (an item reference stands for its current value).
void SetDecimalFormat(ParameterSelection& selection);
void FillParameterGroupCombo(FRM_Parameter& window);
void FillParameterList(FRM_Parameter& window, std::int16_t group);
bool IsParameterWriteBlocked(int definitionKind, int valueArea, int row);
// The application's languages in the language choice, the one in use chosen (which installs its
// texts again).
void Show_CMB_ApplicationLanguage(FRM_Parameter& window);
} // namespace SUGLOBAL

} // namespace rotavel
