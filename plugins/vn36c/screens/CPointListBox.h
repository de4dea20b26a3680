#pragma once
// The sorted list of one group of points inside the point dialogs: the analog or digital pseudo
// points (what loops, functions and blocks produce), the remote and network points, or the setpoints,
// each item with its point index kept beside it.
//
//     m_points = new CPointListBox(context, this);
//     m_points->Init(table::AnalogPoints, pointkind::AnalogPseudoPoint, 3, owner::ControlLoop, 0);
//     m_points->Fill(-1, -1);                   // the first item selected
//     m_points->GetSelection(&index, name);
#include "CPointItemList.h"

#include <QListWidget>

#include <cstdint>

namespace vn36c {

class CVN36CContext;

class CPointListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CPointListBox(CVN36CContext& context, QWidget* parent = nullptr);

    // Binds the list and sizes it by kind; 0 for a kind that lists nothing.
    int Init(short tableId, std::uint16_t kind, int ownerNumber, short ownerKind, int blockLevel);
    // The kind's points (a remote I/O slot with selector 6, the network points with -1).
    void Fill(int slotSelector, int slot);
    int AddItem(std::uint16_t code, const QString& text);
    int ResetContent();
    int FindItem(std::uint16_t code) const { return m_items.FindItem(code); }
    // 1, the selected item's code and text; 0 when nothing is selected.
    int GetSelection(std::uint16_t* code, QString& text) const;
    std::uint16_t Kind() const { return m_kind; }

private:
    CVN36CContext& m_context;
    CPointItemList m_items;
    short m_table = 0;
    std::uint16_t m_kind = 0;
    int m_ownerNumber = -1;
    short m_ownerKind = -1;
    int m_blockLevel = 0;
};

} // namespace vn36c
