#include "CSchdulesProgSheet.h"

#include "CGlobalSchedule.h"
#include "CScheduleAssignment.h"
#include "CScheduleEditor.h"
#include "MessageBox.h"
#include "VN36BStrings.h"

#include <QKeyEvent>

namespace vn36b {

CSchdulesProgSheet::CSchdulesProgSheet(CVN36BConfigData& data, CVN36BContext& context, const QString& caption,
                                       QWidget* parent, int startPage)
    : pluginkit::PropertySheet(caption, parent, startPage),
      m_pConfigurePage(std::make_unique<CGlobalSchedule>(data, context)),
      m_pAssignmentPage(std::make_unique<CScheduleAssignment>(data, context, *m_pConfigurePage))
{
    AddPage(m_pConfigurePage.get());
    AddPage(m_pAssignmentPage.get());
}

CSchdulesProgSheet::~CSchdulesProgSheet()
{
    // The page windows go before the pages.
    RemovePage(m_pAssignmentPage.get());
    RemovePage(m_pConfigurePage.get());
}

bool CSchdulesProgSheet::PreTranslateKey(QWidget* target, QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress || event->key() != Qt::Key_Escape || !m_pConfigurePage->HasWindow())
        return pluginkit::PropertySheet::PreTranslateKey(target, event);
    for (int kind = 0; kind < 4; ++kind) {
        CScheduleEditor* editor = m_pConfigurePage->Editor(CGlobalSchedule::Kind(kind));
        if (editor && target && editor->isAncestorOf(target) && editor->HasUnsavedEdits())
            // No keeps the key from closing the sheet.
            return platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO) != platform::IDYES;
    }
    return pluginkit::PropertySheet::PreTranslateKey(target, event);
}

} // namespace vn36b
