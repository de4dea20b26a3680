#pragma once
// The configuration sheet of a UnitVent: the toolkit's configuration sheet over the controller's
// images, which loads the shared settings when it opens, stores what the pages changed in one
// transaction on OK and Apply, and asks before Cancel or the close box throw away what Apply would
// have stored.
#include "CConfigSheet.h"
#include "CUvContext.h"
#include "CImageSet.h"

namespace ventrix {

class CUvPropertySheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    CUvPropertySheet(CUvContext& context, QWidget* parent = nullptr);

    CUvContext& Context() const { return m_context; }

    void LoadSharedSettings();
    void SaveSharedSettings();

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override;

private:
    CUvContext& m_context;
};

// ShowConfigurationScreen: the sheet with its nine pages, run modally.
void RunConfigurationScreen(CUvContext& context);

} // namespace ventrix
