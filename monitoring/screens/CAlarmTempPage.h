#pragma once
// The K2410's alarm and temperature page (dialog 156): the template page with its second column
// further right, titled boxes around the catalogue's groups of points, on/off values shown as a red
// ALARM or a green NORMAL, and nothing written back.
#include "CMonitorTemplatePage.h"

#include <QHash>

namespace monitoring {

class CAlarmTempPage : public CMonitorTemplatePage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 156;
    static constexpr QRgb kRed = 0xFB604F;   // 251, 96, 79
    static constexpr QRgb kGreen = 0x58E648; // 88, 230, 72

    CAlarmTempPage(TabInfo& tab, int mode);
    // A later name of the same id replaces the earlier one.
    void AddGroupBoxName(unsigned id, const QString& name) { m_groupNames.insert(id, name); }

    bool OnApply() override;

protected:
    int Column1Label() const override { return 275; }
    bool EditsStartDisabled() const override { return true; }
    QString ValueText(const PointAccess& access, const MonitorPointInfo& point,
                      const MonitorNVInfo& entry) const override;
    void ShowValueText(QLabel* value, const QString& text) override;
    void LayOutMore(QWidget* page) override;

private:
    int m_nAlarmMode = 0;
    QHash<unsigned, QString> m_groupNames;
};

} // namespace monitoring
