#pragma once
// The Custom Wiring page of a plug-in's sheet: the kit's terminal pool over the output terminals, on a
// plug-in page. The plug-in gives the pool's rule (WiringRule, asked when the window is made), shows
// its terminals on each showing (EnterPage: Pool()->SetTerminals) and takes them back when the page
// is left (LeavePage: Pool()->Terminals()). Leaving with functions waiting asks the question given
// (Yes and No): Yes places them where the rule puts them, No keeps the page.
//
//     class CWiringPage : public pluginkit::CPluginPageOf<CFcuSheet, pluginkit::CCustomWiringPage> {
//     public:
//         explicit CWiringPage(CFcuSheet& sheet)
//             : CPluginPageOf(sheet, 335, "Custom Wiring", LoadString(IDS_HELP_WIRING),
//                             LoadString(IDS_NOT_ALL_ASSIGNED)) {}
//     protected:
//         pluginkit::CTerminalPoolRule WiringRule() override { return MakeWiringPool(); }
//         void EnterPage() override { Pool()->SetTerminals(Context().terminals); }
//         void LeavePage() override { Context().terminals = Pool()->Terminals(); }
//     };
#include "CPluginPage.h"
#include "CTerminalPool.h"

#include <vector>

class QVBoxLayout;

namespace pluginkit {

class CCustomWiringPage : public CPluginPage {
    Q_OBJECT
public:
    static constexpr int IDC_POOL = 1366;
    // The eight output terminals' rows of the wiring dialogs.
    static std::vector<TerminalRowIds> EightOutputRows();

    CCustomWiringPage(CConfigSheet& sheet, int dialogId, QString caption, QString helpKeyword,
                      QString placeQuestion, std::vector<TerminalRowIds> rows = EightOutputRows());

    CTerminalPool* Pool() const { return m_pool; }

    // Builds the pool (the derived page adds its controls after the base, through Layout()).
    bool OnInitDialog() override;
    bool OnKillActive() override;

protected:
    virtual CTerminalPoolRule WiringRule() = 0;
    // The page's layout, the pool at its top.
    QVBoxLayout* Layout() const { return m_layout; }

private:
    // False when functions wait and the user keeps the page.
    bool PlaceWaiting();

    QString m_placeQuestion;
    std::vector<TerminalRowIds> m_rows;
    CTerminalPool* m_pool = nullptr;
    QVBoxLayout* m_layout = nullptr;
};

} // namespace pluginkit
