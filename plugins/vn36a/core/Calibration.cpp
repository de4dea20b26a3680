#include "Calibration.h"

#include "CDeviceAccess.h"
#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CatalogueFields.h"
#include "HmrStrings.h"
#include "MessageBox.h"
#include "PointTables.h"
#include "PointUnits.h"
#include "StoreScope.h"
#include "VN36A.h"

namespace vn36a {

namespace {

// The text beside a reading in the project's system; a unit the catalogue does not hold is no unit.
int UnitCode(const QString& text)
{
    return text == kNotAssigned ? pluginkit::UnitView::kNoUnit : CEngineeringUnit().GetUnitIndex(text);
}

} // namespace

std::vector<pluginkit::FloatSensorRow> CalibrationRows(CHmrContext& context)
{
    ReadAnalogInputConfig(context);
    ReadAnalogInputNames(context);
    FillAnalogInputUnits(context);
    const PointTables& p = context.m_points;
    const CPointUnitArray& units = context.m_units.m_AIUnits;
    std::vector<pluginkit::FloatSensorRow> rows;
    for (int i = 0; i < models::vn36a::kAnalogInputs; ++i) {
        if (IsUnconfigured(p.m_strAIKind[std::size_t(i)]))
            continue;
        pluginkit::FloatSensorRow row;
        row.listText = p.m_strAIName[std::size_t(i)];
        row.inputLabel = LoadString(IDS_CALIBRATION_INPUT_LABEL).arg(i + 1);
        row.readingNv = NumberedName("nvoAISensor_", i);
        row.readingField = NumberedName("AISensor_", i);
        row.offsetNv = NumberedName("nciAiCalOffset_", i);
        row.offsetField = NumberedName("AiCalOffset_", i);
        if (i < units.GetSize()) {
            const PointUnitTexts& texts = units.ElementAt(i);
            const QString& shown = context.m_nUnitsIndex != 0 ? texts.metric : texts.british;
            const int display = UnitCode(shown);
            row.view = pluginkit::UnitView::Between(UnitCode(texts.native), display);
            row.unitText = display == pluginkit::UnitView::kNoUnit ? QString() : shown;
            row.offsetUnitText = pluginkit::DifferenceUnitText(display, row.unitText);
        }
        rows.push_back(row);
    }
    return rows;
}

std::optional<float> FetchFloatField(const ControllerData& controller, const QString& nv, const QString& field)
{
    return pluginkit::CDeviceAccess(controller).FetchFloatOrTell(nv, field, LoadString(IDS_FETCH_NV_FAILED));
}

bool WriteOffset(CHmrContext& context, const QString& nv, const QString& field, float offset)
{
    pluginkit::CConfigImage image = context.NV(nv);
    // An image the offset cannot be set in would give the device what it had.
    if (!image.SetFloat(field, offset)) {
        platform::MessageBox(LoadString(IDS_UPDATE_NV_FAILED), platform::MB_OK);
        return false;
    }
    // The project first, in a store of its own: refused, it is told and the device is left as the
    // project is. Then the device takes what the project keeps.
    if (!pluginkit::StoreProject(context.m_CurrentController.Controller_Name, [&] { return image.Store(); }))
        return false;
    return pluginkit::CDeviceAccess(context.m_CurrentController)
        .UpdateNVOrTell(image, LoadString(IDS_FETCH_SELECTOR_FAILED), LoadString(IDS_UPDATE_NV_FAILED));
}

} // namespace vn36a
