// The control by dispatch id, and its property stream.
#include "CQENScheduleCtrl.h"

#include "CScheduleGridDlg.h"
#include "QENScheduleIds.h"

#include <QDataStream>
#include <QIODevice>

namespace timegrid {

namespace id = pluginkit::qenscheduledispid;

namespace {
struct PropertyEntry {
    int dispid;
    short (CQENScheduleCtrl::*get)() const;
    void (CQENScheduleCtrl::*set)(short);
};

const PropertyEntry Properties[] = {
    {id::nEvents, &CQENScheduleCtrl::GetnEvents, &CQENScheduleCtrl::SetnEvents},
    {id::nSpecDays, &CQENScheduleCtrl::GetnSpecDays, &CQENScheduleCtrl::SetnSpecDays},
    {id::nStates, &CQENScheduleCtrl::GetnStates, &CQENScheduleCtrl::SetnStates},
    {id::nTempDays, &CQENScheduleCtrl::GetnTempDays, &CQENScheduleCtrl::SetnTempDays},
    {id::nTimeFormat, &CQENScheduleCtrl::GetnTimeFormat, &CQENScheduleCtrl::SetnTimeFormat},
    {id::nTimeRes, &CQENScheduleCtrl::GetnTimeRes, &CQENScheduleCtrl::SetnTimeRes},
    {id::ShowOrganize, &CQENScheduleCtrl::GetShowOrganize, &CQENScheduleCtrl::SetShowOrganize},
    {id::ScheduleType, &CQENScheduleCtrl::GetScheduleType, &CQENScheduleCtrl::SetScheduleType},
    {id::AutoOrganize, &CQENScheduleCtrl::GetAutoOrganize, &CQENScheduleCtrl::SetAutoOrganize},
    {id::ColWidth, &CQENScheduleCtrl::GetColWidth, &CQENScheduleCtrl::SetColWidth},
    {id::ScrollBarType, &CQENScheduleCtrl::GetScrollBarType, &CQENScheduleCtrl::SetScrollBarType},
    {id::RowHeight, &CQENScheduleCtrl::GetRowHeight, &CQENScheduleCtrl::SetRowHeight},
};

const PropertyEntry* propertyOf(int dispid)
{
    for (const PropertyEntry& entry : Properties)
        if (entry.dispid == dispid)
            return &entry;
    return nullptr;
}

constexpr quint16 StreamMajor = 1;
constexpr quint16 StreamMinor = 0;
constexpr int StreamSize = 2 * 2 + 2 * 4 + 12 * 2;
} // namespace

bool CQENScheduleCtrl::Invoke(int dispId, const QVariantList& args, QVariant* result)
{
    const auto answer = [result](const QVariant& value) {
        if (result)
            *result = value;
        return true;
    };
    if (const PropertyEntry* entry = propertyOf(dispId)) {
        if (args.isEmpty())
            return answer(int((this->*entry->get)()));
        (this->*entry->set)(short(args.front().toInt()));
        return true;
    }
    // Arguments each method needs; a call with fewer fails.
    static const struct {
        int dispId, arguments;
    } needs[] = {{id::GetWholeSchedule, 1}, {id::SetWholeSchedule, 2}, {id::SetScheduleFromByteString, 1},
                 {id::SetReadOnly, 1},      {id::SetNoOfStates, 1},    {id::SetTempEnable, 1},
                 {id::SetState, 5},         {id::GetState, 2},         {id::SetRowTitle, 2},
                 {id::SetColTitle, 2},      {id::SetTempRowTitle, 2}};
    for (const auto& need : needs)
        if (need.dispId == dispId && args.size() < need.arguments)
            return false;
    const auto number = [&args](int i) { return short(args.value(i).toInt()); };
    const auto text = [&args](int i) { return args.value(i).toString(); };
    switch (dispId) {
    case id::GetWholeSchedule: return answer(GetWholeSchedule(number(0)));
    case id::SetWholeSchedule: return answer(SetWholeSchedule(text(0), number(1)));
    case id::ClearWholeSchedule: ClearWholeSchedule(); return true;
    case id::GetScheduleInByteForm: return answer(GetScheduleInByteForm());
    case id::SetScheduleFromByteString: return answer(SetScheduleFromByteString(text(0)));
    case id::SetReadOnly: return answer(SetReadOnly(number(0)));
    case id::SetNoOfStates: return answer(SetNoOfStates(number(0)));
    case id::SetTempEnable: return answer(SetTempEnable(number(0)));
    case id::OrganizeSchedule: return answer(OrganizeSchedule());
    case id::SetState: return answer(SetState(number(0), number(1), number(2), number(3), number(4)));
    case id::GetState: return answer(GetState(number(0), number(1)));
    case id::SetRowTitle: SetRowTitle(number(0), text(1)); return true;
    case id::SetColTitle: SetColTitle(number(0), text(1)); return true;
    case id::SetTempRowTitle: SetTempRowTitle(number(0), text(1)); return true;
    case id::AboutBox: AboutBox(); return true;
    default: return false;
    }
}

QByteArray CQENScheduleCtrl::SaveProperties() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << StreamMajor << StreamMinor << qint32(m_extent.width()) << qint32(m_extent.height());
    for (short value : {m_nTimeFormat, m_nTimeRes, m_nSpecDays, m_nEvents, m_nStates, m_nTempDays, m_ShowOrganize,
                        m_AutoOrganize, m_ScheduleType, m_ColWidth, m_ScrollBarType, m_RowHeight})
        out << qint16(value);
    return bytes;
}

bool CQENScheduleCtrl::LoadProperties(const QByteArray& stream)
{
    if (stream.size() < StreamSize)
        return false;
    QDataStream in(stream);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 major = 0, minor = 0;
    qint32 cx = 0, cy = 0;
    in >> major >> minor >> cx >> cy;
    if (major != StreamMajor || minor != StreamMinor)
        return false;
    qint16 values[12];
    for (qint16& value : values)
        in >> value;
    m_nTimeFormat = values[0];
    m_nTimeRes = values[1];
    // The grid has room for no more than these: a stream cannot ask for more.
    m_nSpecDays = short(std::clamp<int>(values[2], 0, MaxSpecialDays));
    m_nEvents = short(std::clamp<int>(values[3], 0, MaxEvents));
    m_nStates = short(std::clamp<int>(values[4], 0, MaxStates));
    m_nTempDays = short(std::clamp<int>(values[5], 0, MaxTempDays));
    m_ShowOrganize = values[6];
    m_AutoOrganize = values[7];
    m_ScheduleType = values[8];
    m_ColWidth = values[9];
    m_ScrollBarType = values[10];
    m_RowHeight = values[11];
    m_extent = QSize(cx, cy);
    if (cx > 0 && cy > 0)
        resize(PixelsOf(m_extent));
    if (HasWindow()) {
        ApplySettings();
        GridDialog()->RefreshGrid(false);
    }
    m_modified = false;
    return true;
}

} // namespace timegrid
