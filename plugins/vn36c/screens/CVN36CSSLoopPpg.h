#pragma once
// The start/stop loops page (dialog 1553): one of the eight loops at a time, chosen or renamed in the
// name list; its bypass and disable inputs and its start/stop output from the point lists, its
// occupancy override priority and its minimum on, off and bypass times. The records, their storage
// and report are the core's (StartStopLoops.h); the page edits them in place.
#include "CVN36CPage.h"
#include "PlantParts.h"
#include "StartStopLoops.h"

#include <array>

class QLabel;
class QRadioButton;

namespace pluginkit {
class CExactMatchComboBox;
class CRangeNumericEdit;
} // namespace pluginkit

namespace vn36c {

class CPointComboBox;

class CVN36CSSLoopPpg : public CVN36CPage {
    Q_OBJECT
public:
    enum {
        IDC_NAMES = 1003,
        IDC_LABEL = 1232,
        IDC_BYPASS = 1223,
        IDC_DISABLE = 1008,
        IDC_OUTPUT = 1006,
        IDC_NETWORK_WINS = 204,
        IDC_LAST_ONE_WINS = 205,
        IDC_MIN_ON = 1226,
        IDC_MIN_OFF = 1225,
        IDC_BYPASS_TIME = 1228,
    };

    explicit CVN36CSSLoopPpg(CVN36CPropertySheet& sheet);

    StartStopLoops& Data() { return m_data; }
    int CurrentLoop() const { return m_current; }

    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    void RegisterPointReferences() override;
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    void OnCancel() override;
    bool OnCommand(int id, int code) override;
    long OnUserMessage(int message, long wParam, long lParam) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StartStopLoopRecord& Loop() { return m_data.m_loops[std::size_t(m_current)]; }
    pluginkit::CRangeNumericEdit* Edit(int id) const;
    int Stored(int id) const;
    void ShowStored(int id);
    bool CancelHasFocus() const;
    void ShowLoop();
    void StoreLoop();
    void SwitchLoop();
    void CommitLoopName(bool dropping);
    void RefreshPointLists();
    void OnPointChosen(int controlId, quint16 code);

    CStartStopLoopsPart m_part;
    StartStopLoops& m_data; // the part's
    int m_current = 0;
    bool m_namePending = false;
    bool m_switching = false;

    pluginkit::CExactMatchComboBox* m_names = nullptr;
    QLabel* m_label = nullptr;
    CPointComboBox* m_bypass = nullptr;
    CPointComboBox* m_disable = nullptr;
    CPointComboBox* m_output = nullptr;
    QRadioButton* m_networkWins = nullptr;
    QRadioButton* m_lastOneWins = nullptr;
    pluginkit::CRangeNumericEdit* m_minOn = nullptr;
    pluginkit::CRangeNumericEdit* m_minOff = nullptr;
    pluginkit::CRangeNumericEdit* m_bypassTime = nullptr;
};

} // namespace vn36c
