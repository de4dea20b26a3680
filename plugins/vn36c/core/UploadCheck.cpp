/*
 * Decides whether the plug-in can read the file variables an upload changed, and reports the first
 * problem it meets. The name tables come first, then the point configurations in table order, each
 * point by point. Variables the upload did not change are passed over, so trouble already in the
 * project does not count against the upload.
 */
#include "UploadCheck.h"

#include "AnalogInputs.h"
#include "CConfigImage.h"
#include "CVN36CContext.h"
#include "DigitalInputs.h"
#include "DigitalOutputs.h"
#include "UploadedTables.h"
#include "VN36CStrings.h"

#include <functional>

namespace vn36c {

namespace {

using pluginkit::CConfigImage;

// A configuration file variable whose points the pages read one by one.
struct PointConfiguration {
    const char* fileVariable;
    int count;
    // Counts points from 1 while label counts from 0, so the loop passes i + 1 here and i there:
    // the first point is read as 1 and labelled by index 0.
    std::function<bool(const CConfigImage&, int)> readable; // point n from 1
    QString (*label)(int index);
    int reason;
};

bool ReadableDigitalInput(const CConfigImage& config, int n)
{
    DigitalInputRecord input;
    ReadDigitalInputFields(config, n, input);
    return IsValidDigitalInput(input);
}

bool ReadableDigitalOutput(const CConfigImage& config, int n)
{
    return ReadDigitalOutputSetting(config, n).has_value();
}

// The row order decides which problem is reported when several variables are unreadable.
const PointConfiguration kPointConfigurations[] = {
    {"Analog_Input_Config", kAnalogInputCount, &IsKnownAnalogInput, &InputLabel, IDS_UPLOAD_AI_UNKNOWN},
    {"Digital_Input_Config", kDigitalInputCount, &ReadableDigitalInput, &DigitalInputLabel, IDS_UPLOAD_DI_INVALID},
    {"Digital_Output_Config", kDigitalOutputCount, &ReadableDigitalOutput, &DigitalOutputLabel, IDS_UPLOAD_DO_UNKNOWN},
};

} // namespace

QString UnreadableUpload(CCorvexProjectDatabase& db, const ControllerData& controller, const QStringList& changed)
{
    if (const QString names = pluginkit::UnreadableNameTables(db, controller, changed, &CVN36CContext::FollowsNameRule);
        !names.isEmpty())
        return names;
    for (const PointConfiguration& points : kPointConfigurations) {
        const QString name = QLatin1String(points.fileVariable);
        if (!changed.contains(name))
            continue;
        // Built only after the changed test, so an unchanged variable's image is not opened.
        const CConfigImage config(db, controller, pluginkit::ImageKind::FV, name);
        for (int i = 0; i < points.count; ++i)
            if (!points.readable(config, i + 1))
                return LoadString(points.reason).arg(points.label(i));
    }
    return {};
}

} // namespace vn36c
