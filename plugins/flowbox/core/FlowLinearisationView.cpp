#include "FlowLinearisationView.h"

#include "CEngineeringUnit.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "DeviceFileVariables.h"
#include "FlowPickup.h"
#include "UnitView.h"
#include "VavStrings.h"

#include <cmath>

namespace flowbox {

namespace {

constexpr int kNoUnit = 95;
const char* const kCalibrationFields[6] = {"CalActualLow", "CalApparentLow", "CalActualMid",
                                           "CalApparentMid", "CalActualHi", "CalApparentHi"};
constexpr int kCalibrationLabels[6] = {IDS_CAL_ACTUAL_LOW, IDS_CAL_APPARENT_LOW, IDS_CAL_ACTUAL_MID,
                                       IDS_CAL_APPARENT_MID, IDS_CAL_ACTUAL_HIGH, IDS_CAL_APPARENT_HIGH};

QString Heading(int label, const QString& unit)
{
    return QStringLiteral("%1 ( %2 )").arg(LoadString(label), unit);
}

void Put(FILE* file, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), file);
}

// A composed line: the texts are padded, never read as formats again.
QString Padded(const QString& text, int width)
{
    return width < 0 ? text.leftJustified(-width) : text.rightJustified(width);
}

} // namespace

QString CFlowLinearisationView::Grid::Text1(int row) const
{
    return Number(column1[size_t(row)], precision1);
}

QString CFlowLinearisationView::Grid::Text2(int row) const
{
    return Number(column2[size_t(row)], precision2);
}

CFlowLinearisationView::CFlowLinearisationView(CVavContext& context) : m_context(context) {}

QString CFlowLinearisationView::Number(double value, int decimals)
{
    return QString::asprintf("%0.*f", std::max(decimals, 0), value);
}

int CFlowLinearisationView::DisplayUnit(int code) const
{
    return pluginkit::ProjectDisplayUnit(code, m_context.Metric());
}

float CFlowLinearisationView::ToDisplay(float value, int code) const
{
    return pluginkit::Converted(value, code, DisplayUnit(code));
}

void CFlowLinearisationView::Read(pluginkit::CDeviceAccess& device, pluginkit::CImageSet& images)
{
    ReadFactoryCalibration(device);
    ShowEnteredTable(images);
    ShowCalculatedValues(images);
    ShowDeviceValues(device);
    ReadFieldCalibration(device);
    ReadZeroFlowCorrection(device);
    TrimFactoryValues();
}

void CFlowLinearisationView::ReadFactoryCalibration(pluginkit::CDeviceAccess& device)
{
    const pluginkit::CConfigImage factory = ReadDeviceImage(device, QStringLiteral("nciFactoryCal"));
    if (factory.IsStored()) {
        factory.Read(QStringLiteral("FlowVoltZero"), m_rawFactory[0]);
        factory.Read(QStringLiteral("FlowVoltMid"), m_rawFactory[1]);
        factory.Read(QStringLiteral("FlowVoltHigh"), m_rawFactory[2]);
        m_fOffsetCal = float(factory.Byte(QStringLiteral("FlowOffsetCal")));
    }
    for (size_t i = 0; i < 3; ++i)
        m_factory[i] = ToDisplay(float(m_rawFactory[i]) / 4096.0f, kVoltsCode);
    CEngineeringUnit units;
    const int volts = DisplayUnit(kVoltsCode);
    m_strVoltsUnit = volts == kNoUnit ? QString() : units.GetUnitName(volts);
    m_nVoltsPrecision = int(units.GetPrecision(unsigned(volts)));
}

void CFlowLinearisationView::SetupGrid(Grid& grid, int code1, int code2) const
{
    CEngineeringUnit units;
    const int unit1 = DisplayUnit(code1), unit2 = DisplayUnit(code2);
    grid.unit1 = unit1 == kNoUnit ? QString() : units.GetUnitName(unit1);
    grid.unit2 = unit2 == kNoUnit ? QString() : units.GetUnitName(unit2);
    grid.precision1 = int(units.GetPrecision(unsigned(unit1)));
    grid.precision2 = int(units.GetPrecision(unsigned(unit2)));
}

void CFlowLinearisationView::ShowGridRow(Grid& grid, int row, int code1, int code2, float value1, float value2) const
{
    const float shown1 = ToDisplay(value1, code1), shown2 = ToDisplay(value2, code2);
    grid.column1[size_t(row)] = std::isfinite(shown1) ? shown1 : 0.0f;
    grid.column2[size_t(row)] = std::isfinite(shown2) ? shown2 : 0.0f;
}

void CFlowLinearisationView::ShowEnteredTable(pluginkit::CImageSet& images)
{
    CFlowPickupValues table(m_context);
    table.ReadFromDatabase(images);
    SetupGrid(m_entered, kPressureCode, kVelocityCode);
    for (int i = 0; i < kPickupPoints; ++i)
        ShowGridRow(m_entered, i, kPressureCode, kVelocityCode, table.m_pressure[size_t(i)], table.m_velocity[size_t(i)]);
}

void CFlowLinearisationView::ShowCalculatedValues(pluginkit::CImageSet& images)
{
    std::array<float, kPickupPoints> pressures{};
    std::array<std::uint16_t, kPickupPoints> velocities{};
    for (int n = 1; n <= kPickupPoints; ++n) {
        pressures[size_t(n - 1)] = images.Image(pickup::Volts).Float(QStringLiteral("Volts%1").arg(n));
        velocities[size_t(n - 1)] = images.Image(pickup::Velocity).Word(QStringLiteral("Velocity%1").arg(n));
    }
    // A velocity the table gives no line for is 0, as the device would be told nothing better.
    const FlowLinearisation table = Linearise(pressures, velocities, m_rawFactory[0], m_rawFactory[1], m_rawFactory[2]);
    SetupGrid(m_calculated, kVoltsCode, kVelocityCode);
    for (int i = 0; i < kPickupPoints; ++i)
        ShowGridRow(m_calculated, i, kVoltsCode, kVelocityCode, table.Q[size_t(i)], table.F[size_t(i)]);
}

void CFlowLinearisationView::ShowDeviceValues(pluginkit::CDeviceAccess& device)
{
    const pluginkit::CConfigImage volts = ReadDeviceImage(device, QStringLiteral("nciVoltsCal"));
    const pluginkit::CConfigImage flows = ReadDeviceImage(device, QStringLiteral("nciFlowCal"));
    SetupGrid(m_device, kVoltsCode, kVelocityCode);
    for (int i = 0; i < kPickupPoints; ++i)
        ShowGridRow(m_device, i, kVoltsCode, kVelocityCode,
                    float(volts.Byte(QStringLiteral("FlowCalVolts%1").arg(i))) / 32.0f,
                    float(flows.SignedWord(QStringLiteral("FlowCalFpm%1").arg(i))) / 8.0f);
}

int CFlowLinearisationView::ReadFieldCalibration(pluginkit::CDeviceAccess& device)
{
    const pluginkit::CConfigImage calibration = ReadDeviceImage(device, QStringLiteral("nciFld3PtCal"));
    CEngineeringUnit units;
    const int velocity = DisplayUnit(kVelocityCode);
    m_nCalibrationPrecision = int(units.GetPrecision(unsigned(velocity)));
    for (size_t i = 0; i < m_calibration.size(); ++i) {
        const float shown = ToDisplay(float(calibration.SignedWord(QLatin1String(kCalibrationFields[i]))) * 0.125f,
                                      kVelocityCode);
        m_calibration[i] = Number(shown, m_nCalibrationPrecision).toFloat();
    }
    m_strVelocityUnit = units.GetUnitName(velocity);
    return 1;
}

int CFlowLinearisationView::ReadZeroFlowCorrection(pluginkit::CDeviceAccess& device)
{
    const pluginkit::CConfigImage offset = ReadDeviceImage(device, QStringLiteral("nciFlowVoltOffsetS12"));
    CEngineeringUnit units;
    const int volts = DisplayUnit(kVoltsCode);
    m_nZeroFlowPrecision = int(units.GetPrecision(unsigned(volts)));
    const float shown =
        ToDisplay(float(offset.SignedWord(QStringLiteral("ZeroFlowCorrection"))) * 0.000244140625f, kVoltsCode);
    m_fZeroFlow = Number(shown, m_nZeroFlowPrecision).toFloat();
    m_strZeroFlowUnit = units.GetUnitName(volts);
    return 1;
}

void CFlowLinearisationView::TrimFactoryValues()
{
    for (float& value : m_factory)
        value = Number(value, m_nVoltsPrecision).toFloat();
}

QString CFlowLinearisationView::StateText() const
{
    return LoadString(m_context.m_CurrentController.Config_State == 2 ? IDS_COMMISSIONED : IDS_NOT_COMMISSIONED);
}

QString CFlowLinearisationView::CalibrationCaption() const
{
    return LoadString(IDS_CALIBRATION_VALUES) + QStringLiteral("(%1)").arg(m_strVelocityUnit);
}

int CFlowLinearisationView::WriteSummary(platform::CReportWriter& writer) const
{
    const ControllerData& c = m_context.m_CurrentController;
    const auto blanks = [&](int count) {
        for (int i = 0; i < count; ++i)
            writer.WriteHeading(QString(), 1);
    };
    const auto table = [&](const Grid& grid, int heading, int first, int second) {
        writer.WriteHeading(LoadString(heading), 0);
        platform::CReportTable report;
        report.SetSize(kPickupPoints, 2);
        report.SetColumnHeadings({Heading(first, grid.unit1), Heading(second, grid.unit2)});
        for (int i = 0; i < kPickupPoints; ++i) {
            QStringList& row = report.GetRow(i + 1);
            row[1] = grid.Text1(i);
            row[2] = grid.Text2(i);
        }
        writer.WriteTable(report, -1, 0);
    };
    const int p1 = m_entered.precision1;
    writer.WriteTitle(LoadString(IDS_LINEARISATION_TITLE), 70);
    writer.WriteLabelColonValue(LoadString(IDS_DEVICE_NAME), c.Controller_Name, 1);
    writer.WriteLabelColonValue(LoadString(IDS_NEURON_ID), c.Neuron_ID, 1);
    writer.WriteLabelColonValue(LoadString(IDS_DEVICE_STATE), StateText(), 1);
    blanks(3);
    writer.WriteHeading(LoadString(IDS_FACTORY_VALUES), 0);
    const int factoryLabels[3] = {IDS_FLOW_VOLT_ZERO, IDS_FLOW_VOLT_MID, IDS_FLOW_VOLT_HIGH};
    for (size_t i = 0; i < 3; ++i)
        writer.WriteRow3(LoadString(factoryLabels[i]), Number(m_factory[i], p1), m_strVoltsUnit, 1);
    writer.WriteRow3(LoadString(IDS_FLOW_OFFSET_CAL), QString::asprintf("%f", double(m_fOffsetCal)), QString(), 1);
    blanks(2);
    table(m_entered, IDS_PICKUP_CONFIGURATION, IDS_DIFFERENTIAL_PRESSURE, IDS_VELOCITY_HEADING);
    blanks(2);
    table(m_calculated, IDS_CALCULATED_VALUES, IDS_SENSOR_VOLTAGE, IDS_FLOW_VELOCITY);
    blanks(2);
    table(m_device, IDS_DEVICE_VALUES, IDS_SENSOR_VOLTAGE, IDS_FLOW_VELOCITY);
    writer.WriteHeading(LoadString(IDS_CALIBRATION_VALUES), 0);
    for (size_t i = 0; i < m_calibration.size(); ++i)
        writer.WriteRow3(LoadString(kCalibrationLabels[i]), Number(m_calibration[i], m_nCalibrationPrecision),
                         m_strVelocityUnit, 1);
    blanks(2);
    writer.WriteRow3(LoadString(IDS_ZERO_FLOW_CORRECTION), Number(m_fZeroFlow, m_nZeroFlowPrecision), m_strZeroFlowUnit, 1);
    writer.WriteBanner(LoadString(IDS_END_OF_SUMMARY), 70);
    return 1;
}

void CFlowLinearisationView::WriteFixedWidthSummary(FILE* file) const
{
    if (!file)
        return;
    const ControllerData& c = m_context.m_CurrentController;
    const int p1 = m_entered.precision1;
    Put(file, LoadString(IDS_LINEARISATION_TITLE) + QStringLiteral("\n\n"));
    Put(file, LoadString(IDS_DEVICE_NAME) + QStringLiteral("  ") + c.Controller_Name + QStringLiteral("\n\n"));
    Put(file, LoadString(IDS_NEURON_ID) + QStringLiteral("  ") + c.Neuron_ID + QStringLiteral("\n\n"));
    Put(file, LoadString(IDS_DEVICE_STATE) + QStringLiteral("  ") + StateText() + QStringLiteral("\n\n"));
    Put(file, QStringLiteral("\n ") + LoadString(IDS_FACTORY_VALUES) + QStringLiteral(" \n\n"));
    const int factoryLabels[3] = {IDS_FLOW_VOLT_ZERO, IDS_FLOW_VOLT_MID, IDS_FLOW_VOLT_HIGH};
    const char* const factoryEnds[3] = {" \n", "\n", "\n\n"};
    for (size_t i = 0; i < 3; ++i)
        Put(file, LoadString(factoryLabels[i]) + QStringLiteral("  ") + Number(m_factory[i], p1) + QLatin1Char(' ') +
                      m_strVoltsUnit + QLatin1String(factoryEnds[i]));
    const auto grid = [&](const Grid& g, int heading, int first, int second, const char* headingEnd, bool trailer) {
        Put(file, LoadString(heading) + QStringLiteral(" \n\n"));
        Put(file, Padded(Heading(first, g.unit1), -22) + QLatin1Char(' ') + Padded(Heading(second, g.unit2), 60) +
                      QLatin1String(headingEnd));
        for (int i = 0; i < kPickupPoints; ++i)
            Put(file, Padded(g.Text1(i), -22) + QLatin1Char(' ') + Padded(g.Text2(i), 60) + QStringLiteral(" \n"));
        if (trailer)
            Put(file, QStringLiteral("\n\n"));
    };
    grid(m_entered, IDS_PICKUP_CONFIGURATION, IDS_DIFFERENTIAL_PRESSURE, IDS_VELOCITY_HEADING, " \n\n", true);
    grid(m_calculated, IDS_CALCULATED_VALUES, IDS_SENSOR_VOLTAGE, IDS_FLOW_VELOCITY, " \n", true);
    grid(m_device, IDS_DEVICE_VALUES, IDS_SENSOR_VOLTAGE, IDS_FLOW_VELOCITY, " \n", false);
    Put(file, QStringLiteral("\n ") + LoadString(IDS_CALIBRATION_VALUES) + QStringLiteral(" \n\n"));
    for (size_t i = 0; i < m_calibration.size(); ++i)
        Put(file, LoadString(kCalibrationLabels[i]) + QStringLiteral("  ") +
                      Number(m_calibration[i], m_nCalibrationPrecision) + QLatin1Char(' ') + m_strVelocityUnit +
                      QStringLiteral(" \n"));
    Put(file, LoadString(IDS_ZERO_FLOW_CORRECTION) + QStringLiteral("  ") + Number(m_fZeroFlow, m_nZeroFlowPrecision) +
                  QLatin1Char(' ') + m_strZeroFlowUnit + QStringLiteral(" \n"));
    Put(file, LoadString(IDS_END_OF_SUMMARY) + QStringLiteral("\n"));
    std::fflush(file);
}

} // namespace flowbox
