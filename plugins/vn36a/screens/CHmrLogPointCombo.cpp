/*
 * Shows the point of a log record that the page owns and turns the user's choice back into a
 * record on request. Initialize binds the record and fills the list, and ShowPoint selects the
 * record's entry and notes whether it belongs to another controller. While that note stands,
 * GetSelectedPointRecord writes nothing; a choice by the user clears it.
 */
#include "CHmrLogPointCombo.h"

#include "CHmrContext.h"
#include "PointTexts.h"

namespace vn36a {

CHmrLogPointCombo::CHmrLogPointCombo(QWidget* parent)
    : CComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] { OnSelChange(); });
}

CHmrContext& CHmrLogPointCombo::Context()
{
    return CHmrContext::Current();
}

// The record is held by pointer, so it must stay at its address while the list may show it; a
// container that reallocates its elements would need a new Initialize.
void CHmrLogPointCombo::Initialize(std::uint8_t listType, LogPointRecord* record, std::uint8_t ownSubnet,
                                   std::uint8_t ownNode)
{
    m_byListType = listType;
    m_pRecord = record;
    m_bySubnet = ownSubnet;
    m_byNode = ownNode;
    m_byUnit = 95;
    clear();
    addItems(LogPointList(Context(), listType));
    setCurrentIndex(-1);
    ShowPoint();
}

QString CHmrLogPointCombo::ShowPoint()
{
    // Without a record the list and its state stay unchanged.
    if (!m_pRecord)
        return {};
    m_bRemote = IsRemoteRecord(*m_pRecord, m_bySubnet, m_byNode);
    int unit = m_byUnit;
    QString text = LogPointText(Context(), *m_pRecord, m_bySubnet, m_byNode, &unit);
    m_byUnit = unit;
    int found = text.isEmpty() ? -1 : FindStringExact(-1, text);
    if (found < 0) {
        text = kUnconfiguredPoint;
        found = FindStringExact(-1, text);
    }
    // If the list lacks even the fallback entry, nothing is selected and m_strLastText keeps its
    // former value.
    setCurrentIndex(found);
    if (found >= 0)
        m_strLastText = itemText(found);
    return text;
}

void CHmrLogPointCombo::GetSelectedPointRecord(LogPointRecord& record)
{
    if (m_bRemote)
        return;
    FillLogPointRecord(Context(), currentIndex() < 0 ? QString() : currentText(), m_bySubnet, m_byNode, record);
}

int CHmrLogPointCombo::GetSelectedPointUnit()
{
    // A scratch record takes the result, so asking for the unit leaves the page's record alone.
    LogPointRecord scratch;
    FillLogPointRecord(Context(), currentIndex() < 0 ? QString() : currentText(), m_bySubnet, m_byNode, scratch);
    m_byUnit = scratch.unit;
    return m_byUnit;
}

void CHmrLogPointCombo::SelectEntry(const QString& text)
{
    const int found = FindStringExact(-1, text);
    if (found < 0)
        return;
    setCurrentIndex(found);
    OnSelChange();
}

void CHmrLogPointCombo::OnSelChange()
{
    if (currentIndex() < 0)
        return;
    // Any pick counts, even the entry already shown: choosing "UNCONFIGURED" again on a remote
    // record lets the next store overwrite it.
    m_bRemote = false;
    auto* page = [this]() -> ILogPointPage* {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (auto* found = dynamic_cast<ILogPointPage*>(w))
                return found;
        }
        return nullptr;
    }();
    if (m_byListType == loglist::Trend || m_byListType == loglist::AnalogAlarm) {
        // The unit is refreshed before the page is told, so the page can read Unit() in its
        // callback. LastText() still gives the former choice at that moment.
        GetSelectedPointUnit();
        if (page && m_byListType == loglist::Trend)
            page->OnTrendPointChanged();
        else if (page)
            page->OnAlarmPointChanged();
    }
    m_strLastText = currentText();
}

} // namespace vn36a
