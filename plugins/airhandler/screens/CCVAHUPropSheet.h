#pragma once
// The DEZAD configuration sheet: the toolkit's configuration sheet over the controller's NV images.
// Opening it sets SharedConfig from the defaults, the lists and the project; OK applies and closes
// only when the last page check passed; Cancel and the close box ask before throwing away what Apply
// would store.
#include "AhContext.h"
#include "AhImages.h"
#include "CConfigSheet.h"

namespace airhandler {

class CCVAHUPropSheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    CCVAHUPropSheet(CAhContext& context, QWidget* parent = nullptr);

    CAhContext& Context() const { return m_context; }
    IAhImages& Images() { return m_images; }

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override;

private:
    class SheetImages : public IAhImages {
    public:
        explicit SheetImages(CCVAHUPropSheet& sheet) : m_sheet(sheet) {}
        using IAhImages::Image;
        pluginkit::CConfigImage& Image(const QString& name) override;

    private:
        CCVAHUPropSheet& m_sheet;
    };

    CAhContext& m_context;
    SheetImages m_images{*this};
};

// ShowConfigurationScreen: the sheet with its nine pages, run modally.
void RunConfigurationScreen(CAhContext& context);

} // namespace airhandler
