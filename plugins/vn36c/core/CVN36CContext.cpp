/*
 * Holds the state of one running export and answers questions about names and outputs from it.
 * Names are looked up in the four point index tables, where a loop or function is known by the
 * name of its output point; questions about the pages go to the linked sheet and get a neutral
 * answer when none is linked. Points reset during a load collect in a list that is emptied when it
 * is told, taken or a new record begins.
 */
#include "CVN36CContext.h"

#include "CCommunication.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CIndexData.h"
#include "MessageBox.h"
#include "VN36C.h"
#include "VN36CStrings.h"

#include <algorithm>
#include <stdexcept>

namespace vn36c {

namespace {

// Says where the n-th owner's output point is registered: in that table and category, at offset
// stride * n. A table of 0 means the kind is unknown, which GetOwnerName tests for.
struct OwnerPoint {
    short table;
    short category;
    int stride; // offsets per owner
};

// Where each owner kind registers the point its name goes with.
OwnerPoint OwnerPointOf(int ownerKind)
{
    switch (ownerKind) {
    case owner::ControlLoop: return {table::AnalogPoints, category::LoopAnalogOutputs, 4};
    case owner::LogicLoop: return {table::AnalogPoints, category::LogicAnalogOutputs, 1};
    case owner::StartStopLoop: return {table::DigitalPoints, category::StartStopOutputs, 1};
    case owner::MathFunction: return {table::AnalogPoints, category::MathOutputs, 1};
    default: return {0, 0, 0};
    }
}

} // namespace

CVN36CContext::CVN36CContext()
{
    ResetState();
}

void CVN36CContext::Begin(const ControllerData& record)
{
    // The base takes the record first; the reset then drops the tables, the sheet link and the
    // noted points that belonged to the previous one.
    CCallContext::Begin(record);
    ResetState();
}

void CVN36CContext::ResetState()
{
    m_bConfigChanged = 0;
    m_pPropertySheet = nullptr;
    m_byDomainIndexBit = 0;
    m_bDataWritten = 0;
    m_bAssociationsMade = 0;
    m_resetPoints.clear();
    m_tables.Clear();
}

namespace {

// A box as tall as a screen: the rest is in the trace.
constexpr int kResetPointsShown = 20;

} // namespace

void CVN36CContext::NoteResetPoint(const QString& text)
{
    m_resetPoints << text;
    CCommunication::WriteCommTrace({m_CurrentController.Controller_Name, text});
}

void CVN36CContext::TellResetPoints()
{
    // Taking the list before the box opens empties it at once, so a point noted while the box is
    // up waits for the next box.
    const QStringList points = TakeResetPoints();
    if (points.isEmpty())
        return;
    // With 23 points the box lists 20 and a last line that gives the remaining 3.
    QStringList shown = points.mid(0, kResetPointsShown);
    if (points.size() > kResetPointsShown)
        shown << LoadString(IDS_RESET_POINTS_MORE).arg(points.size() - kResetPointsShown);
    platform::MessageBox(LoadString(IDS_RESET_POINTS)
                             .arg(m_CurrentController.Controller_Name, shown.join(QLatin1Char('\n'))),
                         platform::MB_OK | platform::MB_ICONINFORMATION);
}

CVN36CContext& CVN36CContext::Current()
{
    // The cast gives null both when no call is running and when the running context is of another
    // type; either way this throws.
    auto* context = dynamic_cast<CVN36CContext*>(CCallContext::Current());
    if (!context)
        throw std::logic_error("no plant controller call is running");
    return *context;
}

CCorvexGenericDatabase* CVN36CContext::GetGenericDatabase() const
{
    return m_pDLLGenDbsPtr;
}

CCorvexProjectDatabase* CVN36CContext::GetProjectDatabase() const
{
    return m_pDLLProjDbsPtr;
}

int CVN36CContext::IsPointNameInUse(const QString& name)
{
    WaitForSheetInitEvent();
    for (short id : {table::AnalogPoints, table::DigitalPoints, table::AnalogOutputs, table::DigitalOutputs})
        if (CIndexData(*this, id).HasPointNamed(name))
            return 1;
    if (IsLoopOrFunctionName(name))
        return 1;
    return name.startsWith(QStringLiteral("**")) || name.contains(QLatin1Char(':')) ? 1 : 0;
}

bool CVN36CContext::FollowsNameRule(const QString& name)
{
    // An empty name passes, as it has no character to fail the test.
    return !name.startsWith(QStringLiteral("**"))
           && std::all_of(name.begin(), name.end(), [](QChar c) { return c.isPrint() && c != QLatin1Char(':'); });
}

QString CVN36CContext::NameRefusal(const QString& name)
{
    // The two form rules come first because IsPointNameInUse also returns 1 for them, and the user
    // would be told that the name is in use instead of what is wrong with it.
    if (name.contains(QLatin1Char(':')))
        return LoadString(IDS_NAME_HOLDS_COLON).arg(name);
    if (name.startsWith(QStringLiteral("**")))
        return LoadString(IDS_NAME_STARTS_STARS).arg(name);
    return IsPointNameInUse(name) ? LoadString(IDS_NAME_IN_USE) : QString();
}

int CVN36CContext::IsLoopOrFunctionName(const QString& name)
{
    using models::vn36c::kControlLoops;
    using models::vn36c::kLogicLoops;
    using models::vn36c::kMathFunctions;
    using models::vn36c::kStartStopLoops;
    const struct {
        int kind, count;
    } owners[] = {{owner::MathFunction, kMathFunctions},
                  {owner::StartStopLoop, kStartStopLoops},
                  {owner::ControlLoop, kControlLoops},
                  {owner::LogicLoop, kLogicLoops}};
    // An owner without a name yields an empty string, so an empty name counts as taken as soon as
    // one owner is unnamed.
    for (const auto& o : owners)
        for (int n = 0; n < o.count; ++n)
            if (GetOwnerName(o.kind, n) == name)
                return 1;
    return 0;
}

QString CVN36CContext::GetOwnerName(int ownerKind, int ownerNumber)
{
    const OwnerPoint place = OwnerPointOf(ownerKind);
    if (!place.table)
        return {};
    // Control loops take four offsets each, so loop 2 is looked up at 4 * 2 = 8. A missing entry
    // and an entry without a name both give an empty string.
    const IndexPoint* point = CIndexData(*this, place.table).GetPointEntry(place.category, place.stride * ownerNumber);
    return point && point->name ? *point->name : QString();
}

void CVN36CContext::ShowExternallyUnconfiguredPoints()
{
    if (m_pPropertySheet)
        m_pPropertySheet->ShowExternallyUnconfiguredPoints();
}

void CVN36CContext::UpdateSheetGeneralPollPoints(int keep)
{
    if (m_pPropertySheet)
        m_pPropertySheet->UpdateGeneralPollPoints(keep);
}

void CVN36CContext::UpdateSheetRemoteDigitalOutputs(int discardBackup)
{
    if (m_pPropertySheet)
        m_pPropertySheet->UpdateRemoteDigitalOutputs(discardBackup);
}

std::uint16_t CVN36CContext::GetMathFunctionOutputIndex(int function)
{
    return m_pPropertySheet ? m_pPropertySheet->MathFunctionOutputIndex(function) : 0;
}

int CVN36CContext::GetLoopConfiguredOutputs(int loop, std::vector<TablePoint>& outputs)
{
    // The caller's list is replaced, not added to, so nothing from an earlier loop stays in it.
    outputs = m_pPropertySheet ? m_pPropertySheet->LoopConfiguredOutputs(loop) : std::vector<TablePoint>{};
    return 1;
}

std::uint16_t CVN36CContext::GetLogicBlockOutputIndex(int blockType, int loop, int block)
{
    return m_pPropertySheet ? m_pPropertySheet->LogicBlockOutputIndex(blockType, loop, block) : 0;
}

} // namespace vn36c
