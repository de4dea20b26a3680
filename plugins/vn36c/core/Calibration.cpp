#include "Calibration.h"

#include "AnalogInputs.h"
#include "CDeviceAccess.h"
#include "CImageSet.h"
#include "CVN36CContext.h"
#include "MessageBox.h"
#include "StoreScope.h"
#include "UnitNames.h"
#include "VN36CStrings.h"

namespace vn36c {

namespace {

QString Numbered(const char* stem, int index)
{
    return QLatin1String(stem) + QString::number(index);
}

} // namespace

std::vector<pluginkit::FloatSensorRow> CalibrationRows(CVN36CContext& context)
{
    AnalogInputs inputs(context);
    pluginkit::CProjectImages images(context.m_CurrentController);
    inputs.ReadUserAttributes();
    inputs.ReadConfiguration(images);
    std::vector<pluginkit::FloatSensorRow> rows;
    for (int i = 0; i < kAnalogInputCount; ++i) {
        const AnalogInputRecord& input = inputs.m_inputs[std::size_t(i)];
        if (!aikind::IsAnalog(input.kind))
            continue;
        pluginkit::FloatSensorRow row;
        row.listText = input.name;
        row.inputLabel = InputLabel(i);
        row.readingNv = Numbered("nvoAISensor_", i);
        row.readingField = Numbered("AISensor_", i);
        row.offsetNv = Numbered("nciAiCalOffset_", i);
        row.offsetField = Numbered("AiCalOffset_", i);
        const QString& shown = inputs.DisplayUnitName(i);
        const int display = UnitCodeOfShownName(shown);
        row.view = pluginkit::UnitView::Between(UnitCodeOfShownName(inputs.m_units[std::size_t(i)].native), display);
        row.unitText = display == NoUnitCode() ? QString() : shown;
        row.offsetUnitText = pluginkit::DifferenceUnitText(display, row.unitText);
        // Without a unit there is no offset unit, and nothing the device's values could be read in.
        row.calibratable = display != NoUnitCode();
        rows.push_back(row);
    }
    return rows;
}

bool WriteOffset(const ControllerData& controller, const pluginkit::FloatSensorRow& row, float nativeOffset)
{
    pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(controller, row.offsetNv);
    // An image the offset cannot be set in would give the device what it had.
    if (!image.SetFloat(row.offsetField, nativeOffset)) {
        platform::MessageBox(LoadString(IDS_UPDATE_NV_FAILED), platform::MB_OK);
        return false;
    }
    // The project first, in a store of its own: refused, it is told and the device is left as the
    // project is.
    if (!pluginkit::StoreProject(controller.Controller_Name, [&] { return image.Store(); }))
        return false;
    return pluginkit::CDeviceAccess(controller).UpdateNVOrTell(image, LoadString(IDS_FETCH_SELECTOR_FAILED),
                                                               LoadString(IDS_UPDATE_NV_FAILED));
}

} // namespace vn36c
