#pragma once
// The Splash Screen page (dialog 134): the eight rows of the display's start screen, each plain text
// with its justification, the current date and time, or one point of a logical object with a label,
// and a preview of the rows as the display shows them. It edits the model's rows; the Groups page
// saves them while the splash-valid flag stands.
#include "CKeypanePage.h"
#include "SplashRules.h"

#include <array>
#include <memory>

class QLabel;
class QLineEdit;

namespace pluginkit {
class CComboBox;
}

namespace keypane2 {

class CKevSplash : public CKeypanePage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_TEXT_KIND = 1025,
        IDC_DATE_KIND = 1014,
        IDC_POINT_KIND = 1013,
        IDC_ROW = 1026,
        IDC_JUSTIFY = 1027,
        IDC_OBJECTS = 1019,
        IDC_POINTS = 1028,
        IDC_EDIT = 1023,
        IDC_EDIT_LABEL = 1042,
        IDC_SECOND_LABEL = 1043,
        IDC_POINT_LABEL = 1045,
        IDC_PREVIEW1 = 1033, // .. 1040
    };
    explicit CKevSplash(CKPPropertySheet& sheet);
    ~CKevSplash() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;

    void OnKind(int dataType);
    void OnTextChanged();
    void OnJustificationChanged();
    void OnRowChanged();
    void OnObjectChosen();
    void OnPointChosen();
    // The tip combo 1019 or 1028 shows (pluginkit::WideTextTip).
    QString ComboTip(int id) const;

protected:
    bool IsChange(int id, int code) const override;

private:
    SplashRow& Current();
    void LoadRow(int r);
    void ShowControls();
    void Refresh(int r);
    bool RowRefused();

    std::unique_ptr<CSplashPoints> m_points;
    int m_row = 0;
    bool m_loading = false;
    pluginkit::CComboBox* m_rows = nullptr;
    pluginkit::CComboBox* m_justify = nullptr;
    pluginkit::CComboBox* m_objects = nullptr;
    pluginkit::CComboBox* m_pointList = nullptr;
    QLineEdit* m_edit = nullptr;
    std::array<QLabel*, kSplashRows> m_preview{};
};

} // namespace keypane2
