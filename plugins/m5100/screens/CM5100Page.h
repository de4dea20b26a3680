#pragma once
// What every page of the M5100 sheet does alike: its images come from the sheet (read once, when the
// page is first shown, and shared, so pages that change fields of one image keep each other's), Help
// opens its keyword, the notifications the page counts mark it modified, showing values again never
// counts as a change, and Apply clears its mark.
#include "CConfigSheet.h"
#include "M5100CallContext.h"
#include "M5100Images.h"

namespace m5100 {

class CM5100PropertySheet;

class CM5100Page : public pluginkit::CConfigPage {
    Q_OBJECT
public:
    CM5100Page(CM5100PropertySheet& sheet, int dialogId, const QString& caption, int helpId);

    M5100CallContext& Context() const;
    CM5100PropertySheet& M5100Sheet() const { return m_sheet; }
    IM5100Images& Images();

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    bool OnCommand(int id, int code) override;

protected:
    // Which notifications mark the page modified.
    virtual bool IsChange(int id, int code) const;

private:
    class SheetImages : public IM5100Images {
    public:
        explicit SheetImages(CM5100PropertySheet& sheet) : m_sheet(sheet) {}
        pluginkit::CConfigImage& Image(const QString& name) override;

    private:
        CM5100PropertySheet& m_sheet;
    };

    CM5100PropertySheet& m_sheet;
    SheetImages m_images{m_sheet};
    int m_helpId;
};

} // namespace m5100
