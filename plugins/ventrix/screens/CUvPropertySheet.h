#pragma once
// The configuration sheet of a UnitVent: the toolkit's configuration sheet over the controller's
// images, which loads the shared settings when it opens, stores what the pages changed in one
// transaction on OK and Apply, and asks before Cancel or the close box throw away what Apply would
// have stored.
#include "CConfigSheet.h"
#include "CUvContext.h"
#include "UvImages.h"

namespace ventrix {

class CUvPropertySheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    CUvPropertySheet(CUvContext& context, QWidget* parent = nullptr);

    CUvContext& Context() const { return m_context; }
    // The sheet's images by name, added on first use.
    IUvImages& Images() { return m_images; }

    void LoadSharedSettings();
    void SaveSharedSettings();

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override;

private:
    class SheetImages : public IUvImages {
    public:
        explicit SheetImages(CUvPropertySheet& sheet) : m_sheet(sheet) {}
        pluginkit::CConfigImage& Image(const QString& name) override;

    private:
        CUvPropertySheet& m_sheet;
    };

    CUvContext& m_context;
    SheetImages m_images{*this};
};

// ShowConfigurationScreen: the sheet with its nine pages, run modally.
void RunConfigurationScreen(CUvContext& context);

} // namespace ventrix
