// The VN36A's local input page against its simulated device: names, units and digital-input uses
// from the user attribute table the sheet reads from the device as it opens, analog values in the
// project's units, a counter's count and the power rule of an input used for power.
#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "CatalogueFields.h"
#include "CHMRLocalInputPage.h"
#include "LocalInputs.h"
#include "MonitorFixture.h"
#include "PointRecords.h"
#include "Screenshot.h"

#include <QTabWidget>

#include <cstring>
#include <limits>

namespace {

using monitoring::CHMRLocalInputPage;
using monitoring::CMonitorPropSheet;

class LocalInputPage : public MonitorTest {
protected:
    static constexpr const char* kHmr = "VN36A_1";
    QByteArray SiteText() const override
    {
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n"
                        "  file 8 3303 defaults\n";
    }
    void SetUp() override
    {
        MonitorTest::SetUp();
        ASSERT_NE(Add(QLatin1String(kHmr), ctype::VN36A, 19, 2, 1, QStringLiteral("04A5C1000513")), nullptr);
        // Not commissioned: the sheet reads the configuration from the device.
        Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 1 WHERE \"Controller_Name\" = 'VN36A_1'");
    }
    lonsim::Device& Hmr() { return *Devices().device(kHmr); }

    // The device's user attribute table changed by the steps.
    void ChangeAttributes(const std::function<void(pluginkit::CConfigImage&)>& change)
    {
        lonproto::Bytes& file = Hmr().files[8];
        QByteArray bytes(reinterpret_cast<const char*>(file.data()), int(file.size()));
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
            ctype::VN36A, pluginkit::ImageKind::FV, QStringLiteral("User_Attribute_Name_Table"), bytes);
        change(image);
        const QByteArray changed = image.Bytes();
        std::memcpy(file.data(), changed.data(), std::min<size_t>(file.size(), size_t(changed.size())));
    }
    static QString Unit(int n) { return pointrecords::Field(pointrecords::kVN36AAttributes.fields.unit, n); }
    static QString NvIndex(int n) { return pointrecords::Field(pointrecords::kVN36AAttributes.fields.nvIndex, n); }
    static lonproto::Bytes Float(float value)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        return {std::uint8_t(bits >> 24), std::uint8_t(bits >> 16), std::uint8_t(bits >> 8), std::uint8_t(bits)};
    }
    // Power in kW with the decimals of the unit of the power input's field.
    static QString PowerText(double kw)
    {
        const std::optional<NVFieldDetails> in =
            pluginkit::CatalogueField(ctype::VN36A, QStringLiteral("nviCascadeIn"), QStringLiteral("PowerIn"));
        EXPECT_TRUE(in.has_value());
        return QString::asprintf("%0.*f", int(CEngineeringUnit().GetPrecision(unsigned(in ? in->Engg_Units : 95))), kw);
    }
    static lonproto::Bytes Word(unsigned value) { return {std::uint8_t(value >> 8), std::uint8_t(value)}; }

    static CHMRLocalInputPage* InputPage(CMonitorPropSheet& sheet, int* index)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CHMRLocalInputPage*>(sheet.GetPage(i))) {
                *index = i;
                return page;
            }
        return nullptr;
    }
};

TEST_F(LocalInputPage, ShowsTheConfiguredNamesUnitsAndUsesOfTheInputs)
{
    ChangeAttributes([](pluginkit::CConfigImage& image) {
        image.SetText(QStringLiteral("Analog_Input_1"), QStringLiteral("Mixed air"));
        image.SetByte(Unit(1), 62); // Deg C
        image.SetText(QStringLiteral("Digital_Input_1"), QStringLiteral("Boiler runs"));
        image.SetWord(NvIndex(9), 218);  // digital input 1: counter 1
        image.SetWord(NvIndex(10), 289); // digital input 2: power
        image.SetWord(NvIndex(11), 27);  // digital input 3: on/off
    });
    ASSERT_TRUE(Hmr().setOutput("nvoAISensor_0", Float(20.0f)));
    ASSERT_TRUE(Hmr().setOutput("nvoAISensor_1", Float(std::numeric_limits<float>::quiet_NaN())));
    ASSERT_TRUE(Hmr().setOutput("nvoCounter_0", Word(4321)));
    ASSERT_TRUE(Hmr().setOutput("nvoCascadeOut", Word(1250)));
    ASSERT_TRUE(Hmr().setOutput("nviCascadeIn", Word(250)));
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        int index = -1;
        CHMRLocalInputPage* page = InputPage(sheet, &index);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_EQ(index, 1); // after the template page of tab 0, before the error log
        EXPECT_EQ(sheet.TabControl()->tabText(index), QStringLiteral("Local  Input"));
        EXPECT_TRUE(sheet.SetActivePage(index));
        EXPECT_EQ(page->AnalogLabel(0)->text(), QStringLiteral("Mixed air"));
        EXPECT_EQ(page->AnalogUnit(0)->text(), QStringLiteral("Deg F")); // the project's British unit
        EXPECT_TRUE(page->AnalogValue(0)->text().startsWith(QStringLiteral("68"))) << page->AnalogValue(0)->text().toStdString();
        EXPECT_EQ(page->AnalogLabel(1)->text(), QStringLiteral("AI Sensor 2"));
        EXPECT_EQ(page->AnalogValue(1)->text(), QStringLiteral("Invalid"));
        EXPECT_EQ(page->DigitalLabel(0)->text(), QStringLiteral("Boiler runs"));
        EXPECT_EQ(page->DigitalValue(0)->text(), QStringLiteral("4321"));
        EXPECT_EQ(page->DigitalLabel(1)->text(), QStringLiteral("Digital Input 2 On/Off"));
        EXPECT_EQ(page->DigitalValue(1)->text(), PowerText(100));
        EXPECT_EQ(page->DigitalUnit(1)->text(), QStringLiteral("KW"));
        EXPECT_FALSE(page->DigitalValue(2)->text().isEmpty());
        EXPECT_TRUE(page->DigitalValue(3)->text().isEmpty()); // assigned to nothing
        EXPECT_TRUE(page->Notice()->isHidden());
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-vn36a-inputs"));

        // No power in: the output alone, at the next poll.
        EXPECT_TRUE(Hmr().setOutput("nviCascadeIn", Word(0)));
        m_clock.advance(31000);
        EXPECT_EQ(page->DigitalValue(1)->text(), PowerText(125));
        return 2;
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

// The building manager's template pages show each point in its own unit where that unit serves the
// project's system (its power total in kW, its run times in hours; in a British project, not BTU/h
// and seconds), and a reading of a local analog input as the local input page shows it.
TEST_F(LocalInputPage, TheTemplatePagesShowEachPointInItsOwnUnit)
{
    ChangeAttributes([](pluginkit::CConfigImage& image) {
        image.SetText(QStringLiteral("Analog_Input_1"), QStringLiteral("Supply"));
        image.SetByte(Unit(1), 62); // Deg C
    });
    ASSERT_TRUE(Hmr().setOutput("nvoKWTotalOut", {0x04, 0xd2})); // 123.4 kW in tenths
    ASSERT_TRUE(Hmr().setOutput("nvoRuntime_0", {0x00, 0x05}));  // 5 h
    ASSERT_TRUE(Hmr().setOutput("nvoAISensor_0", Float(20.0f)));
    ASSERT_TRUE(Hmr().setOutput("nvoAISensor_1", Float(1.25f)));
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        const auto row = [&](int page, const QString& label) -> const monitoring::CMonitorTemplatePage::PointControls* {
            auto* templ = Page(sheet, page);
            if (!templ)
                return nullptr;
            EXPECT_TRUE(sheet.SetActivePage(page));
            for (const auto& c : templ->Controls())
                if (c.label->text() == label)
                    return &c;
            return nullptr;
        };
        const struct {
            int page;
            const char* label;
            const char* value;
            const char* unit;
        } rows[] = {
            {0, "KW total", "123.400", "KW"},
            {sheet.GetPageCount() - 1, "Run time 1", "5", "hr"},
            {sheet.GetPageCount() - 1, "Analog input 1", "68.0", "Deg F"},
            {sheet.GetPageCount() - 1, "Analog input 2", "1.25", ""}, // no unit: two decimals
        };
        for (const auto& r : rows) {
            const auto* c = row(r.page, QLatin1String(r.label));
            EXPECT_NE(c, nullptr) << r.label;
            if (!c)
                continue;
            EXPECT_EQ(c->value->text(), QLatin1String(r.value)) << r.label;
            EXPECT_EQ(c->unit->text(), QLatin1String(r.unit)) << r.label;
        }
        return 2;
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST(LocalInputRules, PowerAndDigitalInputUses)
{
    const struct {
        unsigned out, in;
        double shown;
    } powers[] = {{1250, 250, 100}, {1250, 0, 125}, {0, 250, 0}, {250, 1250, 25}, {1250, 1250, 0}};
    for (const auto& p : powers)
        EXPECT_DOUBLE_EQ(monitoring::PowerShown(p.out, p.in), p.shown) << p.out << " " << p.in;
    using monitoring::DigitalInputUse;
    EXPECT_EQ(monitoring::DigitalInputUseOf(27), DigitalInputUse::OnOff);
    EXPECT_EQ(monitoring::DigitalInputUseOf(218), DigitalInputUse::Counter1);
    EXPECT_EQ(monitoring::DigitalInputUseOf(219), DigitalInputUse::Counter2);
    EXPECT_EQ(monitoring::DigitalInputUseOf(289), DigitalInputUse::Power);
    EXPECT_EQ(monitoring::DigitalInputUseOf(0), DigitalInputUse::Nothing);
    EXPECT_EQ(monitoring::DigitalInputUseOf(240), DigitalInputUse::Nothing);
}

// A device that cannot give its user attribute table: the sheet does not open and says why.
class LocalInputPageWithoutTable : public LocalInputPage {
protected:
    QByteArray SiteText() const override
    {
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n";
    }
};

TEST_F(LocalInputPageWithoutTable, KeepsTheSheetFromOpening)
{
    Monitor(kHmr, [&](CMonitorPropSheet&) { return 2; });
    EXPECT_EQ(m_shown, 0);
    EXPECT_EQ(messages().texts(), QStringList{"Unable to fetch the FV User_Attribute_Name_Table of VN36A_1: the device "
                                              "did not complete the file transfer."});
}

} // namespace
