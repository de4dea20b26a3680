// The calibration screen of the shipped module against the simulated M5100 in process: the space
// temperature and the device's offset read at opening, in either unit system, an offset chosen and
// sent (the project's nciConfig holds it, the device's the whole image), the refresh a second later,
// and a device that refuses the update or cannot be read.
#include "M5100SheetFixture.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class CalibrationDlg : public M5100Sheet {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    static QByteArray Site()
    {
        // Space temperature 21.75 C; the device's offset code 1 (+1 F).
        return "device M5100_1 type=23 neuron=04A5C1000714 state=4\n"
               "  nv 29 nvoData 12 000000000000000000087f00\n"
               "  nv 7 nciConfig 11 0000000000100000000000\n";
    }
    void SetUp() override
    {
        plugintest::PluginTest::SetUp();
        ASSERT_TRUE(MakePlant(SiteKind(), Site()));
        m_m5100 = Add(QLatin1String(kName), ctype::M5100, 20, 0, 1, QLatin1String(kNeuron));
        ASSERT_NE(m_m5100, nullptr);
        Begin();
        m_module = std::make_unique<pluginkit::PluginCall>("M5100dll");
        ASSERT_TRUE(m_module->Load());
        m_plugins = std::make_unique<TestPlugins>(m_dir);
    }
    lonsim::Device& Device() { return *Devices().device(kName); }
    QString DeviceConfig()
    {
        const lonproto::Bytes& v = Device().nvByName("nciConfig")->value;
        return QString::fromStdString(lonproto::hex(v.data(), v.size())).toLower();
    }
    void Open(int units, const std::function<void(QDialog&)>& steps)
    {
        ShowScreenThroughModule(*m_module, pluginexports::ShowCalibrationScreen, Record(kName), units,
                                [&](QDialog& dialog) {
                                    steps(dialog);
                                    return 8;
                                });
    }
    template <class T> static T* Child(QDialog& dialog, int id) { return dialog.findChild<T*>(QString::number(id)); }
    static QString Text(QDialog& dialog, int id) { return Child<QLineEdit>(dialog, id)->text(); }
    static void Choose(QDialog& dialog, const QString& text)
    {
        auto* list = Child<QComboBox>(dialog, 1060);
        const int index = list->findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
    }
};

TEST_F(CalibrationDlg, OpeningReadsTheSpaceTemperatureAndOffsetInEitherUnitSystem)
{
    const struct {
        int units;
        const char *actual, *offset, *unit, *first;
    } cases[] = {{1, "21.75", "0.56", "Deg C", "-1.66"}, {0, "71.15", "1.00", "Deg F", "-3"}};
    for (const auto& c : cases) {
        messages().clear();
        Open(c.units, [&](QDialog& dialog) {
            EXPECT_EQ(Text(dialog, 1077), c.actual) << c.units;
            EXPECT_EQ(Text(dialog, 1079), c.offset) << c.units;
            EXPECT_EQ(Child<QLabel>(dialog, 1203)->text(), c.unit);
            EXPECT_EQ(Child<QComboBox>(dialog, 1060)->count(), 7);
            EXPECT_EQ(Child<QComboBox>(dialog, 1060)->itemText(0), c.first);
            EXPECT_EQ(Child<QComboBox>(dialog, 1060)->currentIndex(), -1);
        });
        EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
    }
}

TEST_F(CalibrationDlg, CalibrateStoresTheOffsetSendsTheWholeImageAndRefreshesASecondLater)
{
    Open(0, [&](QDialog& dialog) {
        Choose(dialog, "-1");
        // The device reads with its new offset by the refresh.
        Device().nvByName("nvoData")->value[10] = 0x43; // 21.15 C
        const QDateTime before = m_clock.now();
        Child<QPushButton>(dialog, 1074)->click();
        EXPECT_GE(before.msecsTo(m_clock.now()), 1000);
        EXPECT_EQ(Text(dialog, 1077), "70.07");
        EXPECT_EQ(Text(dialog, 1079), "-1.00");
    });
    EXPECT_EQ(Field("nciConfig", "SensorOffsetCal"), 4) << "CAL_NEG_ONE";
    EXPECT_EQ(DeviceConfig(), FV("nciConfig"));
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();
}

TEST_F(CalibrationDlg, ARefusedUpdateOrAnUnreadableDeviceIsSaid)
{
    const std::uint16_t config = std::uint16_t(Device().nvByName("nciConfig")->index);
    Device().faults.refusals = {{lonsim::kNvUpdateCode, 1, config}};
    Open(1, [&](QDialog& dialog) {
        Choose(dialog, "0.55");
        messages().clear();
        Child<QPushButton>(dialog, 1074)->click();
        EXPECT_TRUE(messages().contains("Failed in Update NV")) << messages().texts().join('\n').toStdString();
    });
    EXPECT_EQ(Field("nciConfig", "SensorOffsetCal"), 1) << "the project holds the choice all the same";

    Device().faults.noAnswer = true;
    messages().clear();
    Open(1, [&](QDialog& dialog) {
        EXPECT_EQ(Text(dialog, 1077), "");
        EXPECT_EQ(Text(dialog, 1079), "");
    });
    EXPECT_TRUE(messages().contains("Failed in Fetch NV")) << messages().texts().join('\n').toStdString();
}

// make screenshots: the calibration screen in metric units.
TEST_F(CalibrationDlg, Look)
{
    Open(1, [&](QDialog& dialog) {
        Choose(dialog, "0.55");
        testsupport::screenshot(&dialog, QStringLiteral("m5100-calibration"));
    });
}

} // namespace
