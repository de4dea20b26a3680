#pragma once
// What the VN36A's control loop and start/stop loop pages share: two loops side by side, each in a
// group box with its status rows and a manual occupancy combo. A refresh fetches the left loop's
// status and then its manual occupancy, then the right loop's; a failed status fetch ends it. Apply
// writes each combo's choice to its loop's manual occupancy input and leaves the sheet's poll running.
#include "CMonitorPage.h"
#include "LoopStatus.h"

#include "COccupancyList.h"

#include <array>
#include <optional>
#include <vector>

class QGroupBox;

namespace pluginkit {
class CConfigImage;
}

namespace monitoring {

class PointAccess;

// What every loop page with a manual occupancy does with it: the five occupancy names in a drop-down
// list with nothing chosen; the loop's input fetched and the first item that begins with its name
// chosen, ignoring case (a failed fetch or no name leaves the list); the user's choice, and only that,
// written back through the sheet's service, a failure told.
COccupancyList* MakeOccupancyList(QWidget* parent, int id, const QRect& units, bool sorted);
void ShowManualOccupancy(PointAccess& access, int controllerType, const LoopPoints& points, COccupancyList* combo);
void WriteManualOccupancy(PointAccess& access, const LoopPoints& points, COccupancyList* combo);

class CLoopPairPage : public CMonitorPage {
    Q_OBJECT
public:
    CLoopPairPage(int dialogId, const QString& caption, int pageNumber);

    int PageNumber() const { return m_pageNumber; }
    QGroupBox* Group(int side) const { return m_group[size_t(side)]; }
    COccupancyList* Occupancy(int side) const { return m_occupancy[size_t(side)]; }
    QLabel* Notice() const { return m_notice; }

    // 1 when every loop the page fetches was read and shown, else 0 (what was shown stays).
    int Refresh();

    bool OnApply() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;

protected:
    // The loop's points and whether a refresh fetches it.
    virtual LoopPoints PointsOf(int side) const = 0;
    virtual bool Fetched(int side) const = 0;
    virtual void ShowStatus(int side, const pluginkit::CConfigImage& status) = 0;

    QGroupBox* MakeGroup(int side, int id, const QRect& units);
    // The five occupancy names in a drop-down list with nothing chosen.
    COccupancyList* MakeOccupancyCombo(int side, int id, const QRect& units, bool sorted);
    void MakeNotice(int id);
    // The group's caption: the loop's name in the device's object names, empty when it has none.
    void ShowLoopName(int side, const QString& field);
    // Greys the controls and the combo and says so in the group's caption.
    void MarkUnconfigured(int side, const std::vector<QWidget*>& greyed);
    // The end of OnInitDialog: the first refresh, the page unmarked.
    bool EndInitDialog(bool result);
    static void SetTextWithTip(QLabel* label, const QString& text, int tipOver);

private:
    int m_pageNumber;
    std::array<QGroupBox*, 2> m_group{};
    std::array<COccupancyList*, 2> m_occupancy{};
    QLabel* m_notice = nullptr;
};

} // namespace monitoring
