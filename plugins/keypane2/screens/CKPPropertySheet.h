#pragma once
// The Keypane's configuration sheet: Groups, Assign Points, Splash Screen and Password Settings on the
// kit's configuration sheet, over the call's configuration model. Every page stores on OK and Apply,
// all of it in the sheet's one store. Cancel, Escape and the close box ask before changes that Apply
// would store are thrown away.
#include "CConfigSheet.h"
#include "CKeypanePage.h"

#include <functional>
#include <memory>
#include <vector>

namespace keypane2 {

class CKeypaneContext;

class CKPPropertySheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    using PageFactory = std::function<std::vector<std::unique_ptr<CKeypanePage>>(CKPPropertySheet&)>;

    // The pages come from the factory (the four of KeypanePages.cpp when none is given), in tab order.
    CKPPropertySheet(CKeypaneContext& context, const QString& caption, QWidget* parent = nullptr,
                     int firstPage = 0, const PageFactory& makePages = {});
    CKPPropertySheet(CKeypaneContext& context, int captionId, QWidget* parent = nullptr, int firstPage = 0,
                     const PageFactory& makePages = {});
    ~CKPPropertySheet() override;

    CKeypaneContext& Context() const { return m_context; }
    // The page of that index of the table (KeypanePages.h).
    CKeypanePage* Page(int pageIndex) const;

private:
    CKeypaneContext& m_context;
    std::vector<std::unique_ptr<CKeypanePage>> m_pages;
};

// ShowConfigurationScreen: "Configuration Screen For " and the Keypane's name, run modally; the host
// is told of a change however it closed.
void RunConfigurationScreen(CKeypaneContext& context, const CKPPropertySheet::PageFactory& makePages = {});

} // namespace keypane2
