#pragma once
// One export call of the plant controller plug-in: the controller record and the host's settings
// (the kit's call context), the plug-in's state that every page, dialog and table reads, the four
// point index tables and the role names. GuardedExport makes it at the export's start and drops it at
// return, so nothing of the plug-in, its sheet or its tables lives from one call to the next.
//
// The plug-in's state by its names elsewhere: m_pControllerData is GetControllerData(),
// m_nUnitsIndex, m_nRefreshTime and m_nFailureDetectTime are the kit's, m_pfnNotifyControllerChanged
// is m_pfnControllerChanged and m_strHelpFile the kit's help file; the rest is below. The flag the
// export hands the host is the kit's ConfigChanged(): m_bConfigChanged is one of the things that set
// it, a stored change of the configuration another.
#include "CCallContext.h"
#include "CPointIndexTables.h"
#include "CRoleNameTable.h"
#include "CVN36CSheetLink.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

class CCorvexGenericDatabase;
class CCorvexProjectDatabase;

namespace vn36c {

class CVN36CContext : public pluginkit::CCallContext {
public:
    CVN36CContext();
    using CCallContext::Begin;
    // A new record: the plug-in's state and tables go back to their load-time values.
    void Begin(const ControllerData& record) override;
    // The context of the running export (the plug-in's own calls only).
    static CVN36CContext& Current();

    CVN36CSheetLink* GetPropertySheet() const { return m_pPropertySheet; }
    CCorvexGenericDatabase* GetGenericDatabase() const;
    CCorvexProjectDatabase* GetProjectDatabase() const;
    ControllerData* GetControllerData() { return &m_CurrentController; }
    // Any units index but 0 is metric.
    int IsMetric() const { return m_nUnitsIndex != 0 ? 1 : 0; }
    void SetDataWritten(int written) { m_bDataWritten = written; }
    int DataWritten() const { return m_bDataWritten; }

    // Every sheet is built whole on the calling thread before anything is shown or written, so there
    // is never an initialisation to wait for.
    void WaitForSheetInitEvent() const {}
    // 1 when a new point or loop may not take the name: a point of a table shows it (loop outputs'
    // composed names and "UNCONFIGURED" included), a loop or function has it, it begins with "**" or
    // holds a ':'. Exact and case-sensitive.
    int IsPointNameInUse(const QString& name);
    // Why a point or loop may not take the name, as the user is told: it holds ':', it begins with
    // "**", or it is in use (IDS_NAME_IN_USE); empty when it may.
    QString NameRefusal(const QString& name);
    // The pages' rule alone, whatever else has the name: printable characters, no ':', not beginning
    // with "**".
    static bool FollowsNameRule(const QString& name);
    // The name of one of the 30 math functions, 8 start/stop loops, 10 control loops or 32 logic loops.
    int IsLoopOrFunctionName(const QString& name);
    // The name registered with the owner's output point: control loop n (kind 1), logic loop n (2),
    // start/stop loop n (3), math function n (4), owners from 0; empty for any other.
    QString GetOwnerName(int ownerKind, int ownerNumber);

    // Through the sheet of the call; nothing, or none, without one.
    void ShowExternallyUnconfiguredPoints();
    void UpdateSheetGeneralPollPoints(int keep);
    void UpdateSheetRemoteDigitalOutputs(int discardBackup);
    std::uint16_t GetMathFunctionOutputIndex(int function);
    // 1, and the configured outputs of the loop (none without a sheet).
    int GetLoopConfiguredOutputs(int loop, std::vector<TablePoint>& outputs);
    std::uint16_t GetLogicBlockOutputIndex(int blockType, int loop, int block);

    // A point a read of the project set to unconfigured (its stored index names no point): the text
    // goes to the trace at once and is kept for the one box that tells the load's points.
    void NoteResetPoint(const QString& text);
    // The points noted since the last take or box; the list empties.
    QStringList TakeResetPoints() { return std::exchange(m_resetPoints, {}); }
    // One box listing the points noted since the last; nothing when none. The list empties.
    void TellResetPoints();

    CPointIndexTables& Tables() { return m_tables; }
    const CRoleNameTable& Roles() const { return m_roles; }

    // The configuration changed during the sheet: a page applied, or a point page shown on its own
    // was closed with its own Close button.
    int m_bConfigChanged = 0;
    // The configuration of the call (its sheet, or its core without a screen), null without one.
    CVN36CSheetLink* m_pPropertySheet = nullptr;
    // 0x80 when domain 0 of the controller's network has length 0 or less, else 0: or'ed into the node
    // numbers stored in the user attribute and general-poll tables.
    std::uint8_t m_byDomainIndexBit = 0;
    // A remote I/O module was associated during the call: that is stored at once, whatever the sheet
    // does with the rest.
    int m_bAssociationsMade = 0;

private:
    void ResetState();

    CPointIndexTables m_tables;
    CRoleNameTable m_roles;
    int m_bDataWritten = 0;
    QStringList m_resetPoints;
};

} // namespace vn36c
