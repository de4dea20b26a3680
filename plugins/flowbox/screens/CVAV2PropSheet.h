#pragma once
// The configuration sheet of a VAV II: the toolkit's configuration sheet over the controller's
// images, which loads the configuration summary when it opens, stores what the pages changed in one
// transaction on OK and Apply, and asks before Cancel or the close box throw away what Apply would
// have stored.
#include "CConfigSheet.h"
#include "VavContext.h"
#include "VavImages.h"

namespace flowbox {

class CVAV2PropSheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    explicit CVAV2PropSheet(CVavContext& context, QWidget* parent = nullptr);

    CVavContext& Context() const { return m_context; }
    // The sheet's images by name, added on first use.
    IVavImages& Images() { return m_images; }

    int LoadConfiguration();
    int SaveConfiguration();

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override;
    void OnCancelCommand() override;
    void OnCloseBox() override;

private:
    // The question while Apply is enabled; true to go on.
    bool MayDiscard();

    class SheetImages : public IVavImages {
    public:
        explicit SheetImages(CVAV2PropSheet& sheet) : m_sheet(sheet) {}
        using IVavImages::Image;
        using IVavImages::NVImage;
        pluginkit::CConfigImage& Image(const QString& name) override;
        pluginkit::CConfigImage& NVImage(const QString& name) override;

    private:
        CVAV2PropSheet& m_sheet;
    };

    CVavContext& m_context;
    SheetImages m_images{*this};
};

// ShowConfigurationScreen: the sheet with its seven pages, run modally.
void RunConfigurationScreen(CVavContext& context);

} // namespace flowbox
