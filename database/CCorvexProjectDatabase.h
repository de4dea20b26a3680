#pragma once
// The project database: every operation on a project file. One object per open project; the most
// recently constructed one is the one every deliverable uses, through m_pDLLProjDbsPtr.
//
// Operations return 1 for success and 0 for failure or "not found"; list operations append to the
// caller's list. Sources are split by topic: CCorvexProjectDatabase_<topic>.cpp.
#include "CCorvexDatabase.h"
#include "ProjectRecords.h"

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

    // --- VN36B weekly, holiday and temporary schedule tables ---

    // --- VN36B global schedules ---

    // --- Building-manager local inputs and sensors ---

    // --- VN36B schedule assignments ---
};

extern CCorvexProjectDatabase* m_pDLLProjDbsPtr;
