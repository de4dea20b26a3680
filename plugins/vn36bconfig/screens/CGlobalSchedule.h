#pragma once
// The "Configure" page (213) of the schedules sheet: the tree of the controller's global, weekly,
// holiday and temporary schedules, and beside it the editor of the kind selected. The page edits
// nothing itself; it shows the editor, tells it what to load, and keeps the page-wide mark of edits
// not stored yet.
#include "PropertyPage.h"

#include <QString>
#include <array>

class QTreeWidgetItem;

namespace pluginkit {
class CTreeCtrl;
}

namespace vn36b {

class CScheduleEditor;
class CVN36BConfigData;
class CVN36BContext;

class CGlobalSchedule : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    enum Kind { GlobalKind = 0, WeeklyKind = 1, HolidayKind = 2, TemporaryKind = 3 };

    CGlobalSchedule(CVN36BConfigData& data, CVN36BContext& context);
    ~CGlobalSchedule() override;

    CVN36BConfigData& Data() const { return m_data; }
    CVN36BContext& Context() const { return m_context; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    int OnNotify(int code) override;

    // Shows the editor of the selected tree item and tells it what to load.
    void ShowSelectedSchedule();

    pluginkit::CTreeCtrl* Tree() const { return m_tree; }
    // The root item titled by that string, or null.
    QTreeWidgetItem* RootItem(int stringId) const;
    QTreeWidgetItem* InsertSchedule(const QString& name, QTreeWidgetItem* root);
    CScheduleEditor* Editor(Kind kind) const { return m_editors[kind]; }
    CScheduleEditor* ShownEditor() const { return m_pShownDlg; }

    int m_bModified = 0;
    QString m_strCurItem;
    QString m_strCurCategory;
    int m_nCurKind = -1;

private:
    void OnSelectionChanged(QTreeWidgetItem* item, QTreeWidgetItem* previous, int action);
    void PlaceEditor(CScheduleEditor* editor);
    // Whether showing that schedule would load it over edits its editor has not stored.
    bool WouldReplaceEdits(const QTreeWidgetItem* schedule, const QString& shownItem) const;

    CVN36BConfigData& m_data;
    CVN36BContext& m_context;
    pluginkit::CTreeCtrl* m_tree = nullptr;
    QWidget* m_frame = nullptr;
    std::array<CScheduleEditor*, 4> m_editors{};
    CScheduleEditor* m_pShownDlg = nullptr;
    bool m_reverting = false;
};

} // namespace vn36b
