#pragma once
// The DEZAD configuration sheet: the toolkit's configuration sheet over the controller's NV images.
// Opening it sets SharedConfig from the defaults, the lists and the project; OK applies and closes
// only when the last page check passed; Cancel and the close box ask before throwing away what Apply
// would store. What the pages save (their images, the model, records 212 and 100) goes in one store.
#include "AhContext.h"
#include "AhNVs.h"
#include "CConfigSheet.h"
#include "CPluginPage.h"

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

// A page of the sheet (Base: the kit's page it is). It stores inside the sheet's store (StorePage),
// and only when it may: its window was made, its last leaving check passed and Apply was enabled as
// the OK or Apply reached it.
template <class Base = pluginkit::CPluginPage>
class CAhPage : public pluginkit::CPluginPageOf<CCVAHUPropSheet, Base> {
public:
    using pluginkit::CPluginPageOf<CCVAHUPropSheet, Base>::CPluginPageOf;
};

// ShowConfigurationScreen: the sheet with its nine pages, run modally.
void RunConfigurationScreen(CAhContext& context);

} // namespace airhandler
