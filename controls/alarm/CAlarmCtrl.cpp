#include "CAlarmCtrl.h"

#include "AboutBox.h"
#include "AlarmIds.h"
#include "AlarmStrings.h"
#include "CAlarmLogsDlg.h"
#include "CAlarmPropPage.h"
#include "CVariantArray.h"
#include "DatabaseUtility.h"
#include "MessageBox.h"
#include "PropertySheet.h"

#include <QDataStream>

#include <algorithm>
#include <QIODevice>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace alarmctl {

namespace {
constexpr int buttonWidth = 80;
constexpr int lineLeft = 82;
} // namespace

CAlarmCtrl::CAlarmCtrl(QWidget* parent)
    : QWidget(parent)
    , m_viewNext(new QPushButton(tr("View Next"), this))
    , m_line(new QLineEdit(this))
{
    m_viewNext->setObjectName(QString::number(IDC_VIEW_NEXT));
    m_viewNext->setAutoDefault(false);
    m_line->setObjectName(QString::number(IDC_ALARM_TEXT));
    connect(m_viewNext, &QPushButton::clicked, this, &CAlarmCtrl::OnViewNext);
    resize(InitialWidth, InitialHeight);
}

CAlarmCtrl::~CAlarmCtrl()
{
    CloseAlarmLogs();
}

// --- Alarms

std::optional<QStringList> CAlarmCtrl::Texts(const QVariant& list)
{
    if (!platform::CVariantArray::HoldsArray(list))
        return std::nullopt;
    const platform::CVariantArray array(list);
    QStringList texts;
    for (int i = 0; i < array.GetCount(); ++i) {
        const QVariant element = array.GetAt(i, 1);
        if (element.typeId() != QMetaType::QString)
            return std::nullopt;
        texts << element.toString();
    }
    return texts;
}

int CAlarmCtrl::StoreAlarms(const QStringList& texts, int first)
{
    const int stored = std::clamp(MaxAlarms - first, 0, int(texts.size()));
    for (int i = 0; i < stored; ++i)
        m_table[size_t(Position(first + i))] = ParseAlarmString(texts[i]);
    if (stored < texts.size())
        TellRefused(texts.mid(stored));
    return stored;
}

void CAlarmCtrl::TellRefused(const QStringList& refused)
{
    // An alarm nobody sees is lost: the whole text goes to the trace, the user learns of it at once.
    for (const QString& text : refused)
        WriteDatabaseTrace(QStringLiteral("Alarm control: the alarm list is full, not taken: ") + text);
    const AlarmRecord first = ParseAlarmString(refused.front());
    const QString alarm = first.device + QStringLiteral(" (") + first.description + QLatin1Char(')');
    const QString text = refused.size() == 1 ? LoadString(IDS_ALARM_LIST_FULL).arg(MaxAlarms).arg(alarm)
                                             : LoadString(IDS_ALARMS_LIST_FULL).arg(MaxAlarms).arg(refused.size()).arg(alarm);
    platform::MessageBox(text, platform::MB_OK | platform::MB_ICONWARNING, LoadString(IDS_ALARM));
}

bool CAlarmCtrl::SetAlarmData(const QVariant& vaAlarmData)
{
    const std::optional<QStringList> texts = Texts(vaAlarmData);
    if (!texts || texts->isEmpty())
        return false;
    m_pendingCount = StoreAlarms(*texts, 0);
    emit NewAlarmAdded();
    return m_pendingCount == texts->size();
}

bool CAlarmCtrl::AddAlarmData(const QVariant& vaAlarmData)
{
    if (!platform::CVariantArray::HoldsArray(vaAlarmData))
        return false;
    m_listedCount = platform::CVariantArray(vaAlarmData).GetCount();
    const std::optional<QStringList> texts = Texts(vaAlarmData);
    if (!texts || texts->isEmpty())
        return false;
    const int stored = StoreAlarms(*texts, m_pendingCount);
    if (stored == 0)
        return false;
    m_pendingCount += stored;
    SortAlarms();
    ShowLine(FormatAlarmLine(m_table[size_t(m_currentIndex)]));
    emit NewAlarmAdded();
    return stored == texts->size();
}

bool CAlarmCtrl::AddAlarm(const QString* pbstrAlarmString)
{
    if (!pbstrAlarmString || StoreAlarms({*pbstrAlarmString}, m_pendingCount) == 0)
        return false;
    ++m_pendingCount;
    emit NewAlarmAdded();
    return true;
}

void CAlarmCtrl::SortAlarms()
{
    // A record without a valid time counts as the oldest.
    auto earlier = [](const AlarmRecord& a, const AlarmRecord& b) {
        if (!a.generated.isValid())
            return b.generated.isValid();
        return b.generated.isValid() && a.generated < b.generated;
    };
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int n = 0; n + 1 < m_pendingCount; ++n) {
            AlarmRecord& a = m_table[size_t(Position(n))];
            AlarmRecord& b = m_table[size_t(Position(n + 1))];
            if (a.priority > b.priority || (a.priority == b.priority && earlier(a, b))) {
                std::swap(a, b);
                swapped = true;
            }
        }
    }
}

QString CAlarmCtrl::LineText() const
{
    return m_line->text();
}

void CAlarmCtrl::ShowLine(const QString& text)
{
    m_line->setText(text);
    // From its start: a line longer than the bar loses its end, never the date it begins with.
    m_line->setCursorPosition(0);
}

void CAlarmCtrl::OnViewNext()
{
    if (m_pendingCount == 0) {
        emit AllAlarmsAcnowledged();
        return;
    }
    m_line->selectAll();
    m_table[size_t(m_currentIndex)].acknowledged = 1;
    m_currentIndex = Position(1);
    --m_pendingCount;
    if (m_pendingCount > 0) {
        ShowLine(FormatAlarmLine(m_table[size_t(m_currentIndex)]));
    } else {
        ShowLine(QStringLiteral(" "));
        emit AllAlarmsAcnowledged();
    }
    update();
    emit AlarmAcknowledge(QVariant());
}

// --- History: accepted, kept nowhere.

bool CAlarmCtrl::CheckHistory(const QVariant& vaAlarmHistoryData)
{
    const std::optional<QStringList> texts = Texts(vaAlarmHistoryData);
    return texts && !texts->isEmpty();
}

bool CAlarmCtrl::SetAlarmHistoryData(const QVariant& vaAlarmHistoryData)
{
    return CheckHistory(vaAlarmHistoryData);
}

bool CAlarmCtrl::AddAlarmHistory(const QString* pbstrAlarmHistoryString)
{
    return pbstrAlarmHistoryString != nullptr;
}

bool CAlarmCtrl::AddAlarmHistoryData(const QVariant& vaAlarmHistoryData)
{
    return CheckHistory(vaAlarmHistoryData);
}

// --- Windows

void CAlarmCtrl::MultipleAlarms()
{
    if (m_logsDialog)
        return;
    m_logsDialog = new CAlarmLogsDlg(this);
    m_logsDialog->show();
}

CAlarmLogsDlg* CAlarmCtrl::AlarmLogsDialog() const
{
    return m_logsDialog;
}

void CAlarmCtrl::CloseAlarmLogs()
{
    if (!m_logsDialog)
        return;
    CAlarmLogsDlg* dialog = m_logsDialog;
    m_logsDialog = nullptr;
    dialog->hide();
    dialog->deleteLater();
}

void CAlarmCtrl::AboutBox()
{
    pluginkit::RunAboutBox(this, IDD_ABOUTBOX_ALARM, tr("About Alarm Control"), tr("Alarm Control, Version 1.0"));
}

void CAlarmCtrl::OnProperties()
{
    CAlarmPropPage page;
    pluginkit::PropertySheet sheet(tr("Alarm Control Properties"), this);
    sheet.AddPage(&page);
    sheet.DoModal();
}

// --- By dispatch id

bool CAlarmCtrl::Invoke(int dispId, const QVariantList& args, QVariant* result)
{
    auto listArgument = [&]() -> std::optional<QVariant> {
        if (args.isEmpty() || !platform::CVariantArray::HoldsArray(args.front()))
            return std::nullopt;
        return args.front();
    };
    auto answer = [&](bool value) {
        if (result)
            *result = value;
        return true;
    };
    switch (dispId) {
    case dispid::SetAlarmData:
    case dispid::AddAlarmData:
    case dispid::SetAlarmHistoryData:
    case dispid::AddAlarmHistoryData: {
        const std::optional<QVariant> list = listArgument();
        if (!list)
            return false;
        if (dispId == dispid::SetAlarmData)
            return answer(SetAlarmData(*list));
        if (dispId == dispid::AddAlarmData)
            return answer(AddAlarmData(*list));
        if (dispId == dispid::SetAlarmHistoryData)
            return answer(SetAlarmHistoryData(*list));
        return answer(AddAlarmHistoryData(*list));
    }
    case dispid::AddAlarm:
    case dispid::AddAlarmHistory: {
        if (args.isEmpty())
            return false;
        // A string argument stands for the pointer to it; anything else for a null pointer.
        const QString text = args.front().toString();
        const QString* pointer = args.front().typeId() == QMetaType::QString ? &text : nullptr;
        return answer(dispId == dispid::AddAlarm ? AddAlarm(pointer) : AddAlarmHistory(pointer));
    }
    case dispid::MultipleAlarms:
        MultipleAlarms();
        return true;
    case dispid::AboutBox:
        AboutBox();
        return true;
    default:
        return false;
    }
}

// --- Saved state: the version as two 16-bit numbers, major first, little-endian.

QByteArray CAlarmCtrl::SaveState() const
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(TypeLibraryMajor) << quint16(TypeLibraryMinor);
    return state;
}

bool CAlarmCtrl::LoadState(const QByteArray& state)
{
    QDataStream in(state);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 major = 0, minor = 0;
    in >> major >> minor;
    return in.status() == QDataStream::Ok && major == TypeLibraryMajor && minor == TypeLibraryMinor;
}

// --- Drawing

void CAlarmCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void CAlarmCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_viewNext->setGeometry(0, 0, buttonWidth, height());
    m_line->setGeometry(lineLeft, 0, std::max(0, width() - lineLeft), height());
}

} // namespace alarmctl
