#include "CRioCalibrationDlg.h"

#include "Help.h"
#include "RioCalibration.h"
#include "RioStrings.h"

#include <algorithm>
#include <limits>

namespace remoteio {

namespace {

pluginkit::SensorCalibrationScreen Screen(CRioContext& context)
{
    const ControllerData module = context.m_CurrentController;
    pluginkit::SensorCalibrationScreen screen;
    screen.caption = QString::fromLatin1(kCalibrationCaption).arg(module.Controller_Name);
    screen.rows = CalibrationRows(module, context.m_nUnitsIndex);
    screen.degreesC = LoadString(IDS_UNIT_DEG_C);
    screen.degreesF = LoadString(IDS_UNIT_DEG_F);
    screen.differenceC = LoadString(IDS_UNIT_DDC);
    screen.differenceF = LoadString(IDS_UNIT_DDF);
    screen.actualLabel = QStringLiteral("Actual Value (Controller Reading)");
    screen.editLabel = QStringLiteral("Edit Value ( Calibration Source value)");
    screen.offsetLabel = QStringLiteral("Calculated Offset");
    screen.notCalibratable = LoadString(IDS_NOT_CALIBRATABLE);
    screen.settleMilliseconds = CRioCalibrationDlg::kSettleMs;
    screen.readRaw = [module](const pluginkit::SensorRow& row) {
        return ReadDeviceField(module, row.readingNv, row.readingField, LoadString(IDS_FETCH_SELECTOR_FAILED));
    };
    screen.readRawOffset = [module](const pluginkit::SensorRow& row) {
        return ReadDeviceField(module, QStringLiteral("nciConfig"), row.offsetField, QLatin1String(kFetchNvFailed));
    };
    screen.writeRawOffset = [module](const pluginkit::SensorRow& row, std::int64_t raw) {
        // An offset taken past the field's range by a Yes is held at its end rather than wrapped.
        const auto word = std::int16_t(std::clamp<std::int64_t>(raw, std::numeric_limits<std::int16_t>::min(),
                                                                 std::numeric_limits<std::int16_t>::max()));
        return WriteOffset(module, row.offsetField, word);
    };
    const QString helpFile = context.m_strHelpFile;
    screen.help = [helpFile] { platform::showHelp(helpFile, QLatin1String(kCalibrationHelp)); };
    return screen;
}

} // namespace

CRioCalibrationDlg::CRioCalibrationDlg(CRioContext& context, QWidget* parent)
    : CSensorCalibrationDlg(Screen(context), kDialogId, parent)
{
}

} // namespace remoteio
