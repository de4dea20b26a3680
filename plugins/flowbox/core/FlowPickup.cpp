#include "FlowPickup.h"

#include "CCorvexProjectDatabase.h"
#include "CReportWriter.h"
#include "DatabaseUtility.h"
#include "PluginKitStrings.h"
#include "StoreScope.h"
#include "VavStrings.h"

namespace flowbox {

namespace {

QString Field(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

float Decimals(float value, int decimals)
{
    return QString::number(double(value), 'f', decimals).toFloat();
}

} // namespace

CFlowPickupValues::CFlowPickupValues(CVavContext& context) : m_context(context)
{
    m_strSensorName = LoadString(IDS_CUSTOM_SENSOR);
    if (Metric()) {
        m_fPressureMax = 0.4982f;
        m_fVelocityMax = 17.78f;
    }
}

bool CFlowPickupValues::IsCustom() const
{
    return Is(m_strSensorName, IDS_CUSTOM_SENSOR);
}

QString CFlowPickupValues::PressureUnit() const
{
    return LoadString(Metric() ? IDS_KPA : IDS_INCHES_OF_WATER);
}

QString CFlowPickupValues::VelocityUnit() const
{
    return LoadString(Metric() ? IDS_METRES_PER_SECOND : IDS_FEET_PER_MINUTE);
}

int CFlowPickupValues::ReadFromDatabase(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& volts = images.Image(pickup::Volts);
    const pluginkit::CConfigImage& velocity = images.Image(pickup::Velocity);
    for (int n = 1; n <= kPickupPoints; ++n) {
        const size_t i = size_t(n - 1);
        m_pressure[i] = volts.Float(Field("Volts", n));
        m_velocity[i] = float(velocity.Word(Field("Velocity", n))) * 0.125f;
    }
    m_strSensorName = images.Image(fv::Misc).Text(QStringLiteral("FlowPickupName"));
    if (m_strSensorName.isEmpty())
        m_strSensorName = LoadString(IDS_CUSTOM_SENSOR);
    m_shown.reset();
    return 1;
}

int CFlowPickupValues::WriteToDatabase(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& volts = images.Image(pickup::Volts);
    pluginkit::CConfigImage& velocity = images.Image(pickup::Velocity);
    for (int n = 1; n <= kPickupPoints; ++n) {
        const size_t i = size_t(n - 1);
        volts.SetFloat(Field("Volts", n), m_pressure[i]);
        velocity.SetSignedWord(Field("Velocity", n), std::int16_t(std::lround(double(m_velocity[i]) * 8)));
    }
    pluginkit::CConfigImage& misc = images.Image(fv::Misc);
    // An empty name is the custom sensor already: it stays as it was stored.
    if (!(IsCustom() && misc.Text(QStringLiteral("FlowPickupName")).isEmpty()))
        misc.SetText(QStringLiteral("FlowPickupName"), m_strSensorName);
    return 1;
}

int CFlowPickupValues::LoadSensorFromDatabase(CFlowSensorDatabase& sensors)
{
    if (IsCustom())
        return 0;
    const std::optional<SensorTable> table = sensors.Find(m_strSensorName);
    if (!table)
        return 0;
    m_pressure = table->pressure;
    m_velocity = table->velocity;
    return 1;
}

int CFlowPickupValues::AddSensorToDatabase(CFlowSensorDatabase& sensors)
{
    if (IsCustom() || sensors.Contains(m_strSensorName) || !sensors.Error().isEmpty())
        return 0;
    return sensors.Add(m_strSensorName, Table()) ? 1 : 0;
}

void CFlowPickupValues::ConvertUnits(bool toDisplay)
{
    if (toDisplay) {
        m_readPressure = m_pressure;
        for (size_t i = 0; i < kPickupPoints; ++i)
            m_readVelocity[i] = std::uint16_t(m_velocity[i] * 8);
    }
    const float velocityFactor = toDisplay ? 0.00508f : 196.85039f;
    const float pressureFactor = toDisplay ? 0.2491f : 4.014452f;
    for (size_t i = 0; i < kPickupPoints; ++i) {
        if (!toDisplay && m_shown && m_pressure[i] == (*m_shown)[i] && m_velocity[i] == (*m_shown)[kPickupPoints + i]) {
            // As shown when the page opened: the point goes back as it was.
            m_pressure[i] = m_readPressure[i];
            m_velocity[i] = float(m_readVelocity[i]) * 0.125f;
        } else if (Metric()) {
            m_velocity[i] *= velocityFactor;
            m_pressure[i] *= pressureFactor;
        }
    }
    // What was read is the table now shown: a point still shown so goes back as read, not as the
    // table shown before (another sensor type's, or the one before an Apply).
    if (toDisplay)
        KeepShown();
}

void CFlowPickupValues::LimitDecimals()
{
    for (float& velocity : m_velocity)
        velocity = Decimals(velocity, 4);
    for (float& pressure : m_pressure)
        pressure = Decimals(pressure, 5);
}

void CFlowPickupValues::KeepShown()
{
    std::array<float, 2 * kPickupPoints> shown{};
    for (size_t i = 0; i < kPickupPoints; ++i) {
        shown[i] = m_pressure[i];
        shown[kPickupPoints + i] = m_velocity[i];
    }
    m_shown = shown;
}

SensorTable CFlowPickupValues::InchPoundTable() const
{
    CFlowPickupValues copy(*this);
    copy.ConvertUnits(false);
    return copy.Table();
}

bool CFlowPickupValues::MarkNotCommissioned() const
{
    const ControllerData& c = m_context.m_CurrentController;
    // 0 is a row that could not be read; an engine error on it is the store's own reason.
    if (m_pDLLProjDbsPtr && m_pDLLProjDbsPtr->SetControllerConfigState(c.Network_ID, c.Subnet_ID, c.Controller_ID, 1))
        return true;
    return pluginkit::RefuseStore(LoadString(IDS_STORE_CONFIG_STATE),
                                  pluginkit::LoadString(pluginkit::IDS_STORE_NO_CONTROLLER_ROW));
}

QStringList CFlowPickupValues::FillSensorList(CFlowSensorDatabase& sensors)
{
    QStringList list{LoadString(IDS_CUSTOM_SENSOR)};
    for (const QString& name : sensors.Names())
        if (!list.contains(name, Qt::CaseInsensitive))
            list << name;
    if (!list.contains(m_strSensorName, Qt::CaseInsensitive))
        m_strSensorName = list.first();
    return list;
}

std::optional<CFlowPickupValues::TableError> CFlowPickupValues::ValidateTable() const
{
    const auto check = [](const std::array<float, kPickupPoints>& v, float minimum, float maximum, int rangeText,
                          int orderText, bool pressure) -> std::optional<TableError> {
        const auto error = [&](int n, float low, float high, int text) {
            return TableError{pressure, n, QString::asprintf(LoadString(text).toLatin1().constData(), n, double(low),
                                                             double(high))};
        };
        for (int n = 1; n <= kPickupPoints; ++n) {
            const size_t i = size_t(n - 1);
            if (v[i] < minimum || v[i] > maximum)
                return error(n, minimum, maximum, rangeText);
            if (n == 1 && v[0] > v[1])
                return error(1, minimum, v[1], rangeText);
            if (n >= 2 && n <= 9 && v[i] < v[i - 1])
                return error(n, v[i - 1], maximum, orderText);
            if (n == 10 && v[9] < v[8])
                return error(10, v[8], maximum, rangeText);
        }
        return std::nullopt;
    };
    if (auto failed = check(m_pressure, m_fPressureMin, m_fPressureMax, IDS_PRESSURE_RANGE, IDS_PRESSURE_ORDER, true))
        return failed;
    return check(m_velocity, m_fVelocityMin, m_fVelocityMax, IDS_VELOCITY_RANGE, IDS_VELOCITY_RANGE, false);
}

int CFlowPickupValues::WriteReport(platform::CReportWriter& writer, pluginkit::CImageSet& images)
{
    ReadFromDatabase(images);
    ConvertUnits(true);
    LimitDecimals();
    const QString pressureUnit = PressureUnit(), velocityUnit = VelocityUnit();
    writer.WriteTitle(LoadString(IDS_PICKUP_TITLE), 70);
    writer.WriteLabelColonValue(LoadString(IDS_SENSOR_TYPE), m_strSensorName, 0);
    writer.WriteColumnHeadings3(QString(), LoadString(IDS_DIFFERENTIAL_PRESSURE_HEADING), LoadString(IDS_VELOCITY), 0);
    for (int n = 1; n <= kPickupPoints; ++n) {
        const size_t i = size_t(n - 1);
        writer.WriteRow3(QString::asprintf(LoadString(IDS_POINT_N).toLatin1().constData(), n),
                         QString::asprintf("%.4f ", double(m_pressure[i])) + pressureUnit,
                         QString::asprintf("%.4f ", double(m_velocity[i])) + velocityUnit, 1);
    }
    writer.WriteBanner(LoadString(IDS_PICKUP_END), 70);
    return 1;
}

int ConvertOldVelocityFormat(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& velocity = images.Image(pickup::Velocity);
    for (int n = 1; n <= kPickupPoints; ++n) {
        const QString field = Field("Velocity", n);
        velocity.SetSignedWord(field, std::int16_t(long(velocity.Word(field)) * 8));
    }
    return 1;
}

int UpdateFlowSensorsDatabaseWithCustom(CVavContext& context, int* changed, bool convert)
{
    const QString controller = context.m_CurrentController.Controller_Name;
    pluginkit::CProjectImages images(context.m_CurrentController);
    CFlowPickupValues table(context);
    CFlowSensorDatabase sensors;
    if (convert)
        ConvertOldVelocityFormat(images);
    table.ReadFromDatabase(images);
    if (table.AddSensorToDatabase(sensors))
        WriteDatabaseTrace(LoadString(IDS_TRACE_SENSOR_ADDED).arg(table.m_strSensorName, controller));
    const QString volts = images.Image(pickup::Volts).Hex(), velocity = images.Image(pickup::Velocity).Hex();
    if (table.LoadSensorFromDatabase(sensors) == 0 && !sensors.Error().isEmpty())
        // The shared database is not this project's to fail a restore: the controller keeps its table.
        WriteDatabaseTrace(LoadString(IDS_TRACE_SENSORS_UNREADABLE).arg(controller, sensors.Error()));
    table.WriteToDatabase(images);
    const bool different = images.Image(pickup::Volts).Hex() != volts || images.Image(pickup::Velocity).Hex() != velocity;
    QString error;
    if (!images.Store(&error)) {
        WriteDatabaseTrace(error);
        return 0;
    }
    if (different)
        WriteDatabaseTrace(LoadString(IDS_TRACE_TABLE_REPLACED).arg(controller, table.m_strSensorName));
    if (changed)
        *changed = different ? 1 : 0;
    return 1;
}

} // namespace flowbox
