#pragma once
// The monitoring run: the monitored controller with the monitoring layout of its model, and the
// library-wide state its sheet and pages share. The shell loads the library for each run and the
// module stays mapped, so InitMonitor makes the state afresh (ResetLibrary) at every entry.
//
//     monitoring::ResetLibrary();
//     monitoring::CControllerDBListAndUpdate controller(networkId, subnetId, nodeId);
//     controller.ReadLayout();            // tabs, titles, the project's overlay
//     controller.Tabs();                  // one TabInfo per monitoring tab
#include "CEnumStringTable.h"
#include "CatalogueRecords.h"
#include "ProjectRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace monitoring {

// What the sheet and every page of one run share.
struct LibraryState {
    int nextStaticId = 1000; // labels, units, value statics, status lines
    int nextEditId = 2000;   // numeric edits
    int nextComboId = 3000;  // enumeration combos
    bool timerStartFlag = true; // the first page that starts the poll clears it
    bool rangeMessageOpen = false; // one range message at a time
};
LibraryState& Library();

// The library's enumeration table (default value -1), its texts from the library's string table.
pluginkit::CEnumStringTable& EnumStrings();

// Fresh state, a fresh enumeration table and no monitored controller.
void ResetLibrary();

class CControllerDBListAndUpdate {
public:
    // Reads the controller's record and the project's unit system; becomes the monitored controller.
    CControllerDBListAndUpdate(int networkId, std::uint8_t subnetId, std::uint8_t controllerId);
    explicit CControllerDBListAndUpdate(int networkId);
    ~CControllerDBListAndUpdate();
    CControllerDBListAndUpdate(const CControllerDBListAndUpdate&) = delete;
    CControllerDBListAndUpdate& operator=(const CControllerDBListAndUpdate&) = delete;

    QString Get_NeuronID() const { return m_strNeuronID; }
    std::uint8_t Get_Controller_Type() const { return m_nControllerType; }
    // 1 metric, anything else British.
    int Get_Project_Unit() const { return m_nProjectUnit; }
    bool Metric() const { return m_nProjectUnit == 1; }
    int ConfigState() const { return m_nConfigState; }
    int NetworkId() const { return m_nNetworkId; }
    std::uint8_t SubnetId() const { return m_nSubnetId; }
    std::uint8_t ControllerId() const { return m_nControllerId; }
    const QString& Name() const { return m_strControllerName; }
    // The record keyed as the project database keys it (record id 0).
    ControllerData Key() const;

    // Tabs from the catalogue, their titles and template types, the project's summary overlay.
    int ReadLayout();
    int GetNumberOfTabs() const { return m_nTabs; }
    int GetTabTitles();
    int SetTitlesInTabInfo();
    // The NV list of the first tab of that number; null when none.
    QList<MonitorNVInfo>* GetNVIndexesList(std::uint8_t tabNumber);
    int WriteToDatabase(const QString&, const QString&) { return 1; }

    QList<TabInfo>& Tabs() { return m_tabs; }
    const QStringList& Titles() const { return m_titles; }
    const QList<unsigned int>& TemplateTypes() const { return m_templateTypes; }

private:
    int m_nTabs = 0;
    std::uint8_t m_nControllerType = 0;
    QString m_strNeuronID;
    int m_nProjectUnit = 0;
    int m_nConfigState = 0;
    std::uint8_t m_nSubnetId = 0;
    std::uint8_t m_nControllerId = 0;
    int m_nNetworkId = 0;
    QList<TabInfo> m_tabs;
    QStringList m_titles;
    QString m_strControllerName;
    QList<unsigned int> m_templateTypes;
};

// The controller of the run in progress; null outside one.
extern CControllerDBListAndUpdate* g_pMonitoredController;

} // namespace monitoring
