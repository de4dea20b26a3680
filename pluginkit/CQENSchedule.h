#pragma once
// The hosts' window class for the schedule control: it creates the control by class identifier (or
// binds to one a dialog made), and turns each property and method of the control's dispatch
// interface into a typed member that calls the control by dispatch id. The control's events come out
// as this object's signals.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>

class QWidget;

namespace pluginkit {

class CQENSchedule : public QObject {
    Q_OBJECT
public:
    explicit CQENSchedule(QObject* parent = nullptr);
    ~CQENSchedule() override;

    // Creates the control as a child of parent at rect, its object name the control id. The control
    // library is loaded first when no control of the class is registered yet. False when no control
    // could be made.
    bool Create(QWidget* parent, const QRect& rect, int id);
    // Binds to a control made elsewhere (from a dialog's template); false when it is none.
    bool Attach(QWidget* control);
    void DestroyWindow();
    QWidget* Control() const { return m_control; }

    short GetnEvents() const;
    void SetnEvents(short value);
    short GetnSpecDays() const;
    void SetnSpecDays(short value);
    short GetnStates() const;
    void SetnStates(short value);
    short GetnTempDays() const;
    void SetnTempDays(short value);
    short GetnTimeFormat() const;
    void SetnTimeFormat(short value);
    short GetnTimeRes() const;
    void SetnTimeRes(short value);
    short GetShowOrganize() const;
    void SetShowOrganize(short value);
    short GetScheduleType() const;
    void SetScheduleType(short value);
    short GetAutoOrganize() const;
    void SetAutoOrganize(short value);
    short GetColWidth() const;
    void SetColWidth(short value);
    short GetScrollBarType() const;
    void SetScrollBarType(short value);
    short GetRowHeight() const;
    void SetRowHeight(short value);

    QString GetWholeSchedule(short nPortion);
    short SetWholeSchedule(const QString& strScheduleData, short nPortion);
    void ClearWholeSchedule();
    QString GetScheduleInByteForm();
    short SetScheduleFromByteString(const QString& strByteSchedule);
    short SetReadOnly(short bType);
    short SetNoOfStates(short nNoOfStates);
    short SetTempEnable(short bFlag);
    short OrganizeSchedule();
    short SetState(short nStartRow, short nStartCol, short nStopRow, short nStopCol, short nState);
    short GetState(short nRow, short nCol);
    void SetRowTitle(short nRow, const QString& strTitle);
    void SetColTitle(short nCol, const QString& strColTitle);
    void SetTempRowTitle(short nRow, const QString& strTitle);
    void AboutBox();

    // Calls the control by dispatch id; an invalid value without a control.
    QVariant InvokeHelper(int dispid, const QVariantList& args = {}) const;
    short GetShortProperty(int dispid) const;
    void SetShortProperty(int dispid, short value);

signals:
    void OnChangeSchedule(const QString& strCurSchedule);
    void OnCellValueChange(short nRow, short nCol, short nNewState, const QString& strValue);
    void TempSchedHelpButtonClicked();

private:
    QPointer<QWidget> m_control;
};

} // namespace pluginkit
