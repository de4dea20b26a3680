#include "CLoopPairPage.h"

#include "CConfigImage.h"
#include "CMonitorPropSheet.h"
#include "CWaitCursor.h"
#include "ControllerConfig.h"
#include "ControllerModels.h"
#include "DialogUnits.h"
#include "LocalInputs.h"
#include "MessageBox.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PointValues.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace monitoring {

namespace {
const char* const kOccupancyNames[] = {"Occupied", "Unoccupied", "Bypass", "Standby", "Null"};

// The pages read the points of the run's controller by its own catalogue.
int monitoredType()
{
    return g_pMonitoredController ? g_pMonitoredController->Get_Controller_Type() : ctype::VN36A;
}
} // namespace

CLoopPairPage::CLoopPairPage(int dialogId, const QString& caption, int pageNumber)
    : CMonitorPage(dialogId, caption), m_pageNumber(pageNumber)
{
    SetHasHelp(true);
}

QGroupBox* CLoopPairPage::MakeGroup(int side, int id, const QRect& units)
{
    auto* group = new QGroupBox(side == 0 ? QStringLiteral("Group1") : QStringLiteral("Group2"), Window());
    group->setObjectName(QString::number(id));
    pluginkit::PlaceInDialogUnits(group, units);
    m_group[size_t(side)] = group;
    return group;
}

COccupancyList* MakeOccupancyList(QWidget* parent, int id, const QRect& units, bool sorted)
{
    auto* combo = new COccupancyList(parent);
    combo->setObjectName(QString::number(id));
    QStringList names;
    for (const char* name : kOccupancyNames)
        names << QLatin1String(name);
    if (sorted)
        names.sort();
    combo->addItems(names);
    combo->setCurrentIndex(-1);
    pluginkit::PlaceInDialogUnits(combo, units);
    return combo;
}

void ShowManualOccupancy(PointAccess& access, int controllerType, const LoopPoints& points, COccupancyList* combo)
{
    const std::optional<pluginkit::CConfigImage> value = FetchNamedNV(access, controllerType, points.occupancy);
    if (!value)
        return;
    const QString text = value->EnumName(points.occupancyField);
    if (text.isEmpty())
        return;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(i);
            combo->SetChosen(false);
            return;
        }
    }
}

void WriteManualOccupancy(PointAccess& access, const LoopPoints& points, COccupancyList* combo)
{
    // What the list shows is the device's value unless the user chose it: only a choice is sent.
    if (!combo || !combo->Chosen() || combo->currentIndex() < 0 || combo->currentText().isEmpty())
        return;
    QString failure;
    if (access.WriteEnumNV(points.occupancy, points.occupancyField, combo->currentText(), &failure))
        combo->SetChosen(false);
    else
        platform::MessageBox(failure, platform::MB_OK | platform::MB_ICONWARNING);
}

COccupancyList* CLoopPairPage::MakeOccupancyCombo(int side, int id, const QRect& units, bool sorted)
{
    COccupancyList* combo = MakeOccupancyList(Window(), id, units, sorted);
    m_occupancy[size_t(side)] = combo;
    return combo;
}

void CLoopPairPage::MakeNotice(int id)
{
    m_notice = MakeStatic(Window(), id, LoadString(IDS_REFRESHING), StatusLinePlace(), true);
    m_notice->hide();
}

void CLoopPairPage::ShowLoopName(int side, const QString& field)
{
    const CMonitorPropSheet* sheet = MonitorSheetOf(*this);
    const ControllerConfig* config = sheet ? sheet->Config() : nullptr;
    const pluginkit::CConfigImage names =
        pluginkit::CConfigImage::FromHex(monitoredType(), pluginkit::ImageKind::FV, QStringLiteral("Object_Name_Table"),
                                         config ? config->ObjectNameTable() : QString());
    m_group[size_t(side)]->setTitle(names.HasField(field) ? names.Text(field) : QString());
}

void CLoopPairPage::MarkUnconfigured(int side, const std::vector<QWidget*>& greyed)
{
    for (QWidget* control : greyed)
        control->setEnabled(false);
    m_occupancy[size_t(side)]->setEnabled(false);
    QGroupBox* group = m_group[size_t(side)];
    group->setTitle(group->title() + QStringLiteral("  Unconfigured"));
}

bool CLoopPairPage::EndInitDialog(bool result)
{
    Refresh();
    SetModified(false);
    return result;
}

void CLoopPairPage::SetTextWithTip(QLabel* label, const QString& text, int tipOver)
{
    label->setText(text);
    label->setToolTip(text.size() > tipOver ? text : QString());
}

int CLoopPairPage::Refresh()
{
    if (!HasWindow() || !g_pMonitoredController)
        return 0;
    pluginkit::CWaitCursor wait;
    ShowRefreshNotice(m_notice);
    PointAccess access(*g_pMonitoredController);
    for (int side = 0; side < 2; ++side) {
        if (!Fetched(side))
            continue;
        const std::optional<pluginkit::CConfigImage> status =
            FetchNamedNV(access, monitoredType(), PointsOf(side).status);
        if (!status) {
            m_notice->hide();
            return 0;
        }
        ShowStatus(side, *status);
        ShowManualOccupancy(access, monitoredType(), PointsOf(side), m_occupancy[size_t(side)]);
    }
    m_notice->hide();
    return 1;
}

bool CLoopPairPage::OnApply()
{
    if (HasWindow() && g_pMonitoredController) {
        PointAccess access(*g_pMonitoredController);
        for (int side = 0; side < 2; ++side)
            WriteManualOccupancy(access, PointsOf(side), m_occupancy[size_t(side)]);
    }
    // The poll goes on: only OK, Cancel and Exit stop it.
    return ApplyNothing();
}

void CLoopPairPage::OnOK()
{
    OnOKStoppingPoll();
}

bool CLoopPairPage::OnCommand(int id, int code)
{
    for (const COccupancyList* combo : m_occupancy) {
        if (combo && code == pluginkit::SEL_CHANGE && combo->objectName() == QString::number(id)) {
            SetModified(true);
            return true;
        }
    }
    return CMonitorPage::OnCommand(id, code);
}

} // namespace monitoring
