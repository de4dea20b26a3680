// The Keypane's configuration in its file variables: the load into the model, the save back.
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CCorvexProjectDatabase.h"
#include "CKeypaneContext.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "ExtensionLists.h"
#include "KeypaneBindings.h"
#include "MessageBox.h"
#include "StoreScope.h"
#include "PluginKitStrings.h"
#include "SplashRules.h"

#include <algorithm>
#include <optional>

namespace keypane2 {

namespace {

QString At(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

QString At(const char* stem, int a, int b)
{
    return QStringLiteral("%1%2_%3").arg(QLatin1String(stem)).arg(a).arg(b);
}

// A stored count, cut to what the records hold.
int StoredCount(const pluginkit::CConfigImage& record, const QString& field, int capacity)
{
    return std::min<int>(record.Word(field), capacity);
}

// How many records the display has for VN36A devices, VN36A node objects and VN36C node objects with
// local inputs.
constexpr int kHmrDeviceRecords = 4;
constexpr int kHmrInputRecords = 4;
constexpr int kTdxInputRecords = 10;

// The node object shows one of its local inputs (its first points) or has one as primary.
bool HasLocalPoints(const LogicalObject& object, int locals)
{
    if (object.PrimaryNV_Index < locals)
        return true;
    for (int bit = 0; bit < locals; ++bit)
        if (object.Selected(bit))
            return true;
    return false;
}

} // namespace

int CKeypaneContext::LoadPhysicalDeviceList()
{
    const pluginkit::CConfigImage count = pluginkit::CConfigImage::FV(Controller(), QStringLiteral("_nciNumPDL"));
    const int devices = StoredCount(count, QStringLiteral("nciNumPDL"), kDeviceCapacity);
    std::optional<pluginkit::CConfigImage> record;
    for (int i = 0; i < devices; ++i) {
        if (i % kDevicesPerRecord == 0)
            record.emplace(pluginkit::CConfigImage::FV(Controller(), At("_nciPDL_", i / kDevicesPerRecord + 1)));
        const int k = i % kDevicesPerRecord + 1;
        auto device = std::make_unique<PhysicalDevice>();
        device->bySubnet = record->Byte(At("bySubnet_", k));
        device->byNodeAddress = record->Byte(At("byNodeAddress_", k)) & 0x7F;
        device->byModelTypeIndex = record->Byte(At("byModelTypeIndex_", k));
        m_devices.push_back(std::move(device));
    }
    return 1;
}

bool CKeypaneContext::ReadObjects(std::vector<std::unique_ptr<LogicalObject>>& objects)
{
    const pluginkit::CConfigImage count = pluginkit::CConfigImage::FV(Controller(), QStringLiteral("_nciNumLDL"));
    const int stored = StoredCount(count, QStringLiteral("nciNumLDL"), kObjectCapacity);
    const pluginkit::CConfigImage selection =
        pluginkit::CConfigImage::FV(Controller(), QStringLiteral("_nciNVSelectionInfo"));
    std::optional<pluginkit::CConfigImage> record;
    for (int j = 0; j < stored; ++j) {
        if (j % kObjectsPerRecord == 0)
            record.emplace(pluginkit::CConfigImage::FV(Controller(), At("_nciLDL_", j / kObjectsPerRecord + 1)));
        const int k = j % kObjectsPerRecord + 1;
        auto object = std::make_unique<LogicalObject>();
        object->byPhysDevIndex = record->Byte(At("byPhysDevIndex_", k));
        object->sName = record->Text(At("sName_", k));
        object->byObjectIndex = record->Byte(At("byObjectIndex_", k));
        object->eType = record->Byte(At("eType_", k));
        object->PrimaryNV_Index = selection.Byte(At("PrimaryNV_Index_", j + 1));
        object->NVCount = std::min<std::uint8_t>(selection.Byte(At("NVCount_", j + 1)), kPointCapacity);
        if (object->NVCount > 0)
            object->ReadNVSelection(j + 1, selection);
        object->storedPosition = j;
        objects.push_back(std::move(object));
    }
    return true;
}

void CKeypaneContext::ReadSplashRows(const std::vector<std::unique_ptr<LogicalObject>>& objects)
{
    const pluginkit::CConfigImage record =
        pluginkit::CConfigImage::FV(Controller(), QStringLiteral("_nciSplashScreenInfo"));
    const extlists::ExtensionList justifications =
        extlists::ExtensionList::Read(Controller(), kSplashJustifications, kSplashRows, extlists::ReadMode::ItemByItem);
    for (int r = 1; r <= kSplashRows; ++r) {
        SplashRow& row = m_splash[r - 1];
        row.device = nullptr;
        row.object = nullptr;
        row.DataType = record.Byte(At("DataType_", r));
        if (row.DataType == SplashRow::Text) {
            row.ColumnNo = record.Byte(At("ColumnNo_", r));
            row.DisplayText = record.Text(At("DisplayText_", r));
            // The choice counts while the stored column is its column (JustificationOf).
            bool number = false;
            const int chosen = justifications.Item(r - 1).toInt(&number);
            row.Justification = number && chosen >= 0 && chosen <= 2 ? std::uint8_t(chosen) : 0;
        } else if (row.DataType == SplashRow::Point) {
            const int position = record.Word(At("LDLIndex_", r));
            row.NVIndex = record.Word(At("NVIndex_", r));
            row.NVLabel = record.Text(At("NVLabel_", r));
            if (position >= int(objects.size())) {
                // A point of no stored object: the row shows its text instead.
                row.Reset();
                continue;
            }
            row.object = objects[position].get();
            if (row.object->byPhysDevIndex < m_devices.size())
                row.device = m_devices[row.object->byPhysDevIndex].get();
        }
    }
}

void CKeypaneContext::ReadGroups(const std::vector<std::unique_ptr<LogicalObject>>& objects)
{
    const pluginkit::CConfigImage count = pluginkit::CConfigImage::FV(Controller(), QStringLiteral("_nciNumGDL"));
    const int groups = StoredCount(count, QStringLiteral("nciNumGDL"), kGroupCapacity);
    const pluginkit::CConfigImage record =
        pluginkit::CConfigImage::FV(Controller(), QStringLiteral("_nciGroupEntryTable"));
    for (int g = 1; g <= groups; ++g) {
        GroupEntry group;
        group.GroupName = record.Text(At("GroupName_", g));
        group.ObjectCount = record.Word(At("ObjectCount_", g));
        m_groups.push_back(group);
        ++m_nLiveGroups;
        int found = 0;
        for (int m = 1; m <= int(objects.size()) && found < group.ObjectCount; ++m) {
            if (record.Bits(At("LogicalObject_", m, g)) != 1)
                continue;
            objects[m - 1]->SetGroup(g - 1, true);
            ++objects[m - 1]->groupCount;
            ++found;
        }
    }
}

void CKeypaneContext::CheckDevices()
{
    for (std::size_t i = 0; i < m_devices.size();) {
        PhysicalDevice* device = m_devices[i].get();
        bool drop = device->bySubnet == 0 || device->byNodeAddress == 0;
        if (!drop && m_pDLLProjDbsPtr) {
            QString name;
            m_pDLLProjDbsPtr->GetControllerNameFromID(NetworkId(), device->bySubnet, device->byNodeAddress, name);
            drop = name.isEmpty();
            if (!drop) {
                device->name = name;
                ControllerData controller;
                m_pDLLProjDbsPtr->GetControllerDetailsFromName(NetworkId(), name, controller);
                const CHmrNodeData* built = nullptr;
                if (device->byModelTypeIndex == ctype::VN36A) {
                    m_hmrSources.push_back(std::make_unique<CHmrNodeData>(*this, controller));
                    built = m_hmrSources.back().get();
                }
                device->ReconcileNodeObjects(*this, controller);
                device->ReconcileLoopObjects(*this, controller);
                drop = device->objects.empty();
                if (drop && built)
                    std::erase_if(m_hmrSources, [&](const auto& source) { return source.get() == built; });
            }
        } else if (!m_pDLLProjDbsPtr) {
            drop = true;
        }
        if (drop)
            DropDevice(device);
        else
            ++i;
    }
}

void CKeypaneContext::TakeStoredStates()
{
    for (const auto& device : m_devices)
        for (const auto& object : device->objects)
            object->storedState = object->ShownState();
}

int CKeypaneContext::LoadKeypaneConfiguration()
{
    ClearKeypaneConfiguration();
    LoadPhysicalDeviceList();
    std::vector<std::unique_ptr<LogicalObject>> objects;
    ReadObjects(objects);
    ReadSplashRows(objects);
    ReadGroups(objects);
    for (auto& object : objects) {
        if (object->byPhysDevIndex < m_devices.size()) {
            m_devices[object->byPhysDevIndex]->objects.push_back(std::move(object));
            continue;
        }
        // Its device is not stored: it cannot be shown.
        ResetSplashRowsOf(object.get());
        object->LeaveGroups(*this);
    }
    CheckDevices();
    TakeStoredStates();
    return 1;
}

int CKeypaneContext::WriteGroupMembership(int position, int groupNumber, pluginkit::CConfigImage& record) const
{
    // Every bit of the group, members or not, so that none of an earlier save stays behind.
    int m = 0;
    for (const auto& device : m_devices)
        for (const auto& object : device->objects)
            if (++m <= kObjectCapacity)
                record.SetBits(At("LogicalObject_", m, groupNumber), object->InGroup(position) ? 1 : 0);
    while (++m <= kObjectCapacity)
        record.SetBits(At("LogicalObject_", m, groupNumber), 0);
    return 1;
}

std::vector<pluginkit::StoreStep> CKeypaneContext::WriteKeypaneConfiguration(pluginkit::CImageSet& images)
{
    const ControllerData& keypane = Controller();
    // Each record as the project holds it, whatever an earlier store that was not kept left in it:
    // the fields that no entry takes stay as stored.
    const auto image = [&](const QString& name) { return pluginkit::CConfigImage::FV(keypane, name); };
    // The records written, to tell whether the save changed any.
    std::vector<const pluginkit::CConfigImage*> written;
    const auto keep = [&](pluginkit::CConfigImage record) -> pluginkit::CConfigImage& {
        pluginkit::CConfigImage& held = images.Image(record.Name());
        held = std::move(record);
        written.push_back(&held);
        return held;
    };

    // 1. Groups, numbered without the deleted ones.
    pluginkit::CConfigImage& groupCount = keep(image(QStringLiteral("_nciNumGDL")));
    pluginkit::CConfigImage& groups = keep(image(QStringLiteral("_nciGroupEntryTable")));
    int g = 0;
    for (int p = 0; p < int(m_groups.size()) && g < kGroupCapacity; ++p) {
        const GroupEntry& group = m_groups[p];
        if (group.deleted)
            continue;
        ++g;
        groups.SetText(At("GroupName_", g), group.GroupName);
        groups.SetWord(At("ObjectCount_", g), group.ObjectCount);
        WriteGroupMembership(p, g, groups);
    }
    groupCount.SetWord(QStringLiteral("nciNumGDL"), std::uint16_t(g));

    // 2. Devices that have objects, numbered d = 1, 2, ...; a VN36A's point alarms by its place among
    // the VN36As.
    pluginkit::CConfigImage* record = nullptr;
    int d = 0;
    int vn36as = 0;
    for (const auto& device : m_devices) {
        if (device->objects.empty() || d == kDeviceCapacity)
            continue;
        if (device->byModelTypeIndex == ctype::VN36A && ++vn36as <= kHmrDeviceRecords)
            if (const CHmrNodeData* source = FindHmrNodeData(device->name))
                keep(source->PointAlarmsRecord(*device, vn36as));
        if (d % kDevicesPerRecord == 0)
            record = &keep(image(At("_nciPDL_", d / kDevicesPerRecord + 1)));
        const int k = d % kDevicesPerRecord + 1;
        record->SetByte(At("bySubnet_", k), device->bySubnet);
        record->SetByte(At("byNodeAddress_", k), device->byNodeAddress | m_byDomainBit);
        record->SetByte(At("byModelTypeIndex_", k), device->byModelTypeIndex);
        ++d;
    }

    // 3. Objects in the numbering order, with their points.
    pluginkit::CConfigImage& selection = keep(image(QStringLiteral("_nciNVSelectionInfo")));
    int m = 0;
    int hmrInputs = 0, tdxInputs = 0;
    d = 0;
    for (const auto& device : m_devices) {
        if (device->objects.empty() || d == kDeviceCapacity)
            continue;
        for (const auto& object : device->objects) {
            if (m == kObjectCapacity)
                break;
            if (m % kObjectsPerRecord == 0)
                record = &keep(image(At("_nciLDL_", m / kObjectsPerRecord + 1)));
            const int k = m % kObjectsPerRecord + 1;
            object->byPhysDevIndex = std::uint8_t(d);
            record->SetByte(At("byPhysDevIndex_", k), object->byPhysDevIndex);
            record->SetText(At("sName_", k), object->sName);
            record->SetByte(At("byObjectIndex_", k), object->byObjectIndex);
            record->SetByte(At("eType_", k), object->eType);
            if (LogicalObject::HasUnitStatus(object->eType)) {
                QString status;
                record->SetFieldHex(At("stStatus_", k),
                                    object->GetUnitStatus(*this, device.get(), status) ? status : QLatin1String(kNoUnitStatus));
            }
            if (object->eType == kind::HmrNode && HasLocalPoints(*object, kHmrLocalInputs) &&
                hmrInputs < kHmrInputRecords) {
                if (const CHmrNodeData* source = FindHmrNodeData(object->sName))
                    keep(source->LocalInputsRecord(*device, ++hmrInputs));
            } else if (object->eType == kind::TdxNode && HasLocalPoints(*object, kTdxLocalInputs) &&
                       tdxInputs < kTdxInputRecords) {
                if (const CTdxNodePoints* source = FindTdxNodePoints(object->sName))
                    keep(source->LocalInputsRecord(*device, ++tdxInputs));
            }
            record->SetByte(At("bySchedPhyIndex_", k), object->bySchedPhyIndex);
            record->SetByte(At("bySchedIndex_", k), object->bySchedIndex);
            record->SetByte(At("bySchedType_", k), object->bySchedType);
            object->NVCount = std::uint8_t(object->SelectedCount());
            selection.SetByte(At("PrimaryNV_Index_", m + 1), object->PrimaryNV_Index);
            selection.SetByte(At("NVCount_", m + 1), object->NVCount);
            object->WriteNVSelection(m + 1, selection);
            object->storedPosition = m;
            ++m;
        }
        ++d;
    }

    // 4. Splash rows; a point row whose object is not stored keeps its text. The justifications the
    // device's record cannot tell go to the project's own record.
    pluginkit::CConfigImage& splash = keep(image(QStringLiteral("_nciSplashScreenInfo")));
    extlists::ExtensionList justifications(keypane, kSplashJustifications, kSplashRows);
    for (int r = 1; r <= kSplashRows; ++r) {
        SplashRow& row = m_splash[r - 1];
        const int position = row.DataType == SplashRow::Point ? StoredObjectIndex(row.object) : -1;
        if (row.DataType == SplashRow::Point && (position < 0 || position >= kObjectCapacity))
            row.Reset();
        splash.SetByte(At("DataType_", r), row.DataType);
        justifications.SetItem(r - 1, QString::number(row.DataType == SplashRow::Text ? int(JustificationOf(row)) : 0));
        if (row.DataType == SplashRow::Text) {
            splash.SetByte(At("ColumnNo_", r), row.ColumnNo);
            splash.SetText(At("DisplayText_", r), row.DisplayText);
        } else if (row.DataType == SplashRow::Point) {
            splash.SetWord(At("LDLIndex_", r), std::uint16_t(position));
            splash.SetWord(At("NVIndex_", r), row.NVIndex);
            splash.SetText(At("NVLabel_", r), row.NVLabel);
        }
    }

    // 5. The counts.
    keep(image(QStringLiteral("_nciNumPDL"))).SetWord(QStringLiteral("nciNumPDL"), std::uint16_t(d));
    keep(image(QStringLiteral("_nciNumLDL"))).SetWord(QStringLiteral("nciNumLDL"), std::uint16_t(m));

    // 6. With the images: the justifications, the marks for the next commissioning (what they answer
    // does not undo the save) and the VN36As' alarms to the display.
    const auto justificationsStored = [justifications]() mutable {
        return justifications.Store() ||
               pluginkit::RefuseStore(QString(), pluginkit::LoadString(pluginkit::IDS_CHANGES_NOT_STORED));
    };
    // A save that changes nothing writes nothing: the record as it is is left (ExtensionList::Store),
    // and so are the marks.
    const std::optional<QStringList> storedJustifications =
        m_pDLLProjDbsPtr ? extlists::StoredItems(*m_pDLLProjDbsPtr, keypane, kSplashJustifications) : std::nullopt;
    const bool justificationsChanged = storedJustifications != justifications.Items();
    const auto mark = [keypane, written, justificationsChanged] {
        const bool changed = justificationsChanged || std::any_of(written.begin(), written.end(), [](auto* record) {
                                 return record->IsChanged();
                             });
        if (changed && m_pDLLProjDbsPtr) {
            m_pDLLProjDbsPtr->SetNVChangedStatus(keypane.Network_ID, keypane.Subnet_ID, keypane.Controller_ID, 1);
            m_pDLLProjDbsPtr->SetFVChangedStatus(keypane.Network_ID, keypane.Subnet_ID, keypane.Controller_ID, 1);
        }
        return true;
    };
    const auto alarms = [this] { return UpdateLocalBusAlarmBindings(*this) != 0; };
    return {justificationsStored, mark, alarms};
}

void CKeypaneContext::ConfigurationStored()
{
    TakeStoredStates();
}

int CKeypaneContext::SaveKeypaneConfiguration(QString* why)
{
    pluginkit::CProjectImages images(Controller());
    const std::vector<pluginkit::StoreStep> steps = WriteKeypaneConfiguration(images);
    QString error;
    if (!images.Store({}, steps, &error)) {
        if (why)
            *why = error.isEmpty() ? pluginkit::RefusedStoreText(Controller().Controller_Name,
                                                                 pluginkit::LoadString(pluginkit::IDS_STORE_REFUSED_CHANGES),
                                                                 QString())
                                   : error;
        return 0;
    }
    ConfigurationStored();
    return 1;
}

} // namespace keypane2
