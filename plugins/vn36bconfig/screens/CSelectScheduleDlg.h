#pragma once
// The holiday (230) and temporary (229) selections of a global schedule: the schedules available and
// those assigned, in two sorted lists, moved between them with "Add >" and "< Remove". Names compare
// without regard to letter case.
#include "CDialog.h"

#include <QStringList>

namespace pluginkit {
class CListBox;
}

namespace vn36b {

class CSelectScheduleDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    // offered: the names of the collection (holidays or temporaries).
    CSelectScheduleDlg(int dialogId, const QString& caption, const QString& groupTitle, int availableId, int assignedId,
                       int okId, QStringList offered, QWidget* parent);

    void OnAddSchedule();
    void OnRemoveSchedule();
    void OnSelectOk();

    pluginkit::CListBox* Available() const { return m_pAvailable; }
    pluginkit::CListBox* Assigned() const { return m_pAssigned; }

    int m_bChanged = 0;
    QStringList m_lstAssigned;

protected:
    bool OnInitDialog() override;

private:
    QStringList m_offered;
    pluginkit::CListBox* m_pAvailable;
    pluginkit::CListBox* m_pAssigned;
};

class CSelectHolidayDlg : public CSelectScheduleDlg {
    Q_OBJECT
public:
    explicit CSelectHolidayDlg(QStringList holidays, QWidget* parent = nullptr);
};

class CSelectTemporaryDlg : public CSelectScheduleDlg {
    Q_OBJECT
public:
    explicit CSelectTemporaryDlg(QStringList temporaries, QWidget* parent = nullptr);
};

} // namespace vn36b
