#include "CVAV2PropSheet.h"

#include "CVAV2Configuration.h"
#include "CVAV2Controlpara.h"
#include "CVAV2Flowpickup.h"
#include "CVAV2Pages.h"
#include "CVavPage.h"
#include "CWaitCursor.h"
#include "ConfigSummary.h"
#include "EnumLists.h"
#include "MessageBox.h"
#include "VavStrings.h"

namespace flowbox {

pluginkit::CConfigImage& CVAV2PropSheet::SheetImages::Image(const QString& name)
{
    if (pluginkit::CConfigImage* image = m_sheet.FindImage(name))
        return *image;
    return m_sheet.AddFV(name);
}

pluginkit::CConfigImage& CVAV2PropSheet::SheetImages::NVImage(const QString& name)
{
    if (pluginkit::CConfigImage* image = m_sheet.FindImage(name))
        return *image;
    return m_sheet.AddNV(name);
}

CVAV2PropSheet::CVAV2PropSheet(CVavContext& context, QWidget* parent)
    : CConfigSheet(context.m_CurrentController,
                   QLatin1String(kSheetCaption) + context.m_CurrentController.Controller_Name, parent),
      m_context(context)
{
    SetContext(&context);
    for (const char* name : {fv::Config, fv::IoSelect, fv::Misc, kAux1SetPt, kAux2SetPt})
        AddFV(QLatin1String(name));
    SetDefaultConfigTexts(context);
}

int CVAV2PropSheet::LoadConfiguration()
{
    return flowbox::LoadConfiguration(m_context, m_images);
}

int CVAV2PropSheet::SaveConfiguration()
{
    return flowbox::SaveConfiguration(m_context, m_images);
}

bool CVAV2PropSheet::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    SetDefaultConfigTexts(m_context);
    InitVav2EnumTable(m_context.EnumTable);
    LoadImages();
    LoadConfiguration();
    return PropertySheet::OnInitDialog();
}

void CVAV2PropSheet::OnOKCommand()
{
    pluginkit::CWaitCursor wait;
    // The active page is left and every page applies; a refused leave keeps the sheet on it.
    PressButton(pluginkit::SheetButton::OK);
}

bool CVAV2PropSheet::MayDiscard()
{
    return !IsApplyEnabled() ||
           platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO | platform::MB_ICONQUESTION) ==
               platform::IDYES;
}

void CVAV2PropSheet::OnCancelCommand()
{
    if (MayDiscard())
        PressButton(pluginkit::SheetButton::Cancel);
}

void CVAV2PropSheet::OnCloseBox()
{
    if (MayDiscard())
        PressButton(pluginkit::SheetButton::Cancel);
}

void RunConfigurationScreen(CVavContext& context)
{
    CVAV2PropSheet sheet(context);
    CVAV2Configuration configuration(sheet);
    CVAV2Input input(sheet);
    CVAV2Controlpara control(sheet);
    CVAV2Flowpickup pickup(sheet);
    CVAV2Pid pid(sheet);
    CVAV2Misc misc(sheet);
    CCustomWiring wiring(sheet);
    for (pluginkit::PropertyPage* page : std::initializer_list<pluginkit::PropertyPage*>{
             &configuration, &input, &control, &pickup, &pid, &misc, &wiring})
        sheet.AddPage(page);
    sheet.DoModal();
}

} // namespace flowbox
