#include "CRioDelta.h"

#include "CNumericEdit.h"
#include "CRioPropSheet.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "MessageBox.h"
#include "RioStrings.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace remoteio {

using pluginkit::Named;

CRioDelta::CRioDelta(CRioPropSheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Deltas"), LoadString(IDS_HELP_DELTAS)),
      m_range(DeltaRanges(-1))
{
}

bool CRioDelta::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(QStringLiteral("Delta For Sensors"), page);
    auto* rows = new QGridLayout(group);
    m_units = Context().m_nUnitsIndex;
    const QString degrees = m_units == 1 ? QStringLiteral("DDC") : QStringLiteral("DDF");
    int row = 0;
    auto add = [&](const QString& label, int edit, int decimals, const QString& unit, int unitId) {
        rows->addWidget(new QLabel(label, group), row, 0);
        rows->addWidget(Named(new pluginkit::CNumericEdit(decimals, group), edit), row, 1);
        auto* unitLabel = new QLabel(unit, group);
        if (unitId)
            Named(unitLabel, unitId);
        rows->addWidget(unitLabel, row, 2);
        ++row;
    };
    for (int n = 0; n < 4; ++n)
        add(QStringLiteral("Delta T%1.").arg(n + 1), kTemperatureEdits[n], 1, degrees, kTemperatureLabels[n]);
    add(QStringLiteral("Delta H"), IDC_HUMIDITY, 0, QStringLiteral("%"), 0);
    add(QStringLiteral("Delta P"), IDC_PRESSURE, 3, m_units == 1 ? QStringLiteral("kPa") : QStringLiteral("in. wc"),
        IDC_PRESSURE_UNIT);
    add(QStringLiteral("Delta V"), IDC_VOLTAGE, 1, QStringLiteral("V"), 0);
    add(QStringLiteral("Delta C."), IDC_CURRENT, 1, QStringLiteral("mA"), 0);
    add(QStringLiteral("Delta CO2"), IDC_CO2, 0, QStringLiteral("ppm"), 0);
    rows->setColumnStretch(3, 1);
    layout->addWidget(group);
    layout->addStretch(1);

    m_deltas.Load(Context().m_CurrentController, m_units);
    m_range = DeltaRanges(m_units);
    const bool result = CPluginPage::OnInitDialog();
    SetModified(false);
    return result;
}

void CRioDelta::DoDataExchange(pluginkit::DataExchange& dx)
{
    for (int n = 0; n < 4; ++n) {
        dx.Text(kTemperatureEdits[n], m_deltas.temperature[size_t(n)]);
        dx.MinMaxDouble(m_deltas.temperature[size_t(n)], 0, m_range.temperature);
    }
    dx.Text(IDC_HUMIDITY, m_deltas.humidity);
    dx.MinMaxInt(m_deltas.humidity, 0, int(m_range.humidity));
    dx.Text(IDC_PRESSURE, m_deltas.pressure);
    dx.MinMaxDouble(m_deltas.pressure, 0, m_range.pressure);
    dx.Text(IDC_VOLTAGE, m_deltas.voltage);
    dx.MinMaxDouble(m_deltas.voltage, 0, m_range.voltage);
    dx.Text(IDC_CURRENT, m_deltas.current);
    dx.MinMaxDouble(m_deltas.current, 0, m_range.current);
    dx.Text(IDC_CO2, m_deltas.co2);
    dx.MinMaxInt(m_deltas.co2, 0, int(m_range.co2));
}

bool CRioDelta::StorePage()
{
    // Never shown: nothing was read into the page.
    if (!HasWindow())
        return true;
    // A value out of its range was told: nothing is stored and OK keeps the sheet open.
    if (!UpdateData(true)) {
        SetPageValid(false);
        return true;
    }
    m_deltas.Write(Images(), m_units);
    return true;
}

} // namespace remoteio
