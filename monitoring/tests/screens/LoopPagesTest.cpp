// The Loops button of the VN36A's monitor sheet against its simulated device: the loop configuration
// read from the device (or the project when its copy is the device's), the logic function page added
// only for named functions, once, and the button hidden afterwards; a configuration the device
// cannot give closes the sheet.
#include "CConfigImage.h"
#include "CErrorLog.h"
#include "CMonitorLFVN36A.h"
#include "MonitorFixture.h"
#include "PointRecords.h"
#include "PollingClock.h"
#include "Screenshot.h"

#include <QGroupBox>
#include <QPushButton>

#include <algorithm>
#include <cstring>

namespace {

using monitoring::CMonitorLFVN36A;
using monitoring::CMonitorPropSheet;

class LoopPages : public MonitorTest {
protected:
    static constexpr const char* kHmr = "VN36A_1";
    QByteArray SiteText() const override
    {
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n"
                        "  file 1 7935 defaults\n  file 8 3303 defaults\n";
    }
    void SetUp() override
    {
        MonitorTest::SetUp();
        ASSERT_NE(Add(QLatin1String(kHmr), ctype::VN36A, 19, 2, 1, QStringLiteral("04A5C1000513")), nullptr);
        SetCommissioned(false);
    }
    void SetCommissioned(bool on)
    {
        Db().ExecuteSQL(QStringLiteral("UPDATE \"Controllers\" SET \"Config_State\" = %1 WHERE \"Controller_Name\" = 'VN36A_1'")
                            .arg(on ? 2 : 1));
    }
    lonsim::Device& Hmr() { return *Devices().device(kHmr); }
    void NameLogicFunction(int n, const QString& name, std::uint8_t unit)
    {
        lonproto::Bytes& file = Hmr().files[8];
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
            ctype::VN36A, pluginkit::ImageKind::FV, QStringLiteral("User_Attribute_Name_Table"),
            QByteArray(reinterpret_cast<const char*>(file.data()), int(file.size())));
        image.SetText(QStringLiteral("Logic_Function_%1").arg(n), name);
        image.SetByte(pointrecords::Field(pointrecords::kVN36AAttributes.fields.unit, 22 + n), unit);
        const QByteArray bytes = image.Bytes();
        std::memcpy(file.data(), bytes.data(), std::min<size_t>(file.size(), size_t(bytes.size())));
    }
    // Logic outputs 1-4 (NV 358) as four floats.
    void SetLogicOutputs(std::array<float, 4> values)
    {
        lonproto::Bytes bytes;
        for (float v : values) {
            std::uint32_t bits;
            std::memcpy(&bits, &v, 4);
            for (int s = 24; s >= 0; s -= 8)
                bytes.push_back(std::uint8_t(bits >> s));
        }
        ASSERT_TRUE(Hmr().setOutput("nvoLogicOutput_0", bytes));
    }
    // The device was never asked for a file: its file request NV holds what it started with.
    bool FileRequested()
    {
        const lonproto::Bytes& request = Hmr().nvByName("nviFileReq")->value;
        return std::any_of(request.begin(), request.end(), [](std::uint8_t b) { return b != 0; });
    }
    static QPushButton* Loops(CMonitorPropSheet& sheet) { return sheet.findChild<QPushButton*>(QStringLiteral("101")); }
    static CMonitorLFVN36A* LogicPage(CMonitorPropSheet& sheet)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CMonitorLFVN36A*>(sheet.GetPage(i)))
                return page;
        return nullptr;
    }
};

TEST_F(LoopPages, OnlyANamedLogicFunctionBringsItsPageWithItsValueOnce)
{
    NameLogicFunction(3, QStringLiteral("Economizer"), 251);
    SetLogicOutputs({5.0f, 6.0f, 1.0f, 7.0f});
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        QPushButton* loops = Loops(sheet);
        EXPECT_NE(loops, nullptr);
        if (!loops)
            return 2;
        EXPECT_FALSE(loops->isHidden());
        const int pages = sheet.GetPageCount();
        messages().answer(platform::IDYES);
        loops->click();
        EXPECT_EQ(messages().texts(), QStringList{"Do you want to add loop monitoring pages ?"});
        EXPECT_EQ(sheet.GetPageCount(), pages + 1);
        EXPECT_TRUE(loops->isHidden());
        CMonitorLFVN36A* page = LogicPage(sheet);
        EXPECT_NE(page, nullptr);
        if (!page)
            return 2;
        EXPECT_TRUE(sheet.SetActivePage(page));
        for (int k = 0; k < monitoring::kLogicFunctions; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(page->Group(k)->isEnabled(), k == 2);
            EXPECT_EQ(page->Value(k)->text().isEmpty(), k != 2);
        }
        EXPECT_EQ(page->Name(2)->text(), QStringLiteral("Economizer"));
        EXPECT_EQ(page->Value(2)->text(), QStringLiteral("ON"));
        EXPECT_TRUE(page->Unit(2)->text().isEmpty());
        EXPECT_EQ(page->Name(1)->text(), QString()); // in the table, without a name
        sheet.adjustSize();
        testsupport::screenshot(&sheet, QStringLiteral("monitor-logic-functions"));
        SetLogicOutputs({5.0f, 6.0f, 0.0f, 7.0f});
        m_clock.advance(31000);
        EXPECT_EQ(page->Value(2)->text(), QStringLiteral("OFF"));
        return 2;
    });
}

TEST_F(LoopPages, NoNamedFunctionAddsNothingAndSaysSo)
{
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        const int pages = sheet.GetPageCount();
        messages().answer(platform::IDYES);
        Loops(sheet)->click();
        EXPECT_EQ(sheet.GetPageCount(), pages);
        EXPECT_TRUE(messages().texts().contains(QStringLiteral("No loops are configured in this device")));
        EXPECT_TRUE(Loops(sheet)->isHidden());
        return 2;
    });
}

TEST_F(LoopPages, NoAnswerAddsNothingAndKeepsTheButton)
{
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        messages().answer(platform::IDNO);
        Loops(sheet)->click();
        EXPECT_FALSE(sheet.LoopPagesAdded());
        EXPECT_FALSE(Loops(sheet)->isHidden());
        return 2;
    });
}

// Commissioned, with the device's Time1-Time4 the project's: every file variable from the project.
class LoopPagesFromProject : public LoopPages {
protected:
    QByteArray SiteText() const override
    {
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n";
    }
    void SetUp() override
    {
        LoopPages::SetUp();
        SetCommissioned(true);
    }
};

TEST_F(LoopPagesFromProject, ReadNoFileOfTheDevice)
{
    const int shown = Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        messages().answer(platform::IDYES);
        Loops(sheet)->click();
        EXPECT_TRUE(sheet.LoopPagesAdded());
        return 2;
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_shown, 1);
    EXPECT_FALSE(FileRequested());
    EXPECT_FALSE(messages().texts().contains(QStringLiteral("Unable to fetch the FV")));
}

// A device whose configuration file cannot be read: the object names fail, the sheet closes.
class LoopPagesWithoutConfiguration : public LoopPages {
protected:
    QByteArray SiteText() const override
    {
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n"
                        "  file 8 3303 defaults\n";
    }
};

TEST_F(LoopPagesWithoutConfiguration, AFailedReadOfTheObjectNamesClosesTheSheet)
{
    Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        messages().answer(platform::IDYES);
        Loops(sheet)->click();
        EXPECT_EQ(messages().texts(), (QStringList{"Do you want to add loop monitoring pages ?", "Unable to fetch the FV",
                                                   "Failed during uploading the data from the controller."}));
        EXPECT_TRUE(sheet.isHidden());
        QCoreApplication::processEvents();
        EXPECT_TRUE(sheet.HasEnded());
        return sheet.result();
    });
}

} // namespace

namespace {

// Over the real transport against lonsim: the sheet reads the device's user attribute table as it
// opens, the error log shows the bits the device holds, and Loops reads the loop configuration by
// file transfer from lonsim's own process.
class LoopPagesOverUdp : public LoopPages {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::Udp; }
    QByteArray SiteText() const override
    {
        return Site() + "device VN36A_1 type=5 neuron=04A5C1000513 state=4 domain=123456 subnet=1 node=19\n"
                        "  file 1 7935 defaults\n  file 8 3303 defaults\n  nv 300 nvoErrorLog 2 0902\n";
    }
    testsupport::PollingClock m_pollingClock;
};

TEST_F(LoopPagesOverUdp, TheErrorsAndTheLoopConfigurationComeFromTheDevice)
{
    const int result = Monitor(kHmr, [&](CMonitorPropSheet& sheet) {
        monitoring::CErrorLog* errors = nullptr;
        for (int i = 0; i < sheet.GetPageCount() && !errors; ++i) {
            if ((errors = dynamic_cast<monitoring::CErrorLog*>(sheet.GetPage(i)))) {
                EXPECT_TRUE(sheet.SetActivePage(i));
            }
        }
        EXPECT_NE(errors, nullptr);
        if (errors) {
            EXPECT_EQ(errors->ErrorCount(), 3);
        }
        messages().answer(platform::IDYES);
        Loops(sheet)->click();
        EXPECT_TRUE(sheet.LoopPagesAdded());
        return 2;
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(messages().texts(), (QStringList{"Do you want to add loop monitoring pages ?",
                                               "No loops are configured in this device"}));
}

} // namespace
