/*
 * Works on a Keypane's stored configuration through the context, with no page open. Bringing it in
 * step loads the model, derives each object's schedule reference in place and saves; the units
 * status path loads the same model but writes just the image fields and then empties it. Both drop
 * the context's callback and call UpdateDomainBit before they load. The check for a changed
 * controller first searches the stored device records, which needs no model, and begins the
 * context on a Keypane only when its records hold the controller's address.
 */
#include "HostChecks.h"

#include "CConfigImage.h"
#include "CImageSet.h"
#include "CCorvexProjectDatabase.h"
#include "CKeypaneContext.h"
#include "ControllerModels.h"
#include "KeypaneStrings.h"
#include "MessageBox.h"
#include "StoreScope.h"

#include <QStringList>

#include <vector>

namespace keypane2 {

namespace {

QString At(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

} // namespace

int DeriveScheduleSources(CKeypaneContext& kp)
{
    // The object's own three fields are the outputs, so a new reference replaces the old one in
    // place. What a lookup answers is not looked at: one object without a schedule does not stop
    // the walk.
    for (const auto& device : kp.Devices())
        for (const auto& object : device->objects)
            object->GetScheduleSource(kp, device.get(), object->bySchedPhyIndex, object->bySchedIndex,
                                      object->bySchedType);
    return 1;
}

int UpdateKeypaneDatabase(CKeypaneContext& kp, QString* why)
{
    kp.SetCallback(nullptr);
    kp.UpdateDomainBit();
    if (!kp.LoadKeypaneConfiguration())
        return 0;
    // Has to stand between load and save: it walks the devices just loaded, and the save is what
    // stores the references.
    DeriveScheduleSources(kp);
    return kp.SaveKeypaneConfiguration(why);
}

int UpdateUnitStatusImages(CKeypaneContext& kp, QString* why)
{
    kp.SetCallback(nullptr);
    kp.UpdateDomainBit();
    if (!kp.LoadKeypaneConfiguration()) {
        kp.ClearKeypaneConfiguration();
        return 0;
    }
    const ControllerData& keypane = kp.Controller();
    // The object records, opened as the first object of one needs it.
    pluginkit::CProjectImages records(keypane);
    std::vector<QString> names;
    for (const auto& device : kp.Devices())
        for (const auto& object : device->objects) {
            const int position = object->storedPosition;
            // Positions 0 to 269 have a field. An object without a stored place has -1, and 270
            // would name a fourth record.
            if (!LogicalObject::HasUnitStatus(object->eType) || position < 0 || position >= kObjectCapacity)
                continue;
            // Position 95 is the field stStatus_6 of _nciLDL_2: 95 / 90 + 1 = 2 and 95 % 90 + 1 =
            // 6.
            const QString name = At("_nciLDL_", position / kObjectsPerRecord + 1);
            // Asked before Image opens the record below, so a record that many objects share
            // enters names once.
            if (!records.Find(name))
                names.push_back(name);
            QString status;
            records.Image(name).SetFieldHex(At("stStatus_", position % kObjectsPerRecord + 1),
                                            object->GetUnitStatus(kp, device.get(), status)
                                                ? status
                                                : QLatin1String(kNoUnitStatus));
        }
    // Storing marks a record changed; each takes back the mark it had.
    std::vector<std::pair<QString, unsigned char>> marks;
    // The marks are read before Store runs, as afterwards they would be the ones storing set. A
    // record whose mark cannot be read gets no entry and is not put back.
    for (const QString& name : names) {
        unsigned char mark = 0;
        if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->GetChangedOrNotStatusForFV(keypane.Network_ID, keypane.Subnet_ID,
                                                                             keypane.Controller_ID, name, mark))
            marks.emplace_back(name, mark);
    }
    const auto keepMarks = [&] {
        // An entry exists only if the database was there to give the mark, so the pointer needs no
        // second test here.
        for (const auto& [name, mark] : marks)
            m_pDLLProjDbsPtr->SetChangedOrNotStatusForFV(keypane.Network_ID, keypane.Subnet_ID, keypane.Controller_ID,
                                                        name, mark);
        return true;
    };
    const bool stored = records.Store({}, std::vector<pluginkit::StoreStep>{keepMarks}, why);
    kp.ClearKeypaneConfiguration();
    return stored ? 1 : 0;
}

bool KeypaneShowsNode(const ControllerData& keypane, int subnet, int node)
{
    const pluginkit::CConfigImage count = pluginkit::CConfigImage::FV(keypane, QStringLiteral("_nciNumPDL"));
    const int devices = std::min<int>(count.Word(QStringLiteral("nciNumPDL")), kDeviceCapacity);
    // With 70 devices, record 1 is searched in full, record 2 for its entries 1 and 2 (68 + 2 =
    // 70), and record 3 is not opened, since 2 * 68 is not below 70.
    for (int n = 1; (n - 1) * kDevicesPerRecord < devices; ++n) {
        const pluginkit::CConfigImage record = pluginkit::CConfigImage::FV(keypane, At("_nciPDL_", n));
        for (int k = 1; k <= kDevicesPerRecord && (n - 1) * kDevicesPerRecord + k <= devices; ++k)
            // Node numbers repeat from subnet to subnet: both must match.
            if (record.Byte(At("bySubnet_", k)) == subnet && (record.Byte(At("byNodeAddress_", k)) & 0x7F) == node)
                return true;
    }
    return false;
}

int CheckIfNodeConfigured(CKeypaneContext& kp, const ControllerData& controller, int units,
                          ControllerChangedCallback callback, bool warn)
{
    kp.SetCallback(callback);
    QStringList keypanes;
    if (!m_pDLLProjDbsPtr ||
        !m_pDLLProjDbsPtr->GetListOfControllersOfType(controller.Network_ID, ctype::Keypane2, keypanes))
        return 0;
    for (const QString& name : keypanes) {
        ControllerData keypane;
        m_pDLLProjDbsPtr->GetControllerDetailsFromName(controller.Network_ID, name, keypane);
        if (!KeypaneShowsNode(keypane, controller.Subnet_ID, controller.Controller_ID & 0x7F))
            continue;
        kp.Begin(keypane);
        kp.m_nUnitsIndex = units;
        // A Keypane whose update the project refused keeps what it held: nothing to commission again,
        // and the user is told why it was not brought in step.
        QString why;
        if (!UpdateKeypaneDatabase(kp, &why)) {
            platform::MessageBox(why, platform::MB_OK | platform::MB_ICONERROR);
            continue;
        }
        // The callback comes from the argument: the update has already cleared the one in the
        // context.
        if (keypane.Config_State == 2)
            pluginkit::NotifyHost(callback, keypane.Controller_Name, 1);
        if (warn)
            platform::MessageBox(LoadString(IDS_RECOMMISSION), platform::MB_OK);
    }
    return 1;
}

} // namespace keypane2
