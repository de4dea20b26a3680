// The control object: creation and its window, the properties and their effects, the methods of the
// dispatch interface.
#include "CQENScheduleCtrl.h"

#include "AboutBox.h"
#include "CQENSchedulePropPage.h"
#include "CScheduleGridDlg.h"
#include "MessageBox.h"
#include "PropertySheet.h"
#include "ScheduleText.h"
#include "ScheduleTitles.h"
#include "TimegridIds.h"
#include "TimegridStrings.h"

#include <QList>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace timegrid {

namespace {
constexpr int InitialWidth = 400;
constexpr int InitialHeight = 220;
constexpr int MaxByteForm = 1024;

// Every control alive, in the order they were made: the newest is the last.
QList<CQENScheduleCtrl*>& liveControls()
{
    static QList<CQENScheduleCtrl*> controls;
    return controls;
}

short clamped(short value, int maximum)
{
    return short(std::clamp<int>(value, 0, maximum));
}
} // namespace

CQENScheduleCtrl::CQENScheduleCtrl(QWidget* parent) : QWidget(parent), m_grid(new CScheduleGridDlg(this))
{
    liveControls().append(this);
    resize(InitialWidth, InitialHeight);
    m_extent = ExtentOf(size());
    connect(m_grid, &CScheduleGridDlg::ScheduleChanged, this, &CQENScheduleCtrl::OnChangeSchedule);
    connect(m_grid, &CScheduleGridDlg::CellValueChanged, this, &CQENScheduleCtrl::OnCellValueChange);
    OnCreate();
}

CQENScheduleCtrl::~CQENScheduleCtrl()
{
    liveControls().removeAll(this);
}

CQENScheduleCtrl* CQENScheduleCtrl::Newest()
{
    return liveControls().isEmpty() ? nullptr : liveControls().back();
}

bool CQENScheduleCtrl::HasWindow() const
{
    return m_grid->HasWindow();
}

void CQENScheduleCtrl::OnCreate()
{
    if (HasWindow() || !parentWidget())
        return;
    ApplySettings();
    if (!m_grid->Create()) {
        platform::MessageBox(LoadString(IDS_CREATION_FAILURE));
        return;
    }
    m_grid->FitToControl(width(), height());
    m_grid->RefreshGrid(false);
}

void CQENScheduleCtrl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        OnCreate();
}

void CQENScheduleCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void CQENScheduleCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The extent follows the size, but a size that the extent gives keeps the extent exact.
    if (PixelsOf(m_extent) != event->size())
        m_extent = ExtentOf(event->size());
    if (HasWindow()) {
        m_grid->FitToControl(width(), height());
        m_grid->RefreshGrid(false);
    }
}

QSize CQENScheduleCtrl::PixelsOf(const QSize& extent) const
{
    // An extent read from a stream is outside input: what it asks for is held to a screen's size.
    const auto pixels = [](int himetric, int dpi) {
        return int(std::clamp(std::lround(himetric * double(dpi) / 2540.0), 0L, 8192L));
    };
    return QSize(pixels(extent.width(), logicalDpiX()), pixels(extent.height(), logicalDpiY()));
}

QSize CQENScheduleCtrl::ExtentOf(const QSize& pixels) const
{
    return QSize(int(std::lround(pixels.width() * 2540.0 / logicalDpiX())),
                 int(std::lround(pixels.height() * 2540.0 / logicalDpiY())));
}

// --- Settings and properties

ScheduleSettings CQENScheduleCtrl::Settings() const
{
    ScheduleSettings settings;
    settings.specialDays = m_nSpecDays;
    settings.tempDays = m_nTempDays;
    settings.events = m_nEvents;
    settings.timeFormat = m_nTimeFormat;
    settings.timeResolution = m_nTimeRes;
    settings.states = m_nStates;
    settings.scheduleType = m_ScheduleType;
    settings.showOrganize = m_ShowOrganize;
    settings.autoOrganize = m_AutoOrganize;
    settings.colWidth = m_ColWidth;
    settings.rowHeight = m_RowHeight;
    settings.scrollBarType = m_ScrollBarType;
    return settings;
}

void CQENScheduleCtrl::ApplySettings()
{
    m_grid->ApplySettings(Settings());
}

void CQENScheduleCtrl::PropertyChanged(bool apply)
{
    m_modified = true;
    update();
    if (!HasWindow())
        return;
    if (apply)
        ApplySettings();
    // The redraw lays the dialog out again; the cells are formatted anew only when their shape or
    // format changed.
    m_grid->RefreshGrid(false);
}

void CQENScheduleCtrl::SetnEvents(short value)
{
    m_nEvents = clamped(value, MaxEvents);
    PropertyChanged(true);
}

void CQENScheduleCtrl::SetnSpecDays(short value)
{
    m_nSpecDays = clamped(value, MaxSpecialDays);
    PropertyChanged(true);
}

void CQENScheduleCtrl::SetnStates(short value)
{
    m_nStates = clamped(value, MaxStates);
    PropertyChanged(true);
}

void CQENScheduleCtrl::SetnTempDays(short value)
{
    m_nTempDays = clamped(value, MaxTempDays);
    PropertyChanged(true);
}

void CQENScheduleCtrl::SetnTimeFormat(short value)
{
    m_nTimeFormat = value;
    PropertyChanged(true);
}

void CQENScheduleCtrl::SetnTimeRes(short value)
{
    m_nTimeRes = value;
    PropertyChanged(false);
}

void CQENScheduleCtrl::SetShowOrganize(short value)
{
    m_ShowOrganize = value;
    PropertyChanged(true);
}

void CQENScheduleCtrl::SetScheduleType(short value)
{
    m_ScheduleType = value;
    PropertyChanged(true);
}

void CQENScheduleCtrl::SetAutoOrganize(short value)
{
    m_AutoOrganize = value;
    PropertyChanged(true);
}

void CQENScheduleCtrl::SetColWidth(short value)
{
    m_ColWidth = value;
    PropertyChanged(true);
}

void CQENScheduleCtrl::SetScrollBarType(short value)
{
    m_ScrollBarType = value;
    PropertyChanged(true);
}

void CQENScheduleCtrl::SetRowHeight(short value)
{
    m_RowHeight = value;
    PropertyChanged(true);
}

// --- Methods

QString CQENScheduleCtrl::GetWholeSchedule(short)
{
    if (!HasWindow())
        return {};
    if (m_AutoOrganize != 0)
        m_grid->OrganizeRows(WeekDays + m_nSpecDays, m_nEvents);
    const QString schedule = m_grid->BuildScheduleString();
    m_grid->SetStoredString(schedule);
    return schedule;
}

short CQENScheduleCtrl::SetWholeSchedule(const QString& strScheduleData, short nPortion)
{
    if (nPortion != 0 || strScheduleData.isEmpty())
        return 0;
    if (strScheduleData.size() < 10) {
        platform::MessageBox(LoadString(IDS_CORRUPTED_DATA));
        return 0;
    }
    const ScheduleDigits header(strScheduleData);
    m_nSpecDays = short(std::min(header.Byte(4), MaxSpecialDays));
    m_nTempDays = short(std::min(header.Byte(6), MaxTempDays));
    const int events = header.Byte(8);
    if (events == 0)
        platform::MessageBox(LoadString(IDS_CORRUPTED_DATA));
    m_nEvents = short(std::min(events, MaxEvents));
    ApplySettings();
    // The header tells what the body holds: it carries the shape as taken.
    const QString schedule = strScheduleData.left(4) + HexByte(m_nSpecDays) + HexByte(m_nTempDays) +
                             HexByte(m_nEvents) + strScheduleData.mid(10);
    m_grid->LoadScheduleCells(schedule);
    m_grid->FitToControl(width(), height());
    return 1;
}

void CQENScheduleCtrl::ClearWholeSchedule()
{
    m_grid->ClearGrid();
}

QString CQENScheduleCtrl::GetScheduleInByteForm()
{
    const ScheduleDigits digits(m_grid->StoredString());
    QString bytes;
    for (int at = 0; at < digits.Length() && bytes.size() < MaxByteForm; at += 2) {
        const int byte = digits.Byte(at);
        if (byte == 0)
            break;
        bytes += QChar(char16_t(byte));
    }
    return bytes;
}

short CQENScheduleCtrl::SetScheduleFromByteString(const QString& strByteSchedule)
{
    const QByteArray bytes = strByteSchedule.toLatin1().left(MaxByteForm / 2);
    QString digits;
    for (char byte : bytes)
        digits += HexByte(static_cast<unsigned char>(byte));
    m_grid->SetStoredString(digits);
    return 1;
}

short CQENScheduleCtrl::SetReadOnly(short bType)
{
    m_grid->SetEditable(bType == 0);
    return 1;
}

short CQENScheduleCtrl::SetNoOfStates(short nNoOfStates)
{
    const short previous = m_nStates;
    m_nStates = clamped(nNoOfStates, MaxStates);
    if (HasWindow()) {
        ApplySettings();
        m_grid->RefreshGrid(false);
    }
    return previous;
}

short CQENScheduleCtrl::SetTempEnable(short bFlag)
{
    m_grid->SetTempEnable(bFlag != 0);
    return 1;
}

short CQENScheduleCtrl::OrganizeSchedule()
{
    if (HasWindow())
        m_grid->OrganizeRows(WeekDays + m_nSpecDays, m_nEvents);
    return 1;
}

short CQENScheduleCtrl::SetState(short nStartRow, short nStartCol, short nStopRow, short nStopCol, short nState)
{
    if (!HasWindow())
        return 0;
    m_grid->SetStateRange(nStartRow, nStartCol, nStopRow, nStopCol, nState);
    return 1;
}

short CQENScheduleCtrl::GetState(short nRow, short nCol)
{
    return short(m_grid->GetState(nRow, nCol));
}

void CQENScheduleCtrl::SetRowTitle(short nRow, const QString& strTitle)
{
    if (nRow < 1 || nRow > MaxRows)
        return;
    titles::SetRowTitle(nRow, strTitle);
    for (CQENScheduleCtrl* control : std::as_const(liveControls()))
        control->m_grid->WriteHeaders();
}

void CQENScheduleCtrl::SetColTitle(short nCol, const QString& strColTitle)
{
    if (nCol < 1 || nCol > MaxEvents)
        return;
    titles::SetColTitle(nCol, strColTitle);
    for (CQENScheduleCtrl* control : std::as_const(liveControls()))
        control->m_grid->WriteHeaders();
}

void CQENScheduleCtrl::SetTempRowTitle(short nRow, const QString& strTitle)
{
    titles::SetTempRowTitle(nRow, strTitle);
}

void CQENScheduleCtrl::AboutBox()
{
    pluginkit::RunAboutBox(this, IDD_ABOUTBOX, QStringLiteral("About QENSchedule Control"),
                           QStringLiteral("QENSchedule Control, Version 1.0"));
}

bool CQENScheduleCtrl::DoVerb(int verb)
{
    if (verb != VerbPrimary && verb != VerbProperties)
        return false;
    ShowPropertyPage();
    return true;
}

void CQENScheduleCtrl::ShowPropertyPage()
{
    CQENSchedulePropPage page(this);
    pluginkit::PropertySheet sheet(LoadString(IDS_QENSCHEDULE) + QStringLiteral(" Properties"), this);
    sheet.AddPage(&page);
    sheet.DoModal();
}

} // namespace timegrid
