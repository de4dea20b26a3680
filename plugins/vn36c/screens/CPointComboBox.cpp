#include "CPointComboBox.h"

#include "CConfiguredSetpointsDlg.h"
#include "CNetworkPointDlg.h"
#include "CPseudoPointDlg.h"
#include "CVN36CContext.h"
#include "MessageBox.h"
#include "PointChoices.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <QAbstractItemView>

#include <algorithm>

namespace vn36c {

CPointComboBox::CPointComboBox(CVN36CContext& context, QWidget* parent)
    : QComboBox(parent), m_context(context), m_table(context, 0)
{
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) { OnSelChange(); });
}

int CPointComboBox::Init(short tableId, std::uint16_t* field, short ownerKind)
{
    m_ownerKind = ownerKind;
    m_initialPoint = field ? *field : 0;
    m_boundField = field;
    m_table.Init(tableId);
    if (!field || !m_table.IsValidIndex(*field))
        return 0;
    m_items.SetCapacity(ComboCapacityOf(tableId).Total());
    return 1;
}

void CPointComboBox::Reset()
{
    m_items.ResetContent();
    m_items.SetCapacity(0);
    m_stagedMode = false;
    m_ownOutputMode = false;
    m_blockLevel = 0;
    m_committed = -1;
}

int CPointComboBox::Refill(int ownerNumber, std::uint16_t* field)
{
    m_ownerNumber = ownerNumber;
    if (field) {
        m_ownField = field;
        m_boundField = field;
    }
    return Fill();
}

int CPointComboBox::Fill()
{
    ResetContent();
    for (const PointItem& item : SpecialItems(m_table.TableId(), m_stagedMode, m_ownOutputMode, m_ownerKind))
        AddItem(item.code, item.text);
    for (const PointItem& item : FixedPoints(m_table, m_ownField))
        AddItem(item.code, item.text);
    return 1;
}

int CPointComboBox::FillAndSelect(std::uint16_t* field, int offset, short category, short tableId)
{
    if (!field)
        return 0;
    m_ownField = field;
    m_boundField = field;
    if (offset == -1 && category == -1 && tableId == -1)
        return Fill();
    const int filled = Fill();
    RemoveItem(kOwnOutputIndex);
    if (m_ownOutputMode || category == category::StartStopOutputs)
        AddItem(kOwnOutputIndex, CIndexData(m_context, tableId).GetPointNameAt(category, offset));
    return filled;
}

int CPointComboBox::AddItem(std::uint16_t code, const QString& text)
{
    const int position = m_items.AddItem(code, text);
    if (position >= 0) {
        insertItem(position, text);
        if (m_committed >= position)
            ++m_committed;
    }
    return position;
}

int CPointComboBox::AddPoint(std::uint16_t index)
{
    const QString name = m_table.GetPointName(index);
    return name.isEmpty() ? -1 : AddItem(index, name);
}

int CPointComboBox::RemoveItem(std::uint16_t code)
{
    const int position = m_items.RemoveItem(code);
    if (position < 0)
        return -1;
    removeItem(position);
    if (m_committed == position)
        m_committed = -1;
    else if (m_committed > position)
        --m_committed;
    return position;
}

int CPointComboBox::ResetContent()
{
    m_items.ResetContent();
    clear();
    m_committed = -1;
    return 1;
}

int CPointComboBox::SelectPoint(std::uint16_t code)
{
    const int position = m_items.FindItem(code);
    if (position < 0) {
        // Nothing shown rather than whichever item came first.
        setCurrentIndex(-1);
        return -1;
    }
    setCurrentIndex(position);
    m_committed = position;
    return position;
}

int CPointComboBox::GetSelectedPoint(std::uint16_t* code) const
{
    const int position = currentIndex();
    if (position < 0 || position >= m_items.Count())
        return -1;
    if (code)
        *code = m_items.GetItemCode(position);
    return position;
}

int CPointComboBox::GetSelection(std::uint16_t* code, QString& text) const
{
    const int position = GetSelectedPoint(code);
    if (position >= 0)
        text = currentText();
    return position;
}

std::uint16_t CPointComboBox::CommitSelection(std::uint16_t* field, short owner, short role)
{
    if (!field)
        return std::uint16_t(status::InvalidPlace);
    if (*field == m_initialPoint)
        return m_initialPoint;
    const int removed = m_table.RemoveReference(field);
    *field = m_initialPoint;
    if (m_initialPoint == 0)
        return std::uint16_t(removed);
    return std::uint16_t(m_table.AddReference(field, owner, role));
}

int CPointComboBox::SelectString(const QString& text)
{
    const int position = m_items.FindText(text);
    setCurrentIndex(position);
    OnSelChange();
    return 1;
}

void CPointComboBox::ReturnToCommitted()
{
    setCurrentIndex(m_committed);
}

void CPointComboBox::Tell(std::uint16_t code)
{
    emit PointChosen(ControlId(), code);
}

void CPointComboBox::OnSelChange()
{
    std::uint16_t code = 0;
    if (!parentWidget() || GetSelectedPoint(&code) < 0)
        return;
    if (!IsSpecialCode(code)) {
        const std::uint16_t committed = m_items.GetItemCode(m_committed);
        if (code == committed)
            return;
        const short category = m_table.GetCategoryOfIndex(committed);
        if (committed != kNoItemCode &&
            (category == category::RemoteDigitalOutputs || category == category::RemoteAnalogOutputs))
            if (CVN36CSheetLink* sheet = m_context.GetPropertySheet())
                sheet->MarkRemoteOutputUnconfigured(m_table.TableId(), m_table.GetOffsetOfIndex(committed));
        if (m_table.IsValidIndex(code))
            Tell(code);
        return;
    }
    switch (code) {
    case pointkind::AnalogPseudoPoint:
    case pointkind::DigitalPseudoPoint: OnPseudoPoint(code); return;
    case pointkind::Remote:
    case pointkind::Setpoint: {
        const std::optional<PointItem> chosen = code == pointkind::Remote ? ChooseRemotePoint() : ChooseSetpoint();
        if (!chosen) {
            ReturnToCommitted();
            return;
        }
        if (m_table.IsValidIndex(chosen->code)) {
            AddItem(chosen->code, chosen->text);
            Tell(chosen->code);
        }
        return;
    }
    case pointkind::Staged:
        emit StagedChosen(ControlId(), code);
        Tell(code);
        return;
    default:
        // A new point: the page that makes it, shown on its own.
        if (CVN36CSheetLink* sheet = m_context.GetPropertySheet())
            sheet->EditPointsModal(code);
        Tell(code);
        return;
    }
}

void CPointComboBox::OnPseudoPoint(std::uint16_t kind)
{
    CPseudoPointDlg pseudo(m_context, this);
    pseudo.Init(m_table.TableId(), kind, m_ownerNumber, m_ownerKind, m_blockLevel);
    std::int16_t index = 0;
    QString name;
    if (pseudo.DoModal() != CPseudoPointDlg::IDC_OK || !pseudo.GetSelection(&index, name)) {
        ReturnToCommitted();
        return;
    }
    if (m_table.IsValidIndex(std::uint16_t(index)))
        AddItem(std::uint16_t(index), name);
    Tell(std::uint16_t(index));
}

std::optional<PointItem> CPointComboBox::ChooseRemotePoint()
{
    const std::uint16_t current = m_items.GetItemCode(m_committed);
    CNetworkPointDlg remote(m_context, m_table.TableId(), short(current == kNoItemCode ? 0 : current), this);
    short index = 0;
    QString text;
    if (remote.DoModal() != CNetworkPointDlg::IDC_OK || !remote.GetSelectedPoint(&index, text))
        return std::nullopt;
    return PointItem{std::uint16_t(index), text};
}

std::optional<PointItem> CPointComboBox::ChooseSetpoint()
{
    CConfiguredSetpointsDlg setpoints(m_context, this);
    std::uint16_t index = 0;
    QString text;
    if (setpoints.DoModal() != CConfiguredSetpointsDlg::IDC_OK || !setpoints.GetSelection(&index, text))
        return std::nullopt;
    return PointItem{index, text};
}

} // namespace vn36c
