#include "Schedule.h"

#include "AssignmentTargets.h"
#include "BindingEffects.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CK2410Context.h"
#include "CNVBindHelper.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "K2410Strings.h"
#include "ThermostatImages.h"

#include <QRegularExpression>

namespace k2410 {

namespace {

const QString kDaySchedule = QStringLiteral("nciDaySchedule");
const QString kScheduleOutput = QStringLiteral("nvoOccSchedule");
constexpr unsigned char kAcknowledged = 2;
constexpr int kWidth = 70;
constexpr int kEvents = 4;
constexpr int kDays = 8;
constexpr const char* kDayNames[kDays] = {"Sun ", "Mon ", "Tue ", "Wed ", "Thu ", "Fri ", "Sat ", "Hol "};
constexpr int kEventTitles[kEvents] = {IDS_EVENT1, IDS_EVENT2, IDS_EVENT3, IDS_EVENT4};

// The object a VN36C's schedule input belongs to, by the input's name in the catalogue
// ("nviTodEventIn_<j>" is object j + 1); 0 for any other input.
int ObjectOfInput(int vn36cType, int inputIndex)
{
    static const QRegularExpression objectInput(QStringLiteral("^nviTodEventIn_(\\d+)$"));
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNVByIndex(vn36cType, inputIndex);
    const QRegularExpressionMatch match = nv ? objectInput.match(nv->NV_Name) : QRegularExpressionMatch();
    return match.hasMatch() ? match.captured(1).toInt() + 1 : 0;
}

bool StoreObjectCount(CObjectData object, int count)
{
    CObjectData key;
    key.Network_ID = object.Network_ID;
    key.Subnet_ID = object.Subnet_ID;
    key.Controller_ID = object.Controller_ID;
    key.Object_ID = object.Object_ID;
    object.Scheduled = count;
    return m_pDLLProjDbsPtr->SetSingleObject(key, object) != 0;
}

enum class FollowerChange { Done, NotBound, Refused };

// The binding of one follower made or removed, with its mark or count. A binding the follower cannot
// take leaves it as it was; a mark or count that cannot be written (the follower was read just now:
// the engine refused it, and the store tells why) refuses the store.
FollowerChange ChangeFollower(const CK2410Context& context, const QString& name, bool add)
{
    const ControllerData& thermostat = context.m_CurrentController;
    const std::optional<pluginkit::AssignmentTarget> f = pluginkit::ResolveAssignmentTarget(thermostat.Network_ID, name);
    if (!f)
        return FollowerChange::NotBound;
    pluginkit::CNVBindHelper helper(short(thermostat.Network_ID), context.m_pfnControllerChanged);
    const std::optional<QString> input = pluginkit::ScheduleInputOf(*f);
    if (!input)
        return FollowerChange::NotBound;
    const bool done = add ? helper.BindNVsMarkingControllers(&thermostat, &f->controller, kScheduleOutput, *input,
                                                              kScheduleGroup, kAcknowledged, kScheduleBindingTag) != 0
                          : helper.UnbindNVsByNameMarkingControllers(&thermostat, &f->controller, kScheduleOutput,
                                                                     *input) != 0;
    if (!done)
        return FollowerChange::NotBound;
    const bool marked =
        !f->object ? m_pDLLProjDbsPtr->MarkVN31AsScheduledOrNotScheduled(thermostat.Network_ID, name, add ? 1 : 0) != 0
                   : StoreObjectCount(*f->object, add ? std::max(f->object->Scheduled, 0) + 1
                                                      : std::max(f->object->Scheduled - 1, 0));
    return marked ? FollowerChange::Done : FollowerChange::Refused;
}

} // namespace

QString ScheduleControlText(const QString& storedImage)
{
    return storedImage.isEmpty() ? QString() : QLatin1String(kScheduleHeader) + storedImage;
}

QString ScheduleImageOf(const QString& controlText)
{
    return controlText.mid(kScheduleHeaderLength);
}

QString ReadDaySchedule(const ControllerData& thermostat)
{
    QString text;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetFVDataFromProjDbs(thermostat.Network_ID, thermostat.Subnet_ID, thermostat.Controller_ID,
                                               kDaySchedule, text);
    return text;
}

bool StoreDaySchedule(pluginkit::CImageSet& images, const ControllerData& thermostat, const QString& image)
{
    // Without a stored schedule the grid starts empty, and what it is given is kept.
    pluginkit::CConfigImage* schedule = HeldImageToStore(images, thermostat, kDaySchedule);
    if (!schedule)
        return false;
    schedule->SetHex(image);
    return true;
}

QStringList ReadScheduleFollowers(const ControllerData& thermostat)
{
    QStringList followers;
    const std::optional<NetworkVariableDetails> output = pluginkit::CatalogueNV(thermostat.Controller_Type, kScheduleOutput);
    if (!m_pDLLProjDbsPtr || !output)
        return followers;
    for (const CNVBindDetails& binding : pluginkit::NVBindings(*m_pDLLProjDbsPtr, thermostat, true, output->NV_Index)) {
        ControllerData input;
        input.Network_ID = thermostat.Network_ID;
        input.Subnet_ID = std::uint8_t(binding.Input_Subnet_ID);
        input.Controller_ID = std::uint8_t(binding.Input_Controller_ID);
        if (!m_pDLLProjDbsPtr->Get_controller(input))
            break;
        QString name = input.Controller_Name;
        if (input.Controller_Type == ctype::VN36C) {
            CObjectData object;
            object.Network_ID = thermostat.Network_ID;
            object.Subnet_ID = input.Subnet_ID;
            object.Controller_ID = input.Controller_ID;
            object.Object_ID = std::uint8_t(ObjectOfInput(input.Controller_Type, binding.Input_NV_Index));
            if (object.Object_ID && m_pDLLProjDbsPtr->GetSingleObject(object))
                name += QLatin1Char(':') + object.Object_Name;
        }
        if (!followers.contains(name))
            followers << name;
    }
    return followers;
}

QStringList ReadScheduleCandidates(const ControllerData& thermostat)
{
    return pluginkit::UnscheduledTargets(thermostat.Network_ID, thermostat.Controller_Name);
}

bool FollowersChanged(const QStringList& snapshot, const QStringList& followers)
{
    if (snapshot.size() != followers.size())
        return true;
    for (const QString& name : snapshot)
        if (!followers.contains(name))
            return true;
    return false;
}

QString FollowerChanges::Message() const
{
    QStringList lines;
    if (!notRemoved.isEmpty())
        lines << QLatin1String(kFollowerUnbindFailed).arg(notRemoved.join(QStringLiteral(", ")));
    if (!notAdded.isEmpty())
        lines << QLatin1String(kFollowerBindFailed).arg(notAdded.join(QStringLiteral(", ")));
    return lines.join(QLatin1Char('\n'));
}

FollowerChanges ApplyScheduleFollowers(const CK2410Context& context, const QStringList& snapshot,
                                       const QStringList& followers)
{
    FollowerChanges changes;
    if (!m_pDLLProjDbsPtr) {
        changes.refused = true;
        return changes;
    }
    const auto change = [&](const QString& name, bool add, QStringList& failed) {
        switch (ChangeFollower(context, name, add)) {
        case FollowerChange::Done:
            return true;
        case FollowerChange::NotBound:
            failed << name;
            return true;
        case FollowerChange::Refused:
            changes.refused = true;
            return false;
        }
        return false;
    };
    for (const QString& name : snapshot)
        if (!followers.contains(name) && !change(name, false, changes.notRemoved))
            return changes;
    for (const QString& name : followers)
        if (!snapshot.contains(name) && !change(name, true, changes.notAdded))
            return changes;
    return changes;
}

QString ScheduleEventText(int minutes, int state)
{
    const char* mark = state == 0 ? " OC" : state == 1 ? " UO" : state == 3 ? " SB" : nullptr;
    if (!mark)
        return QString(10, QLatin1Char(' '));
    const int hour = minutes / 60, minute = minutes % 60;
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QString::asprintf("%02d:%02d%s%s", shown, minute, hour >= 12 ? "pm" : "am", mark);
}

void WriteScheduleSummary(CK2410Context& context, platform::CReportWriter& writer)
{
    writer.WriteTitle(LoadString(IDS_SCHEDULE_TITLE), kWidth);
    QString titles(8, QLatin1Char(' '));
    for (int id : kEventTitles)
        titles += QString(5, QLatin1Char(' ')) + LoadString(id);
    writer.WriteHeading(titles, 0);
    const pluginkit::CConfigImage schedule = pluginkit::CConfigImage::FV(context.m_CurrentController, kDaySchedule);
    for (int day = 0; day < kDays; ++day) {
        QString line = QLatin1String(kDayNames[day]) + QLatin1Char(':');
        for (int event = 1; event <= kEvents; ++event) {
            const int minutes = schedule.Bits(QStringLiteral("event%1TimeHigh_%2").arg(event).arg(day)) * 256 +
                                schedule.Byte(QStringLiteral("event%1TimeLow_%2").arg(event).arg(day));
            const int state = schedule.Bits(QStringLiteral("event%1State_%2").arg(event).arg(day));
            line += QString(4, QLatin1Char(' ')) + ScheduleEventText(minutes, state);
        }
        writer.WriteHeading(line, 0);
    }
    writer.WriteHeading(LoadString(IDS_SCHEDULED_CONTROLLERS), 0);
    for (const QString& follower : ReadScheduleFollowers(context.m_CurrentController))
        writer.WriteHeading(follower, 0);
    writer.WriteTitle(QStringLiteral("OC = Occupied  \tUO = Unoccupied  \tSB = Standby  \t UC = Unconfigured"), kWidth);
    writer.WriteBanner(LoadString(IDS_SCHEDULE_END), kWidth);
}

} // namespace k2410
