#pragma once
// The logic loops page (dialog 132 "Logic Loops"): one of the 32 loops at a time, chosen or renamed in
// the loop-name box, drawn as its eight blocks. A block's button opens its dialog and is white while
// the block is in use, its tip saying what the block does; the pin markers beside it show which pins
// are wired, each tipped with its point's name. The two output boxes pick the points that the OR and
// the DCAO block drive; a block that comes into use drives its loop's own point until one is picked.
// The records, their storage and what the point tables ask of them are the core's (LogicLoops.h); the
// page and the block dialogs edit them in place.
#include "CVN36CPage.h"
#include "PlantParts.h"
#include "LogicLoops.h"

#include <array>
#include <map>

class QLabel;
class QPushButton;

namespace pluginkit {
class CCommandButton;
class CExactMatchComboBox;
class CFilledButton;
} // namespace pluginkit

namespace vn36c {

class CPointComboBox;

class CVN36CLogicLoopPage : public CVN36CPage {
    Q_OBJECT
public:
    enum {
        IDC_SELECTION_GROUP = 1000,
        IDC_ELEMENTS_GROUP = 1001,
        IDC_LOOP_NAMES = 1014,
        IDC_LOOP_NUMBER = 1016,
        IDC_ACDO1 = 1013,
        IDC_ACDO2 = 1015,
        IDC_ACDO3 = 1023,
        IDC_AND1 = 1030,
        IDC_AND2 = 1031,
        IDC_AND3 = 1032,
        IDC_OR = 1027,
        IDC_DCAO = 1028,
        IDC_OR_OUTPUT = 1017,
        IDC_DCAO_OUTPUT = 1018,
        IDC_SUMMARY = 1019,
    };

    explicit CVN36CLogicLoopPage(CVN36CPropertySheet& sheet);

    LogicLoops& Data() { return m_data; }
    int CurrentLoop() const { return m_current; }
    LogicLoop& Loop() { return m_data.m_loops[std::size_t(m_current)]; }

    pluginkit::CCommandButton* BlockButton(int id) const;
    // A pin marker by its control id (1036-1067); null for another id.
    pluginkit::CFilledButton* Marker(int id) const;
    CPointComboBox* OrOutputBox() const { return m_orOutput; }
    CPointComboBox* DcaoOutputBox() const { return m_dcaoOutput; }

    int ReadFromDatabase() override;
    void RegisterOwnPoints() override;
    void RegisterPointReferences() override;
    int WriteToDatabase() override;
    void WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) override;
    std::uint16_t GetBlockOutputIndex(int blockType, int loop, int block) override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;

    // The blocks of the current loop shown again (colours, tips, markers, output boxes).
    void RefreshBlocks();
    // The loop's outputs, moving their references.
    void SetOrOutput(std::uint16_t index);
    void SetDcaoOutput(std::uint16_t index);
    // An output box's choice (message 0x40B).
    void OnOutputChosen(int controlId, quint16 index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsChange(int id, int code) const override;
    // The block's dialog run modally for the current loop: IDOK, IDCANCEL, or 0 while it has none.
    virtual int RunBlockDialog(int id);
    virtual void RunSummary();

private:
    void BuildControls();
    void ShowLoopNumber();
    void RefreshAcdo(int k);
    void RefreshAnd(int k);
    void RefreshOr();
    void RefreshDcao();
    void RefreshOutputBoxes();
    void ShowBlock(int id, bool inUse, const QString& tip);
    void ShowMarker(int id, std::uint16_t index, short tableId, bool negated = false);
    void CommitLoopName(bool quiet);
    void OnSelectLoop();
    void OnBlock(int id);
    void SwitchTo(int loop);

    CLogicLoopsPart m_part;
    LogicLoops& m_data; // the part's
    int m_current = 0;
    bool m_namePending = false;
    std::uint16_t m_shownOrOutput = 0;
    std::uint16_t m_shownDcaoOutput = 0;

    pluginkit::CExactMatchComboBox* m_names = nullptr;
    QLabel* m_loopNumber = nullptr;
    std::map<int, pluginkit::CCommandButton*> m_blocks;
    std::map<int, pluginkit::CFilledButton*> m_markers;
    CPointComboBox* m_orOutput = nullptr;
    CPointComboBox* m_dcaoOutput = nullptr;
    QPushButton* m_summary = nullptr;
};

} // namespace vn36c
