#pragma once
// The DEZAD configuration sheet: the toolkit's configuration sheet over the controller's NV images.
// Opening it sets SharedConfig from the defaults, the lists and the project; OK applies and closes
// only when the last page check passed; Cancel and the close box ask before throwing away what Apply
// would store.
#include "AhContext.h"
#include "AhNVs.h"
#include "CConfigSheet.h"

namespace airhandler {

class CCVAHUPropSheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    CCVAHUPropSheet(CAhContext& context, QWidget* parent = nullptr);

    CAhContext& Context() const { return m_context; }

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override;

private:
    CAhContext& m_context;
};

// ShowConfigurationScreen: the sheet with its nine pages, run modally.
void RunConfigurationScreen(CAhContext& context);

} // namespace airhandler
