// Math functions of the plant controller saved through the shipped module's sheet: a general-purpose
// function, and network function 1 fed by the space temperatures of two K2410 thermostats picked in the
// remote point dialog; the VN36C and both thermostats commissioned by the program against the simulated
// devices, in process and over UDP through lonsim. A new space temperature of a thermostat reaches the VN36C's "nviTemp_0", the
// device's "Math_Configuration" and "nciNvMathOp" are the project's, and an upload brings them back. A
// VN36C that goes silent mid-run leaves the images marked for the next run.
#include "CatalogueFields.h"
#include "CConfigImage.h"
#include "CController.h"
#include "CDeviceAccess.h"
#include "MathFunctions.h"
#include "PlantEndToEnd.h"
#include "PollingClock.h"
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Takes math functions from the configuration sheet to a simulated VN36C and checks them there,
// with two K2410 thermostats as sources for a network function. The site text and the project
// describe the same three controllers, so CommissionAll can reach each of them. Configure stores
// the operators and the bindings, commissioning sends them, and only then can a thermostat's new
// output arrive at the VN36C's input. A second path fills all thirty functions and uses the
// device's own attribute table to find their records. The broken-run test measures a good run
// first, then silences the device half way through the next one.
const QString kConfig = QStringLiteral("Math_Configuration");
const QString kOperators = QStringLiteral("nciNvMathOp");

// Builds the simulator's description of one thermostat. The index and size of nvoData1 come from
// the catalogue, and its value is two set bytes padded with zeros to that size: a size of 10 gives
// 0103 and eight zero bytes. std::max keeps the padding from going negative.
QByteArray Thermostat(const char* name, const char* neuron)
{
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(ctype::K2410, "nvoData1");
    const int size = nv ? nv->NV_Size : 0;
    const QByteArray value = QByteArray::fromHex("0103") + QByteArray(std::max(size - 2, 0), '\0');
    return QByteArray("device ") + name + " type=46 neuron=" + neuron + "\n  nv " +
           QByteArray::number(nv ? nv->NV_Index : 0) + " nvoData1 " + QByteArray::number(size) + " " + value.toHex() +
           "\n  file 0 64\n  file 1 30\n  file 2 9\n  file 3 27\n  file 4 4\n";
}

class MathEndToEnd : public PlantEndToEnd {
protected:
    QByteArray SiteText() const override
    {
        return FactoryDevice() +
               Thermostat("TSTAT1", "04A5C1000731") + Thermostat("TSTAT2", "04A5C1000732");
    }
    void SetUp() override
    {
        VN36CTest::SetUp();
        // The neuron IDs repeat those in SiteText; they tie the project's controllers to the
        // simulated devices. Both controllers are added before Begin.
        m_first = Add("TSTAT1", ctype::K2410, 31, 0, 1, "04A5C1000731");
        m_second = Add("TSTAT2", ctype::K2410, 32, 0, 1, "04A5C1000732");
        ASSERT_NE(m_first, nullptr);
        ASSERT_NE(m_second, nullptr);
        Begin();
    }
    // Through the shipped module's sheet: function 1 Maximum (its question on OK answered Yes), and
    // network function 1 Average of the two thermostats, each picked in the remote point dialog.
    void Configure()
    {
        messages().answer(platform::IDYES);
        // Held outside the handler and captured by reference, because the handler runs once for
        // each dialog. The first remote dialog takes TSTAT1 and the second TSTAT2.
        QStringList picks{"TSTAT1", "TSTAT2"};
        const int changed = ShowConfigurationThroughModule(
            "VN36CController", plugintest::HostEntry(VN36C()), [&picks](QDialog& shown) {
                if (shown.windowTitle() == "Remote") {
                    auto* sources = shown.findChild<QListWidget*>("202");
                    auto* points = shown.findChild<QListWidget*>("203");
                    const QList<QListWidgetItem*> source =
                        sources ? sources->findItems(picks.takeFirst(), Qt::MatchExactly) : QList<QListWidgetItem*>{};
                    EXPECT_FALSE(source.isEmpty());
                    if (!source.isEmpty())
                        sources->setCurrentItem(source.front());
                    const QList<QListWidgetItem*> point =
                        points ? points->findItems("Space Temperature", Qt::MatchExactly) : QList<QListWidgetItem*>{};
                    EXPECT_FALSE(point.isEmpty());
                    if (!point.isEmpty())
                        points->setCurrentItem(point.front());
                    shown.findChild<QPushButton*>("1")->click();
                    return shown.result();
                }
                // A dialog that is neither "Remote" nor a property sheet makes this reference cast
                // throw std::bad_cast.
                auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(shown);
                EXPECT_TRUE(sheet.SetActivePage(5));
                EXPECT_EQ(sheet.GetActivePage()->Caption(), "Math Functions");
                QWidget* page = sheet.GetActivePage()->Window();
                const auto choose = [page](const char* id, const QString& text) {
                    auto* list = page->findChild<QComboBox*>(id);
                    const int item = list ? list->findText(text) : -1;
                    EXPECT_GE(item, 0) << id << " " << text.toStdString();
                    if (item >= 0) {
                        list->setCurrentIndex(item);
                        // QComboBox emits activated for a user's choice but not for
                        // setCurrentIndex, so the signal is sent by hand to let the page react as
                        // it would to a user.
                        emit list->activated(item);
                    }
                };
                choose("1012", "Maximum");
                // The operator box "1012" serves both kinds of function. Before this click it sets
                // function 1's operator, afterwards that of network function 1, so the click must
                // stay between the two choices.
                page->findChild<QRadioButton*>("1007")->click();
                choose("1012", "Average");
                choose("1019", "**Remote**");
                choose("1020", "**Remote**");
                sheet.Button(pluginkit::IDOK_BUTTON)->click();
                return sheet.result();
            });
        ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
        // An empty list proves that both remote dialogs opened.
        ASSERT_TRUE(picks.isEmpty());
        ASSERT_EQ(pluginkit::CConfigImage::FV(VN36C(), kConfig).Byte("Math_Operation_1"), vn36c::mathop::Maximum);
        ASSERT_EQ(pluginkit::CConfigImage::NV(VN36C(), kOperators).Byte("Operation_0"), vn36c::mathop::Average);
        // Two rows with one input index: both thermostats are bound to the same input of the
        // VN36C.
        ASSERT_EQ(Value("SELECT COUNT(*) FROM Controller_Binding WHERE Input_NV_Index = 355").toInt(), 2);
    }
    // Messages are cleared first, so the text printed on a failure belongs to these runs. A failed
    // ASSERT skips the remaining controllers and leaves this helper, not the test.
    void CommissionAll()
    {
        messages().clear();
        for (CController* controller : {m_vn36c, m_first, m_second})
            ASSERT_EQ(controller->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    }
    void ExpectTheDeviceHoldsTheMathConfiguration()
    {
        ExpectDeviceHoldsTheProject(VN36C());
        ExpectDeviceFileHoldsTheProject(VN36C(), 1);
        pluginkit::CDeviceAccess device(VN36C());
        const pluginkit::CDeviceAccess::FileVariableRead read = device.ReadFileVariableReleasingInUse(kConfig);
        ASSERT_EQ(read.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read);
        EXPECT_EQ(read.bytes, Project(kConfig));
        const auto operators = pluginkit::CatalogueNV(ctype::VN36C, kOperators);
        ASSERT_TRUE(operators);
        // The operators are a network variable and not part of a file, so they are fetched by
        // index. A failed fetch becomes an empty array and shows up as a mismatch.
        EXPECT_EQ(device.FetchNV(operators->NV_Index).value_or(QByteArray()).toHex(), NV(kOperators).toLatin1());
    }
    void ExpectUploadBringsItBack()
    {
        // Copied before the upload, which overwrites the stored value. The text is hex, so left()
        // below counts two characters for each byte.
        const QString operators = NV(kOperators);
        plugintest::ExpectUploadBringsBack(Db(), *m_vn36c, {kConfig});
        // The upload stores every fetched NV at the longest NV's length; the six operator bytes lead.
        EXPECT_EQ(NV(kOperators).left(operators.size()), operators);
    }

    // All thirty functions in use, each its own operator and inputs as an earlier save left them, then
    // saved through the shipped module's sheet (which writes the functions' attribute entries).
    void ConfigureAllThirty()
    {
        EditStored(VN36C(), pluginkit::ImageKind::FV, kConfig, [](pluginkit::CConfigImage& image) {
            for (int n = 1; n <= 30; ++n) {
                // Operators run from 1 to 3 and inputs from 1 to 8, and a function's two inputs
                // always differ. Function 16 gets operator 2 with inputs 1 and 4; function 30 gets
                // operator 1 with inputs 7 and 2. Neighbouring functions differ too, so a record
                // read one place off is noticed.
                ASSERT_TRUE(image.SetByte(QStringLiteral("Math_Operation_%1").arg(n), std::uint8_t(1 + n % 3)));
                ASSERT_TRUE(image.SetWord(QStringLiteral("AI_Index1_%1").arg(n), std::uint16_t(1 + n % 8)));
                ASSERT_TRUE(image.SetWord(QStringLiteral("AI_Index2_%1").arg(n), std::uint16_t(1 + (n + 3) % 8)));
            }
        });
        const int changed = ShowConfigurationThroughModule(
            "VN36CController", plugintest::HostEntry(VN36C()), [](QDialog& shown) {
                auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(shown);
                EXPECT_TRUE(sheet.SetActivePage(5));
                // No control is changed here, so the page is marked as modified by hand before OK.
                sheet.GetActivePage()->SetModified(true);
                sheet.Button(pluginkit::IDOK_BUTTON)->click();
                return sheet.result();
            });
        ASSERT_EQ(changed, 1) << messages().texts().join('\n').toStdString();
    }
    // Functions 16 and 30 where the attribute table the device holds says they are: the NV (15 of
    // 13 bytes each, from 32841) and the byte in it, within one byte; the bytes there are the
    // function's operator and inputs as the sheet stored them.
    void ExpectTheDeviceKeepsEachFunctionWhereItsEntrySays()
    {
        pluginkit::CDeviceAccess device(VN36C());
        const auto read = [&device](const QString& fv) {
            const pluginkit::CDeviceAccess::FileVariableRead r = device.ReadFileVariableReleasingInUse(fv);
            EXPECT_EQ(r.outcome, pluginkit::CDeviceAccess::FileVariableRead::Read) << fv.toStdString();
            return r.bytes;
        };
        const QByteArray functions = read(kConfig);
        EXPECT_EQ(functions, Project(kConfig));
        const pluginkit::CConfigImage table = pluginkit::CConfigImage::FromBytes(
            ctype::VN36C, pluginkit::ImageKind::FV, QStringLiteral("User_Attribute_Name_Table"),
            read(QStringLiteral("User_Attribute_Name_Table")));
        const pluginkit::CConfigImage stored = pluginkit::CConfigImage::FV(VN36C(), kConfig);
        // Function 16 is the first record of the second NV and function 30 the last: 14 records of
        // 13 bytes precede it there, hence 182. Counted from the first function, the offset would
        // be 29 * 13 = 377, too large for the byte that holds it.
        const struct {
            int function;
            int nv;
            int offset;
        } places[] = {{16, 32842, 0}, {30, 32842, 182}};
        for (const auto& p : places) {
            SCOPED_TRACE(p.function);
            const int entry = 60 + p.function;
            EXPECT_EQ(table.Word(QStringLiteral("Nvindex_%1").arg(entry)), p.nv);
            EXPECT_EQ(table.Byte(QStringLiteral("ByteOffset_%1").arg(entry)), p.offset);
            // Turns the entry back into a position in the whole image: function 16 gives 1 * 195 +
            // 0 = 195, function 30 gives 195 + 182 = 377. Both equal (function - 1) * 13.
            const int at = (p.nv - 32841) * 15 * 13 + p.offset;
            const QByteArray record = functions.mid(at, 13);
            ASSERT_EQ(record.size(), 13);
            EXPECT_EQ(std::uint8_t(record[0]), stored.Byte(QStringLiteral("Math_Operation_%1").arg(p.function)));
            EXPECT_EQ(std::uint8_t(record[0]), 1 + p.function % 3);
            // Inputs are stored high byte first, from the byte after the operator.
            EXPECT_EQ((std::uint8_t(record[1]) << 8) | std::uint8_t(record[2]), 1 + p.function % 8);
            EXPECT_EQ((std::uint8_t(record[3]) << 8) | std::uint8_t(record[4]), 1 + (p.function + 3) % 8);
        }
    }
    void ExpectUploadBringsTheFunctionsAndTheirEntriesBack()
    {
        plugintest::ExpectUploadBringsBack(Db(), *m_vn36c, {kConfig, QStringLiteral("User_Attribute_Name_Table")});
    }

    CController* m_first = nullptr;
    CController* m_second = nullptr;
};

using MathInProcess = plugintest::AtSite<MathEndToEnd, plugintest::Site::InProcess>;
class MathOverUdp : public plugintest::AtSite<MathEndToEnd, plugintest::Site::Udp> {
protected:
    // Answers come from the lonsim process in real time; the clock asks the fixture whether one is
    // still awaited.
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(MathInProcess, ASourcesTemperatureReachesTheNetworkFunctionAndAnUploadBringsTheConfigurationBack)
{
    Configure();
    CommissionAll();
    ExpectTheDeviceHoldsTheMathConfiguration();
    lonsim::Device& vn36c = *Devices().device(kName);
    ASSERT_TRUE(Devices().device("TSTAT1")->setOutput("nvoSpaceTemp", {0x0B, 0xB8}));
    EXPECT_EQ(lonproto::hex(vn36c.nvByName("nviTemp_0")->value), "0BB8");
    // A different value from the second thermostat shows that it reaches the same input and
    // replaces what the first one sent.
    ASSERT_TRUE(Devices().device("TSTAT2")->setOutput("nvoSpaceTemp", {0x0C, 0x1C}));
    EXPECT_EQ(lonproto::hex(vn36c.nvByName("nviTemp_0")->value), "0C1C");
    EXPECT_NE(lonproto::hex(vn36c.nvByName("nviTemp_1")->value), "0C1C") << "only function 1's input";
    ExpectUploadBringsItBack();
}

TEST_F(MathInProcess, ADeviceThatGoesSilentMidRunLeavesTheConfigurationForTheNextRun)
{
    lonsim::Device& device = *Devices().device(kName);
    const int start = int(device.log.size());
    // Only the VN36C is commissioned here, since its log alone sets the point of silence. The
    // thermostats follow in CommissionAll at the end.
    ASSERT_EQ(m_vn36c->Commission(1, 0), 1) << messages().texts().join('\n').toStdString();
    const int run = int(device.log.size()) - start;
    Configure();
    // The copy must come after Configure and before the broken run, or the comparison below would
    // prove nothing.
    const QString config = FV(kConfig);
    device.faults.silentFrom = int(device.log.size()) + run / 2;
    messages().clear();
    EXPECT_NE(m_vn36c->Commission(1, 0), 1);
    EXPECT_NE(VN36C().Config_State, 2);
    EXPECT_EQ(FV(kConfig), config);
    EXPECT_GT(ChangedImages(), 0) << "the changed marks stay";
    device.faults = {};
    if (auto* inUse = device.nvByName("nviInUse"))
        inUse->value = {0, 0}; // the lock the broken run took has timed out on the device
    CommissionAll();
    EXPECT_EQ(ChangedImages(), 0);
    ExpectTheDeviceHoldsTheMathConfiguration();
}

TEST_F(MathOverUdp, ASourcesTemperatureReachesTheNetworkFunctionAndAnUploadBringsTheConfigurationBack)
{
    Configure();
    CommissionAll();
    ExpectTheDeviceHoldsTheMathConfiguration();
    ASSERT_TRUE(LonsimSetOutput("TSTAT2", "nvoSpaceTemp", "0c1c"));
    const auto input = pluginkit::CatalogueNV(ctype::VN36C, "nviTemp_0");
    ASSERT_TRUE(input);
    // The device lives in another process, so its input is read over the network. toHex writes
    // lower case, as does the expected text.
    EXPECT_EQ(pluginkit::CDeviceAccess(VN36C()).FetchNV(input->NV_Index).value_or(QByteArray()).toHex(), "0c1c");
    ExpectUploadBringsItBack();
}

TEST_F(MathOverUdp, AllThirtyFunctionsAreKeptWhereTheirAttributeEntriesSayAndComeBackByUpload)
{
    ConfigureAllThirty();
    CommissionAll();
    ExpectTheDeviceKeepsEachFunctionWhereItsEntrySays();
    ExpectUploadBringsTheFunctionsAndTheirEntriesBack();
}

} // namespace
