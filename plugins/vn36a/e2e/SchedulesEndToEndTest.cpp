// Schedules and exceptions set through the shipped sheet, then the building manager commissioned
// against the simulated device: the device's file holds the project's images, and an upload after
// the commission (over UDP) brings them back unchanged.
#include "CController.h"
#include "CEchelonBusAddress.h"
#include "CQENSchedule.h"
#include "ExceptionTable.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "PollingClock.h"
#include "ScheduleImages.h"
#include "SheetPages.h"

#include "CMsacal70.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

class SchedulesEndToEnd : public HmrSheetTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    QByteArray SiteText() const override
    {
        return QByteArray("device VN36A_1 type=5 neuron=") + kNeuron +
               "\n  file 1 7935\n  file 2 2952\n  file 3 272\n  file 4 560\n  file 5 30\n  file 6 3226\n"
               "  file 8 3303\n";
    }
    // Schedule 1 stored with another header; on the sheet: Monday's first event 07:30 occupied in
    // schedule 2, and exception 1 a date from 24 to 26 December 2030 for schedules 1 and 2.
    void EditThroughTheSheet()
    {
        // Eight schedule images in a row, the first with header 0000010101 and seven defaults, so
        // that the check after OK can tell a rewritten header from one left alone.
        ASSERT_TRUE(StoreFV("Time_Of_Day_Schedule", "0000010101" + vn36a::DefaultScheduleImage().mid(10) +
                                                        vn36a::DefaultScheduleImage().repeated(7)));
        Show([](pluginkit::PropertySheet& sheet) {
            auto* selector = On<QComboBox>(sheet, vn36a::page::Schedules, 1137);
            selector->setCurrentIndex(1);
            // The page's handler is called directly with the selection change, so that the control
            // holds schedule 2 (index 1) before its image is read and edited.
            sheet.GetPage(vn36a::page::Schedules)->OnCommand(1137, pluginkit::SEL_CHANGE);
            pluginkit::CQENSchedule schedule;
            schedule.Attach(On<QWidget>(sheet, vn36a::page::Schedules, 1051));
            QString image = schedule.GetWholeSchedule(0);
            // Two hex digits make a byte: the edit skips the 10 header digits and 36 more (18
            // bytes), then overwrites three bytes: 07 for the hour, 1e for 30 minutes and 00 for
            // occupied.
            image.replace(10 + 36, 6, "071e00");
            schedule.SetWholeSchedule(image, 0);
            sheet.GetPage(vn36a::page::Schedules)->SetModified(true);

            On<QAbstractButton>(sheet, vn36a::page::Exceptions, 1242)->click();
            // The click on 1241 opens a dialog inside the sheet's own modal run, so its driver
            // must be in place before that click. SetModalDriver returns the driver it replaces,
            // which is put back afterwards.
            const pluginkit::ModalDriver sheetDriver =
                pluginkit::SetModalDriver([](QDialog& dates) -> std::optional<int> {
                    dates.findChild<pluginkit::CMsacal70*>("1109")->SetDate(24, 12, 2030);
                    dates.findChild<pluginkit::CMsacal70*>("1111")->SetDate(26, 12, 2030);
                    dates.findChild<QPushButton*>("1")->click();
                    return dates.result();
                });
            On<QAbstractButton>(sheet, vn36a::page::Exceptions, 1241)->click();
            pluginkit::SetModalDriver(sheetDriver);
            On<QAbstractButton>(sheet, vn36a::page::Exceptions, 1251)->click();
            On<QAbstractButton>(sheet, vn36a::page::Exceptions, 1252)->click();
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        });
        const QString schedules = FV("Time_Of_Day_Schedule").toLower();
        ASSERT_EQ(schedules.left(10), "0000030206");
        // Schedule 2 starts one image length in, and 46 is the same 10 + 36 digits as in the edit.
        ASSERT_EQ(schedules.mid(vn36a::kScheduleImageDigits + 46, 6), "071e00");
        const vn36a::ExceptionEntry first = vn36a::ReadException(
            pluginkit::CConfigImage::FromHex(ctype::VN36A, pluginkit::ImageKind::FV, vn36a::kExceptionsFV,
                                             FV(vn36a::kExceptionsFV)),
            0);
        // Years are held as two digits, 2030 as 30, and the mask 0x03 is bit 0 for schedule 1 plus
        // bit 1 for schedule 2.
        ASSERT_EQ(first, (vn36a::ExceptionEntry{24, 12, 30, 26, 12, 30, 0x03, 0}));
    }
    int Commission()
    {
        // Messages from the sheet are dropped, so the texts a failed assertion prints come from
        // this commission.
        messages().clear();
        return m_hmr->Commission(1, 1);
    }
};

class SchedulesOverUdp : public plugintest::AtSite<SchedulesEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

// A K2410 beside the building manager, on line and configured, scheduled through the sheet.
class ScheduleOutputEndToEnd : public SchedulesEndToEnd {
protected:
    QByteArray SiteText() const override
    {
        return SchedulesEndToEnd::SiteText() +
               "device T1 type=46 neuron=04A5C1000705 state=4 domain=123456 subnet=1 node=5\n";
    }
    void SetUp() override
    {
        SchedulesEndToEnd::SetUp();
        // The neuron ID is the one in the site text, which ties the project's controller to the
        // simulated T1.
        m_thermostat = Add("T1", ctype::K2410, 5, 2, 1, "04A5C1000705");
        ASSERT_NE(m_thermostat, nullptr);
    }
    // Runs f inside withDevices and carries its result out, since the callback itself returns
    // nothing. The result type must be default constructible and assignable, so f can't return
    // void.
    template <class F> auto OnDevices(F f)
    {
        decltype(f()) result{};
        Devices().withDevices([&](auto&) { result = f(); });
        return result;
    }
    std::string Value(const char* device, int index)
    {
        return OnDevices([&] {
            const lonproto::NvEntry* nv = Devices().device(device)->nvByIndex(std::uint16_t(index));
            // An index without an NV gives an empty string, which passes the test's first
            // inequality but fails its final equality. The hex is a copy, so no pointer into the
            // device leaves the callback.
            return nv ? lonproto::hex(nv->value) : std::string();
        });
    }
    CController* m_thermostat = nullptr;
};

TEST_F(ScheduleOutputEndToEnd, TheFirstScheduleOutputReachesTheScheduledThermostat)
{
    Show([](pluginkit::PropertySheet& sheet) {
        auto* list = On<QListWidget>(sheet, vn36a::page::ScheduleAssign, 1013);
        list->setCurrentItem(list->findItems("T1", Qt::MatchExactly).front());
        const pluginkit::ModalDriver sheetDriver = pluginkit::SetModalDriver([](QDialog& dialog) -> std::optional<int> {
            dialog.findChild<QPushButton*>("1")->click();
            return dialog.result();
        });
        On<QPushButton>(sheet, vn36a::page::ScheduleAssign, 1026)->click();
        pluginkit::SetModalDriver(sheetDriver);
        sheet.Button(pluginkit::IDOK_BUTTON)->click();
    });
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceHoldsTheProject(Record(kName));
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    CEchelonBusAddress address;
    // The thermostat is addressed by its neuron ID and gets its domain, address and selector
    // tables one by one; the selector must be there before an update from the manager can match
    // its NV.
    address.Make_LonBus_Address(m_thermostat->GetNeuronID().toLatin1().constData());
    ASSERT_EQ(m_thermostat->UpdateDomainTable(address), 1);
    ASSERT_EQ(m_thermostat->UpdateAddressTable(address), 1);
    ASSERT_EQ(m_thermostat->UpdateSelectorTable(address, 0), 1);

    const lonproto::Bytes occupied{0x00, 0x01, 0x00, 0x00};
    // The value must differ beforehand, otherwise the equality at the end would hold without any
    // update having arrived.
    ASSERT_NE(Value("T1", 50), lonproto::hex(occupied));
    ASSERT_TRUE(OnDevices([&] { return Devices().device(kName)->setOutput("nvoTodEventCmd_0", occupied); }));
    EXPECT_EQ(Value("T1", 50), lonproto::hex(occupied));
}

TEST_F(SchedulesEndToEnd, TheDeviceHoldsTheSchedulesAndExceptionsTheSheetStored)
{
    EditThroughTheSheet();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
}

TEST_F(SchedulesOverUdp, AnUploadAfterTheCommissionLeavesTheImagesAsTheSheetStoredThem)
{
    EditThroughTheSheet();
    // Taken after the sheet's OK and before the commission, so that a commission that alters the
    // project shows up apart from the upload's result.
    const QStringList images = StoredImages();
    ASSERT_EQ(Commission(), 1) << messages().texts().join('\n').toStdString();
    ExpectDeviceFileHoldsTheProject(Record(kName), 1);
    EXPECT_EQ(StoredImages(), images) << "the commission leaves the images";
    plugintest::ExpectUploadBringsBack(Db(), *m_hmr);
}

} // namespace
