#pragma once
// The building manager's configuration sheet: eighteen pages in one scrolling row of tabs that ends
// in a blank one, a column of group buttons that jump to the first page of a group, a height fixed by
// the desktop's font, the shared tables read when it opens and stored with the pages' images, and
// the images the operator displays show taken before and after.
#include "CConfigSheet.h"
#include "CHmrContext.h"
#include "DisplayImages.h"

#include <memory>
#include <vector>

class QToolBar;

namespace vn36a {

class CHmrPage;

class CHmrPropSheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    static constexpr int IDR_GROUP_TOOLBAR = 141;
    static constexpr int kLargeFontHeight = 575;
    static constexpr int kSmallFontHeight = 460;

    CHmrPropSheet(CHmrContext& context, const QString& caption, QWidget* parent = nullptr, int firstPage = 0);
    ~CHmrPropSheet() override;

    CHmrContext& Context() const { return m_context; }
    // The pages, added in tab order; the sheet owns them.
    void AddPages(std::vector<std::unique_ptr<CHmrPage>> pages);

    int ReadCommonConfiguration();
    // The images the operator displays show: before the sheet is shown (0) or after (1).
    int SnapshotDisplayData(int after);
    // 1 when nothing changed or the displays were asked; 0 when their plug-in or its export is missing.
    int NotifyDisplayIfChanged();
    int AlarmNamesChanged() const;
    const AlarmNameSnapshot& AlarmSnapshot() const { return m_alarmSnapshot; }

    // Activates the blank page, then the group's page; the active page refusing to be left stops it.
    void OnGroupButton(int commandId);
    QToolBar* GroupToolbar() const { return m_toolbar; }
    // The height the desktop's font asks for.
    static int HeightForFont(int fontHeight) { return fontHeight > 16 ? kLargeFontHeight : kSmallFontHeight; }

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override;
    bool PreTranslateKey(QWidget* target, QKeyEvent* event) override;

private:
    void CreateGroupToolbar();
    void FixHeight();

    CHmrContext& m_context;
    std::vector<std::unique_ptr<CHmrPage>> m_pages;
    QToolBar* m_toolbar = nullptr;
    DisplayImages m_before;
    DisplayImages m_after;
    AlarmNameSnapshot m_alarmSnapshot;
};

// ShowConfigurationScreen: the sheet with its pages, run modally; after OK, or any Apply of the
// General page, the operator displays are brought in step and the host is told of the change.
void RunConfigurationScreen(CHmrContext& context);

} // namespace vn36a
