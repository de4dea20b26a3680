#pragma once
// The configuration sheet of a VAV II: the toolkit's configuration sheet over the controller's
// images, which loads the configuration summary when it opens, stores what the pages changed in one
// transaction on OK and Apply, and asks before Cancel or the close box throw away what Apply would
// have stored.
#include "CConfigSheet.h"
#include "VavContext.h"
#include "VavFVs.h"

namespace flowbox {

class CVAV2PropSheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    explicit CVAV2PropSheet(CVavContext& context, QWidget* parent = nullptr);

    CVavContext& Context() const { return m_context; }

    int LoadConfiguration();
    int SaveConfiguration();

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override;

private:
    CVavContext& m_context;
};

// ShowConfigurationScreen: the sheet with its seven pages, run modally.
void RunConfigurationScreen(CVavContext& context);

} // namespace flowbox
