/*
 * Holds what one monitoring run shares: the id counters and flags, the enumeration table, and the
 * pointer to the current controller object. Constructing a controller reads its record and the
 * project's unit system and sets that pointer; ReadLayout then uses the controller type from the
 * record to build the tabs. ResetLibrary belongs before the construction, because it clears the
 * pointer.
 */
#include "MonitorLibrary.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "MonitorStrings.h"

#include <memory>

namespace monitoring {

CControllerDBListAndUpdate* g_pMonitoredController = nullptr;

namespace {
LibraryState& state()
{
    static LibraryState s;
    return s;
}
// Held by pointer so that a reset can replace the whole table.
std::unique_ptr<pluginkit::CEnumStringTable>& table()
{
    static std::unique_ptr<pluginkit::CEnumStringTable> t;
    return t;
}
int projectUnitSystem()
{
    // Without a database or a project record the result is 0, which Metric() reports as not
    // metric.
    ProjectData project;
    if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->Get_project(project))
        return project.Engg_Units;
    return 0;
}
} // namespace

LibraryState& Library()
{
    return state();
}

pluginkit::CEnumStringTable& EnumStrings()
{
    if (!table())
        table() = std::make_unique<pluginkit::CEnumStringTable>(-1, &LoadString);
    return *table();
}

void ResetLibrary()
{
    // Assigned in place, so references from Library() stay valid and see the restarted ids; a
    // reference from EnumStrings() does not survive the next line.
    state() = LibraryState{};
    table() = std::make_unique<pluginkit::CEnumStringTable>(-1, &LoadString);
    g_pMonitoredController = nullptr;
}

CControllerDBListAndUpdate::CControllerDBListAndUpdate(int networkId, std::uint8_t subnetId,
                                                       std::uint8_t controllerId)
    : m_nSubnetId(subnetId), m_nControllerId(controllerId), m_nNetworkId(networkId)
{
    // The three ids are the lookup key. If no record is found, the type stays 0 and the name and
    // Neuron ID stay empty, yet the object still becomes the monitored controller.
    ControllerData record;
    record.Network_ID = networkId;
    record.Subnet_ID = subnetId;
    record.Controller_ID = controllerId;
    if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->Get_controller(record)) {
        m_nControllerType = static_cast<std::uint8_t>(record.Controller_Type);
        m_strNeuronID = record.Neuron_ID;
        m_strControllerName = record.Controller_Name;
        m_nConfigState = record.Config_State;
    }
    m_nProjectUnit = projectUnitSystem();
    g_pMonitoredController = this;
}

CControllerDBListAndUpdate::CControllerDBListAndUpdate(int networkId) : m_nNetworkId(networkId)
{
    m_nProjectUnit = projectUnitSystem();
    g_pMonitoredController = this;
}

CControllerDBListAndUpdate::~CControllerDBListAndUpdate()
{
    // A controller constructed later may have taken the pointer over, and destroying this one must
    // not clear that.
    if (g_pMonitoredController == this)
        g_pMonitoredController = nullptr;
}

ControllerData CControllerDBListAndUpdate::Key() const
{
    ControllerData record;
    record.Controller_ID = m_nControllerId;
    record.Network_ID = m_nNetworkId;
    record.Subnet_ID = m_nSubnetId;
    record.Controller_Type = m_nControllerType;
    record.Controller_Name = m_strControllerName;
    record.Neuron_ID = m_strNeuronID;
    record.Config_State = m_nConfigState;
    return record;
}

int CControllerDBListAndUpdate::ReadLayout()
{
    m_tabs.clear();
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->FillControllerPropSheetInfo(m_nControllerType, m_tabs);
    m_nTabs = int(m_tabs.size());
    GetTabTitles();
    SetTitlesInTabInfo();
    // The overlay runs last, on tabs that already have their titles, and is keyed by the three ids
    // alone.
    ControllerData key;
    key.Controller_ID = m_nControllerId;
    key.Network_ID = m_nNetworkId;
    key.Subnet_ID = m_nSubnetId;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->UpdateTabInfoStruct(key, m_tabs);
    return 1;
}

int CControllerDBListAndUpdate::GetTabTitles()
{
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetTabTitlesForMonitoring(m_nControllerType, m_titles, &m_templateTypes);
    return 1;
}

int CControllerDBListAndUpdate::SetTitlesInTabInfo()
{
    // The shorter of the two lists wins; tabs beyond it keep an empty title.
    const qsizetype n = std::min({m_tabs.size(), m_titles.size(), m_templateTypes.size()});
    // Titles and types are matched to tabs by position, not by TabNo.
    for (qsizetype i = 0; i < n; ++i) {
        m_tabs[i].Title = m_titles[i];
        m_tabs[i].TemplateType = int(m_templateTypes[i]);
    }
    return 1;
}

// The pointer leads into m_tabs, so it must not be kept across another ReadLayout, which clears
// that list.
QList<MonitorNVInfo>* CControllerDBListAndUpdate::GetNVIndexesList(std::uint8_t tabNumber)
{
    for (TabInfo& tab : m_tabs)
        if (tab.TabNo == tabNumber)
            return &tab.NVList;
    return nullptr;
}

} // namespace monitoring
