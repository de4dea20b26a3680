#pragma once
// The dialogs of a logic loop's blocks, run modally from the logic loops page for the current loop:
// ACDO (135), AND (136), OR (137) and DCAO (138). Each edits its block of the page's records in place:
// a point picked in an input box is stored at once with its reference moved; OK takes the other values
// and marks the block's output point in use or not (asking when other loops use it; a refusal keeps
// the dialog open); Cancel puts the inputs back as they were when the dialog opened. The buttons and
// keys are those of every editing dialog; Escape in a delay box shows the stored delay again, then
// cancels.
#include "CVN36CEditDialog.h"
#include "LogicLoops.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

namespace pluginkit {
class CRangeNumericEdit;
}

namespace vn36c {

class CPointComboBox;
class CVN36CContext;

class CLogicBlockDialog : public CVN36CEditDialog {
    Q_OBJECT
public:
    CLogicBlockDialog(int dialogId, CVN36CContext& context, const QString& title, int helpId, QWidget* parent);

    void SetLoopIndex(int loop) { m_loop = loop; }
    int LoopIndex() const { return m_loop; }

protected:
    // The block's own two delays, in the record the dialog edits.
    struct Delays {
        std::uint16_t& on;
        std::uint16_t& off;
    };

    CVN36CContext& Context() const { return m_context; }
    // The "On Delay Time:" and "Off Delay Time:" rows at row and row + 1 of the grid, each box of
    // seconds 0 to 65530 followed by "Sec"; Escape and ShowStored show the stored delay again.
    // stored() is asked each time, as the record is set after the dialog is built.
    void AddDelays(QGridLayout* grid, int row, int onId, int offId, std::function<Delays()> stored);
    std::array<pluginkit::CRangeNumericEdit*, 2> DelayBoxes() const { return {m_onDelay, m_offDelay}; }
    // The two boxes' delays into the record; each dialog stores them at its own point of OK.
    void StoreDelays();
    CPointComboBox* AddInput(int id);
    // Hovering over the list shows its text (80 characters at most) when the text is at least as
    // wide as the list. Every input box has it.
    void TipWhenWide(QComboBox* list);
    // A picked point of an input box: the field takes it and its reference moves.
    void MovePoint(std::uint16_t& field, short tableId, short role, std::uint16_t index);

private:
    // A delay box: at most 7 characters; Escape shows stored() again.
    pluginkit::CRangeNumericEdit* AddDelay(int id, std::function<std::uint16_t()> stored);

    CVN36CContext& m_context;
    int m_loop = 0;
    std::function<Delays()> m_storedDelays;
    pluginkit::CRangeNumericEdit* m_onDelay = nullptr;
    pluginkit::CRangeNumericEdit* m_offDelay = nullptr;
};

// Dialog 135 "Configuration of Analog Compare Digital Output(ACDO)".
class CVN36CACDODlg : public CLogicBlockDialog {
    Q_OBJECT
public:
    enum {
        IDC_INPUT1 = 1032,
        IDC_INPUT2 = 1033,
        IDC_COMPARE = 1034,
        IDC_DEADBAND = 1035,
        IDC_ON_DELAY = 1036,
        IDC_OFF_DELAY = 1037,
        IDC_BLOCK_NAME = 1116,
        IDC_DEADBAND_UNIT = 207,
        IDC_HELP = 3,
    };
    explicit CVN36CACDODlg(CVN36CContext& context, QWidget* parent = nullptr);

    // The block k (1 to 3) of the loop.
    void SetBlock(int block, AcdoBlock* record)
    {
        m_block = block;
        m_record = record;
    }
    // The unit of the block's values: input 1's, input 2's when input 1 has none.
    int BlockUnit() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Refill();
    void RebuildCompare();
    void ShowUnit();
    void OnPointChosen(int controlId, quint16 code);
    float ShownDeadBand(float native) const;
    float NativeDeadBand(float shown) const;
    int OutputOffset() const { return LogicBlockOutputOffset(LoopIndex(), blocktype::Acdo, m_block - 1); }

    int m_block = 1;
    AcdoBlock* m_record = nullptr;
    float m_shownDeadBand = 0;
    std::array<CPointComboBox*, 2> m_inputs{};
    QComboBox* m_compare = nullptr;
    pluginkit::CRangeNumericEdit* m_deadBand = nullptr;
    QLabel* m_unit = nullptr;
    QLabel* m_name = nullptr;
};

// Dialog 136 "Configuration of AND".
class CVN36CANDDlg : public CLogicBlockDialog {
    Q_OBJECT
public:
    enum {
        IDC_INPUT1 = 1079,
        IDC_INPUT2 = 1073,
        IDC_INPUT3 = 1074,
        IDC_NOT1 = 1069,
        IDC_NOT2 = 1070,
        IDC_NOT3 = 1071,
        IDC_ON_DELAY = 1075,
        IDC_OFF_DELAY = 1076,
        IDC_BLOCK_NAME = 1068,
        IDC_HELP = 1077,
    };
    explicit CVN36CANDDlg(CVN36CContext& context, QWidget* parent = nullptr);

    void SetBlock(int block, AndBlock* record)
    {
        m_block = block;
        m_record = record;
    }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Refill();
    void OnPointChosen(int controlId, quint16 code);
    int OutputOffset() const { return LogicBlockOutputOffset(LoopIndex(), blocktype::And, m_block - 1); }

    int m_block = 1;
    AndBlock* m_record = nullptr;
    std::array<CPointComboBox*, kAndInputs> m_inputs{};
    std::array<QCheckBox*, kAndInputs> m_nots{};
};

// Dialog 137 "Configuration of OR".
class COrBlockDlg : public CLogicBlockDialog {
    Q_OBJECT
public:
    enum {
        IDC_ON_DELAY = 1080,
        IDC_OFF_DELAY = 1081,
        IDC_HELP = 1082,
    };
    static constexpr std::array<int, kOrInputs> kInputIds{1083, 1084, 1085, 1035, 1038, 1039};
    static constexpr std::array<int, kOrInputs> kNotIds{1079, 1066, 1067, 1068, 1069, 1070};

    explicit COrBlockDlg(CVN36CContext& context, QWidget* parent = nullptr);

    void SetBlock(OrBlock* record) { m_record = record; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ShowBlock();
    void Refill();
    void PutInputsBack();
    void OnPointChosen(int controlId, quint16 code);

    OrBlock* m_record = nullptr;
    std::array<CPointComboBox*, kOrInputs> m_inputs{};
    std::array<QCheckBox*, kOrInputs> m_nots{};
};

// Dialog 138 "Configuration of Digital Compare Analog Output(DCAO)".
class CVN36CDCAODlg : public CLogicBlockDialog {
    Q_OBJECT
public:
    enum {
        IDC_DIGITAL_INPUT = 1089,
        IDC_ANALOG_INPUT1 = 1090,
        IDC_ANALOG_INPUT2 = 1091,
        IDC_ON_DELAY = 1086,
        IDC_OFF_DELAY = 1087,
        IDC_HELP = 1088,
    };
    explicit CVN36CDCAODlg(CVN36CContext& context, QWidget* parent = nullptr);

    void SetLogicRecords(std::array<LogicLoop, kLogicLoopCount>* loops) { m_loops = loops; }
    void SetBlock(DcaoBlock* record) { m_record = record; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ShowBlock();
    void Refill();
    void PutInputsBack();
    void OnPointChosen(int controlId, quint16 code);
    LogicLoop& Loop() { return (*m_loops)[std::size_t(LoopIndex())]; }

    std::array<LogicLoop, kLogicLoopCount>* m_loops = nullptr;
    DcaoBlock* m_record = nullptr;
    CPointComboBox* m_digital = nullptr;
    std::array<CPointComboBox*, 2> m_analog{};
};

// The two units are of different measures: the question, and whether the user went on.
bool AcceptUnitMismatch(CVN36CContext& context, int unit1, int unit2);

} // namespace vn36c
