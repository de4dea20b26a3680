/*
 * Shows a read-only summary of the demand-limit setup: the general settings as labels above a
 * table of the configured loads. OnInitDialog builds the controls once, and FillView rewrites
 * their contents then and at each activation. The settings are read from the Configure page's
 * members and the loads from the sheet's shared data, into which resolved override names are
 * written back. Clicking certain headings reorders the displayed rows without touching that data.
 */
#include "CDlcView.h"

#include "CDlcConfigDlg.h"
#include "CDlcPropertySheet.h"
#include "CSpreadSheet.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "ControllerModels.h"
#include "Help.h"
#include "ScreenHelpers.h"
#include "VN36BPointSelection.h"
#include "VN36BStrings.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace vn36b {

using pluginkit::Named;

namespace {
using pluginkit::CSpreadSheet;

enum ControlId {
    IDC_GLOBAL_SCHEDULE = 1013,
    IDC_PULSE_METER = 1014,
    IDC_UNOCC_PEAK = 1015,
    IDC_OCC_PEAK = 1016,
    IDC_STANDBY_PEAK = 1017,
    IDC_OCC_DEADBAND = 1018,
    IDC_UNOCC_DEADBAND = 1019,
    IDC_STANDBY_DEADBAND = 1020,
    IDC_WINDOW = 1024,
    IDC_STAGING = 1025,
    IDC_TABLE = 1033,
};
constexpr int kColumns = 9;
// Indexed by a load's m_nShedMethod, so the order must match the stored values 0 to 2.
const char* const kShedMethods[] = {"Off Continous", "Rotating", "Last Resort"};
const QString kNotApplicable = QStringLiteral(" N/A ");

QLabel* Text(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

// The override point's texts, from the catalogue when the data do not hold them yet.
void FillOverrideTexts(CVN36BContext& context, CDlcOverridePoint& point)
{
    const PointNames names = ResolvePointNames(context.m_CurrentController.Network_ID, point.m_nSubnet,
                                               point.m_nNode, point.m_nNvIndex, point.m_nFieldIndex);
    point.m_strNVName = names.nv;
    // A field's alias takes precedence over its plain name.
    point.m_strFieldName = names.fieldAlias.isEmpty() ? names.field : names.fieldAlias;
    point.m_strPointText = names.controller;
    // For this controller type the object's name is appended, giving "controller:object". With no
    // object table or an empty object name, the controller's name set above stays.
    if (names.type == ctype::VN36C && point.m_nObjectId != 0)
        if (const VN36CObjectTable* table = context.ObjectTable(names.controller))
            if (const QString object = table->GetObjectName(point.m_nObjectId); !object.isEmpty())
                point.m_strPointText = names.controller + QLatin1Char(':') + object;
}
} // namespace

CDlcView::CDlcView(CDlcPropertySheet& sheet) : pluginkit::PropertyPage(109, QStringLiteral("View")), m_sheet(sheet)
{
    SetHasHelp(true);
}

bool CDlcView::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* window = Window();
    auto* values = new QGridLayout;
    const struct {
        const char* label;
        int id, row, column;
        const char* unit;
    } statics[] = {{"Select Global Schedule: ", IDC_GLOBAL_SCHEDULE, 0, 0, ""},
                   {"Select Pulse Meter Input Device:", IDC_PULSE_METER, 1, 0, ""},
                   {"Occupied Peak Set Point:  ", IDC_OCC_PEAK, 2, 0, "kW"},
                   {"Occupied DeadBand:    ", IDC_OCC_DEADBAND, 2, 3, "kW"},
                   {"UnOccupied Peak Set Point: ", IDC_UNOCC_PEAK, 3, 0, "kW"},
                   {"UnOccupied DeadBand: ", IDC_UNOCC_DEADBAND, 3, 3, "kW"},
                   {"StandBy Peak Set Point: ", IDC_STANDBY_PEAK, 4, 0, "kW"},
                   {"StandBy DeadBand: ", IDC_STANDBY_DEADBAND, 4, 3, "kW"},
                   {"Demand Window Period:", IDC_WINDOW, 5, 0, "min"},
                   {"Staging Interval:  ", IDC_STAGING, 5, 3, "sec"}};
    // Each entry takes three grid columns: label, value and unit. An entry starting at column 3
    // therefore has its value in column 4 and its unit in column 5.
    for (const auto& item : statics) {
        values->addWidget(Text(QString::fromLatin1(item.label), window), item.row, item.column);
        auto* value = Named(new QLabel(window), item.id);
        value->setMinimumWidth(48);
        // The schedule's and the meter's names run across the row; a number keeps its unit beside it.
        if (item.unit[0]) {
            values->addWidget(value, item.row, item.column + 1);
            values->addWidget(Text(QString::fromLatin1(item.unit), window), item.row, item.column + 2);
        } else {
            // Spans columns 1 to 5, which is free because the entries without a unit have their
            // row to themselves.
            values->addWidget(value, item.row, item.column + 1, 1, 5);
        }
    }
    values->setColumnMinimumWidth(2, 40);
    // Column 6 holds nothing and takes the spare width, keeping the six used columns together on
    // the left.
    values->setColumnStretch(6, 1);
    values->setHorizontalSpacing(8);

    auto* line = new QFrame(window);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_table = Named(new CSpreadSheet(window), IDC_TABLE);
    m_table->SetColumnCount(kColumns);
    m_table->SetRowCount(0);
    m_table->SetRowHeadersShown(false);
    const char* headings[] = {"Load No.",    "Load Assignment Name", "Object Name",    "Shed Method", "Min Shed Time",
                              "Max Shed Time", "Min On Time",          "Override Point", "Override"};
    const double widths[] = {7, 18, 22, 12, 11, 11, 10, 24, 8};
    // Row 0 is the heading row. Sheet columns count from 1 and the arrays from 0, hence c - 1
    // below.
    m_table->SetRow(0);
    for (int c = 1; c <= kColumns; ++c) {
        m_table->SetCol(c);
        m_table->SetText(QString::fromLatin1(headings[c - 1]));
        // The listed width is a minimum; a heading that needs more room widens its column.
        m_table->SetColWidth(c, std::max(widths[c - 1], m_table->TextWidthNeeded()));
    }
    // Column and row -1 address the whole sheet, so the lock is not limited to the last heading
    // cell.
    m_table->SetCol(-1);
    m_table->SetRow(-1);
    m_table->SetLock(true);
    m_table->setMinimumHeight(260);
    connect(m_table, &CSpreadSheet::Click, this, &CDlcView::OnTableClick);

    auto* layout = new QVBoxLayout(window);
    layout->addLayout(values);
    layout->addWidget(line);
    layout->addWidget(Text(QStringLiteral("Load Assignment:"), window));
    layout->addWidget(m_table, 1);

    pluginkit::PropertyPage::OnInitDialog();
    FillView();
    return true;
}

bool CDlcView::OnSetActive()
{
    // The other pages may have changed their values since this page was last shown, so everything
    // is filled again.
    FillView();
    return pluginkit::PropertyPage::OnSetActive();
}

void CDlcView::FillView()
{
    // The table exists only once OnInitDialog has built the controls; before that there is nothing
    // to fill.
    if (!m_table)
        return;
    const CDlcConfigDlg& config = m_sheet.ConfigPage();
    const auto show = [this](int id, const QString& text) {
        if (auto* label = Control<QLabel>(id))
            label->setText(text);
    };
    show(IDC_GLOBAL_SCHEDULE, config.m_strGlobalSchedule);
    show(IDC_PULSE_METER, config.m_strPulseMeter);
    const std::pair<int, int> numbers[] = {
        {IDC_OCC_PEAK, config.m_nOccupiedPeakSetpoint},    {IDC_UNOCC_PEAK, config.m_nUnOccupiedPeakSetpoint},
        {IDC_STANDBY_PEAK, config.m_nStandByPeakSetpoint}, {IDC_OCC_DEADBAND, config.m_nOccupiedDeadBand},
        {IDC_UNOCC_DEADBAND, config.m_nUnOccupiedDeadBand}, {IDC_STANDBY_DEADBAND, config.m_nStandByDeadBand},
        {IDC_WINDOW, config.m_nDemandWindowPeriod},        {IDC_STAGING, config.m_nStagingInterval}};
    for (const auto& [id, value] : numbers)
        show(id, QString::number(value));

    // Starting from no rows drops loads that are no longer configured and any order a heading
    // click produced.
    m_table->SetRowCount(0);
    int row = 0;
    for (int p = 0; p < kDlcLoads; ++p) {
        // Not const, because FillOverrideTexts stores the names it finds in the sheet's data.
        CDlcLoadEntry& load = m_sheet.m_DlcData.m_aLoads[p];
        if (load.m_nLoadNumber == kDlcUnconfigured)
            continue;
        CDlcOverridePoint& point = load.m_Override;
        // Node 0 means the load has no override point. Names are looked up only while the
        // variable's name is empty, so code that points the load at another point must also
        // replace or clear these texts. A lookup that yields no name is repeated at the next fill.
        if (point.m_nNode != 0 && point.m_strNVName.isEmpty())
            FillOverrideTexts(m_sheet.Context(), point);
        // Keeps the index inside kShedMethods: a stored 5, for example, is shown as method 0,
        // which also turns the maximum shed time into "N/A".
        const int method = load.m_nShedMethod >= 0 && load.m_nShedMethod <= 2 ? load.m_nShedMethod : 0;
        // A load takes one row per object, with its other values repeated: three objects give
        // three rows. A load without objects gets one empty entry so that it still appears.
        const QStringList objects = load.m_listObjects.isEmpty() ? QStringList{QString()} : load.m_listObjects;
        for (const QString& object : objects) {
            // Raised before use, since the first data row is 1, below the headings.
            ++row;
            m_table->SetRowCount(row);
            // In the order of the headings set in OnInitDialog; both must change together. Loads
            // are numbered from 1 on screen, so position 0 shows as 1.
            const QString cells[kColumns] = {
                QString::number(p + 1),
                load.m_strLoadName,
                object,
                QString::fromLatin1(kShedMethods[method]),
                QStringLiteral("%1 Mins").arg(load.m_nMinShedTime),
                method == 0 ? QStringLiteral("N/A") : QStringLiteral("%1 Mins").arg(load.m_nMaxShedTime),
                QStringLiteral("%1 Mins").arg(load.m_nMinOnTime),
                point.m_nNode != 0 ? QStringLiteral("%1 : %2").arg(point.m_strPointText, point.m_strFieldName)
                                   : kNotApplicable,
                point.m_nNode != 0 ? (point.m_bEnabled ? QStringLiteral("Enable") : QStringLiteral("Disable"))
                                   : kNotApplicable};
            m_table->SetRow(row);
            for (int c = 1; c <= kColumns; ++c) {
                m_table->SetCol(c);
                m_table->SetText(cells[c - 1]);
            }
        }
    }
}

void CDlcView::OnTableClick(int col, int row)
{
    // Only a click on the heading of the load name, shed method or override state sorts, and only
    // when there are rows.
    if (row != 0 || (col != 2 && col != 4 && col != 9) || m_table->RowCount() < 1)
        return;
    // The block covers all columns of all data rows, so each row moves as a whole and a load's
    // values stay beside its name. Block mode is switched off afterwards because FillView writes
    // single cells.
    m_table->SetBlockMode(true);
    m_table->SetCol(1);
    m_table->SetRow(1);
    m_table->SetCol2(kColumns);
    m_table->SetRow2(m_table->RowCount());
    m_table->SortBlock(col, true);
    m_table->SetBlockMode(false);
}

int CDlcView::OnNotify(int code)
{
    // Help is answered here with 1; other notifications go on to the base class.
    if (code == pluginkit::PSN_HELP) {
        platform::showHelp(m_sheet.Context().m_strHelpFile, LoadString(IDS_HELP_DLC_VIEW));
        return 1;
    }
    return pluginkit::PropertyPage::OnNotify(code);
}

} // namespace vn36b
