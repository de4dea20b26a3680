#pragma once
// The project database: every operation on a project file. One object per open project; the most
// recently constructed one is the one every deliverable uses, through m_pDLLProjDbsPtr.
//
// Operations return 1 for success and 0 for failure or "not found"; list operations append to the
// caller's list. Sources are split by topic: CCorvexProjectDatabase_<topic>.cpp.
#include "CCorvexDatabase.h"
#include "ProjectRecords.h"
#include "VN36BRecords.h"

#include <QString>
#include <QStringList>
#include <vector>

class CCorvexProjectDatabase : public CCorvexDatabase {
public:
    CCorvexProjectDatabase();
    ~CCorvexProjectDatabase() override;

    // Points the data source "PROJECT" at a project file: the setting that names the open file, and
    // the file that Open_Database("PROJECT", ...) of this object opens. Returns 0 when the setting
    // cannot be stored.
    int UpdateProjDbNameInRegistry(const QString& fullPath);

    // --- Projects, networks, subnets and routers ---

    // --- Controller record and state ---

    // --- Controller lookups and lists ---

    // --- Adding, editing and removing controllers ---

    // --- Object table ---

    // --- Extension records and monitoring tab information ---

    // --- Default units and measure types ---

    // --- Network groups ---

    // --- Masters, communication settings, model tables and time base ---

    // --- Configuration network-variable images ---

    // --- File-variable images ---

    // --- Node tables: address, domain and selector images ---

    // --- Binding records and selector allocation ---

    // --- Address-table memberships and groups ---

    // --- Unique-identifier tables and their repair ---

    // --- Network-variable associations ---

    // --- Building-manager remote points ---

    // --- Building-manager schedule, demand-limit and alarm lists ---

    // --- Building-manager general poll ---

    // --- Building-manager general-poll repair ---

    // --- VN36B alarm and trend tables ---
    // Rows of every VN36B table carry nVN36BID, the Controllers.ID of their VN36B. Readers add one
    // new record per row to the caller's map under its name; the map is not cleared first.
    // Neuron-ID mode (non-zero): the device is found by the record's Neuron ID in the network.
    int AddVN36BAlarmsInfo(int networkId, long vn36bId, CAlarmInfo* alarm, int neuronIdMode);
    // flag in: non-zero fills the Neuron IDs from NodeNeuronIDMap; out: 100 when the version cannot
    // watch a device, -1 when the node map lacks one.
    int GetVN36BAlarmsInfo(long vn36bId, CAlarmInfoMap* alarms, const QString& version, int& flag);
    // An empty name deletes every alarm of the VN36B.
    int DeleteVN36BAlarmsInfo(long vn36bId, const QString& alarmName);
    // storedName: the name stored now (empty: the record's own); the record's name is written.
    int UpdateVN36BAlarmsInfo(long vn36bId, CAlarmInfo* alarm, const QString& storedName);
    int AddVN36BTrendsInfo(int networkId, long vn36bId, CTrendInfo* trend, int neuronIdMode);
    int GetVN36BTrendsInfo(long vn36bId, CTrendInfoMap* trends, const QString& version, int& flag);
    // Deletes the trends with their points; an empty name deletes every trend of the VN36B.
    int DeleteVN36BTrendsInfo(long vn36bId, const QString& trendName);
    int DeleteVN36BTrendsPointsInfo(long vn36bId, const QString& trendName, long pointIndex);
    int UpdateVN36BTrendsInfo(int networkId, long vn36bId, CTrendInfo* trend, const QString& storedName);

    // --- VN36B weekly, holiday and temporary schedule tables ---
    // Add with a non-zero assign number: the lowest free number from 1 is written and returned;
    // with 0 the record's own array index is written and 1 returned.
    int GetVN36BHolidayInfo(long vn36bId, CHolidayConfigMap* holidays);
    int DeleteVN36BHolidayInfo(long vn36bId, const QString& name);
    int UpdateVN36BHolidaysInfo(long vn36bId, CHolidayConfig* holiday, const QString& storedName);
    int AddVN36BHolidaysInfo(long vn36bId, CHolidayConfig* holiday, int assignNumber);
    int GetVN36BTemporaryInfo(long vn36bId, CTemporaryConfigMap* schedules);
    int DeleteVN36BTemporaryInfo(long vn36bId, const QString& name);
    int UpdateVN36BTemporarysInfo(long vn36bId, CTemporaryConfig* schedule, const QString& storedName);
    int AddVN36BTemporarysInfo(long vn36bId, CTemporaryConfig* schedule, int assignNumber);
    int GetVN36BWeeklyInfo(long vn36bId, CWeeklyConfigMap* schedules);
    // Deletes the weekly schedules with their day rows.
    int DeleteVN36BWeeklyInfo(long vn36bId, const QString& name);
    int UpdateVN36BWeeklysInfo(long vn36bId, CWeeklyConfig* schedule, const QString& storedName);
    int AddVN36BWeeklysInfo(long vn36bId, CWeeklyConfig* schedule, int assignNumber);

    // --- VN36B global schedules ---
    int GetVN36BGlobalInfo(long vn36bId, CGlobalScheduleConfigMap* schedules);
    // assignId non-zero: the id after the run of ids from the lowest is written and returned.
    int AddVN36BGlobalsInfo(long vn36bId, CGlobalScheduleConfig* schedule, int assignId);
    int UpdateVN36BGlobalsInfo(long vn36bId, CGlobalScheduleConfig* schedule, const QString& storedName);
    // Deletes the schedules with their map, shifted, follower and assignment rows; empty name: all.
    int DeleteVN36BGlobalInfo(long vn36bId, const QString& name);
    int CheckIfGlobalSchedulePresent(long vn36bId, unsigned char scheduleId);
    int GetVN36BGlobalScheduleName(long vn36bId, int scheduleId, QString& name);
    int GetVN36bGlobalScheduleKey(long vn36bId, const QString& name, int& scheduleId);

    // --- Building-manager local inputs and sensors ---

    // --- VN36B schedule assignments ---
    // Each assignment counts a scheduled mark up on its target: Controllers.Scheduled of a
    // controller, Objects.Scheduled of a VN36C's object; removing the assignment counts it down.
    int GetVN36BSchedAssignInfo(long vn36bId, CScheduleAssignMap* assignments, const QString& version, int& flag);
    // uploadMode 0: replaces the assignments of one global schedule. Non-zero: replaces every
    // assignment of the VN36B with entries named by Neuron ID; on return 1 when all were stored, 0
    // when a target already scheduled was left out.
    int AddVN36BSchedAssignInfo(long vn36bId, CScheduleAssignList* entries, unsigned char scheduleId, int& uploadMode);
    int DeleteVN36BSchedAssignInfo(long vn36bId, unsigned char scheduleId);
    int RemoveScheduleAssignmentsByVN36B(int networkId, int nodeId);
    // Target texts: controller name, and ":" and the object's name for an object.
    int GetVN36BSchedAssignedControllersInfo(int unused, long vn36bId, QStringList& texts);
    // Removes (and releases) the assignments whose target text is in the list; always 1.
    int DeleteSchedAssignmentsFromVN36B(long vn36bId, const QStringList& texts);
};

extern CCorvexProjectDatabase* m_pDLLProjDbsPtr;
