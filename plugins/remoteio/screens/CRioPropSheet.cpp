#include "CRioPropSheet.h"

#include "CRioInput.h"
#include "CWaitCursor.h"
#include "MessageBox.h"
#include "RioStrings.h"

namespace remoteio {

CRioPropSheet::CRioPropSheet(CRioContext& context, QWidget* parent)
    : CConfigSheet(context.m_CurrentController,
                   QLatin1String(kSheetCaption) + context.m_CurrentController.Controller_Name, parent),
      m_context(context)
{
    SetHasHelp(true);
}

bool CRioPropSheet::IsOutputName(const QString& name) const
{
    return m_outputs.IsOutputName(name);
}

bool CRioPropSheet::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    m_outputs.Load(m_context.m_CurrentController);
    return CConfigSheet::OnInitDialog();
}

bool CRioPropSheet::OnPagesApplied()
{
    return CConfigSheet::OnPagesApplied() && (!m_pressingOK || m_context.m_PageValid != 0);
}

void CRioPropSheet::OnOKCommand()
{
    pluginkit::CWaitCursor wait;
    m_pressingOK = true;
    PressButton(pluginkit::SheetButton::OK);
    m_pressingOK = false;
}

bool CRioPropSheet::MayDiscard()
{
    return !IsApplyEnabled() ||
           platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO | platform::MB_ICONQUESTION) ==
               platform::IDYES;
}

void CRioPropSheet::OnCancelCommand()
{
    if (MayDiscard())
        PressButton(pluginkit::SheetButton::Cancel);
}

void CRioPropSheet::OnCloseBox()
{
    if (MayDiscard())
        PressButton(pluginkit::SheetButton::Cancel);
}

void RunConfigurationScreen(CRioContext& context)
{
    CRioPropSheet sheet(context);
    CRioInput inputs(sheet);
    sheet.AddPage(&inputs);
    sheet.DoModal();
}

} // namespace remoteio
