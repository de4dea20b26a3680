// VN36B alarms and trends with their points.
#include "CCorvexProjectDatabase.h"
#include "VN36BTableSupport.h"

using namespace vn36b;

namespace {

// Stores alarms and trends in three tables and reads them back into maps keyed by name. Rows
// belong to a VN36B through nVN36BID, and a trend's points sit in a table of their own, tied to
// the trend by owner and name. Add and update share WriteAlarm and WriteTrend, so a column added
// there reaches both. The get methods check the device of the rows they load and report a failed
// check through flag, which carries a request in and a reason out.
const QString kAlarms = QStringLiteral("AlarmConfig");
const QString kTrends = QStringLiteral("TrendConfig");
const QString kPoints = QStringLiteral("TrendPointConfig");

// The single-precision columns hold 16-bit numbers; reading truncates.
uint16_t ReadShortFromReal(const CRecordSet& set, const QString& column)
{
    // The fraction is dropped first and the result is then cut to 16 bits: 12.9 gives 12, and
    // 65536 gives 0.
    return uint16_t(int(set.Double(column)));
}

double RealColumn(uint16_t value)
{
    // A float holds whole numbers up to 16777216 exactly, so a 16-bit value comes back unchanged
    // through ReadShortFromReal.
    return double(float(value));
}

// Fills the row opened by an add or an edit. Subnet and node are arguments because an add by
// Neuron ID stores the address of the device it found, not the one in the alarm. Network_ID and
// nVN36BID are not set here: the add sets them itself and an update does not touch them.
void WriteAlarm(CRecordSet& set, const CAlarmInfo& alarm, int subnet, int node)
{
    set.SetValue(QStringLiteral("szAlarmName"), alarm.szAlarmName);
    set.SetValue(QStringLiteral("uchPriority"), alarm.uchPriority);
    set.SetValue(QStringLiteral("nNVFieldDataType"), alarm.nNVFieldDataType);
    set.SetValue(QStringLiteral("fMinimum"), double(alarm.fMinimum));
    set.SetValue(QStringLiteral("fMaximum"), double(alarm.fMaximum));
    set.SetValue(QStringLiteral("nSysUnits"), alarm.nSysUnits);
    set.SetValue(QStringLiteral("nDisplayUnit"), alarm.nDisplayUnit);
    set.SetValue(QStringLiteral("nPreDelay"), alarm.nPreDelay);
    set.SetValue(QStringLiteral("nPostDelay"), alarm.nPostDelay);
    set.SetValue(QStringLiteral("uchDisable"), alarm.uchDisable);
    set.SetValue(QStringLiteral("ushDeviceID"), alarm.ushDeviceID);
    // The address is cut to 8 bits, so subnet 257 is stored as 1. The lookup by node in the add
    // makes the same cut, which keeps the stored address and the device found in step.
    set.SetValue(QStringLiteral("Subnet_ID"), uint8_t(subnet));
    set.SetValue(QStringLiteral("Controller_ID"), uint8_t(node));
    set.SetValue(QStringLiteral("ushObjectId"), RealColumn(alarm.ushObjectId));
    set.SetValue(QStringLiteral("ushNvIndex"), RealColumn(alarm.ushNvIndex));
    set.SetValue(QStringLiteral("ushNvFieldIndex"), RealColumn(alarm.ushNvFieldIndex));
}

// Leaves nVN36BID to the add. A trend row carries no device address; the addresses are in its
// point rows.
void WriteTrend(CRecordSet& set, const CTrendInfo& trend)
{
    set.SetValue(QStringLiteral("szTrendName"), trend.szTrendName);
    set.SetValue(QStringLiteral("nDisabled"), trend.nDisabled);
    set.SetValue(QStringLiteral("TrendType"), trend.TrendType);
    set.SetValue(QStringLiteral("lStartDate"), trend.lStartDate);
    set.SetValue(QStringLiteral("nSamples"), trend.nSamples);
    set.SetValue(QStringLiteral("lInterval"), trend.lInterval);
}

// Writes one point, from AddNew to Update, into a set the caller has opened for adding. The row
// takes pointIndex, the position in the trend, and ignores the point's own lTrendPointIndex.
// Subnet and node are passed in because they may come from a lookup by Neuron ID.
void AddPointRow(CRecordSet& points, int network, long vn36bId, const QString& trendName, int pointIndex,
                 const CTrendPointConfig& point, int subnet, int node)
{
    points.AddNew();
    points.SetValue(QStringLiteral("szTrendName"), trendName);
    points.SetValue(QStringLiteral("lTrendPointIndex"), pointIndex);
    points.SetValue(QStringLiteral("ushDeviceID"), point.ushDeviceID);
    points.SetValue(QStringLiteral("ushObjectId"), RealColumn(point.ushObjectId));
    points.SetValue(QStringLiteral("ushNvIndex"), RealColumn(point.ushNvIndex));
    points.SetValue(QStringLiteral("ushNvFieldIndex"), RealColumn(point.ushNvFieldIndex));
    points.SetValue(QStringLiteral("Subnet_ID"), uint8_t(subnet));
    points.SetValue(QStringLiteral("Controller_ID"), uint8_t(node));
    points.SetValue(QStringLiteral("nSysUnit"), point.nSysUnit);
    points.SetValue(QStringLiteral("nDisplayUnit"), point.nDisplayUnit);
    points.SetValue(QStringLiteral("NvFieldDataType"), point.NvFieldDataType);
    points.SetValue(QStringLiteral("nIsConfigured"), point.nIsConfigured);
    points.SetValue(QStringLiteral("Network_ID"), network);
    points.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
    points.Update();
}

// The condition 0 is false for every row, so the set opens empty and serves for appending without
// loading the table.
void OpenForAdding(CRecordSet& set)
{
    set.SetFilter(QStringLiteral("0"));
    set.Open();
}

// The points of one trend of the VN36B.
void SetPointsFilter(CRecordSet& points, long vn36bId, const QString& trendName)
{
    // Points know their trend by name and not by an id, so whatever renames or deletes a trend has
    // to deal with its points as well.
    SetNamedRowFilter(points, vn36bId, QStringLiteral("szTrendName"), trendName);
}

// Keeps the two reasons for a failure apart until FailedCheck turns them into the caller's flag
// values.
enum class Check { Passed, VersionRejected, NotInNodeMap };

// The version gate and, when asked, the Neuron ID from the node map for the device of the row.
Check CheckDevice(CCorvexProjectDatabase& db, const CRecordSet& row, const QString& version, int flag, QString& neuronId)
{
    // The row must have the columns Network_ID, Subnet_ID and Controller_ID; alarm rows and trend
    // point rows both do.
    int subnet = row.Int("Subnet_ID");
    int node = row.Int("Controller_ID");
    // The version comes first, so a device that fails both tests is reported as rejected by
    // version.
    if (VersionRejectsDevice(db, version, row.Int("Network_ID"), subnet, node))
        return Check::VersionRejected;
    // With flag 0 the node map is not consulted and neuronId stays as it was.
    if (flag != 0 && !NodeNeuronID(subnet, node, neuronId))
        return Check::NotInNodeMap;
    return Check::Passed;
}

// Meant for failed checks: anything but VersionRejected becomes -1, Passed included. The return
// value is the 0 that the get methods hand on as their own result, so a caller tells the reasons
// apart by flag, 100 or -1.
int FailedCheck(Check check, int& flag)
{
    flag = check == Check::VersionRejected ? 100 : -1;
    return 0;
}

} // namespace

// --- Alarms ---

int CCorvexProjectDatabase::AddVN36BAlarmsInfo(int networkId, long vn36bId, CAlarmInfo* alarm, int neuronIdMode)
{
    // Without an alarm the result is 0 and the database is not touched.
    if (!alarm)
        return 0;
    return Reported([&] {
        // A nonzero neuronIdMode finds the device by its Neuron ID within the network; otherwise
        // subnet and node identify it.
        std::optional<DeviceRow> device = neuronIdMode != 0
                                              ? DeviceByNeuronID(*this, networkId, alarm->strNeuronID)
                                              : DeviceByNode(*this, networkId, uint8_t(alarm->nSubnetID),
                                                             uint8_t(alarm->nNodeID));
        // An alarm is stored for a known device or not at all.
        if (!device)
            return 0;
        CRecordSet set(*this, kAlarms);
        OpenForAdding(set);
        set.AddNew();
        // After a lookup by Neuron ID the address in the alarm may be out of date, so the row gets
        // the one the database holds for the device.
        if (neuronIdMode != 0)
            WriteAlarm(set, *alarm, device->subnet, device->node);
        else
            WriteAlarm(set, *alarm, alarm->nSubnetID, alarm->nNodeID);
        // WriteAlarm leaves these two columns out, so they must be set before Update. Without
        // nVN36BID the owner filter of the get method would not find the row.
        set.SetValue(QStringLiteral("Network_ID"), networkId);
        set.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
        set.Update();
        return 1;
    });
}

// On entry a nonzero flag asks for Neuron IDs. On a failed check it leaves as 100 or -1 with
// result 0; on success it keeps its value. Callers that reuse the variable for another read have
// to set it again after a failure.
int CCorvexProjectDatabase::GetVN36BAlarmsInfo(long vn36bId, CAlarmInfoMap* alarms, const QString& version, int& flag)
{
    if (!alarms)
        return 0;
    return Reported([&] {
        CRecordSet set(*this, kAlarms);
        set.SetFilter(OwnerFilter(vn36bId));
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto alarm = std::make_unique<CAlarmInfo>();
            alarm->szAlarmName = set.Text("szAlarmName");
            alarm->uchPriority = uint8_t(set.Int("uchPriority"));
            alarm->fMinimum = float(set.Double("fMinimum"));
            alarm->fMaximum = float(set.Double("fMaximum"));
            alarm->nNVFieldDataType = set.Int("nNVFieldDataType");
            alarm->nSysUnits = set.Int("nSysUnits");
            alarm->nDisplayUnit = set.Int("nDisplayUnit");
            alarm->nPreDelay = set.Int("nPreDelay");
            alarm->nPostDelay = set.Int("nPostDelay");
            alarm->uchDisable = uint8_t(set.Int("uchDisable"));
            alarm->ushDeviceID = uint16_t(set.Int("ushDeviceID"));
            alarm->nSubnetID = set.Int("Subnet_ID");
            alarm->nNodeID = set.Int("Controller_ID");
            alarm->ushObjectId = ReadShortFromReal(set, "ushObjectId");
            alarm->ushNvIndex = ReadShortFromReal(set, "ushNvIndex");
            alarm->ushNvFieldIndex = ReadShortFromReal(set, "ushNvFieldIndex");
            QString neuronId;
            // One failing device ends the whole read. The check runs before the alarm enters the
            // map, so the failing alarm is left out, but alarms from earlier rows are already in
            // the caller's map.
            Check check = CheckDevice(*this, set, version, flag, neuronId);
            if (check != Check::Passed)
                return FailedCheck(check, flag);
            if (flag != 0)
                alarm->strNeuronID = neuronId;
            // The map is keyed by name: when two rows share one, the row read later replaces the
            // earlier.
            QString name = alarm->szAlarmName;
            (*alarms)[name] = std::move(alarm);
        }
        return 1;
    });
}

// Several rows may match, so they are removed inside one transaction. The number of matches is not
// looked at; the result is 1 even when there was none.
int CCorvexProjectDatabase::DeleteVN36BAlarmsInfo(long vn36bId, const QString& alarmName)
{
    return Silent([&] {
        CTransaction tx(*this);
        CRecordSet set(*this, kAlarms);
        SetOwnerNameFilter(set, vn36bId, QStringLiteral("szAlarmName"), alarmName);
        set.Open();
        DeleteAll(set);
        tx.Commit();
        return 1;
    });
}

// storedName is the name the row has now and the alarm holds the name it shall get. With
// storedName "A" and szAlarmName "B" the row is found as "A" and written as "B"; an empty
// storedName means the name has not changed.
int CCorvexProjectDatabase::UpdateVN36BAlarmsInfo(long vn36bId, CAlarmInfo* alarm, const QString& storedName)
{
    if (!alarm)
        return 0;
    return Reported([&] {
        CRecordSet set(*this, kAlarms);
        SetNamedRowFilter(set, vn36bId, QStringLiteral("szAlarmName"),
                          storedName.isEmpty() ? alarm->szAlarmName : storedName);
        set.Open();
        // An update does not add: a missing row gives 0.
        if (set.IsEOF())
            return 0;
        set.Edit();
        // The address is taken from the alarm as it stands. Unlike the add, this does no lookup,
        // neither by Neuron ID nor by node.
        WriteAlarm(set, *alarm, alarm->nSubnetID, alarm->nNodeID);
        set.Update();
        return 1;
    });
}

// --- Trends ---

int CCorvexProjectDatabase::AddVN36BTrendsInfo(int networkId, long vn36bId, CTrendInfo* trend, int neuronIdMode)
{
    if (!trend)
        return 0;
    return Reported([&] {
        // One transaction covers the trend and its points, so the trend is not committed before
        // its points are written.
        CTransaction tx(*this);
        CRecordSet set(*this, kTrends);
        OpenForAdding(set);
        set.AddNew();
        WriteTrend(set, *trend);
        set.SetValue(QStringLiteral("nVN36BID"), qint64(vn36bId));
        set.Update();

        CRecordSet points(*this, kPoints);
        OpenForAdding(points);
        for (int p = 0; p < CTrendInfo::kPoints; ++p) {
            const CTrendPointConfig& point = trend->TrendPoints[p];
            // Just the value 1 counts as configured. The loop still counts the skipped positions:
            // with points 0 and 3 configured, the rows get the indexes 0 and 3, and the gap
            // survives a read.
            if (point.nIsConfigured != 1)
                continue;
            int subnet = point.ushSubnetID;
            int node = point.ushNodeID;
            if (neuronIdMode != 0) {
                // The address found replaces the one in the point for this row; the caller's trend
                // itself is not changed. A point left out here does not lower the result, which is
                // still 1.
                std::optional<DeviceRow> device = DeviceByNeuronID(*this, networkId, point.strNeuronID);
                if (!device)
                    continue;  // a device the network does not know is left out
                subnet = device->subnet;
                node = device->node;
            }
            AddPointRow(points, networkId, vn36bId, trend->szTrendName, p, point, subnet, node);
        }
        tx.Commit();
        return 1;
    });
}

// Uses flag as GetVN36BAlarmsInfo does. The checks apply to the devices of the points, so a trend
// without point rows is returned unchecked.
int CCorvexProjectDatabase::GetVN36BTrendsInfo(long vn36bId, CTrendInfoMap* trends, const QString& version, int& flag)
{
    if (!trends)
        return 0;
    return Reported([&] {
        CRecordSet set(*this, kTrends);
        set.SetFilter(OwnerFilter(vn36bId));
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto trend = std::make_unique<CTrendInfo>();
            trend->szTrendName = set.Text("szTrendName");
            trend->nDisabled = set.Int("nDisabled");
            trend->TrendType = set.Int("TrendType");
            trend->lStartDate = set.Double("lStartDate");
            trend->nSamples = set.Int("nSamples");
            trend->lInterval = set.Int("lInterval");

            // A point table that cannot be read fails the whole read (CDBException).
            CRecordSet points(*this, kPoints);
            // The points are queried once per trend, by the name just read from the trend row.
            SetPointsFilter(points, vn36bId, trend->szTrendName);
            points.Open();
            for (; !points.IsEOF(); points.MoveNext()) {
                int p = points.Int("lTrendPointIndex");
                if (p < 0 || p >= CTrendInfo::kPoints)
                    continue;  // no place among the ten points
                // The stored index picks the slot, so the order of the rows does not matter. Slots
                // without a row keep their initial values, and of two rows with the same index the
                // later one wins.
                CTrendPointConfig& point = trend->TrendPoints[p];
                point.ushDeviceID = uint16_t(points.Int("ushDeviceID"));
                point.ushObjectId = ReadShortFromReal(points, "ushObjectId");
                point.ushSubnetID = uint16_t(points.Int("Subnet_ID"));
                point.ushNodeID = uint16_t(points.Int("Controller_ID"));
                point.ushNvIndex = ReadShortFromReal(points, "ushNvIndex");
                point.ushNvFieldIndex = ReadShortFromReal(points, "ushNvFieldIndex");
                point.nSysUnit = points.Int("nSysUnit");
                point.nDisplayUnit = points.Int("nDisplayUnit");
                point.NvFieldDataType = points.Int("NvFieldDataType");
                point.nIsConfigured = points.Int("nIsConfigured");
                point.lTrendPointIndex = p;
                QString neuronId;
                Check check = CheckDevice(*this, points, version, flag, neuronId);
                // This leaves the whole read, not just the point loop. The trend being built is
                // dropped, while trends finished before it remain in the caller's map.
                if (check != Check::Passed)
                    return FailedCheck(check, flag);
                if (flag != 0)
                    point.strNeuronID = neuronId;
            }
            QString name = trend->szTrendName;
            (*trends)[name] = std::move(trend);
        }
        return 1;
    });
}

int CCorvexProjectDatabase::DeleteVN36BTrendsInfo(long vn36bId, const QString& trendName)
{
    // The points go with their trend: a later trend of the same name must not read them as its own.
    return Silent([&] {
        CTransaction tx(*this);
        CRecordSet set(*this, kTrends);
        SetOwnerNameFilter(set, vn36bId, QStringLiteral("szTrendName"), trendName);
        set.Open();
        // Delete is relied on to bring up the following row, so there is no MoveNext; adding one
        // would skip trends.
        while (!set.IsEOF()) {
            CRecordSet points(*this, kPoints);
            // The points go before the trend row because the name that finds them is read from
            // that row.
            SetPointsFilter(points, vn36bId, set.Text("szTrendName"));
            points.Open();
            DeleteAll(points);
            set.Delete();
        }
        tx.Commit();
        return 1;
    });
}

// Removes at most one row, the first match, and the result is 1 whether or not there was one. The
// other points keep their indexes; nothing moves up.
int CCorvexProjectDatabase::DeleteVN36BTrendsPointsInfo(long vn36bId, const QString& trendName, long pointIndex)
{
    return Silent([&] {
        CRecordSet points(*this, kPoints);
        // The name is bound as a parameter, so quotes in it cannot disturb the condition. The
        // numbers are put into the text: index 3 gives "lTrendPointIndex" = 3, followed by the
        // owner condition.
        points.SetFilter(QStringLiteral("\"szTrendName\" = ? AND \"lTrendPointIndex\" = %1 AND %2")
                             .arg(pointIndex)
                             .arg(OwnerFilter(vn36bId)),
                         {trendName});
        points.Open();
        if (!points.IsEOF())
            points.Delete();
        return 1;
    });
}

int CCorvexProjectDatabase::UpdateVN36BTrendsInfo(int networkId, long vn36bId, CTrendInfo* trend,
                                                  const QString& storedName)
{
    if (!trend)
        return 0;
    return Reported([&] {
        // The former name is kept because it is needed twice: to find the trend row and, after the
        // rename, to find the old points.
        const QString previousName = storedName.isEmpty() ? trend->szTrendName : storedName;
        CTransaction tx(*this);
        CRecordSet set(*this, kTrends);
        SetNamedRowFilter(set, vn36bId, QStringLiteral("szTrendName"), previousName);
        set.Open();
        // Nothing has been written yet, so leaving without Commit loses nothing.
        if (set.IsEOF())
            return 0;
        set.Edit();
        WriteTrend(set, *trend);
        set.Update();

        // The points are rewritten: those stored under the former name go too, so a rename leaves
        // none behind.
        for (const QString& name : {previousName, trend->szTrendName}) {
            // Without a rename both names are equal and the second pass finds no rows. With one,
            // the second pass clears points already stored under the new name, which would
            // otherwise mix with those added below.
            CRecordSet old(*this, kPoints);
            SetPointsFilter(old, vn36bId, name);
            old.Open();
            DeleteAll(old);
        }
        // Each point is stored at its position, as the add does: a point configured since the read
        // has no point index of its own yet.
        CRecordSet points(*this, kPoints);
        OpenForAdding(points);
        for (int p = 0; p < CTrendInfo::kPoints; ++p) {
            const CTrendPointConfig& point = trend->TrendPoints[p];
            // Points no longer configured disappear, since their old rows are gone and no new ones
            // are written. The address comes from the point itself; there is no lookup by Neuron
            // ID here.
            if (point.nIsConfigured == 1)
                AddPointRow(points, networkId, vn36bId, trend->szTrendName, p, point, point.ushSubnetID,
                            point.ushNodeID);
        }
        tx.Commit();
        return 1;
    });
}
