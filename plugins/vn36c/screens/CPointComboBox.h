#pragma once
// The drop-down list in which the loop, function and block dialogs pick a point for one index field:
// the controller's own I/O points of the bound table, the point the field holds, "UNCONFIGURED" and
// the special items that open a dialog or a page to choose or make any other point. Items are sorted
// (letter case ignored) and each keeps its code: a point index, 0, or a special code 10001-10009.
// A choice is told to the owner dialog with PointChosen (message 1035) and "**Staged**" first with
// StagedChosen (1034); the owner moves the field's reference and refills the box.
//
//     m_sensor = new CPointComboBox(Context(), this);
//     m_sensor->setObjectName("1040");
//     m_sensor->Init(table::AnalogPoints, &loop.mainSensor, owner::ControlLoop);
//     m_sensor->FillAndSelect(&loop.mainSensor, -1, -1, -1);
//     m_sensor->AddPoint(loop.mainSensor);
//     m_sensor->SelectPoint(loop.mainSensor);
//     connect(m_sensor, &CPointComboBox::PointChosen, this, &CLoopInputsDlg::OnPointChosen);
#include "CIndexData.h"
#include "CPointItemList.h"

#include <QComboBox>

#include <cstdint>
#include <optional>

namespace vn36c {

class CVN36CContext;

class CPointComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kPointChosenMessage = 1035;
    static constexpr int kStagedMessage = 1034;

    explicit CPointComboBox(CVN36CContext& context, QWidget* parent = nullptr);

    // Binds the box to the table and the field (its value the initial point); 0 when the field holds
    // no index of the table.
    int Init(short tableId, std::uint16_t* field, short ownerKind);
    // The codes released, the modes cleared; the shown list stays until refilled.
    void Reset();
    // The owner number (and the field when given), then Fill.
    int Refill(int ownerNumber, std::uint16_t* field = nullptr);
    // Empty, then the special items and the fixed points.
    int Fill();
    // Fill for the field; with a place (offset, category, table) the own output (index 255) is offered
    // under that place's name in own-output mode or for a start/stop loop's output. 0 without a field.
    int FillAndSelect(std::uint16_t* field, int offset, short category, short tableId);

    // Sorted insert: the position; -1 when the box is full.
    int AddItem(std::uint16_t code, const QString& text);
    // The point with its name; -1 when it has none.
    int AddPoint(std::uint16_t index);
    int RemoveItem(std::uint16_t code);
    int ResetContent();
    // Selects the item and makes its position the one the box returns to; -1 and nothing selected when
    // absent.
    int SelectPoint(std::uint16_t code);
    // The selected item's position and code; -1 and nothing written when nothing is selected.
    int GetSelectedPoint(std::uint16_t* code) const;
    int GetSelection(std::uint16_t* code, QString& text) const;
    int FindItem(std::uint16_t code) const { return m_items.FindItem(code); }
    // kNoItemCode for a position without an item.
    std::uint16_t GetItemCode(int position) const { return m_items.GetItemCode(position); }
    // The field gets the point the box was bound with back, and its reference (on Cancel, or when the
    // user declined an unconfiguration): that point when the field held it, else the status of the
    // reference's change.
    std::uint16_t CommitSelection(std::uint16_t* field, short owner, short role);
    // Selects the item of exactly that text as if the user chose it; no item, no selection.
    int SelectString(const QString& text);

    void SetStagedMode(bool staged) { m_stagedMode = staged; }
    void SetOwnOutputMode(bool ownOutput) { m_ownOutputMode = ownOutput; }
    void SetBlockLevel(int level) { m_blockLevel = level; }
    int OwnerNumber() const { return m_ownerNumber; }
    int CommittedPosition() const { return m_committed; }
    const CPointItemList& Items() const { return m_items; }
    CIndexData& Table() { return m_table; }

    // The user's choice.
    void OnSelChange();

signals:
    void PointChosen(int controlId, quint16 code);
    void StagedChosen(int controlId, quint16 code);

protected:
    // The remote point and configured-setpoint choices: the chosen point, or none (the box returns to
    // where it was).
    virtual std::optional<PointItem> ChooseRemotePoint();
    virtual std::optional<PointItem> ChooseSetpoint();

private:
    int ControlId() const { return objectName().toInt(); }
    void ReturnToCommitted();
    void OnPseudoPoint(std::uint16_t kind);
    void Tell(std::uint16_t code);

    CVN36CContext& m_context;
    CIndexData m_table;
    CPointItemList m_items;
    std::uint16_t* m_ownField = nullptr;
    std::uint16_t* m_boundField = nullptr;
    std::uint16_t m_initialPoint = 0;
    bool m_stagedMode = false;
    bool m_ownOutputMode = false;
    int m_ownerNumber = -1;
    short m_ownerKind = -1;
    int m_blockLevel = 0;
    int m_committed = -1;
};

} // namespace vn36c
