#include "CPointListBox.h"

#include "PointChoices.h"

namespace vn36c {

CPointListBox::CPointListBox(CVN36CContext& context, QWidget* parent) : QListWidget(parent), m_context(context) {}

int CPointListBox::Init(short tableId, std::uint16_t kind, int ownerNumber, short ownerKind, int blockLevel)
{
    m_table = tableId;
    m_kind = kind;
    m_ownerNumber = ownerNumber;
    m_ownerKind = ownerKind;
    m_blockLevel = blockLevel;
    const int capacity = ListCapacityOf(kind);
    m_items.SetCapacity(capacity > 0 ? capacity + 1 : 0);
    return capacity > 0 ? 1 : 0;
}

void CPointListBox::Fill(int slotSelector, int slot)
{
    ResetContent();
    PointListRequest request;
    request.table = m_table;
    request.kind = m_kind;
    request.ownerNumber = m_ownerNumber;
    request.ownerKind = m_ownerKind;
    request.blockLevel = m_blockLevel;
    request.slotSelector = slotSelector;
    request.slot = slot;
    for (const PointItem& item : ListPoints(m_context, request))
        AddItem(item.code, item.text);
    if (count() > 0)
        setCurrentRow(0);
}

int CPointListBox::AddItem(std::uint16_t code, const QString& text)
{
    const int position = m_items.AddItem(code, text);
    if (position >= 0)
        insertItem(position, text);
    return position;
}

int CPointListBox::ResetContent()
{
    m_items.ResetContent();
    clear();
    return 1;
}

int CPointListBox::GetSelection(std::uint16_t* code, QString& text) const
{
    const int row = currentRow();
    if (row < 0 || row >= m_items.Count() || !currentItem() || !currentItem()->isSelected())
        return 0;
    if (code)
        *code = m_items.GetItemCode(row);
    text = m_items.Text(row);
    return 1;
}

} // namespace vn36c
