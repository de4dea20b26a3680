#pragma once
// What the pages of the remote I/O sheet share: a Help button that opens the page's keyword, a
// click, selection change or edit change marks the page modified (Apply), and Apply leaves a mark so
// that the activation right after it keeps the controls as the user left them.
#include "PropertyPage.h"
#include "RioContext.h"

namespace remoteio {

class CRioPropSheet;

class CRioPage : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    CRioPage(CRioPropSheet& sheet, int dialogId, const QString& caption, int helpId);

    CRioContext& Context() const;
    CRioPropSheet& RioSheet() const { return m_sheet; }
    bool ApplyEnabled() const;
    bool JustApplied() const { return m_justApplied; }

    bool OnSetActive() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;

private:
    CRioPropSheet& m_sheet;
    int m_helpId;
    bool m_justApplied = false;
};

} // namespace remoteio
