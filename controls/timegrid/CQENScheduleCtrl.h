#pragma once
// The schedule control: a widget that a host creates by class identifier as a child of its dialog.
// Its dispatch interface is the typed methods and properties below (also reachable by dispatch id
// through Invoke), its events are signals. The schedule itself lives in
// the grid dialog that fills the control; the twelve properties are saved in a property stream.
#include "DispatchControl.h"
#include "ScheduleSettings.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace timegrid {

class CScheduleGridDlg;

class CQENScheduleCtrl : public QWidget, public platform::DispatchControl {
    Q_OBJECT
    Q_INTERFACES(platform::DispatchControl)
    Q_PROPERTY(short nEvents READ GetnEvents WRITE SetnEvents)
    Q_PROPERTY(short nSpecDays READ GetnSpecDays WRITE SetnSpecDays)
    Q_PROPERTY(short nStates READ GetnStates WRITE SetnStates)
    Q_PROPERTY(short nTempDays READ GetnTempDays WRITE SetnTempDays)
    Q_PROPERTY(short nTimeFormat READ GetnTimeFormat WRITE SetnTimeFormat)
    Q_PROPERTY(short nTimeRes READ GetnTimeRes WRITE SetnTimeRes)
    Q_PROPERTY(short ShowOrganize READ GetShowOrganize WRITE SetShowOrganize)
    Q_PROPERTY(short ScheduleType READ GetScheduleType WRITE SetScheduleType)
    Q_PROPERTY(short AutoOrganize READ GetAutoOrganize WRITE SetAutoOrganize)
    Q_PROPERTY(short ColWidth READ GetColWidth WRITE SetColWidth)
    Q_PROPERTY(short ScrollBarType READ GetScrollBarType WRITE SetScrollBarType)
    Q_PROPERTY(short RowHeight READ GetRowHeight WRITE SetRowHeight)
public:
    explicit CQENScheduleCtrl(QWidget* parent = nullptr);
    ~CQENScheduleCtrl() override;

    // The control of the process made last and still alive; null when there is none.
    static CQENScheduleCtrl* Newest();

    // --- Properties
    short GetnEvents() const { return m_nEvents; }
    void SetnEvents(short value);
    short GetnSpecDays() const { return m_nSpecDays; }
    void SetnSpecDays(short value);
    short GetnStates() const { return m_nStates; }
    void SetnStates(short value);
    short GetnTempDays() const { return m_nTempDays; }
    void SetnTempDays(short value);
    short GetnTimeFormat() const { return m_nTimeFormat; }
    void SetnTimeFormat(short value);
    short GetnTimeRes() const { return m_nTimeRes; }
    void SetnTimeRes(short value);
    short GetShowOrganize() const { return m_ShowOrganize; }
    void SetShowOrganize(short value);
    short GetScheduleType() const { return m_ScheduleType; }
    void SetScheduleType(short value);
    short GetAutoOrganize() const { return m_AutoOrganize; }
    void SetAutoOrganize(short value);
    short GetColWidth() const { return m_ColWidth; }
    void SetColWidth(short value);
    short GetScrollBarType() const { return m_ScrollBarType; }
    void SetScrollBarType(short value);
    short GetRowHeight() const { return m_RowHeight; }
    void SetRowHeight(short value);

    // --- Methods
    Q_INVOKABLE QString GetWholeSchedule(short nPortion);
    Q_INVOKABLE short SetWholeSchedule(const QString& strScheduleData, short nPortion);
    Q_INVOKABLE void ClearWholeSchedule();
    Q_INVOKABLE QString GetScheduleInByteForm();
    Q_INVOKABLE short SetScheduleFromByteString(const QString& strByteSchedule);
    Q_INVOKABLE short SetReadOnly(short bType);
    Q_INVOKABLE short SetNoOfStates(short nNoOfStates);
    Q_INVOKABLE short SetTempEnable(short bFlag);
    Q_INVOKABLE short OrganizeSchedule();
    Q_INVOKABLE short SetState(short nStartRow, short nStartCol, short nStopRow, short nStopCol, short nState);
    Q_INVOKABLE short GetState(short nRow, short nCol);
    Q_INVOKABLE void SetRowTitle(short nRow, const QString& strTitle);
    Q_INVOKABLE void SetColTitle(short nCol, const QString& strColTitle);
    Q_INVOKABLE void SetTempRowTitle(short nRow, const QString& strTitle);
    Q_INVOKABLE void AboutBox();

    // --- By dispatch id, for hosts that call by id: a method's result; a property's value with no
    // argument, its new value with one. False for an unknown id or too few arguments.
    bool Invoke(int dispId, const QVariantList& args, QVariant* result = nullptr) override;

    // --- Property stream: version 1.0, the extent, the twelve properties as 16-bit numbers. Loading
    // another version or a short stream changes nothing and fails.
    QByteArray SaveProperties() const;
    bool LoadProperties(const QByteArray& stream);
    // In hundredths of a millimetre, as the stream keeps it.
    QSize Extent() const { return m_extent; }

    // The Edit (primary) and Properties verbs open the property page; false for other verbs.
    bool DoVerb(int verb);
    void ShowPropertyPage();

    ScheduleSettings Settings() const;
    bool HasWindow() const;
    CScheduleGridDlg* GridDialog() const { return m_grid; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    void FireTempSchedHelpButtonClicked() { emit TempSchedHelpButtonClicked(); }

signals:
    void OnChangeSchedule(const QString& strCurSchedule);
    void OnCellValueChange(short nRow, short nCol, short nNewState, const QString& strValue);
    void TempSchedHelpButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The window exists once the control has a parent: the grid dialog is made and filled.
    void OnCreate();
    void ApplySettings();
    // Change effects: marked modified and redrawn; with apply the settings go to an existing grid.
    void PropertyChanged(bool apply);
    QSize PixelsOf(const QSize& extent) const;
    QSize ExtentOf(const QSize& pixels) const;

    short m_nTimeFormat = 1;
    short m_nTimeRes = 0;
    short m_nSpecDays = 3;
    short m_nEvents = 6;
    short m_nStates = 4;
    short m_nTempDays = 2;
    short m_ShowOrganize = 0;
    short m_AutoOrganize = 0;
    short m_ScheduleType = 0;
    short m_ColWidth = 9;
    short m_ScrollBarType = 0;
    short m_RowHeight = 0;

    QSize m_extent;
    bool m_modified = false;
    CScheduleGridDlg* m_grid;
};

} // namespace timegrid
