/*
 * Holds the configuration of one export call: m_devices owns the devices and, through them, the
 * objects, while splash rows and VN36C sources keep plain pointers into that model. Begin empties
 * the model and derives the per-call values. DropDevice and the two ResetSplashRowsOf functions
 * clear such pointers before their target is destroyed. The index functions number devices and
 * objects in model order. Catalogue point lists are read on demand and kept until the next Begin.
 */
#include "CKeypaneContext.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "PluginRules.h"

#include <algorithm>

namespace keypane2 {

namespace {
// Points past these have no selection bit: the node objects' local inputs take the first bits.
constexpr int kHmrCataloguePoints = kPointCapacity - kHmrLocalInputs;
constexpr int kTdxCataloguePoints = kPointCapacity - kTdxLocalInputs;
} // namespace

CKeypaneContext::CKeypaneContext() = default;

CKeypaneContext::~CKeypaneContext()
{
    ClearKeypaneConfiguration();
}

// Clearing keeps the values in the splash rows, so the rows are replaced separately. The domain
// bit comes after the base Begin, since it is derived from the new record's network.
void CKeypaneContext::Begin(const ControllerData& record)
{
    ClearKeypaneConfiguration();
    pluginkit::CCallContext::Begin(record);
    m_splash = {};
    m_cataloguePoints.clear();
    m_bGroupsChanged = false;
    m_bSplashValid = true;
    UpdateDomainBit();
}

void CKeypaneContext::UpdateDomainBit()
{
    m_byDomainBit = m_pDLLProjDbsPtr ? pluginkit::DeriveNodeAddressFlag(NetworkId()) : 0;
}

// The cast gives null both for no context and for a context of another type.
CKeypaneContext* CurrentKeypane()
{
    return dynamic_cast<CKeypaneContext*>(pluginkit::CCallContext::Current());
}

// An empty result is kept too, so a catalogue without points is asked only once. The returned
// reference is into m_cataloguePoints, which Begin empties.
const PointList& CKeypaneContext::CataloguePoints(int controllerType, int objectKind)
{
    const std::pair key{controllerType, objectKind};
    auto found = m_cataloguePoints.find(key);
    if (found != m_cataloguePoints.end())
        return *found;
    PointList all, kept;
    if (m_pDLLGenDbsPtr && controllerType != 0)
        m_pDLLGenDbsPtr->GetNVListForGivenLogicalObject(controllerType, objectKind, all.names, all.indexes);
    const qsizetype count = std::min(all.names.size(), all.indexes.size());
    for (qsizetype k = 0; k < count; ++k) {
        // A node object's catalogue point k has bit locals + k; any other object's point its index.
        const bool hasBit = objectKind == kind::HmrNode   ? k < kHmrCataloguePoints
                            : objectKind == kind::TdxNode ? k < kTdxCataloguePoints
                                                          : all.indexes[k] < kPointCapacity;
        if (hasBit) {
            kept.names << all.names[k];
            kept.indexes << all.indexes[k];
        }
    }
    return *m_cataloguePoints.insert(key, kept);
}

CHmrNodeData* CKeypaneContext::FindHmrNodeData(const QString& name) const
{
    for (const auto& source : m_hmrSources)
        if (source->Name() == name)
            return source.get();
    return nullptr;
}

CTdxNodePoints* CKeypaneContext::FindTdxNodePoints(const QString& name) const
{
    for (const auto& source : m_tdxSources)
        if (source->Name() == name)
            return source.get();
    return nullptr;
}

// With three devices holding 2, 0 and 1 objects, the third has index 1 and the second gives -1.
int CKeypaneContext::StoredDeviceIndex(const PhysicalDevice* device) const
{
    int index = 0;
    for (const auto& each : m_devices) {
        if (each.get() == device)
            return each->objects.empty() ? -1 : index;
        if (!each->objects.empty())
            ++index;
    }
    return -1;
}

int CKeypaneContext::StoredObjectIndex(const LogicalObject* object) const
{
    int index = 0;
    for (const auto& device : m_devices)
        for (const auto& each : device->objects) {
            if (each.get() == object)
                return index;
            ++index;
        }
    return -1;
}

PhysicalDevice* CKeypaneContext::DeviceOf(const LogicalObject* object) const
{
    for (const auto& device : m_devices)
        for (const auto& each : device->objects)
            if (each.get() == object)
                return device.get();
    return nullptr;
}

// A row can show the device itself or one of its objects, so both are compared. The device must
// not be null.
void CKeypaneContext::ResetSplashRowsOf(const PhysicalDevice* device)
{
    for (SplashRow& row : m_splash) {
        bool shows = row.device == device;
        for (const auto& object : device->objects)
            shows = shows || row.object == object.get();
        if (shows)
            row.Reset();
    }
}

void CKeypaneContext::ResetSplashRowsOf(const LogicalObject* object)
{
    for (SplashRow& row : m_splash)
        if (row.object == object)
            row.Reset();
}

void CKeypaneContext::DropDevice(PhysicalDevice* device)
{
    ResetSplashRowsOf(device);
    const auto at = std::find_if(m_devices.begin(), m_devices.end(), [&](const auto& each) { return each.get() == device; });
    if (at == m_devices.end())
        return;
    // Keeps the device alive to the end of the function, because LeaveGroups and the source search
    // below still need its objects. The caller's pointer is dead on return.
    std::unique_ptr<PhysicalDevice> owned = std::move(*at);
    m_devices.erase(at);
    owned->LeaveGroups(*this);
    // No source may point at an object that goes with it.
    std::erase_if(m_tdxSources, [&](const auto& source) {
        return std::any_of(owned->objects.begin(), owned->objects.end(),
                           [&](const auto& object) { return object.get() == source->Object(); });
    });
}

// The sources go before m_devices, because VN36C sources point at objects the devices own. Calling
// this on an empty model changes nothing.
void CKeypaneContext::ClearKeypaneConfiguration()
{
    m_groups.clear();
    m_nLiveGroups = 0;
    m_tdxSources.clear();
    m_hmrSources.clear();
    m_devices.clear();
    // The rows keep their values, not what they pointed at.
    for (SplashRow& row : m_splash) {
        row.device = nullptr;
        row.object = nullptr;
    }
}

} // namespace keypane2
