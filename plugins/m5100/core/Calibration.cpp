/*
 * Reads an M5100's measured temperature and sensor offset, formats both for display, and writes a
 * newly chosen offset. A list position ties the parts together: CalibrationEntries gives its
 * label, CalibrationEnumName the name that Calibrate puts into the configuration image. Calibrate
 * stores the image in the project first and contacts the device only once that has succeeded.
 */
#include "Calibration.h"

#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "M5100Strings.h"
#include "Setpoints.h"
#include "StoreScope.h"

namespace m5100 {

namespace {
// Indexed by list position, so the order must follow CalibrationEntries: 0 is -3, 3 is zero, 6 is
// +3.
const char* const kNames[] = {"CAL_NEG_THREE", "CAL_NEG_TWO", "CAL_NEG_ONE", "CAL_ZERO",
                              "CAL_ONE",       "CAL_TWO",     "CAL_THREE"};
const QString kConfig = QStringLiteral("nciConfig");
} // namespace

std::vector<int> CalibrationEntries(bool metric)
{
    // Both lists hold the same offsets in the same order, so a position means the same whatever
    // the units; 1.11 C is 2 F.
    return metric ? std::vector<int>{IDS_CAL_M1_66, IDS_M1_11, IDS_CAL_M0_55, IDS_0, IDS_CAL_P0_55, IDS_P1_11,
                                     IDS_CAL_P1_66}
                  : std::vector<int>{IDS_M3, IDS_M2, IDS_M1, IDS_0, IDS_1, IDS_2, IDS_3};
}

QString CalibrationEnumName(int position)
{
    // A position outside 0 to 6, such as -1 for no selection, gives an empty name, which Calibrate
    // takes as no change.
    return position >= 0 && position < 7 ? QLatin1String(kNames[position]) : QString();
}

QString ActualValueText(int count, bool metric)
{
    const double celsius = count / 100.0;
    return QString::asprintf("%.2f", metric ? celsius : celsius * 1.8 + 32);
}

QString OffsetText(int code, bool metric)
{
    const int degrees = SensorOffsetDegrees(code);
    // An offset is a difference, so it is scaled without the 32 that ActualValueText adds: -2 F
    // becomes -1.11 C.
    return QString::asprintf("%.2f", metric ? degrees * 0.5555556 : double(degrees));
}

CalibrationReading ReadCalibration(const ControllerData& controller)
{
    pluginkit::CDeviceAccess device(controller);
    CalibrationReading reading;
    // High byte first: 0x08 and 0x7F give 2175. The casts keep bytes above 0x7F from being
    // sign-extended, and the size test covers index 10.
    if (const std::optional<NetworkVariableDetails> data = pluginkit::CatalogueNV(controller.Controller_Type,
                                                                                  QStringLiteral("nvoData")))
        if (const std::optional<QByteArray> value = device.FetchNV(data->NV_Index); value && value->size() >= 11)
            reading.count = (std::uint8_t(value->at(9)) << 8) | std::uint8_t(value->at(10));
    // Independent of the first fetch, so either reading can be present alone. A byte of 0x4A gives
    // code 4; the lower four bits are dropped.
    if (const std::optional<NetworkVariableDetails> config = pluginkit::CatalogueNV(controller.Controller_Type, kConfig))
        if (const std::optional<QByteArray> value = device.FetchNV(config->NV_Index); value && value->size() >= 6)
            reading.code = std::uint8_t(value->at(5)) >> 4;
    return reading;
}

CalibrationResult Calibrate(const ControllerData& controller, int position)
{
    pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(controller, kConfig);
    const QString name = CalibrationEnumName(position);
    // A name the enumeration refuses leaves the stored offset; the image is still sent.
    if (!name.isEmpty() && !config.SetBitsEnumName(QStringLiteral("SensorOffsetCal"), name))
        config = pluginkit::CConfigImage::FV(controller, kConfig);
    if (!pluginkit::StoreProject(controller.Controller_Name, [&] { return config.Store(); }))
        return CalibrationResult::NotStored;
    pluginkit::CDeviceAccess device(controller);
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(controller.Controller_Type, kConfig);
    if (!nv)
        return CalibrationResult::SelectorFailed;
    // From here on a failure leaves the project already changed; SelectorFailed also covers a
    // catalogue without this variable.
    const std::optional<std::uint16_t> selector = device.FetchSelector(nv->NV_Index);
    if (!selector)
        return CalibrationResult::SelectorFailed;
    // Cuts the image to the catalogue's size for the variable; left() never pads a shorter one.
    return device.UpdateSelector(*selector, config.Bytes().left(nv->NV_Size)) ? CalibrationResult::Sent
                                                                             : CalibrationResult::UpdateFailed;
}

} // namespace m5100
