/*
 * Translates the demand-limit settings between the project's sheet data and the byte image held by
 * the controller. PreCommission fills the image from the project; ApplyUploadedImage reads the
 * same layout back into a sheet and saves it, and UploadDLCAndCreateBindings fetches the image and
 * runs that step within one project store. Both directions share the offsets below, so a change of
 * layout has to suit both. The image identifies devices by Neuron ID and the project by subnet and
 * node, so each direction looks devices up in the project database and has its own rule for those
 * it cannot find.
 */
#include "DlcImage.h"

#include "CCommunication.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDlcPowerMaster.h"
#include "CDlcSheetData.h"
#include "CEchelonBusAddress.h"
#include "CEngineeringUnit.h"
#include "CVN36BContext.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "DlcLoadObjects.h"
#include "MessageBox.h"
#include "StoreScope.h"
#include "VN36BStrings.h"

#include <QtEndian>

#include <cstring>
#include <optional>
#include <vector>

namespace vn36b {

namespace {
// Offsets of part 1.
constexpr int kKeyOffset = 0;
// The offsets follow from the field sizes: the name takes 31 bytes from 4 to 35, the eight
// settings of 4 bytes run from 63 to 95, and the load records start there. Changing one size moves
// everything after it.
constexpr int kScheduleNameOffset = 4;
constexpr int kPulseMeterOffset = 35;
constexpr int kSettingsOffset = 63;
constexpr int kLoadsOffset = 95;
constexpr int kLoadSize = 84;
// The byte behind the load records: 4295 - 95 = 4200, which is room for 50 records of 84 bytes.
constexpr int kServiceOffset = 4295;
constexpr int kEntrySize = 30;
// Texts: at most 30 characters and a NUL for names, 12 hexadecimal digits and a NUL for a Neuron ID.
constexpr int kNameField = 31;
constexpr int kNeuronIdField = 13;
constexpr int kNeuronIdDigits = 12;

// The common form of a device: Neuron ID, node with the domain bit, subnet, device type.
constexpr int kDeviceNode = 13;
// PutDevice leaves bytes 15 to 19 of this form alone. They are zero in the image because its
// buffers start out zeroed.
constexpr int kDeviceSubnet = 14;
constexpr int kDeviceType = 20;

// Load record.
constexpr int kLoadName = 2;
// The 31 bytes of the name end at 33, so the 4-byte method and later fields lie at odd offsets.
// Access them through the Put and Get helpers and not by casting the pointer.
constexpr int kShedMethod = 33;
constexpr int kMinShed = 37;
constexpr int kMaxShed = 39;
constexpr int kMinOn = 41;
constexpr int kOverrideEnabled = 43;
constexpr int kOverrideDevice = 44;
constexpr int kOverrideObject = 66;
constexpr int kOverrideNV = 68;
constexpr int kOverrideField = 70;
constexpr int kOverrideDisplayUnit = 72;
constexpr int kOverrideBelow = 76;
constexpr int kOverrideAbove = 80;

// Load-object entry.
constexpr int kEntryDevice = 2;
constexpr int kEntryObject = 24;
constexpr int kEntryShedNV = 26;

// These helpers fix the byte order to little-endian on any host and accept addresses that are not
// aligned.
void PutU16(uint8_t* at, uint16_t value) { qToLittleEndian(value, at); }
void PutU32(uint8_t* at, uint32_t value) { qToLittleEndian(value, at); }
void PutFloat(uint8_t* at, float value)
{
    // The float's bits are copied, not its value converted: 1.0 has the bits 0x3F800000 and is
    // stored as 00 00 80 3F. memcpy avoids reading the float through a pointer of another type.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(at, bits);
}
uint16_t GetU16(const uint8_t* at) { return qFromLittleEndian<uint16_t>(at); }
uint32_t GetU32(const uint8_t* at) { return qFromLittleEndian<uint32_t>(at); }
float GetFloat(const uint8_t* at)
{
    const uint32_t bits = GetU32(at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A text into a field of size bytes: cut to size - 1 characters, the rest zero.
void PutText(uint8_t* at, int size, const QString& text)
{
    // Latin-1 gives one byte per character, so the cut counts characters and bytes alike: a field
    // of 31 keeps 30. Clearing the whole field first guarantees the closing NUL and leaves no old
    // bytes behind it.
    const QByteArray bytes = text.toLatin1().left(size - 1);
    std::memset(at, 0, size_t(size));
    std::memcpy(at, bytes.constData(), size_t(bytes.size()));
}
// A text read within its field, whether or not the device ended it.
QString GetText(const uint8_t* at, int size)
{
    // The search for the NUL stops at the end of the field. A field without one yields all its
    // bytes, so a 13-byte ID field could give 13 characters, which IsNeuronId then refuses.
    const void* end = std::memchr(at, 0, size_t(size));
    const qsizetype length = end ? static_cast<const uint8_t*>(end) - at : size;
    return QString::fromLatin1(reinterpret_cast<const char*>(at), length);
}

bool IsNeuronId(const QString& text)
{
    if (text.size() != kNeuronIdDigits)
        return false;
    for (const QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    return true;
}

bool IsAssignedNeuronId(const QString& text)
{
    return IsNeuronId(text) && text != QLatin1String("000000000000");
}

// The controller at a subnet and node; an empty record for (0, 0); none when the controller has no
// usable Neuron ID (or does not exist).
std::optional<ControllerData> ResolveDevice(int network, uint8_t subnet, uint8_t node)
{
    ControllerData record;
    // An empty record and no record are different answers: the first means that no device is
    // assigned and is written as such, the second makes PreCommission give up.
    if (subnet == 0 && node == 0)
        return record;
    record.Network_ID = network;
    record.Subnet_ID = subnet;
    record.Controller_ID = node;
    if (!m_pDLLProjDbsPtr || !m_pDLLProjDbsPtr->Get_controller(record) || !IsAssignedNeuronId(record.Neuron_ID))
        return std::nullopt;
    return record;
}

void PutDevice(uint8_t* at, const ControllerData& device, int domainIndex)
{
    PutText(at, kNeuronIdField, device.Neuron_ID);
    // The node number is moved up one bit to make room for the domain index: node 5 in domain 1
    // gives 5 * 2 + 1 = 11. The byte holds nodes up to 127.
    at[kDeviceNode] = uint8_t((device.Controller_ID << 1) | (domainIndex & 1));
    at[kDeviceSubnet] = device.Subnet_ID;
    at[kDeviceType] = uint8_t(CCommunication::GetVN36BSpecificDeviceType(device.Controller_Type));
}

// The index of the shed input that the VN36B drives at a controller or at its object.
uint16_t ShedInputIndex(int controllerType, int objectId)
{
    // Object 0 is the controller itself with its own input. The inputs of objects count from 0
    // while the objects count from 1, so object 3 has "nviDlcShedIn_2". A name that the catalogue
    // lacks gives index 0.
    const QString name =
        objectId == 0 ? QStringLiteral("nviDlcShed") : QStringLiteral("nviDlcShedIn_%1").arg(objectId - 1);
    const auto nv = pluginkit::CatalogueNV(controllerType, name);
    return nv ? uint16_t(nv->NV_Index) : 0;
}

uint16_t PulseMeterNVIndex()
{
    const auto nv = pluginkit::CatalogueNV(ctype::VN36C, QStringLiteral("nvoCascadeOut"));
    // Falls back to a fixed index when the catalogue has no entry, where ShedInputIndex gives 0.
    return nv ? uint16_t(nv->NV_Index) : 290;
}

long VN36BIndex(CVN36BContext& context)
{
    // The index under which the project files this controller's schedules; the record's own ID
    // serves when the project lookup finds no row.
    return context.FindControllerIndex() ? context.m_lControllerIndex : context.m_CurrentController.ID;
}

// The controller of the network with that Neuron ID (12 hexadecimal digits); none otherwise.
std::optional<ControllerData> FindByNeuronId(int network, const QString& neuronId)
{
    if (!IsNeuronId(neuronId) || !m_pDLLProjDbsPtr)
        return std::nullopt;
    ControllerData record;
    record.Network_ID = network;
    record.Neuron_ID = neuronId;
    // The record returned must carry the ID that was asked for. Case is ignored because the
    // hexadecimal digits may be written in capitals on one side and not on the other.
    if (!m_pDLLProjDbsPtr->Get_controllerDetailsByNeuronID(record) ||
        record.Neuron_ID.compare(neuronId, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return record;
}

bool IsLoadPosition(uint16_t number)
{
    return number < kDlcLoads;
}

void ClearOverride(CDlcOverridePoint& point)
{
    point = CDlcOverridePoint();
}

// The unit in which the override field keeps its limits: its catalogue default, or the native unit of
// the display unit where the controller keeps the field's unit per point. The field's data type too.
void SetOverrideField(CDlcOverridePoint& point, int controllerType)
{
    // Needs the point's network variable, field and display unit to be set already. When a lookup
    // fails, it returns early and the unit and data type keep the values they had.
    if (!m_pDLLGenDbsPtr)
        return;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(controllerType);
    nv.NV_Index = point.m_nNvIndex;
    if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingIndex(nv))
        return;
    NVFieldDetails field;
    field.Controller_Type_ID = nv.Controller_TypeID;
    field.NVName = nv.NV_Name;
    if (!m_pDLLGenDbsPtr->GetNVFieldsDetailsFromGenDBSUsingFieldIndex(field, point.m_nFieldIndex))
        return;
    point.m_nSysUnit = field.Engg_Units;
    if (field.CAREFID > 0) {
        QString native;
        // Starts from the catalogue unit, so that one remains if the lookup does not set another.
        int nativeIndex = point.m_nSysUnit;
        CEngineeringUnit().GetDefaultNativeUnit(point.m_nDisplayUnit, native, nativeIndex);
        point.m_nSysUnit = nativeIndex;
    }
    // Types up to 6 are taken over as they are, 7 and 8 are both stored as 7, and anything higher
    // leaves the type unchanged.
    if (field.FieldDataType <= 6)
        point.m_nFieldDataType = field.FieldDataType;
    else if (field.FieldDataType <= 8)
        point.m_nFieldDataType = 7;
}
} // namespace

// Returns 1 for a complete image and 0 if a device in use cannot be resolved. The buffer must have
// room for part 1 and for all load-object entries. Use its content only after a 1: a failure among
// the entries comes when part 1 and earlier entries have already been copied.
int PreCommission(CVN36BContext& context, uint8_t* image)
{
    if (!image)
        return 0;
    // Set before the sheet is built on this context and loads its data, so that the sheet does not
    // work under the mode of an earlier operation.
    context.m_nDlcDataMode = DlcCommissionImage;
    CDlcSheetData sheet(context);
    sheet.LoadDlcData(false, false);
    const CDlcConfigData& data = sheet.m_DlcData;
    const int network = context.m_CurrentController.Network_ID;
    const int domainIndex = CCommunication().get_domain_index();

    // Part 1 is put together in a buffer of its own, so a device that fails to resolve in it
    // leaves the caller's image untouched. The zeros also fill each byte that no field covers.
    std::vector<uint8_t> part1(kDlcPartOneSize, 0);
    uint8_t* p = part1.data();
    PutU32(p + kKeyOffset, data.m_nGlobalScheduleKey);
    if (data.m_nGlobalScheduleKey != kDlcNoGlobalSchedule && m_pDLLProjDbsPtr) {
        QString name;
        m_pDLLProjDbsPtr->GetVN36BGlobalScheduleName(VN36BIndex(context), int(data.m_nGlobalScheduleKey), name);
        PutText(p + kScheduleNameOffset, kNameField, name);
    }

    const auto pulseMeter = ResolveDevice(network, data.m_nPulseMeterSubnet, data.m_nPulseMeterNode);
    if (!pulseMeter)
        return 0;
    PutDevice(p + kPulseMeterOffset, *pulseMeter, domainIndex);
    PutU16(p + kPulseMeterOffset + 24, PulseMeterNVIndex());
    // The sense is reversed: the project stores whether the service is disabled, the image whether
    // it is on. Reading turns it round again.
    p[kServiceOffset] = data.m_bServiceDisable ? 0 : 1;
    // The order is the layout: setting i lies at 63 + 4 * i, so the last one starts at 91.
    // ApplyUploadedImage lists the same eight in the same order.
    const uint32_t settings[] = {data.m_nOccupiedPeakSetpoint, data.m_nUnOccupiedPeakSetpoint,
                                 data.m_nStandByPeakSetpoint,  data.m_nOccupiedDeadBand,
                                 data.m_nUnOccupiedDeadBand,   data.m_nStandByDeadBand,
                                 data.m_nDemandWindowPeriod,   data.m_nStagingInterval};
    for (int i = 0; i < 8; ++i)
        PutU32(p + kSettingsOffset + 4 * i, settings[i]);

    for (int n = 0; n < kDlcLoads; ++n) {
        const CDlcLoadEntry& load = data.m_aLoads[n];
        const CDlcOverridePoint& point = load.m_Override;
        uint8_t* record = p + kLoadsOffset + kLoadSize * n;
        PutU16(record, load.m_nLoadNumber);
        ControllerData device;
        // The override device is resolved only for a load in use. An outdated address in an unused
        // load thus cannot stop the commissioning; its record is written with an empty device.
        if (load.m_nLoadNumber != kDlcUnconfigured) {
            const auto resolved = ResolveDevice(network, point.m_nSubnet, point.m_nNode);
            if (!resolved)
                return 0;
            device = *resolved;
        }
        PutText(record + kLoadName, kNameField, load.m_strLoadName);
        PutU32(record + kShedMethod, uint32_t(load.m_nShedMethod));
        PutU16(record + kMinShed, load.m_nMinShedTime);
        PutU16(record + kMaxShed, load.m_nMaxShedTime);
        PutU16(record + kMinOn, load.m_nMinOnTime);
        record[kOverrideEnabled] = point.m_bEnabled;
        PutDevice(record + kOverrideDevice, device, domainIndex);
        PutU16(record + kOverrideObject, point.m_nObjectId);
        PutU16(record + kOverrideNV, point.m_nNvIndex);
        PutU16(record + kOverrideField, point.m_nFieldIndex);
        PutU32(record + kOverrideDisplayUnit, uint32_t(point.m_nDisplayUnit));
        PutFloat(record + kOverrideBelow, point.m_fBelowLimit);
        PutFloat(record + kOverrideAbove, point.m_fAboveLimit);
    }
    std::memcpy(image, part1.data(), part1.size());

    for (int m = 0; m < kDlcLoadObjects; ++m) {
        const DlcLoadObjectEntry& entry = sheet.m_LoadObjects[m];
        uint8_t bytes[kEntrySize] = {};
        PutU16(bytes, entry.m_nLoadNumber);
        // An unused entry consists of its load number and zeros, which also overwrite what the
        // caller's buffer held there.
        if (entry.m_nLoadNumber != kDlcUnconfigured) {
            const auto device = ResolveDevice(network, entry.m_nSubnet, entry.m_nNode);
            if (!device)
                return 0;
            PutDevice(bytes + kEntryDevice, *device, domainIndex);
            PutU16(bytes + kEntryObject, entry.m_nObjectId);
            PutU16(bytes + kEntryShedNV, ShedInputIndex(device->Controller_Type, entry.m_nObjectId));
        }
        std::memcpy(image + kDlcPartOneSize + kEntrySize * m, bytes, sizeof bytes);
    }
    return 1;
}

// Returns 0 when the schedule or the pulse meter is unknown, before any sheet data is changed.
// Unknown override devices, unknown load objects and objects shed elsewhere are left out and the
// rest is still saved, with a code as the only sign. When several of these occur, the last code
// reported remains.
int ApplyUploadedImage(CVN36BContext& context, CDlcSheetData& sheet, const uint8_t* image, int* result)
{
    if (!image || !m_pDLLProjDbsPtr)
        return 0;
    const auto report = [result](int code) {
        if (result)
            *result = code;
    };
    CDlcConfigData& data = sheet.m_DlcData;
    const int network = context.m_CurrentController.Network_ID;

    const uint32_t key = GetU32(image + kKeyOffset);
    // The size is tested first because the check takes a single byte: a key of 256 would be cut to
    // 0 and could pass for another schedule.
    if (key != kDlcNoGlobalSchedule &&
        (key > 0xFF || !m_pDLLProjDbsPtr->CheckIfGlobalSchedulePresent(VN36BIndex(context), uint8_t(key)))) {
        report(DlcUnknownGlobalSchedule);
        return 0;
    }

    const QString meterId = GetText(image + kPulseMeterOffset, kNeuronIdField);
    std::optional<ControllerData> meter;
    if (!meterId.isEmpty()) {
        meter = FindByNeuronId(network, meterId);
        if (!meter) {
            report(DlcUnknownPulseMeter);
            return 0;
        }
    }
    data.m_nGlobalScheduleKey = key;
    if (meter) {
        ControllerData configured;
        configured.Network_ID = network;
        configured.Subnet_ID = data.m_nPulseMeterSubnet;
        configured.Controller_ID = data.m_nPulseMeterNode;
        // The sheet still holds the former meter's address here, so the comparison has to come
        // before the two assignments below. The new meter is released from its power master only
        // if it is not the one already configured.
        const bool known = (data.m_nPulseMeterSubnet || data.m_nPulseMeterNode) &&
                           m_pDLLProjDbsPtr->Get_controller(configured);
        if (!known || configured.Neuron_ID != meterId) {
            CDlcPowerMaster powerMaster(context);
            powerMaster.ReleasePowerMaster(*meter);
        }
        data.m_nPulseMeterSubnet = meter->Subnet_ID;
        data.m_nPulseMeterNode = meter->Controller_ID;
    } else {
        data.m_nPulseMeterSubnet = data.m_nPulseMeterNode = 0;
    }

    data.m_bServiceDisable = image[kServiceOffset] == 0 ? 1 : 0;
    uint32_t* settings[] = {&data.m_nOccupiedPeakSetpoint, &data.m_nUnOccupiedPeakSetpoint,
                            &data.m_nStandByPeakSetpoint,  &data.m_nOccupiedDeadBand,
                            &data.m_nUnOccupiedDeadBand,   &data.m_nStandByDeadBand,
                            &data.m_nDemandWindowPeriod,   &data.m_nStagingInterval};
    for (int i = 0; i < 8; ++i)
        *settings[i] = GetU32(image + kSettingsOffset + 4 * i);

    for (int n = 0; n < kDlcLoads; ++n) {
        const uint8_t* record = image + kLoadsOffset + kLoadSize * n;
        CDlcLoadEntry& load = data.m_aLoads[n];
        CDlcOverridePoint& point = load.m_Override;
        const QString overrideId = GetText(record + kOverrideDevice, kNeuronIdField);
        // Cleared in any case, so a record without a device, or with one that the project does not
        // know, cannot keep the override point from before the upload.
        ClearOverride(point);
        if (!overrideId.isEmpty()) {
            if (const auto device = FindByNeuronId(network, overrideId)) {
                point.m_bEnabled = record[kOverrideEnabled];
                point.m_nSubnet = device->Subnet_ID;
                point.m_nNode = device->Controller_ID;
                point.m_nObjectId = GetU16(record + kOverrideObject);
                point.m_nNvIndex = GetU16(record + kOverrideNV);
                point.m_nFieldIndex = GetU16(record + kOverrideField);
                point.m_nDisplayUnit = int32_t(GetU32(record + kOverrideDisplayUnit));
                point.m_fBelowLimit = GetFloat(record + kOverrideBelow);
                point.m_fAboveLimit = GetFloat(record + kOverrideAbove);
                // Comes last because it reads the variable, field and display unit assigned just
                // above.
                SetOverrideField(point, device->Controller_Type);
            } else {
                report(DlcUnknownOverrideDevice);
            }
        }
        const uint16_t number = GetU16(record);
        // A number that is no load position is no configured load.
        if (!IsLoadPosition(number)) {
            load.m_nLoadNumber = kDlcUnconfigured;
            load.m_strLoadName.clear();
            load.m_nShedMethod = 0;
            load.m_nMinShedTime = load.m_nMaxShedTime = load.m_nMinOnTime = 0;
            continue;
        }
        load.m_nLoadNumber = number;
        load.m_strLoadName = GetText(record + kLoadName, kNameField).left(kDlcLoadNameLength);
        load.m_nShedMethod = int32_t(GetU32(record + kShedMethod));
        load.m_nMinShedTime = GetU16(record + kMinShed);
        load.m_nMaxShedTime = GetU16(record + kMaxShed);
        load.m_nMinOnTime = GetU16(record + kMinOn);
    }

    // What another demand-limit control of the network sheds already.
    QStringList shedElsewhere;
    m_pDLLProjDbsPtr->Get_All_Controllers_Configured_InHMRDLC(network, shedElsewhere);
    // The project's list may also name the objects that this controller already sheds. Without
    // taking them out, the controller's own loads would be refused as shed elsewhere.
    for (const QString& own : sheet.m_listAssignedObjects)
        shedElsewhere.removeAll(own);

    for (int m = 0; m < kDlcLoadObjects; ++m) {
        const uint8_t* bytes = image + kDlcPartOneSize + kEntrySize * m;
        DlcLoadObjectEntry& entry = sheet.m_LoadObjects[m];
        // Reset before the checks, so that each continue below leaves an unassigned entry and not
        // the one from before the upload.
        entry = DlcLoadObjectEntry();
        const uint16_t number = GetU16(bytes);
        if (!IsLoadPosition(number))
            continue;
        const auto device = FindByNeuronId(network, GetText(bytes + kEntryDevice, kNeuronIdField));
        if (!device) {
            report(DlcUnknownLoadObject);
            continue;
        }
        const uint16_t objectId = GetU16(bytes + kEntryObject);
        // Builds the same "controller" or "controller:object" text that the list of objects shed
        // elsewhere uses, since the two are compared as plain text, case included.
        QString text = device->Controller_Name;
        if (objectId != 0) {
            CObjectData object;
            object.Network_ID = network;
            object.Subnet_ID = device->Subnet_ID;
            object.Controller_ID = device->Controller_ID;
            object.Object_ID = static_cast<unsigned char>(objectId);
            m_pDLLProjDbsPtr->GetSingleObject(object);
            text += QLatin1Char(':') + object.Object_Name;
        }
        if (shedElsewhere.contains(text, Qt::CaseSensitive)) {
            report(DlcObjectShedElsewhere);
            continue;
        }
        entry.m_nLoadNumber = number;
        entry.m_nSubnet = device->Subnet_ID;
        entry.m_nNode = device->Controller_ID;
        entry.m_nObjectId = objectId;
    }
    // The assignment file is written only after the configuration file has been saved, and 1 needs
    // both. The enclosing project store of the upload covers the case where the second fails.
    return sheet.SaveDlcConfigFile() && sheet.SaveLoadAssignmentFile() ? 1 : 0;
}

// Returns 1 when the upload was stored. That alone does not mean that everything was taken over,
// so a caller should also look at the code in result, which may name a device or object that was
// left out.
int UploadDLCAndCreateBindings(CVN36BContext& context, int* result)
{
    if (result)
        *result = DlcUploadOk;
    context.m_nDlcDataMode = DlcUploadedImage;
    CDlcSheetData sheet(context);
    sheet.LoadDlcData(true, true);
    std::vector<uint8_t> image(kDlcImageSize, 0);
    CCommunication comm;
    CEchelonBusAddress address;
    address.Make_LonBus_Address(AddrTypeLocal);
    // The transfer is finished before the project store begins, so a failed transfer ends here
    // with nothing to undo.
    if (!comm.Upload_VN36B_DLCInfo(address, image.data())) {
        platform::MessageBox(LoadString(IDS_DLC_UPLOAD_FAILED), platform::MB_OK | platform::MB_ICONWARNING);
        return 0;
    }
    // The image's settings, files and bindings in one store. An image that names what the project
    // lacks stores nothing and says so by its code alone.
    bool toldByCode = false;
    QString error;
    const bool kept = pluginkit::StoreProject(
        context.m_CurrentController.Controller_Name,
        [&] {
            if (!ApplyUploadedImage(context, sheet, image.data(), result)) {
                // Without a result pointer the caller cannot learn the code, so the message below
                // is shown instead. Failures other than these two codes are also told by message.
                toldByCode = result && (*result == DlcUnknownGlobalSchedule || *result == DlcUnknownPulseMeter);
                return false;
            }
            // Reads the saved files back, so that the load-object changes are worked out from what
            // was stored and not from the sheet as the image left it. A failure here also gives up
            // the store.
            if (!sheet.LoadDlcData(true, false))
                return false;
            ApplyLoadObjectChanges(sheet);
            return true;
        },
        &error);
    if (!kept && !toldByCode)
        platform::MessageBox(error, platform::MB_OK | platform::MB_ICONERROR);
    return kept ? 1 : 0;
}

} // namespace vn36b
