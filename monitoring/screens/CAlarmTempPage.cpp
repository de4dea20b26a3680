#include "CAlarmTempPage.h"

#include "AlarmLayout.h"
#include "CMonitorPropSheet.h"
#include "DialogUnits.h"
#include "MonitorLibrary.h"
#include "PointValues.h"

#include <QGroupBox>
#include <QLabel>

namespace monitoring {

CAlarmTempPage::CAlarmTempPage(TabInfo& tab, int mode) : CMonitorTemplatePage(tab, kDialogId), m_nAlarmMode(mode) {}

void CAlarmTempPage::LayOutMore(QWidget* page)
{
    for (const GroupBox& box : GroupBoxes(m_tab.Points, m_groupNames)) {
        auto* group = new QGroupBox(box.caption, page);
        group->setObjectName(QString::number(Library().nextStaticId++));
        pluginkit::PlaceInDialogUnits(group, box.place);
        group->lower(); // behind the points it frames
        group->show();
    }
}

QString CAlarmTempPage::ValueText(const PointAccess& access, const MonitorPointInfo& point,
                                  const MonitorNVInfo& entry) const
{
    return access.FormatPointValue(point, entry, false).value_or(QString());
}

void CAlarmTempPage::ShowValueText(QLabel* value, const QString& text)
{
    const std::optional<AlarmWord> word = m_nAlarmMode ? AlarmWordOf(text) : std::nullopt;
    if (!word) {
        value->setText(text);
        value->setAutoFillBackground(false);
        value->setPalette(QPalette());
        return;
    }
    value->setText(word->text);
    QPalette palette = value->palette();
    palette.setColor(QPalette::Window, QColor(word->state == AlarmState::Alarm ? kRed : kGreen));
    palette.setColor(QPalette::WindowText, Qt::black);
    value->setPalette(palette);
    value->setAutoFillBackground(true);
}

bool CAlarmTempPage::OnApply()
{
    // Nothing is written from this page, and the poll goes on.
    if (auto* sheet = qobject_cast<CMonitorPropSheet*>(Sheet()))
        sheet->m_bSkipRefreshNotice = true;
    SetModified(false);
    return true;
}

} // namespace monitoring
