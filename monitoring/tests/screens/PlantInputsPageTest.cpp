// The VN36C's local input page against its simulated device: names, units and digital-input sources
// from the user attribute table the sheet reads from the device as it opens; converted values, state
// texts of two-state units, a counter, the cascade power rule; inputs the table does not name shown
// under their own, as the building manager's page shows its inputs; the template page's readings of
// the same inputs in the same units; a device that falls silent leaves what was shown.
#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "CErrorLog.h"
#include "CPCLocalInputsPg.h"
#include "CatalogueFields.h"
#include "ExtensionLists.h"
#include "MonitorFixture.h"
#include "PointRecords.h"
#include "VN36C.h"
#include "Screenshot.h"

#include <QTabWidget>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

using monitoring::CMonitorPropSheet;
using monitoring::CPCLocalInputsPg;

class PlantInputsPage : public MonitorTest {
protected:
    static constexpr const char* kPlant = "VN36C_1";
    QByteArray SiteText() const override
    {
        return Site() + "device VN36C_1 type=30 neuron=04A5C1000518 state=4 domain=123456 subnet=1 node=24\n"
                        "  file 3 5118 defaults\n";
    }
    void SetUp() override
    {
        MonitorTest::SetUp();
        ASSERT_NE(Add(QLatin1String(kPlant), ctype::VN36C, 24, 2, 1, QStringLiteral("04A5C1000518")), nullptr);
        // Not commissioned: the sheet reads the configuration from the device.
        Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 1 WHERE \"Controller_Name\" = 'VN36C_1'");
    }
    lonsim::Device& Plant() { return *Devices().device(kPlant); }

    void ChangeAttributes(const std::function<void(pluginkit::CConfigImage&)>& change)
    {
        lonproto::Bytes& file = Plant().files[3];
        QByteArray bytes(reinterpret_cast<const char*>(file.data()), int(file.size()));
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
            ctype::VN36C, pluginkit::ImageKind::FV, QStringLiteral("User_Attribute_Name_Table"), bytes);
        change(image);
        const QByteArray changed = image.Bytes();
        std::memcpy(file.data(), changed.data(), std::min<size_t>(file.size(), size_t(changed.size())));
    }
    static QString Unit(int n) { return pointrecords::Field(pointrecords::kVN36CAttributes.fields.unit, n); }
    static QString NvIndex(int n) { return pointrecords::Field(pointrecords::kVN36CAttributes.fields.nvIndex, n); }
    static lonproto::Bytes Float(float value)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        return {std::uint8_t(bits >> 24), std::uint8_t(bits >> 16), std::uint8_t(bits >> 8), std::uint8_t(bits)};
    }
    static lonproto::Bytes Word(unsigned value) { return {std::uint8_t(value >> 8), std::uint8_t(value)}; }
    // Power in kW with the decimals of the catalogue's unit of the power input.
    static QString PowerText(double kw)
    {
        const std::optional<NVFieldDetails> in =
            pluginkit::CatalogueField(ctype::VN36C, QStringLiteral("nviCascadeIn"), QStringLiteral("PowerIn"));
        EXPECT_TRUE(in.has_value());
        return QString::asprintf("%0.*f", int(CEngineeringUnit().GetPrecision(unsigned(in ? in->Engg_Units : 0))), kw);
    }
    int Fetches(const QString& nvName, size_t from = 0)
    {
        return int(plugintest::WireWords(Plant(), from).count(QStringLiteral("fetch ") + nvName));
    }
    // The sheet's local inputs page, made the active one; null (a failure) when the sheet has none.
    static CPCLocalInputsPg* ShowInputs(CMonitorPropSheet& sheet)
    {
        int index = -1;
        CPCLocalInputsPg* page = Find<CPCLocalInputsPg>(sheet, &index);
        EXPECT_NE(page, nullptr);
        if (page) {
            EXPECT_TRUE(sheet.SetActivePage(index));
        }
        return page;
    }
    template <class Page>
    static Page* Find(CMonitorPropSheet& sheet, int* index = nullptr)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<Page*>(sheet.GetPage(i))) {
                if (index)
                    *index = i;
                return page;
            }
        return nullptr;
    }

    void Configure()
    {
        ChangeAttributes([](pluginkit::CConfigImage& image) {
            image.SetText(QStringLiteral("Analog_Input_1"), QStringLiteral("Supply air"));
            image.SetByte(Unit(1), 62); // Deg C
            image.SetText(QStringLiteral("Analog_Input_3"), QStringLiteral("Filter switch"));
            image.SetByte(Unit(3), 251); // two-state "Off/On"
            image.SetText(QStringLiteral("Analog_Input_4"), QStringLiteral("Spare"));
            image.SetByte(Unit(4), 62);
            image.SetText(QStringLiteral("Digital_Input_1"), QStringLiteral("Pump status"));
            image.SetWord(NvIndex(9), 34);
            image.SetByte(Unit(9), 251); // "Off/On"
            image.SetText(QStringLiteral("Digital_Input_2"), QStringLiteral("Gas meter"));
            image.SetWord(NvIndex(10), 184);
            image.SetText(QStringLiteral("Digital_Input_3"), QStringLiteral("Boiler power"));
            image.SetWord(NvIndex(11), 290);
            image.SetText(QStringLiteral("Digital_Input_4"), QStringLiteral("Door"));
            image.SetWord(NvIndex(12), 34);
            image.SetByte(Unit(12), 95); // no two-state unit
            image.SetWord(NvIndex(13), 34); // unnamed: shown under its own name
        });
        ASSERT_TRUE(Plant().setOutput("nvoAISensor_0", Float(20.0f)));
        ASSERT_TRUE(Plant().setOutput("nvoAISensor_2", Float(0.0f)));
        ASSERT_TRUE(Plant().setOutput("nvoAISensor_3", Float(std::numeric_limits<float>::infinity())));
        ASSERT_TRUE(Plant().setOutput("nvoDISensor", {0x80, 0, 0, 0, 0x80, 0, 0, 0}));
        ASSERT_TRUE(Plant().setOutput("nvoCounter_0", Word(4321)));
        ASSERT_TRUE(Plant().setOutput("nvoCascadeOut", Word(1250)));
        ASSERT_TRUE(Plant().setOutput("nviCascadeIn", Word(250)));
    }
};

TEST_F(PlantInputsPage, ShowsTheInputsAsTheUserAttributeTableConfiguresThem)
{
    Configure();
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        int index = -1;
        CPCLocalInputsPg* page = Find<CPCLocalInputsPg>(sheet, &index);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        // Tab 0 gives the local inputs and the error log, tab 1 its template page.
        EXPECT_EQ(index, 0);
        EXPECT_EQ(sheet.GetPageCount(), 3);
        EXPECT_EQ(sheet.TabControl()->tabText(0), QStringLiteral("Local Inputs"));
        EXPECT_NE(dynamic_cast<monitoring::CErrorLog*>(sheet.GetPage(1)), nullptr);
        EXPECT_EQ(sheet.TabControl()->tabText(2), QStringLiteral("Status"));
        EXPECT_TRUE(sheet.SetActivePage(index));

        EXPECT_EQ(page->AnalogName(0)->text(), QStringLiteral("Supply air"));
        EXPECT_EQ(page->AnalogUnit(0)->text(), QStringLiteral("Deg F")); // the project's British unit
        EXPECT_EQ(page->AnalogValue(0)->text(), QStringLiteral("68.0"));
        // Input 2, which the table leaves without name and unit: under its own name, its reading without
        // a unit (a number of none has two decimals).
        EXPECT_EQ(page->AnalogName(1)->text(), QStringLiteral("Analog Input 2"));
        EXPECT_EQ(page->AnalogValue(1)->text(), QStringLiteral("0.00"));
        EXPECT_TRUE(page->AnalogUnit(1)->text().isEmpty());
        EXPECT_EQ(page->AnalogValue(2)->text(), QStringLiteral("Off")); // state 0 of its two-state unit
        EXPECT_TRUE(page->AnalogUnit(2)->text().isEmpty());
        EXPECT_EQ(page->AnalogValue(3)->text(), QStringLiteral("Invalid"));

        EXPECT_EQ(page->DigitalName(0)->text(), QStringLiteral("Pump status"));
        EXPECT_EQ(page->DigitalValue(0)->text(), QStringLiteral("On"));
        EXPECT_EQ(page->DigitalValue(1)->text(), QStringLiteral("4321"));
        EXPECT_EQ(page->DigitalUnit(2)->text(), QStringLiteral("KW"));
        EXPECT_EQ(page->DigitalValue(2)->text(), PowerText(100));
        EXPECT_EQ(page->DigitalValue(3)->text(), QStringLiteral("False"));
        // Unnamed, and one without a source: each shows its state under its own name.
        EXPECT_EQ(page->DigitalName(4)->text(), QStringLiteral("Digital Input 5"));
        EXPECT_EQ(page->DigitalValue(4)->text(), QStringLiteral("True"));
        EXPECT_EQ(page->DigitalName(5)->text(), QStringLiteral("Digital Input 6"));
        EXPECT_EQ(page->DigitalValue(5)->text(), QStringLiteral("False"));
        EXPECT_TRUE(page->Notice()->isHidden());
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-vn36c-inputs"));

        // The Status tab's readings of the same inputs: the same names' units and texts.
        auto* status = dynamic_cast<monitoring::CMonitorTemplatePage*>(sheet.GetPage(2));
        EXPECT_NE(status, nullptr);
        if (status) {
            EXPECT_TRUE(sheet.SetActivePage(2));
            const QList<monitoring::CMonitorTemplatePage::PointControls>& rows = status->Controls();
            EXPECT_GE(rows.size(), 4);
            const char* units[] = {"Deg F", "", "", "Deg F"};
            const char* texts[] = {"68.0", "0.00", "Off", "Invalid"};
            for (int k = 0; k < 4 && k < rows.size(); ++k) {
                EXPECT_EQ(rows[k].unit->text(), QLatin1String(units[k])) << k;
                EXPECT_EQ(rows[k].value->text(), QLatin1String(texts[k])) << k;
            }
            EXPECT_TRUE(sheet.SetActivePage(index));
        }

        // More power in than out: the output alone, at the next poll.
        EXPECT_TRUE(Plant().setOutput("nvoCascadeOut", Word(200)));
        EXPECT_TRUE(Plant().setOutput("nviCascadeIn", Word(300)));
        EXPECT_TRUE(Plant().setOutput("nvoDISensor", {0, 0, 0, 0, 0x80, 0, 0, 0}));
        m_clock.advance(31000);
        EXPECT_EQ(page->DigitalValue(2)->text(), PowerText(20));
        EXPECT_EQ(page->DigitalValue(0)->text(), QStringLiteral("Off"));
        return 2;
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

// The device falls silent after the digital inputs: the analog inputs keep what they showed, the
// refresh says it failed and the notice goes.
TEST_F(PlantInputsPage, ADeviceSilentMidRefreshKeepsWhatWasShown)
{
    Configure();
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        CPCLocalInputsPg* page = ShowInputs(sheet);
        if (!page)
            return 2;
        EXPECT_TRUE(Plant().setOutput("nvoAISensor_0", Float(30.0f)));
        // nvoDISensor, the counter and the two power NVs still answer.
        Plant().faults.silentFrom = int(Plant().log.size()) + 5;
        EXPECT_EQ(page->Refresh(), 0);
        EXPECT_EQ(page->AnalogValue(0)->text(), QStringLiteral("68.0"));
        EXPECT_EQ(page->DigitalValue(1)->text(), QStringLiteral("4321"));
        EXPECT_TRUE(page->Notice()->isHidden());
        const size_t silent = size_t(Plant().faults.silentFrom - 1);
        EXPECT_EQ(Fetches(QStringLiteral("nvoAISensor_2"), silent), 0);
        return 2;
    });
}

// The power input's unit with one decimal in the test's catalogue (64, whose only use here is its
// decimals): the power reads in one decimal, the output less the input or the output alone.
class PlantInputsPageOneDecimalPower : public PlantInputsPage {
protected:
    std::vector<std::pair<int, const char*>> CatalogueChanges() const override
    {
        return {{ctype::VN36C, "UPDATE \"Controller_Field\" SET \"Engg_Units\" = 64 WHERE \"Controller_Type_ID\" = 30 "
                               "AND \"NVName\" = 'nviCascadeIn' AND \"Field_Name\" = 'PowerIn'"}};
    }
};

TEST_F(PlantInputsPageOneDecimalPower, ThePowerHasTheDecimalsOfThePowerInputsUnit)
{
    Configure();
    const struct {
        unsigned out, in;
        const char* shown;
    } cases[] = {{1250, 250, "100.0"}, {200, 300, "20.0"}, {1250, 0, "125.0"}};
    Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
        CPCLocalInputsPg* page = ShowInputs(sheet);
        if (!page)
            return 2;
        for (const auto& c : cases) {
            EXPECT_TRUE(Plant().setOutput("nvoCascadeOut", Word(c.out)));
            EXPECT_TRUE(Plant().setOutput("nviCascadeIn", Word(c.in)));
            EXPECT_EQ(page->Refresh(), 1);
            EXPECT_EQ(page->DigitalValue(2)->text(), QLatin1String(c.shown)) << c.out << " " << c.in;
        }
        EXPECT_EQ(page->DigitalUnit(2)->text(), QStringLiteral("KW"));
        return 2;
    });
}

// Commissioned with the project's copy current: the attribute table holds one code (251, "Off/On")
// for every two-state unit, so the units the user chose come from the project's records 200 (analog)
// and 208 (digital). Without all eight digital items the table's code stands; without record 208 the
// analog inputs are read by their own codes as well.
class PlantInputsPageFromProject : public PlantInputsPage {
protected:
    void SetUp() override
    {
        PlantInputsPage::SetUp();
        Db().ExecuteSQL("UPDATE \"Controllers\" SET \"Config_State\" = 2 WHERE \"Controller_Name\" = 'VN36C_1'");
        EditStored(Record(QLatin1String(kPlant)), pluginkit::ImageKind::FV, QStringLiteral("User_Attribute_Name_Table"),
                   [](pluginkit::CConfigImage& image) {
                       image.SetText(QStringLiteral("Analog_Input_1"), QStringLiteral("Supply air"));
                       image.SetByte(Unit(1), 62);
                       image.SetText(QStringLiteral("Analog_Input_3"), QStringLiteral("Filter switch"));
                       image.SetByte(Unit(3), 251);
                       image.SetText(QStringLiteral("Digital_Input_1"), QStringLiteral("Pump status"));
                       image.SetWord(NvIndex(9), 34);
                       image.SetByte(Unit(9), 251);
                       image.SetText(QStringLiteral("Digital_Input_4"), QStringLiteral("Door"));
                       image.SetWord(NvIndex(12), 34);
                       image.SetByte(Unit(12), 251);
                   });
        QStringList analog;
        for (int n = 1; n <= 8; ++n)
            analog << QStringLiteral("Analog_Input_%1~Not Assigned~95~95~95").arg(n);
        analog[0] = QStringLiteral("Supply air~Temperature~62~62~95"); // kept in Deg C
        analog[2] = QStringLiteral("Filter switch~DIGITAL_MEASURE~249~249~251");
        ASSERT_EQ(extlists::StoreItems(Db(), Record(QLatin1String(kPlant)), models::vn36c::record::AnalogInputUnits,
                                       analog),
                  1);
        ASSERT_TRUE(Plant().setOutput("nvoAISensor_0", Float(20.0f)));
        ASSERT_TRUE(Plant().setOutput("nvoAISensor_2", Float(1.0f)));
        ASSERT_TRUE(Plant().setOutput("nvoDISensor", {0x80, 0, 0, 0x80, 0, 0, 0, 0}));
    }
    void StoreDigitalUnits(int items)
    {
        QStringList digital;
        for (int n = 1; n <= items; ++n)
            digital << QStringLiteral("Digital_Input_%1~95").arg(n);
        digital[0] = QStringLiteral("Pump status~249");
        digital[3] = QStringLiteral("Door~254");
        ASSERT_EQ(extlists::StoreItems(Db(), Record(QLatin1String(kPlant)),
                                       models::vn36c::record::DigitalInputNames, digital),
                  1);
    }
};

TEST_F(PlantInputsPageFromProject, TwoStateInputsShowTheUnitsTheUserChose)
{
    const struct {
        int digitalItems; // of record 208; 0: none stored
        const char *supplyAir, *supplyAirUnit, *filter, *pump, *door;
    } cases[] = {
        {0, "68.0", "Deg F", "On", "On", "On"},
        {8, "20.00", "Deg C", "Closed", "Closed", "Yes"},
        {7, "20.00", "Deg C", "Closed", "On", "On"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digitalItems);
        if (c.digitalItems > 0)
            StoreDigitalUnits(c.digitalItems);
        Monitor(kPlant, [&](CMonitorPropSheet& sheet) {
            CPCLocalInputsPg* page = ShowInputs(sheet);
            if (!page)
                return 2;
            EXPECT_EQ(page->AnalogValue(0)->text(), QLatin1String(c.supplyAir));
            EXPECT_EQ(page->AnalogUnit(0)->text(), QLatin1String(c.supplyAirUnit));
            EXPECT_EQ(page->AnalogValue(2)->text(), QLatin1String(c.filter));
            EXPECT_EQ(page->DigitalValue(0)->text(), QLatin1String(c.pump));
            EXPECT_EQ(page->DigitalValue(3)->text(), QLatin1String(c.door));
            return 2;
        });
    }
    const lonproto::Bytes& request = Plant().nvByName("nviFileReq")->value;
    EXPECT_TRUE(std::all_of(request.begin(), request.end(), [](std::uint8_t b) { return b == 0; }))
        << "the project's copy is current: no file is asked of the device";
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST(PlantInputRules, SourcesAndStateTexts)
{
    using monitoring::DigitalInputUse;
    const struct {
        unsigned index;
        DigitalInputUse use;
    } sources[] = {{34, DigitalInputUse::OnOff},   {184, DigitalInputUse::Counter1}, {185, DigitalInputUse::Counter2},
                   {290, DigitalInputUse::Power},  {27, DigitalInputUse::Nothing},   {289, DigitalInputUse::Nothing},
                   {0, DigitalInputUse::Nothing}};
    for (const auto& s : sources)
        EXPECT_EQ(monitoring::PlantDigitalSourceOf(s.index), s.use) << s.index;
    const struct {
        int code, state;
        const char* text;
    } states[] = {{251, 0, "Off"}, {251, 1, "On"}, {251, 7, "On"}, {95, 0, "False"}, {95, 1, "True"}, {0, 1, "True"}};
    for (const auto& s : states)
        EXPECT_EQ(monitoring::StateText(s.code, s.state), QLatin1String(s.text)) << s.code << " " << s.state;
    for (int code : {220, 255, 0, 62})
        EXPECT_FALSE(monitoring::IsTwoStateUnit(code)) << code;
    for (int code : {221, 251, 254})
        EXPECT_TRUE(monitoring::IsTwoStateUnit(code)) << code;
}

} // namespace
