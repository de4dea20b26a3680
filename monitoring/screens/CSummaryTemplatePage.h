#pragma once
// The K2410's summary page (dialog 141): the tab's points as rows of a grid (1030: label, value,
// unit), named after the thermostat's configuration; "Modify Summary" chooses which points it shows,
// "Copy Summary" takes the choice of another K2410 of the network; the choice is kept as the
// controller's extension record of the tab's template type.
#include "CatalogueRecords.h"
#include "ProjectRecords.h"
#include "CMonitorPage.h"

#include <QList>

class QLabel;
class QPushButton;

namespace pluginkit {
class CListBox;
class CSpreadSheet;
} // namespace pluginkit

namespace monitoring {

class CSummaryTemplatePage : public CMonitorPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 141;
    enum Item {
        IDC_GRID = 1030,
        IDC_MODIFY = 1019,
        IDC_COPY = 1020,
        IDC_ADD = 1010,
        IDC_ADD_ALL = 1024,
        IDC_REMOVE = 1021,
        IDC_REMOVE_ALL = 1023,
        IDC_HIDDEN = 1029,
        IDC_DEVICES = 1032,
        IDC_INSTRUCTION = 1031,
        IDC_TREE = 1033,
    };
    enum class Mode { Normal, Modify, Copy };

    CSummaryTemplatePage(TabInfo& tab, int networkId, std::uint8_t subnetId, std::uint8_t controllerId);

    bool RefreshSummary();
    bool SaveSummaryList();

    Mode CurrentMode() const { return m_mode; }
    pluginkit::CSpreadSheet* Grid() const { return m_grid; }
    const QList<MonitorPointInfo>& Shown() const { return m_tab.Points; }
    const QList<MonitorPointInfo>& Hidden() const { return m_hidden; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;

private:
    void OnModifyButton();
    void OnCopyButton();
    void OnAdd();
    void OnAddAll();
    void OnRemove();
    void OnRemoveAll();
    void CopyFrom(const QString& controllerName);
    // Labels for this thermostat, the rows-255 points to the hidden ones, the grid afresh.
    void Relabel();
    void FillGrid();
    void AppendRow(const MonitorPointInfo& point);
    void SetMode(Mode mode);

    TabInfo& m_tab;
    QList<MonitorPointInfo> m_hidden;
    ControllerData m_controller;
    Mode m_mode = Mode::Normal;
    pluginkit::CSpreadSheet* m_grid = nullptr;
    pluginkit::CListBox* m_hiddenList = nullptr;
    pluginkit::CListBox* m_devices = nullptr;
    QLabel* m_instruction = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_modify = nullptr;
    QPushButton* m_copy = nullptr;
    QList<QPushButton*> m_moveButtons;
};

} // namespace monitoring
