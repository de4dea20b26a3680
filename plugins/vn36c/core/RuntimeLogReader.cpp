/*
 * Lists the control loop stages that drive an output, from the project's file variables, and
 * fetches the hours the device counted for a selection of them. Both halves share one stage
 * number, packed in a byte: the first packs loop and stage into it, the second unpacks it to find
 * the field in the device's image.
 */
#include "RuntimeLogReader.h"

#include "CConfigImage.h"
#include "CDeviceAccess.h"
#include "VN36C.h"
#include "VN36CStrings.h"

namespace vn36c {

namespace {

namespace vn = models::vn36c;
using pluginkit::CConfigImage;
using pluginkit::ImageKind;

constexpr int kStagesPerLoop = 16;
const char* const kGroups[] = {"EPID", "SEQ1", "SEQ2", "SEQ3"};

QString Numbered(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

} // namespace

int CRuntimeLogReader::ReadConfiguredLogSections(const ControllerData& controller, QByteArray* stages,
                                                 QStringList* names) const
{
    if (names)
        names->clear();
    const CConfigImage objects = CConfigImage::FV(controller, QStringLiteral("Object_Name_Table"));
    for (int loop = 1; loop <= vn::kControlLoops; ++loop) {
        const CConfigImage config = CConfigImage::FV(controller, vn::LoopConfiguration(models::Loop::Control, loop));
        const QString nameField = vn::ObjectNameField(vn::Object::ControlLoop, loop);
        // A missing name field leaves the name empty; the section name then starts with the colon.
        const QString loopName = objects.HasField(nameField) ? objects.Text(nameField) : QString();
        for (int k = 0; k < kStagesPerLoop; ++k) {
            const QString field = Numbered("DO_Index", k + 1);
            // A field that cannot be read counts as no output.
            if (!config.HasField(field) || config.Byte(field) == 0)
                continue;
            if (names)
                names->append(loopName + QLatin1Char(':') + QLatin1String(kGroups[k / 4]) +
                              QStringLiteral("_stage%1").arg(k % 4 + 1));
            // Loop 2 with k = 5 (DO_Index6, named SEQ2_stage2) gives 16 + 5 = 21. One byte holds
            // numbers up to 255, that is 16 loops of 16 stages.
            if (stages)
                stages->append(char((loop - 1) * kStagesPerLoop + k));
        }
    }
    return 1;
}

std::optional<QByteArray> CRuntimeLogReader::ReadFileVariableFromNode(const ControllerData& controller,
                                                                      const QString& name) const
{
    pluginkit::CDeviceAccess::ReadMessages messages;
    messages.heldByAnotherTool = LoadString(IDS_LOGON_LOST);
    messages.failed = messages.noVersion = LoadString(IDS_RUNTIME_READ_FAILED);
    return pluginkit::CDeviceAccess(controller).FetchFileImageOrTell(name, messages);
}

int CRuntimeLogReader::ReadRuntimeData(const ControllerData& controller, const QByteArray& selected,
                                       unsigned short* out) const
{
    const std::optional<QByteArray> bytes = ReadFileVariableFromNode(controller, QStringLiteral("FT_Runtime"));
    // Leaves before out is touched, so the caller's buffer keeps its contents after a failed read.
    if (!bytes)
        return 0;
    const CConfigImage image =
        CConfigImage::FromBytes(controller.Controller_Type, ImageKind::FV, QStringLiteral("FT_Runtime"), *bytes);
    for (int i = 0; i < selected.size(); ++i) {
        // The cast keeps numbers above 127 positive where char is signed. Stage 21 gives loop 21 /
        // 16 + 1 = 2 and n = 21 % 16 + 1 = 6, hence ControlLoop2_RunTime_6. The buffer must hold
        // selected.size() values.
        const int stage = std::uint8_t(selected[i]);
        const int loop = stage / kStagesPerLoop + 1;
        const int n = stage % kStagesPerLoop + 1;
        out[i] = image.Word(QStringLiteral("ControlLoop%1_RunTime_%2").arg(loop).arg(n));
    }
    return 1;
}

} // namespace vn36c
