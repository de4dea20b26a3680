#pragma once
// The sheet's "Scheduling" page: the weekly schedule in the schedule control, the controllers and
// VN36C objects that follow it, saved to and restored from ".qss" files.
#include "CK2410Page.h"
#include "CQENSchedule.h"
#include "Schedule.h"

#include <QStringList>

class QListWidget;
class QTreeWidgetItem;

namespace pluginkit {
class CTreeCtrl;
}

namespace k2410 {

class CSchedulePage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2009;
    enum ControlId {
        IDC_SCHEDULE = 2157, IDC_SAVE = 2159, IDC_RESTORE = 2160, IDC_CANDIDATES = 2161, IDC_FOLLOWERS = 2162,
        IDC_ADD = 2163, IDC_REMOVE = 2164,
    };
    // The tree's boxes.
    enum BoxState { NoBox = 0, Empty = 1, Ticked = 2, Greyed = 3 };

    explicit CSchedulePage(CK2410CSPropSheet& sheet);

    bool OnInitDialog() override;
    bool OnSetActive() override;

    // A click on a leaf's box, as the tree's own click runs it.
    void OnClickBox(QTreeWidgetItem* leaf);
    void OnAdd();
    void OnRemove();
    void OnSaveSchedule();
    void OnRestoreSchedule();
    // After the sheet closed with the configuration saved: the operator displays are told when the
    // followers changed; false when nothing was called.
    bool NotifyKeypaneOfFollowers();

    pluginkit::CQENSchedule& Schedule() { return m_schedule; }
    pluginkit::CTreeCtrl* Tree() const { return m_tree; }
    QListWidget* Followers() const { return m_list; }
    static BoxState StateOf(const QTreeWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whenever the sheet stores: the schedule and the followers' bindings; what could not be bound is
    // told once the store is kept.
    bool StorePage() override;
    void OnStored() override;

private:
    void FillTree();
    QTreeWidgetItem* Node(const QString& controller, bool make);
    QTreeWidgetItem* AddLeaf(QTreeWidgetItem* node, const QString& text, bool object);
    void SetState(QTreeWidgetItem* item, BoxState state);
    QString LeafName(const QTreeWidgetItem* leaf) const;

    pluginkit::CQENSchedule m_schedule;
    pluginkit::CTreeCtrl* m_tree = nullptr;
    QListWidget* m_list = nullptr;
    QTreeWidgetItem* m_root = nullptr;
    QString m_scheduleText;
    QStringList m_followers, m_ticked;
    // What is bound (updated by each OK) and what was loaded (for the operator displays).
    QStringList m_bound, m_loaded;
    FollowerChanges m_changes;
};

} // namespace k2410
