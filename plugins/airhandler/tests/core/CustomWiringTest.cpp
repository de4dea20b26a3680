// The Custom Wiring page's rules: which terminal takes which function by hand and on placement, the
// output-current record as the page reads and stores it, and the page's report section.
#include "AhStrings.h"
#include "AirhandlerFixture.h"
#include "CReportWriter.h"
#include "CustomWiring.h"

#include <cstdio>

namespace {

using airhandler::MakeWiringRule;

const QString U = QStringLiteral("Unused Out");

TEST(WiringRule, AP2630CKeepsAnalogOutputsOnSixToEight)
{
    const struct {
        const char* model;
        const char* function;
        int terminal; // 0-based
        bool admitted;
    } cases[] = {
        {"P2630C", "CoolAO", 2, false}, {"P2630C", "CoolAO", 6, true}, {"P2630C", "Cool1", 6, false},
        {"P2630C", "Cool1", 4, true},   {"P2630B", "Cool1", 6, true},  {"P2630B Enhanced", "Fan", 6, true},
    };
    for (const auto& c : cases) {
        pluginkit::CTerminalPoolRule rule = MakeWiringRule(QLatin1String(c.model));
        rule.SetTerminals({"Fan", "Cool1", U, U, U, U, U, "CoolAO"});
        ASSERT_TRUE(rule.TakeOff(QLatin1String(c.function) == QLatin1String("CoolAO") ? 7 : 1));
        if (QLatin1String(c.function) == QLatin1String("Fan")) {
            ASSERT_TRUE(rule.TakeOff(0));
        }
        const int item = int(rule.Pool().indexOf(QLatin1String(c.function)));
        ASSERT_GE(item, 0) << c.function;
        const QStringList before = rule.Terminals();
        EXPECT_EQ(rule.PutOn(item, c.terminal), c.admitted) << c.model << " " << c.function << " " << c.terminal;
        if (!c.admitted) {
            EXPECT_EQ(rule.Terminals(), before);
            EXPECT_TRUE(rule.Pool().contains(QLatin1String(c.function)));
        }
    }
}

TEST(WiringRule, WaitingFunctionsGoOnTheLowestFreeTerminalTheyMayTake)
{
    const struct {
        const char* model;
        QStringList terminals;
        QList<int> takenOff;
        int putOn; // the pool's last function by hand onto this terminal first, or -1
        QStringList placed;
    } cases[] = {
        // Taken off in the order 4, 2: the first waiting lands on the lowest free terminal.
        {"P2630B", {"Fan", "Cool1", "Cool2", "Heat1", U, U, U, U}, {3, 1}, -1,
         {"Fan", "Heat1", "Cool2", "Cool1", U, U, U, U}},
        // An analog output finds 6 to 8 only, a digital one 1 to 5 on a P2630C.
        {"P2630C", {"Fan", "Cool1", U, U, U, U, "HeatAO", U}, {6, 1}, -1, {"Fan", "Cool1", U, U, U, "HeatAO", U, U}},
        // Terminals 6 to 8 taken: the analog output is dropped.
        {"P2630B", {"Fan", "Cool1", U, U, U, "HeatAO", "Cool2", "Heat1"}, {5, 0}, 5,
         {U, "Cool1", U, U, U, "Fan", "Cool2", "Heat1"}},
    };
    for (const auto& c : cases) {
        pluginkit::CTerminalPoolRule rule = MakeWiringRule(QLatin1String(c.model));
        rule.SetTerminals(c.terminals);
        for (int terminal : c.takenOff)
            ASSERT_TRUE(rule.TakeOff(terminal));
        if (c.putOn >= 0) {
            ASSERT_TRUE(rule.PutOn(int(rule.Pool().size()) - 1, c.putOn));
        }
        rule.PlaceAll();
        EXPECT_TRUE(rule.IsEmpty());
        EXPECT_EQ(rule.Terminals(), c.placed) << c.model << " " << c.terminals.join(',').toStdString();
    }
}

class CustomWiring : public AirhandlerTest {
protected:
    QString Report()
    {
        return QString::fromUtf8(testsupport::written([&](std::FILE* file) {
            platform::CReportWriter writer(file, 8, 80, platform::ReportVariant::Plugin, &airhandler::strings());
            airhandler::WriteCustomWiringReport(writer, context());
        }));
    }
};

TEST_F(CustomWiring, TheRecordIsReadStoredAndMarkedOnlyWhenTheCurrentsChange)
{
    const struct {
        const char* stored; // nullptr: none
        std::array<int, 6> read;
        const char* readAs;
    } cases[] = {
        {nullptr, {}, "00000000000001"},
        {"0100000001010000", {}, "00000000000001"},  // 16 characters: read as the default
        {"010000000100", {}, "00000000000001"},      // 12 characters
        {"01000200000100", {1, 0, 1, 0, 0, 1}, "01000200000100"}, // any non-zero pair reads 1
    };
    for (const auto& c : cases) {
        const ControllerData r = Ahu();
        Db().DeleteExtensionRecord(r.Network_ID, r.Subnet_ID, r.Controller_ID, 100);
        if (c.stored)
            StoreRecord100(QLatin1String(c.stored));
        const airhandler::AdvancedOutputSettings settings = airhandler::PeekAdvancedOutputSettings(context());
        EXPECT_EQ(settings.choices, c.read) << (c.stored ? c.stored : "none");
        EXPECT_EQ(settings.stored, c.readAs);
        EXPECT_EQ(Record100(), c.stored ? c.stored : "<none>") << "reading stores nothing";
    }

    StoreRecord100("00000000000000");
    airhandler::AdvancedOutputSettings settings = airhandler::PeekAdvancedOutputSettings(context());
    EXPECT_TRUE(airhandler::SaveAdvancedOutputSettings(context(), settings));
    EXPECT_EQ(Record100(), "00000000000000") << "nothing changed, nothing stored";
    static QStringList changed;
    changed.clear();
    context().SetCallback([](QString name, std::uint32_t state) { changed << name + ":" + QString::number(state); });
    settings.choices[0] = 1;
    EXPECT_TRUE(airhandler::SaveAdvancedOutputSettings(context(), settings));
    EXPECT_EQ(Record100(), "01000000000001");
    EXPECT_EQ(changed, QStringList{}) << "a controller never configured is not reported";
    context().m_CurrentController.Config_State = 2;
    settings.choices[5] = 1;
    EXPECT_TRUE(airhandler::SaveAdvancedOutputSettings(context(), settings));
    EXPECT_EQ(Record100(), "01000000000101");
    EXPECT_EQ(changed, QStringList{"AHU_001:1"});
}

TEST_F(CustomWiring, TheReportNamesTheAnalogOutputsAndCurrentsOfAP2630CAndStoresNothing)
{
    context().Shared.ModelTypeText = "P2630C";
    context().Shared.DigitalOutText = {"Fan", "Cool1", "Cool2", "Heat1", U, "HeatAO", "EconAO", U};
    const QString rule70(70, '='), stars(70, '*');
    const auto line = [](const QString& label, const QString& value) {
        return "\n        " + label.leftJustified(37) + " : " + value;
    };
    const auto expected = [&](const QStringList& currents) {
        QString text = "\n\n" + rule70 + "\n" + QString(17, ' ') + "Summary Report : Custom Wiring Page\n" + rule70;
        for (int n = 1; n <= 5; ++n)
            text += line(QString("Digital Output %1").arg(n), context().Shared.DigitalOutText[size_t(n - 1)]);
        for (int n = 1; n <= 3; ++n)
            text += line(QString("Analog Output %1").arg(n), context().Shared.DigitalOutText[size_t(n + 4)]);
        text += "\nAdvance Output Setting";
        for (int ao = 1; ao <= 3; ++ao) {
            text += line(QString("0% For AO %1").arg(ao), currents[2 * (ao - 1)]);
            text += line(QString("100% For AO %1").arg(ao), currents[2 * (ao - 1) + 1]);
        }
        return text + "\n" + stars + "\n" + QString(16, ' ') + "End of the Custom Wiring Page Summary\n" + stars +
               "\n\n";
    };
    EXPECT_EQ(Report(), expected({"4 mA", "20 mA", "4 mA", "20 mA", "4 mA", "20 mA"}));
    EXPECT_EQ(Record100(), "<none>") << "a missing record is reported as the default, not stored";
    StoreRecord100("01000001010000");
    EXPECT_EQ(Report(), expected({"0 mA", "20 mA", "4 mA", "22 mA", "0 mA", "20 mA"}));

    context().Shared.ModelTypeText = "P2630B";
    const QString digital = Report();
    EXPECT_TRUE(digital.contains(line("Digital Output 8", U))) << digital.toStdString();
    EXPECT_FALSE(digital.contains("Analog Output")) << digital.toStdString();
    EXPECT_FALSE(digital.contains("AO 1"));
}

} // namespace
