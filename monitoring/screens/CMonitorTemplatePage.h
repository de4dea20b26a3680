#pragma once
// The monitor page that the catalogue lays out (dialog 145): per monitor point of its tab a label,
// a value control (a static, a numeric edit or an enumeration list by the point's field type) and
// the display unit, placed by row and column; a status line while the values are fetched. A reading
// of a local analog input shows in the unit the controller's user attributes give it.
#include "AnalogInputView.h"
#include "CatalogueRecords.h"
#include "CMonitorPage.h"

#include <QList>

#include <optional>

class QLabel;

namespace monitoring {

class CMonitorNumericEdit;
class CMonitorEnumCombo;

class CMonitorTemplatePage : public CMonitorPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 145;

    explicit CMonitorTemplatePage(TabInfo& tab, int dialogId = kDialogId);

    bool RefreshValues();
    void WriteBackEdits();

    // The controls of one point; the value control is one of the three or none.
    struct PointControls {
        QLabel* label = nullptr;
        QLabel* unit = nullptr;
        QLabel* value = nullptr;
        CMonitorNumericEdit* edit = nullptr;
        CMonitorEnumCombo* combo = nullptr;
        int entry = -1; // the tab's NV entry; -1 none
    };
    const QList<PointControls>& Controls() const { return m_controls; }
    QLabel* StatusLine() const { return m_status; }
    int TabNumber() const { return m_tab.TabNo; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    void OnOK() override;

protected:
    // The variants' differences: where column 1 starts, numeric edits disabled until the first good
    // refresh, what a value static shows, and the controls laid out after the points.
    virtual int Column1Label() const { return 270; }
    virtual bool EditsStartDisabled() const { return false; }
    virtual QString ValueText(const class PointAccess& access, const MonitorPointInfo& point,
                              const MonitorNVInfo& entry) const;
    virtual void ShowValueText(QLabel* value, const QString& text);
    virtual void LayOutMore(QWidget*) {}

    TabInfo& m_tab;

private:
    // The controller's analog inputs as its local inputs page shows them (a model with a user
    // attribute table only): a point of one of their readings shows the same.
    std::optional<AnalogInputView> m_inputs;
    QList<PointControls> m_controls;
    QLabel* m_status = nullptr;
};

} // namespace monitoring
