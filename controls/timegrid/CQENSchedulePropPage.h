#pragma once
// Property page dialog 200 ("General") of the schedule control: every control exchanges its value
// with the control's property of the same name; OK and Apply set them on the control.
#include "PropertyPage.h"

namespace timegrid {

class CQENScheduleCtrl;

class CQENSchedulePropPage : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    explicit CQENSchedulePropPage(CQENScheduleCtrl* control);

    bool OnInitDialog() override;
    void DoDataExchange(pluginkit::DataExchange& dx) override;
    bool OnCommand(int id, int code) override;
    void OnOK() override;

private:
    CQENScheduleCtrl* m_control;
    int m_nSpecDays, m_nTempDays, m_nEvents, m_nStates;
    int m_nTimeFormat, m_nTimeRes, m_ScheduleType;
    int m_ShowOrganize, m_AutoOrganize;
    int m_ScrollBarType, m_ColWidth, m_RowHeight;
};

} // namespace timegrid
