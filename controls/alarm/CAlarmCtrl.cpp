#include "CAlarmCtrl.h"

#include "AboutBox.h"
#include "AlarmIds.h"
#include "AlarmStrings.h"
#include "CAlarmLogsDlg.h"
#include "CAlarmPropPage.h"
#include "CVariantArray.h"
#include "PropertySheet.h"

#include <QDataStream>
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

bool CAlarmCtrl::TakeAlarms(const QVariant& vaAlarmData, bool replace)
{
    const std::optional<QStringList> texts = Texts(vaAlarmData);
    if (!texts || texts->isEmpty())
        return false;
    const qsizetype kept = replace ? 0 : m_pending.size();
    if (kept + texts->size() > MaxAlarms)
        return false;
    QList<AlarmRecord> alarms = replace ? QList<AlarmRecord>() : m_pending;
    for (const QString& text : *texts)
        alarms.append(ParseAlarmString(text));
    if (!replace)
        SortAlarms(alarms);
    m_pending = std::move(alarms);
    ShowFirstAlarm();
    emit NewAlarmAdded();
    return true;
}

bool CAlarmCtrl::SetAlarmData(const QVariant& vaAlarmData)
{
    return TakeAlarms(vaAlarmData, true);
}

bool CAlarmCtrl::AddAlarmData(const QVariant& vaAlarmData)
{
    return TakeAlarms(vaAlarmData, false);
}

bool CAlarmCtrl::AddAlarm(const QString* pbstrAlarmString)
{
    if (!pbstrAlarmString || m_pending.size() >= MaxAlarms)
        return false;
    m_pending.append(ParseAlarmString(*pbstrAlarmString));
    emit NewAlarmAdded();
    return true;
}

void CAlarmCtrl::ShowFirstAlarm()
{
    m_line->setText(m_pending.isEmpty() ? QStringLiteral(" ") : FormatAlarmLine(m_pending.front()));
    update();
}

QString CAlarmCtrl::LineText() const
{
    return m_line->text();
}

void CAlarmCtrl::OnViewNext()
{
    if (m_pending.isEmpty()) {
        emit AllAlarmsAcnowledged();
        return;
    }
    m_line->selectAll();
    m_pending.front().acknowledged = 1;
    m_pending.removeFirst();
    if (!m_pending.isEmpty()) {
        m_line->setText(FormatAlarmLine(m_pending.front()));
    } else {
        m_line->setText(QStringLiteral(" "));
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
