/*
 * Shows one loop's demand-limit settings and takes them back on OK. OnInitDialog copies the page's
 * LoopDlcSettings into two members, UpdateData moves those to and from the controls through
 * DoDataExchange, and OnOK writes the record. The record holds the bump in the stored unit and
 * m_bump holds it in the shown unit, so both ends convert through a LoopSensor made with the same
 * arguments.
 */
#include "CHmrLoopDlcDlg.h"

#include "CHmrContext.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "HmrStrings.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vn36a {

CHmrLoopDlcDlg::CHmrLoopDlcDlg(CHmrContext& context, pluginkit::CImageSet& images, ControlLoop& loop, int loopIndex,
                               QWidget* parent)
    : CHmrLoopDialog(IDD, context, images, loop, loopIndex, parent)
{
    setWindowTitle(QStringLiteral("Loop Demand Limit Control"));
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    ValueRow(grid, 0, 0, QStringLiteral("Set Point DLC Bump Value"), IDC_BUMP, IDC_BUMP_UNIT);
    SetText(IDC_BUMP_UNIT, QStringLiteral("Deg F"));
    grid->addWidget(new QLabel(QStringLiteral("DLC  Load Assignment"), box), 1, 0);
    auto* loads = pluginkit::Named(new QComboBox(box), IDC_LOAD);
    for (int load = 1; load <= kNoLoad; ++load)
        loads->addItem(QString::number(load));
    loads->addItem(QStringLiteral("UNCONFIGURED"));
    grid->addWidget(loads, 1, 1, 1, 2);
    layout->addWidget(box);
    AddButtons(9, LoadString(IDS_HELP_LOOP_DLC));
}

bool CHmrLoopDlcDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    LoopDlcSettings& record = m_loop.dlc;
    if (!record.loaded)
        ReadDlcSettings(m_images, m_index, record);
    const LoopSensor control(m_context, m_loop.io, MainSensor, IsThermostatLoop(m_loop.type));
    m_bump = control.Shown(record.bump, false);
    m_kept.Keep(IDC_BUMP, record.bump, m_bump, control.Decimals());
    SetText(IDC_BUMP_UNIT, DifferenceText(control.DisplayUnit(), control.UnitText()));
    SetPrecision(IDC_BUMP, control.Decimals());
    // A thermostat loop shows the default bump as long as its snapshot differs from its type; OnOK
    // makes the two equal. The default does not come from the record, so the pairing made by Keep
    // is dropped.
    if (IsThermostatLoop(m_loop.type) && m_loop.snapshots[DlcDefaults] != m_loop.type) {
        m_bump = m_context.m_nUnitsIndex == 1 ? kThermostatDlcBump : 3.0f;
        m_kept.Forget(IDC_BUMP);
    }
    // Loads count from 1 and list entries from 0: load 5 is index 4, while 0 or 40 gives index 34,
    // "UNCONFIGURED". OnOK turns 4 back into 5, and 34 or -1 into 0.
    m_loadIndex = record.load >= 1 && record.load <= kNoLoad ? record.load - 1 : kNoLoad;
    UpdateData(false);
    return true;
}

void CHmrLoopDlcDlg::DoDataExchange(pluginkit::DataExchange& dx)
{
    ExchangeValue(dx, IDC_BUMP, m_bump);
    dx.ComboIndex(IDC_LOAD, m_loadIndex);
}

void CHmrLoopDlcDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    const LoopSensor control(m_context, m_loop.io, MainSensor, IsThermostatLoop(m_loop.type));
    LoopDlcSettings& record = m_loop.dlc;
    record.bump = m_kept.Stored(IDC_BUMP, m_bump, control.Stored(m_bump, false));
    record.load = std::uint8_t(m_loadIndex < 0 || m_loadIndex >= kNoLoad ? 0 : m_loadIndex + 1);
    record.changed = true;
    m_loop.snapshots[DlcDefaults] = m_loop.type;
    accept();
}

} // namespace vn36a
