#pragma once
// The call context of the Keypane's plug-in: besides the Keypane's record, units and callback, the
// configuration being worked on (devices with their objects, groups, the splash rows, the VN36A and
// VN36C sources), the domain bit of the Keypane's network and the catalogues' node point lists. All
// of it lives for one export call.
//
//     keypane2::CKeypaneContext& kp = ...;     // begun with the Keypane's record
//     kp.LoadKeypaneConfiguration();
//     kp.Devices().front()->objects.front()->SetSelected(0, true);
//     kp.SaveKeypaneConfiguration();
#include "CCallContext.h"
#include "CImageSet.h"
#include "KeypaneModel.h"
#include "NodeSources.h"

#include <QMap>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace keypane2 {

class CKeypaneContext : public pluginkit::CCallContext {
public:
    CKeypaneContext();
    ~CKeypaneContext() override;
    using pluginkit::CCallContext::Begin;
    // A new call: the model is emptied, the splash rows are new and the domain bit is derived.
    void Begin(const ControllerData& record) override;

    // 0x80 when the Keypane's network leaves domain 0 unused, else 0: ORed into every stored node.
    std::uint8_t DomainBit() const { return m_byDomainBit; }
    void UpdateDomainBit();
    int NetworkId() const { return Controller().Network_ID; }

    // --- The stored configuration ---
    int LoadKeypaneConfiguration();
    // The model into the Keypane's records in the image set (groups numbered without the deleted
    // ones, devices without objects left out); what goes into the project with them (the splash
    // justifications, the marks for the next commissioning, the VN36As' local-bus alarm bindings)
    // comes back as steps of the same store. Once that store is kept: ConfigurationStored.
    std::vector<pluginkit::StoreStep> WriteKeypaneConfiguration(pluginkit::CImageSet& images);
    void ConfigurationStored();
    // Both, in one store of the project's images: 1 kept; 0 refused, nothing of it kept, why saying
    // so as the store's one message does.
    int SaveKeypaneConfiguration(QString* why = nullptr);
    void ClearKeypaneConfiguration();
    int LoadPhysicalDeviceList();
    int WriteGroupMembership(int position, int groupNumber, pluginkit::CConfigImage& record) const;
    CHmrNodeData* FindHmrNodeData(const QString& name) const;
    CTdxNodePoints* FindTdxNodePoints(const QString& name) const;

    // --- The model ---
    std::vector<std::unique_ptr<PhysicalDevice>>& Devices() { return m_devices; }
    std::vector<GroupEntry>& Groups() { return m_groups; }
    int LiveGroups() const { return m_nLiveGroups; }
    void SetLiveGroups(int count) { m_nLiveGroups = count; }
    std::array<SplashRow, kSplashRows>& SplashRows() { return m_splash; }
    std::vector<std::unique_ptr<CHmrNodeData>>& HmrSources() { return m_hmrSources; }
    std::vector<std::unique_ptr<CTdxNodePoints>>& TdxSources() { return m_tdxSources; }
    // Raised by every change of the groups, so that the Assign Points page starts again from the first
    // group; cleared by that page.
    bool GroupsChanged() const { return m_bGroupsChanged; }
    void SetGroupsChanged(bool changed) { m_bGroupsChanged = changed; }
    // The splash rows may be saved; the Splash Screen page lowers it while a row is wrong.
    bool SplashValid() const { return m_bSplashValid; }
    void SetSplashValid(bool valid) { m_bSplashValid = valid; }

    // The device's number in the stored list, 0-based (devices without objects take none); -1 when
    // it is not in the list.
    int StoredDeviceIndex(const PhysicalDevice* device) const;
    // The device of an object; null when none holds it.
    PhysicalDevice* DeviceOf(const LogicalObject* object) const;
    // Splash rows showing the device or the object are reset.
    void ResetSplashRowsOf(const PhysicalDevice* device);
    void ResetSplashRowsOf(const LogicalObject* object);
    // Takes the device out of the list: its splash rows reset, its objects leave their groups.
    void DropDevice(PhysicalDevice* device);

    // --- The catalogues ---
    // The points of a kind's objects in its model's catalogue, those that have a selection bit: the
    // VN36A node's first 28, the VN36C node's first 24, any other kind's below index 40. Read once a
    // call.
    const PointList& CataloguePoints(int controllerType, int kind);
    const PointList& HmrCataloguePoints() { return CataloguePoints(5, kind::HmrNode); }
    const PointList& TdxCataloguePoints() { return CataloguePoints(30, kind::TdxNode); }

private:
    bool ReadObjects(std::vector<std::unique_ptr<LogicalObject>>& objects);
    void ReadSplashRows(const std::vector<std::unique_ptr<LogicalObject>>& objects);
    void ReadGroups(const std::vector<std::unique_ptr<LogicalObject>>& objects);
    void CheckDevices();
    // Each object's state as the project now holds it (LogicalObject::storedState).
    void TakeStoredStates();
    // The stored position of the object among all stored objects; -1 when it is not stored.
    int StoredObjectIndex(const LogicalObject* object) const;

    std::uint8_t m_byDomainBit = 0;
    std::vector<std::unique_ptr<PhysicalDevice>> m_devices;
    std::vector<GroupEntry> m_groups;
    int m_nLiveGroups = 0;
    std::array<SplashRow, kSplashRows> m_splash;
    std::vector<std::unique_ptr<CHmrNodeData>> m_hmrSources;
    std::vector<std::unique_ptr<CTdxNodePoints>> m_tdxSources;
    QMap<std::pair<int, int>, PointList> m_cataloguePoints;
    bool m_bGroupsChanged = false;
    bool m_bSplashValid = true;
};

// The context of the export call running now; null between calls or when the plug-in running is
// another's.
CKeypaneContext* CurrentKeypane();

} // namespace keypane2
