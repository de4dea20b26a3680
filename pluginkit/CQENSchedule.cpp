#include "CQENSchedule.h"

#include "ControlRegistry.h"
#include "DispatchControl.h"
#include "QENScheduleIds.h"

#include <QWidget>

namespace pluginkit {

namespace id = qenscheduledispid;

CQENSchedule::CQENSchedule(QObject* parent) : QObject(parent) {}

CQENSchedule::~CQENSchedule() = default;

bool CQENSchedule::Create(QWidget* parent, const QRect& rect, int controlId)
{
    const QString classId = QString::fromLatin1(QENScheduleClassId);
    if (!platform::isControlRegistered(classId))
        platform::loadControlLibrary(QString::fromLatin1(TimegridLibraryFile));
    QObject* made = platform::createControl(classId, parent);
    auto* control = qobject_cast<QWidget*>(made);
    if (!control) {
        delete made;
        return false;
    }
    control->setObjectName(QString::number(controlId));
    control->setGeometry(rect);
    control->show();
    return Attach(control);
}

bool CQENSchedule::Attach(QWidget* control)
{
    if (!platform::dispatchOf(control))
        return false;
    if (m_control)
        disconnect(m_control, nullptr, this, nullptr);
    m_control = control;
    connect(control, SIGNAL(OnChangeSchedule(QString)), this, SIGNAL(OnChangeSchedule(QString)));
    connect(control, SIGNAL(OnCellValueChange(short,short,short,QString)), this,
            SIGNAL(OnCellValueChange(short,short,short,QString)));
    connect(control, SIGNAL(TempSchedHelpButtonClicked()), this, SIGNAL(TempSchedHelpButtonClicked()));
    return true;
}

void CQENSchedule::DestroyWindow()
{
    delete m_control.data();
}

QVariant CQENSchedule::InvokeHelper(int dispid, const QVariantList& args) const
{
    QVariant result;
    if (platform::DispatchControl* control = platform::dispatchOf(m_control))
        control->Invoke(dispid, args, &result);
    return result;
}

short CQENSchedule::GetShortProperty(int dispid) const
{
    return short(InvokeHelper(dispid).toInt());
}

void CQENSchedule::SetShortProperty(int dispid, short value)
{
    InvokeHelper(dispid, {int(value)});
}

// clang-format off
short CQENSchedule::GetnEvents() const { return GetShortProperty(id::nEvents); }
void CQENSchedule::SetnEvents(short value) { SetShortProperty(id::nEvents, value); }
short CQENSchedule::GetnSpecDays() const { return GetShortProperty(id::nSpecDays); }
void CQENSchedule::SetnSpecDays(short value) { SetShortProperty(id::nSpecDays, value); }
short CQENSchedule::GetnStates() const { return GetShortProperty(id::nStates); }
void CQENSchedule::SetnStates(short value) { SetShortProperty(id::nStates, value); }
short CQENSchedule::GetnTempDays() const { return GetShortProperty(id::nTempDays); }
void CQENSchedule::SetnTempDays(short value) { SetShortProperty(id::nTempDays, value); }
short CQENSchedule::GetnTimeFormat() const { return GetShortProperty(id::nTimeFormat); }
void CQENSchedule::SetnTimeFormat(short value) { SetShortProperty(id::nTimeFormat, value); }
short CQENSchedule::GetnTimeRes() const { return GetShortProperty(id::nTimeRes); }
void CQENSchedule::SetnTimeRes(short value) { SetShortProperty(id::nTimeRes, value); }
short CQENSchedule::GetShowOrganize() const { return GetShortProperty(id::ShowOrganize); }
void CQENSchedule::SetShowOrganize(short value) { SetShortProperty(id::ShowOrganize, value); }
short CQENSchedule::GetScheduleType() const { return GetShortProperty(id::ScheduleType); }
void CQENSchedule::SetScheduleType(short value) { SetShortProperty(id::ScheduleType, value); }
short CQENSchedule::GetAutoOrganize() const { return GetShortProperty(id::AutoOrganize); }
void CQENSchedule::SetAutoOrganize(short value) { SetShortProperty(id::AutoOrganize, value); }
short CQENSchedule::GetColWidth() const { return GetShortProperty(id::ColWidth); }
void CQENSchedule::SetColWidth(short value) { SetShortProperty(id::ColWidth, value); }
short CQENSchedule::GetScrollBarType() const { return GetShortProperty(id::ScrollBarType); }
void CQENSchedule::SetScrollBarType(short value) { SetShortProperty(id::ScrollBarType, value); }
short CQENSchedule::GetRowHeight() const { return GetShortProperty(id::RowHeight); }
void CQENSchedule::SetRowHeight(short value) { SetShortProperty(id::RowHeight, value); }
// clang-format on

QString CQENSchedule::GetWholeSchedule(short nPortion)
{
    return InvokeHelper(id::GetWholeSchedule, {int(nPortion)}).toString();
}

short CQENSchedule::SetWholeSchedule(const QString& strScheduleData, short nPortion)
{
    return short(InvokeHelper(id::SetWholeSchedule, {strScheduleData, int(nPortion)}).toInt());
}

void CQENSchedule::ClearWholeSchedule()
{
    InvokeHelper(id::ClearWholeSchedule);
}

QString CQENSchedule::GetScheduleInByteForm()
{
    return InvokeHelper(id::GetScheduleInByteForm).toString();
}

short CQENSchedule::SetScheduleFromByteString(const QString& strByteSchedule)
{
    return short(InvokeHelper(id::SetScheduleFromByteString, {strByteSchedule}).toInt());
}

short CQENSchedule::SetReadOnly(short bType)
{
    return short(InvokeHelper(id::SetReadOnly, {int(bType)}).toInt());
}

short CQENSchedule::SetNoOfStates(short nNoOfStates)
{
    return short(InvokeHelper(id::SetNoOfStates, {int(nNoOfStates)}).toInt());
}

short CQENSchedule::SetTempEnable(short bFlag)
{
    return short(InvokeHelper(id::SetTempEnable, {int(bFlag)}).toInt());
}

short CQENSchedule::OrganizeSchedule()
{
    return short(InvokeHelper(id::OrganizeSchedule).toInt());
}

short CQENSchedule::SetState(short nStartRow, short nStartCol, short nStopRow, short nStopCol, short nState)
{
    return short(InvokeHelper(id::SetState, {int(nStartRow), int(nStartCol), int(nStopRow), int(nStopCol), int(nState)})
                     .toInt());
}

short CQENSchedule::GetState(short nRow, short nCol)
{
    return short(InvokeHelper(id::GetState, {int(nRow), int(nCol)}).toInt());
}

void CQENSchedule::SetRowTitle(short nRow, const QString& strTitle)
{
    InvokeHelper(id::SetRowTitle, {int(nRow), strTitle});
}

void CQENSchedule::SetColTitle(short nCol, const QString& strColTitle)
{
    InvokeHelper(id::SetColTitle, {int(nCol), strColTitle});
}

void CQENSchedule::SetTempRowTitle(short nRow, const QString& strTitle)
{
    InvokeHelper(id::SetTempRowTitle, {int(nRow), strTitle});
}

void CQENSchedule::AboutBox()
{
    InvokeHelper(id::AboutBox);
}

} // namespace pluginkit
