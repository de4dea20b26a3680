/*
 * Runs a remote I/O module's configuration as one modal sheet with three pages that share one
 * context. Names typed on one page are checked against the others through the sheet, which
 * searches its pages by type. The sheet also gates the OK button and passes on what a page's store
 * reported once that store is kept.
 */
#include "CRioPropSheet.h"

#include "CRioDelta.h"
#include "CRioInput.h"
#include "CRioOutput.h"
#include "CWaitCursor.h"
#include "MessageBox.h"
#include "RioStrings.h"
#include "StoreScope.h"

namespace remoteio {

CRioPropSheet::CRioPropSheet(CRioContext& context, QWidget* parent)
    : CConfigSheet(context.m_CurrentController,
                   QLatin1String(kSheetCaption) + context.m_CurrentController.Controller_Name, parent),
      m_context(context)
{
    SetContext(&context);
    // Both point pages write the module's I/O selection and names: their stores add up in the sheet's
    // images and go into the project in one store, with the entries at the associated controller.
    StoreAllPages();
    SetHasHelp(true);
    SetDiscardQuestion(LoadString(IDS_DISCARD_CHANGES));
}

bool CRioPropSheet::IsOutputName(const QString& name) const
{
    // The Outputs page answers only once it has a window; until then the names loaded into
    // m_outputs stand in for it.
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* outputs = dynamic_cast<CRioOutput*>(GetPage(i)); outputs && outputs->HasWindow())
            return outputs->IsOutputName(name);
    return m_outputs.IsOutputName(name);
}

bool CRioPropSheet::IsInputName(const QString& name) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* inputs = dynamic_cast<CRioInput*>(GetPage(i)))
            return inputs->IsInputName(name);
    return false;
}

void CRioPropSheet::TellWhenKept(const SaveResult& saved, bool changed)
{
    // The callback captures the context and copies of the two flags, not the sheet or the
    // SaveResult, so it reads neither of them when it runs.
    pluginkit::WhenKept([&context = m_context, masterNotRead = saved.masterNotRead, changed] {
        if (masterNotRead)
            platform::MessageBox(LoadString(IDS_MASTER_NOT_READ).arg(context.m_CurrentController.Controller_Name),
                                 platform::MB_OK | platform::MB_ICONWARNING);
        if (changed)
            context.MarkConfigChanged();
    });
}

bool CRioPropSheet::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    // Loaded before the base class sets up the pages, so IsOutputName has the stored names to
    // answer from.
    m_outputs.Load(m_context.m_CurrentController);
    return CConfigSheet::OnInitDialog();
}

bool CRioPropSheet::OnPagesApplied()
{
    // The page check counts only while OK is being pressed; an Apply passes on the base result
    // alone.
    return CConfigSheet::OnPagesApplied() && (!m_pressingOK || PageValid());
}

void CRioPropSheet::OnOKCommand()
{
    pluginkit::CWaitCursor wait;
    m_pressingOK = true;
    PressButton(pluginkit::SheetButton::OK);
    m_pressingOK = false;
}

void RunConfigurationScreen(CRioContext& context)
{
    CRioPropSheet sheet(context);
    // The pages are locals declared after the sheet, so they are destroyed before it.
    CRioInput inputs(sheet);
    CRioOutput outputs(sheet);
    CRioDelta deltas(sheet);
    sheet.AddPage(&inputs);
    sheet.AddPage(&outputs);
    sheet.AddPage(&deltas);
    sheet.DoModal();
}

} // namespace remoteio
