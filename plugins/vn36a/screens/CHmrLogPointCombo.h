#pragma once
// The drop-down list of the controller's own points a trend, an alarm or a runtime log watches
// (LogPoints.h). It shows the page's record and writes it only when the page asks; a record of another
// controller shows "UNCONFIGURED" here (the page shows remote points itself) and is kept as it is until
// the user picks a point.
//
//     m_point = pluginkit::Named(new CHmrLogPointCombo(this), IDC_TREND_POINT);
//     m_point->Initialize(loglist::Trend, &m_records[i], ownSubnet, ownNode);
//     ...
//     m_point->GetSelectedPointRecord(m_records[i]);                     // when the page stores
#include "CComboBox.h"
#include "LogPoints.h"

#include <cstdint>

namespace vn36a {

// What a page that holds such lists is told when the user picks a point.
class ILogPointPage {
public:
    virtual ~ILogPointPage() = default;
    virtual void OnTrendPointChanged() {}
    virtual void OnAlarmPointChanged() {}
};

class CHmrLogPointCombo : public pluginkit::CComboBox {
    Q_OBJECT
public:
    explicit CHmrLogPointCombo(QWidget* parent = nullptr);

    void Initialize(std::uint8_t listType, LogPointRecord* record, std::uint8_t ownSubnet, std::uint8_t ownNode);
    // The record's text, its entry chosen ("UNCONFIGURED" for a text the list lacks).
    QString ShowPoint();
    void GetSelectedPointRecord(LogPointRecord& record);
    // The chosen point's unit (the page's record untouched), kept as the list's unit.
    int GetSelectedPointUnit();
    void SelectEntry(const QString& text);

    int Unit() const { return m_byUnit; }
    const QString& LastText() const { return m_strLastText; }

private:
    void OnSelChange();
    static CHmrContext& Context();

    std::uint8_t m_byListType = 0;
    LogPointRecord* m_pRecord = nullptr;
    std::uint8_t m_bySubnet = 0;
    std::uint8_t m_byNode = 0;
    // The record shown is another controller's and the user has not picked a point since.
    bool m_bRemote = false;
    QString m_strLastText;
    int m_byUnit = 95;
};

} // namespace vn36a
