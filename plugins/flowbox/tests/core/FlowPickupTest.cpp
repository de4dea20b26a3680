// The flow pickup table without its page: the restore's step that brings a controller's table and the
// shared flow-sensor database in step (a type the database lacks added, a differing one copied in, old
// velocities converted, a name with a quote), the page's range and order checks, the list of sensor
// types, a metric table written back as stored when untouched, and the report section.
#include "CReportWriter.h"
#include "FlowPickup.h"
#include "FlowboxFixture.h"
#include "VavStrings.h"

#include <QFile>

namespace {

using namespace flowbox;

class FlowPickup : public FlowboxTest {
protected:
    void Name(const QString& name)
    {
        Edit(fv::Misc, [&](pluginkit::CConfigImage& misc) { misc.SetText("FlowPickupName", name); });
    }
    void Velocities(const std::vector<std::uint16_t>& raw)
    {
        Edit(pickup::Velocity, [&](pluginkit::CConfigImage& image) {
            for (size_t i = 0; i < raw.size(); ++i)
                image.SetWord(QStringLiteral("Velocity%1").arg(i + 1), raw[i]);
        });
    }
    std::uint16_t StoredVelocity(int n)
    {
        return pluginkit::CConfigImage::FV(Vav(), pickup::Velocity).Word(QStringLiteral("Velocity%1").arg(n));
    }
    // The restore's step for the VAV II; changed starts at -1.
    int Update(bool convert = false)
    {
        int changed = -1;
        EXPECT_EQ(UpdateFlowSensorsDatabaseWithCustom(context(), &changed, convert), 1);
        return changed;
    }
    QString Trace()
    {
        QFile log(platform::logFilePath("database.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }
    SensorTable Own()
    {
        CFlowPickupValues values(context());
        pluginkit::CProjectImages images(Vav());
        values.ReadFromDatabase(images);
        return values.Table();
    }
};

TEST_F(FlowPickup, TheRestoreAddsAMissingTypeAndCopiesADifferingOne)
{
    CFlowSensorDatabase sensors;
    const SensorTable own = Own();
    // A custom table: nothing added, nothing changed.
    EXPECT_EQ(Update(), 0);
    // A named type the database lacks: added with the controller's table, which stays.
    Name("O'Neil Probe");
    EXPECT_EQ(Update(), 0);
    ASSERT_TRUE(sensors.Find("o'neil probe")) << "found whatever the case, the quote and all";
    EXPECT_EQ(*sensors.Find("O'Neil Probe"), own);
    EXPECT_TRUE(Trace().contains("Sensor type 'O'Neil Probe' of 'VAV_001' added to the flow-sensor database"));
    // The database's table differs: it replaces the controller's.
    SensorTable other = own;
    other.velocity[9] = 3000;
    ASSERT_TRUE(sensors.Store("O'NEIL PROBE", other));
    EXPECT_EQ(sensors.Names().filter("neil", Qt::CaseInsensitive).size(), 1) << "one row whatever the case";
    EXPECT_EQ(Update(), 1);
    EXPECT_EQ(Own(), other);
    EXPECT_EQ(StoredVelocity(10), 24000);
    EXPECT_TRUE(Trace().contains("Flow pickup table of 'VAV_001' replaced by the flow-sensor database's 'O'Neil Probe'"));
    EXPECT_EQ(Update(), 0) << "in step now";
}

TEST_F(FlowPickup, OldVelocitiesBecomeEighths)
{
    Velocities({10, 500, 3500});
    EXPECT_EQ(Update(true), 0) << "the conversion is no change of the table";
    EXPECT_EQ(StoredVelocity(1), 80);
    EXPECT_EQ(StoredVelocity(2), 4000);
    EXPECT_EQ(StoredVelocity(3), 28000);
    const SensorTable table = Own();
    EXPECT_EQ(table.velocity[2], 3500.0f);
}

TEST_F(FlowPickup, TheChecksNameTheFirstPointOutOfRangeOrOrder)
{
    struct Case {
        int units;
        int point;
        float pressure, velocity; // set at the point
        const char* text;
    } cases[] = {
        {0, 1, 0.2f, -1, "Please Enter the value of 'Press Diff' for Pt1 between 0.000000 and 0.020000"},
        {0, 3, 0.01f, -1, "Please Enter the value of'Press Diff' for Pt3 between 0.020000 and 2.000000"},
        {0, 10, 1.0f, -1, "Please Enter the value of 'Press Diff' for Pt10 between 1.400000 and 2.000000"},
        {0, 4, 2.5f, -1, "Please Enter the value of 'Press Diff' for Pt4 between 0.000000 and 2.000000"},
        {0, 5, -1, 100, "Please Enter the value of 'Velocity' for Pt5 between 560.000000 and 3500.000000"},
        {1, 1, -1, 17.79f, "Please Enter the value of 'Velocity' for Pt1 between 0.000000 and 17.780001"},
    };
    for (const Case& c : cases) {
        Begin(c.units);
        CFlowPickupValues values(context());
        pluginkit::CProjectImages images(Vav());
        values.ReadFromDatabase(images);
        values.ConvertUnits(true);
        values.LimitDecimals();
        EXPECT_FALSE(values.ValidateTable()) << "the shipped table passes";
        if (c.pressure >= 0)
            values.m_pressure[size_t(c.point - 1)] = c.pressure;
        if (c.velocity >= 0)
            values.m_velocity[size_t(c.point - 1)] = c.velocity;
        const std::optional<CFlowPickupValues::TableError> error = values.ValidateTable();
        ASSERT_TRUE(error) << c.text;
        EXPECT_EQ(error->text, c.text);
        EXPECT_EQ(error->point, c.point);
        EXPECT_EQ(error->pressure, c.pressure >= 0);
    }
}

TEST_F(FlowPickup, AnUntouchedMetricTableIsWrittenBackAsStored)
{
    Velocities({0, 1999, 3001, 4003, 6007, 9001, 11113, 13601, 16963, 20321});
    const QString stored = FV(pickup::Velocity), volts = FV(pickup::Volts);
    Begin(1);
    CFlowPickupValues values(context());
    pluginkit::CProjectImages images(Vav());
    values.ReadFromDatabase(images);
    values.ConvertUnits(true);
    values.LimitDecimals();
    values.KeepShown();
    EXPECT_EQ(values.PressureUnit(), "kPa");
    EXPECT_EQ(values.VelocityUnit(), "m/s");
    values.m_velocity[9] = 12.5f; // one point typed
    values.ConvertUnits(false);
    values.WriteToDatabase(images);
    ASSERT_TRUE(images.Store());
    const pluginkit::CConfigImage velocity = pluginkit::CConfigImage::FV(Vav(), pickup::Velocity);
    EXPECT_EQ(velocity.Word("Velocity2"), 1999);
    EXPECT_EQ(velocity.Word("Velocity9"), 16963);
    EXPECT_EQ(velocity.Word("Velocity10"), 19685) << "12.5 m/s";
    EXPECT_EQ(FV(pickup::Volts), volts);
}

TEST_F(FlowPickup, TheListHoldsCustomSensorAndTheDatabasesTypes)
{
    CFlowSensorDatabase sensors;
    const QStringList shipped = sensors.Names();
    ASSERT_GE(shipped.size(), 3) << "the shipped sensor types";
    CFlowPickupValues values(context());
    values.m_strSensorName = shipped.at(1).toUpper();
    EXPECT_EQ(values.FillSensorList(sensors), QStringList{"Custom Sensor"} + shipped);
    EXPECT_EQ(values.m_strSensorName, shipped.at(1).toUpper()) << "a name is found whatever its case";
    values.m_strSensorName = "Gone";
    values.FillSensorList(sensors);
    EXPECT_EQ(values.m_strSensorName, "Custom Sensor");
    EXPECT_TRUE(sensors.Remove(shipped.at(0).toLower()));
    EXPECT_FALSE(sensors.Remove(shipped.at(0)));
    EXPECT_EQ(sensors.Names(), shipped.mid(1));
    EXPECT_FALSE(sensors.Add(shipped.at(1).toLower(), SensorTable{})) << "a name is unique whatever its case";
}

TEST_F(FlowPickup, TheReportListsThePointsInTheProjectsUnits)
{
    const QString path = m_dir.file("report.txt");
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
    ASSERT_NE(file, nullptr);
    {
        platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Program, &strings());
        pluginkit::CProjectImages images(Vav());
        CFlowPickupValues(context()).WriteReport(writer, images);
    }
    std::fclose(file);
    QFile read(path);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(read.readAll());
    for (const char* part : {"Summary Report : Flow Pickup Page", "Sensor Type", "Custom Sensor",
                             "Differential Pressure ", "Point 1 :", "0.0200 inw", "250.0000 ft/min", "Point 10 :",
                             "2.0000 inw", "2540.0000 ft/min", "End of Flow pickup Page Summary"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
}

} // namespace
