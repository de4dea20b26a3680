// The project's refresh and failure-detect times written into the send and receive NVs of every
// VN36A and VN36C, as their screens would; an NV whose value changes is marked for the next download.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "ControllerModels.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"

#include <QStringList>
#include <algorithm>

namespace {

enum class Time { Send, Receive };

struct TimeField {
    int type;
    const char* nv;
    const char* field;
    Time time;
};

constexpr TimeField kTimeFields[] = {
    {ctype::VN36A, "nciHmrSendT", "HmrObjSendT", Time::Send},
    {ctype::VN36A, "nciNodeSendT", "NodeObjSendT", Time::Send},
    {ctype::VN36A, "nciHmrRcvT", "HmrObjRcvT", Time::Receive},
    {ctype::VN36C, "nciTdxRcvT", "TdxObjRcvT", Time::Receive},
    {ctype::VN36C, "nciTdxSendT", "TdxObjSendT", Time::Send},
    {ctype::VN36C, "nciNodeSendT", "NodeObjSendT", Time::Send},
};

// Seconds as the 16-bit tenths the fields hold; a time too long for them gets the longest they hold
// rather than a wrapped, much shorter one.
unsigned short Tenths(int seconds)
{
    return static_cast<unsigned short>(std::clamp(qint64(seconds) * 10, qint64(0), qint64(0xFFFF)));
}

// Unread or undecodable NVs are left as they are.
void WriteTime(CCorvexProjectDatabase& db, const ControllerData& controller, const TimeField& time,
               unsigned short value)
{
    pluginkit::CConfigImage nv(db, controller, pluginkit::ImageKind::NV, QLatin1String(time.nv));
    if (nv.StoredSize() > 0 && nv.IsKnown() && nv.SetWord(QLatin1String(time.field), value))
        nv.Store();
}

} // namespace

int CProject::UpdateSendAndReceiveTimes()
{
    if (!m_pProjectDatabase)
        return 1;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    const unsigned short send = Tenths(GetRefreshTime());
    const unsigned short receive = Tenths(GetFailureDetectTime());
    // Network by network: its models with send and receive times, in the table's order (VN36As
    // before VN36Cs).
    repair::ForEachNetwork(db, [&](const QString&, int networkId) {
        for (const models::ControllerModel& model : models::All()) {
            const int type = model.type;
            if (std::none_of(std::begin(kTimeFields), std::end(kTimeFields),
                             [&](const TimeField& time) { return time.type == type; }))
                continue;
            QStringList names;
            db.GetListOfControllersOfType(networkId, type, names);
            for (const QString& name : std::as_const(names)) {
                ControllerData controller;
                if (!db.GetControllerDetailsFromName(networkId, name, controller))
                    continue;
                for (const TimeField& time : kTimeFields)
                    if (time.type == type)
                        WriteTime(db, controller, time, time.time == Time::Send ? send : receive);
            }
        }
        return true;
    });
    return 1;
}
