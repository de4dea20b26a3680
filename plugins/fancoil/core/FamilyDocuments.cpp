#include "FamilyDocuments.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDeviceAccess.h"
#include "CReportWriter.h"
#include "EnumLists.h"
#include "EqCtrlPage.h"
#include "FanPage.h"
#include "InputPage.h"
#include "MessageBox.h"
#include "MiscPage.h"
#include "OutputPage.h"
#include "PidPage.h"
#include "ReportHelpers.h"
#include "SharedSelections.h"
#include "StoreScope.h"
#include "SwitchingPage.h"
#include "ZonePage.h"

namespace fancoil {

std::unique_ptr<PageCore> MakePageCore(PageKind kind, FamilyContext& context)
{
    switch (kind) {
    case PageKind::Output: return std::make_unique<OutputPage>(context);
    case PageKind::Inputs: return std::make_unique<InputPage>(context);
    case PageKind::EqCtrl: return std::make_unique<EqCtrlPage>(context);
    case PageKind::Fan: return std::make_unique<FanPage>(context);
    case PageKind::Switching: return std::make_unique<SwitchingPage>(context);
    case PageKind::Zone: return std::make_unique<ZonePage>(context);
    case PageKind::Misc: return std::make_unique<MiscPage>(context);
    case PageKind::Pid: return std::make_unique<PidPage>(context);
    case PageKind::Wiring: return nullptr;
    }
    return nullptr;
}

void WriteDocumentation(FamilyContext& context, FILE* report)
{
    pluginkit::CProjectImages images(context.Controller());
    WriteDocumentation(context, report, images);
}

void WriteDocumentation(FamilyContext& context, FILE* report, pluginkit::CImageSet& images)
{
    if (!report)
        return;
    const Variant& variant = context.variant();
    platform::CReportWriter writer(report, 8, 80, platform::ReportVariant::Plugin, &context.strings().Table());
    writer.WriteTitle(context.Text(S::ReportTitle) + context.Controller().Controller_Name, 70);
    DefineConfigEnumLists(variant, context.m_EnumTable);
    LoadSharedSelections(context, images);
    for (PageKind kind : variant.reportOrder)
        if (std::unique_ptr<PageCore> page = MakePageCore(kind, context))
            page->Document(&writer, images);
    if (variant.reportTrailer) {
        const QByteArray rule = pluginkit::RuleLine(pluginkit::kLongRule);
        std::fwrite(rule.constData(), 1, size_t(rule.size()), report);
    }
    std::fflush(report);
}

QString ModelNameOfCode(const Variant& variant, int code)
{
    const FamilyStrings& s = variant.Strings();
    if (variant.model == Model::Hyd)
        return code == 1 ? s.Text(S::ModelP2640A) : code == 2 ? s.Text(S::ModelP2640B) : QString();
    if (variant.model == Model::Fcu) {
        if (code == 4 || code == 6)
            return s.Text(S::ModelP2632DF);
        if (code == 5 || code == 7 || code == 8)
            return s.Text(S::ModelP2632EGJ);
        if (code == 9)
            return s.Text(S::ModelP2650);
    }
    return {};
}

int PreCommission(FamilyContext& context)
{
    if (!m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr)
        return 0;
    const Variant& variant = context.variant();
    const ControllerData& controller = context.Controller();
    pluginkit::CDeviceAccess device(controller);
    const std::optional<pluginkit::CConfigImage> sensor = device.FetchImage(QStringLiteral("nvoSensor"));
    if (!sensor) {
        // The CHC stops without a word.
        if (variant.model != Model::Chc)
            platform::MessageBox(
                QStringLiteral("Failed to Fetch NV from device and unable to check the model type of device"),
                platform::MB_OK | platform::MB_ICONINFORMATION);
        return 0;
    }
    const std::uint8_t code = sensor->Byte(QStringLiteral("ub_hard_config"));
    std::uint8_t model = 0;
    if (!m_pDLLProjDbsPtr->ReadControllerModelTypeFromProjDbs(controller.Network_ID, controller.Subnet_ID,
                                                              controller.Controller_ID, model))
        return 0;
    if (code != model) {
        const QString text =
            variant.model == Model::Chc
                ? QStringLiteral("Mismatch in Model Type of %1").arg(controller.Controller_Name)
                : QStringLiteral("Mismatch in Model Type of %1. Please select the model type as %2 in configuration "
                                 "screen.")
                      .arg(controller.Controller_Name, ModelNameOfCode(variant, code));
        platform::MessageBox(text, platform::MB_OK);
        return 0;
    }
    // A wall module the project cannot give has no knob.
    const pluginkit::CConfigImage wall = pluginkit::CConfigImage::NV(controller, QStringLiteral("nciWallMod"));
    short useWallModule = 0, setPointKnob = 0;
    if (!wall.ReadBits(QStringLiteral("use_wall_mod_st_pt"), useWallModule) ||
        !wall.ReadBits(QStringLiteral("set_pnt_knob"), setPointKnob))
        useWallModule = setPointKnob = 0;
    InputPage inputs(context);
    inputs.knob = inputs.KnobOf(useWallModule, setPointKnob);
    // The record is the project's only: a refused store is told, and the commissioning goes on.
    pluginkit::StoreProject(controller.Controller_Name, [&] { return inputs.UpdateSetpointExtensionRecord(); });
    return 1;
}

} // namespace fancoil
