#pragma once
// The drop-down list of the controller's own points of one list type (LocalPoints.h): it shows a
// stored point code, gives the chosen point's code and unit, and moves the in-use flags of the outputs
// it takes and frees, so that an output one list drives leaves the other lists at their next drop-down.
// The page subclasses its combo box control and sets the list up:
//
//     m_mainSensor = pluginkit::Named(new CHmrLocalPointCombo(this), IDC_MAIN_SENSOR);
//     m_mainSensor->Initialize(list::AnalogSources, config.Word("MainSensor"), loop, LocalPointOwner::ControlLoop, 1);
//     ...
//     config.SetWord("MainSensor", m_mainSensor->GetSelectedPoint());
#include "CExactMatchComboBox.h"
#include "LocalPoints.h"

#include <cstdint>

namespace vn36a {

class CHmrContext;

// What a page that holds such lists does when one of them changes beyond the shared tables.
class ILocalPointPage {
public:
    virtual ~ILocalPointPage() = default;
    // The general alarm page, whose list 1366 picks the input that silences the alarm annunciator.
    virtual bool IsGeneralAlarmPage() const { return false; }
    // The demand-limit page's point changed (its lists of owner kind 200).
    virtual void OnDlcPointChanged() {}
};

class CHmrLocalPointCombo : public pluginkit::CExactMatchComboBox {
    Q_OBJECT
public:
    static constexpr int kAlarmSilencerList = 1366;

    explicit CHmrLocalPointCombo(QWidget* parent = nullptr);

    // mainSensorFlag 1 for a control loop's main sensor, else -1.
    void Initialize(std::uint8_t listType, int pointCode, std::uint8_t ownerIndex, int ownerKind, int mainSensorFlag);
    // The code's text, shown: a stored point missing from the list is added while it may still be
    // chosen, else shown as "UNCONFIGURED". Before Initialize only the text is made.
    QString SelectPoint(int pointCode, bool addIfMissing);
    // The documentation's form: the text of a code in a list of that type.
    QString SelectPoint(std::uint8_t listType, int pointCode, bool addIfMissing);
    int GetSelectedPoint() const;
    // Of the text, or of the chosen entry for an empty text.
    int GetSelectedPointUnit(const QString& text = {}) const;
    // The entry of that text chosen as the user chooses it; nothing without one.
    void SelectEntry(const QString& text);

    int ListType() const { return m_byListType; }
    const QString& LastText() const { return m_strLastText; }

    // The drop-down: the list refilled first.
    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void OnSelChange();
    void Fill();
    // The list made anew (the outputs another list took or freed since), the choice kept.
    void Refill();
    ILocalPointPage* Page() const;
    static CHmrContext& Context();

    std::uint8_t m_byListType = 0;
    LocalPointOwner m_owner;
    QString m_strLastText;
    bool m_bSetUp = false;
};

} // namespace vn36a
