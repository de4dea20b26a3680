#include "CModemCountrySettings.h"
#include "CStatusText.h"
#include "CTWireFlasherDlg.h"
#include "FlasherFixture.h"
#include "FlasherPaths.h"
#include "FlasherStrings.h"
#include "Help.h"
#include "Screenshot.h"
#include "SerialPorts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace flasher;
using namespace flashertest;

namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255);

class FlasherDialogTest : public FlasherTest {
protected:
    void SetUp() override
    {
        FlasherTest::SetUp();
        useVirtualClock();
        ports = {"/dev/zz-flasher-3", target.devicePath(), "/dev/zz-flasher-1"};
        SetPortEnumerator([this]() -> std::optional<QStringList> { return ports; });
    }
    void TearDown() override
    {
        dialog.reset();
        SetPortEnumerator({});
        FlasherTest::TearDown();
    }
    CTWireFlasherDlg& make()
    {
        dialog.reset();
        dialog = std::make_unique<CTWireFlasherDlg>();
        QCoreApplication::processEvents();
        return *dialog;
    }
    template <class T> T* control(const char* id) { return dialog->findChild<T*>(id); }
    QComboBox* combo(const char* id) { return control<QComboBox>(id); }
    CStatusText* status() { return control<CStatusText>("1012"); }
    QString statusText() { return status()->Text(); }
    void click(const char* id) { control<QPushButton>(id)->click(); }
    void chooseFile(const QString& path)
    {
        dialog->SetFileChooser([path](QWidget*, const QString&) { return path; });
        click("1009");
    }
    QString firmware() { return makeFirmwareElf(dir.path()); }
    QByteArray convertedImage()
    {
        QFile file(ImageFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testsupport::TempDir dir;
    std::optional<QStringList> ports;
    std::unique_ptr<CTWireFlasherDlg> dialog;
};

TEST_F(FlasherDialogTest, AtStartThePortsAndCountriesAreListedAndTheDialogIsReady)
{
    make();
    EXPECT_EQ(dialog->windowTitle(), "Tidewire Flasher 02.01.00");
    QComboBox* portCombo = combo("1007");
    ASSERT_EQ(portCombo->count(), 3);
    const QStringList listed = {portCombo->itemText(0), portCombo->itemText(1), portCombo->itemText(2)};
    EXPECT_EQ(listed, QStringList({target.devicePath(), "/dev/zz-flasher-1", "/dev/zz-flasher-3"}));
    EXPECT_EQ(portCombo->currentIndex(), 0);
    EXPECT_TRUE(portCombo->isEnabled());
    EXPECT_TRUE(portCombo->isEditable());
    QComboBox* countries = combo("1013");
    EXPECT_EQ(countries->currentText(), "United States");
    EXPECT_GE(countries->count(), 5);
    for (int i = 1; i < countries->count(); ++i)
        EXPECT_LT(countries->itemText(i - 1).compare(countries->itemText(i), Qt::CaseInsensitive), 0);
    EXPECT_EQ(statusText(), "Ready");
    EXPECT_EQ(status()->Colour(), kBlue);
    EXPECT_EQ(control<CStatusText>("1019")->Text(), "Setup for firmware upgrade:");
    EXPECT_TRUE(control<QPushButton>("1009")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("1011")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>("1016")->isEnabled());
    for (const char* hidden : {"1010", "1020", "1021"})
        EXPECT_TRUE(control<QWidget>(hidden)->isHidden()) << hidden;
    for (const char* id : {"2", "9", "1000", "1007", "1008", "1009", "1010", "1011", "1012", "1013", "1014", "1016",
                           "1019", "1020", "1021"})
        EXPECT_NE(control<QWidget>(id), nullptr) << id;
    EXPECT_TRUE(QFile::exists(TraceFilePath()));
}

TEST_F(FlasherDialogTest, PortsThatCannotBeListedLeaveTheComboDisabled)
{
    QStringList many;
    for (int i = 0; i < 51; ++i)
        many.append(QString("/dev/ttyS%1").arg(i));
    for (const std::optional<QStringList>& list : {std::optional<QStringList>(many), std::optional<QStringList>()}) {
        ports = list;
        make();
        EXPECT_EQ(statusText(), "Failed while reading the system registry entries for serial ports");
        EXPECT_EQ(status()->Colour(), kRed);
        EXPECT_FALSE(combo("1007")->isEnabled());
        EXPECT_EQ(combo("1007")->count(), 0);
    }
}

TEST_F(FlasherDialogTest, DetectingTheDeviceListsOnlyThePortsWhereItAnswers)
{
    make();
    dialog->OnDetectDevice();
    EXPECT_EQ(combo("1007")->count(), 1);
    EXPECT_EQ(combo("1007")->currentText(), target.devicePath());
    EXPECT_EQ(statusText(), "Ready");

    target.setAnswer(flashsim::Request::QueryStatus, flashsim::Answer::Silent);
    dialog->OnDetectDevice();
    EXPECT_EQ(statusText(), "No Tidewire device found on the system ports");
    EXPECT_EQ(status()->Colour(), kRed);
    EXPECT_TRUE(combo("1007")->isEnabled());
}

TEST_F(FlasherDialogTest, ACountryFileWithoutTheUnitedStatesSelectsNothing)
{
    QFile file(dir.file("TWireCntyMdmSettings.mst"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[COUNTRY]\nSpain@\nATZ\\\n[COUNTRY]\nChile@\nATZ\\\n");
    file.close();
    platform::setInstallDirectory(dir.path());
    make();
    platform::setInstallDirectory(testsupport::binDirectory());
    EXPECT_EQ(combo("1013")->count(), 2);
    EXPECT_EQ(combo("1013")->itemText(0), "Chile");
    EXPECT_EQ(combo("1013")->currentIndex(), -1);
}

TEST_F(FlasherDialogTest, AFullUpgradeWritesTheImageAndReadsTheNewVersion)
{
    make();
    chooseFile(firmware());
    EXPECT_TRUE(control<QPushButton>("1011")->isEnabled());
    // Typed by hand, kept as typed.
    combo("1007")->setEditText(target.devicePath());
    testsupport::messages().answer(platform::IDYES);
    click("1011");

    const QByteArray image = convertedImage();
    EXPECT_EQ(image.size(), 1000);
    EXPECT_EQ(target.image(), image);
    EXPECT_TRUE(target.imageChecksumMatched());
    const auto boxes = testsupport::messages().messages();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Current firmware version is '02.00.00', Do you really want to upgrade ?");
    EXPECT_EQ(boxes[0].type, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    EXPECT_EQ(boxes[1].text, "Firmware version upgraded from '02.00.00' to '02.01.00'");
    EXPECT_EQ(statusText(), "Firmware upgrade successful");
    EXPECT_EQ(status()->Colour(), kBlue);
    EXPECT_EQ(control<QLineEdit>("1016")->text(), "02.01.00");
    EXPECT_TRUE(control<QWidget>("1010")->isHidden());
    EXPECT_FALSE(connection().Driver().IsOpen());
    EXPECT_EQ(ProgressControl(), nullptr);
}

TEST_F(FlasherDialogTest, AnsweringNoClosesThePortAndLeavesTheStatus)
{
    make();
    chooseFile(firmware());
    testsupport::messages().answer(platform::IDNO);
    click("1011");
    EXPECT_EQ(testsupport::messages().count(), 1);
    EXPECT_EQ(statusText(), "Ready");
    EXPECT_EQ(target.frames().size(), 1u);
    EXPECT_FALSE(connection().Driver().IsOpen());
}

TEST_F(FlasherDialogTest, WithoutAVersionTheForcedUpgradeStillWritesTheImage)
{
    target.setAnswer(flashsim::Request::Version, flashsim::Answer::Silent);
    make();
    chooseFile(firmware());
    testsupport::messages().answer(platform::IDYES);
    click("1011");
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_FORCE_UPGRADE)});
    EXPECT_EQ(target.forcedUpgradeRequests(), 1);
    EXPECT_TRUE(target.imageChecksumMatched());
    // Written, but its version cannot be read: said in blue, not as a failure.
    EXPECT_EQ(statusText(), "Unable to get upgraded firmware version");
    EXPECT_EQ(status()->Colour(), kBlue);
    EXPECT_FALSE(connection().Driver().IsOpen());
}

TEST_F(FlasherDialogTest, CommandsThatStopBeforeTheDownload)
{
    const struct {
        const char* what;
        std::function<void()> arrange;
        QString status;
    } cases[] = {
        {"not firmware",
         [this] { chooseFile(makeFirmwareElf(dir.path(), "\"Other Maker\\0Tidewire\\0\"")); },
         LoadString(IDS_NOT_FIRMWARE)},
        {"not an ELF",
         [this] {
             QFile junk(dir.file("junk.elf"));
             junk.open(QIODevice::WriteOnly);
             junk.write("junk");
             junk.close();
             chooseFile(junk.fileName());
         },
         LoadString(IDS_CONVERSION_FAILED)},
        {"no port",
         [this] {
             chooseFile(firmware());
             combo("1007")->setEditText("");
         },
         LoadString(IDS_NO_PORT)},
        {"port that cannot open",
         [this] {
             chooseFile(firmware());
             combo("1007")->setEditText("/dev/flasher-no-such-port");
         },
         LoadString(IDS_PORT_NOT_OPENED)},
    };
    for (const auto& c : cases) {
        make();
        // An image of an earlier conversion is never flashed.
        QFile earlier(ImageFilePath());
        earlier.open(QIODevice::WriteOnly);
        earlier.write("Velmora Inc\0Tidewire\0", 21);
        earlier.close();
        c.arrange();
        click("1011");
        EXPECT_EQ(statusText(), c.status) << c.what;
        EXPECT_EQ(status()->Colour(), kRed) << c.what;
        EXPECT_TRUE(target.frames().empty()) << c.what;
        EXPECT_EQ(testsupport::messages().count(), 0) << c.what;
    }
}

TEST_F(FlasherDialogTest, ADownloadThatFailsSaysSoInRed)
{
    const std::function<void(flashsim::FlashTargetSimulator&)> faults[] = {
        [](flashsim::FlashTargetSimulator& t) { t.setAnswer(flashsim::Request::Alert, flashsim::Answer::WrongCode); },
        [](flashsim::FlashTargetSimulator& t) { t.setAnswer(flashsim::Request::ImageEnd, flashsim::Answer::Silent); },
        [](flashsim::FlashTargetSimulator& t) { t.hangUpAfterPackets(2); },
    };
    for (const auto& fault : faults) {
        make();
        chooseFile(firmware());
        fault(target);
        testsupport::messages().answer(platform::IDYES);
        QElapsedTimer real;
        real.start();
        click("1011");
        EXPECT_LT(real.elapsed(), 20480) << "less than the silent device's time-out: on virtual time";
        EXPECT_EQ(statusText(), "Firmware upgrade failed. Please attempt next upgrade after 2 minutes.");
        EXPECT_EQ(status()->Colour(), kRed);
        EXPECT_EQ(testsupport::messages().count(), 1);
        EXPECT_TRUE(control<QWidget>("1010")->isHidden());
        EXPECT_FALSE(connection().Driver().IsOpen());
        testsupport::messages().clear();
        target.setAnswer(flashsim::Request::Alert, flashsim::Answer::Normal);
        target.setAnswer(flashsim::Request::ImageEnd, flashsim::Answer::Normal);
    }
}

TEST_F(FlasherDialogTest, TheModemUploadOfTheUnitedStates)
{
    make();
    CModemCountrySettings shipped;
    ASSERT_TRUE(shipped.ReadCountrySettingsFile());
    click("1014");
    EXPECT_EQ(target.modemBuffer(), CModemCountrySettings::CommandBuffer(shipped.Settings("United States").toLatin1()));
    EXPECT_TRUE(target.modemClosed());
    EXPECT_EQ(statusText(), "Modem Settings upload successful.");
    EXPECT_EQ(status()->Colour(), kBlue);
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_MODEM_DONE)});
    EXPECT_TRUE(control<QWidget>("1010")->isHidden());
    EXPECT_FALSE(connection().Driver().IsOpen());

    target.setAnswer(flashsim::Request::ModemData, flashsim::Answer::WrongCode);
    click("1014");
    EXPECT_EQ(statusText(), "Modem Settings upload failed.");
    EXPECT_EQ(status()->Colour(), kRed);
}

TEST_F(FlasherDialogTest, TheModemUploadNeedsAFirmwareAboveOnePointFour)
{
    make();
    for (const char* version : {"01.04.07", "00.09.00"}) {
        target.setVersion(version);
        testsupport::messages().clear();
        click("1014");
        EXPECT_EQ(testsupport::messages().texts(), QStringList{QString(kModemVersionTooOld).arg(version)});
        EXPECT_EQ(statusText(), "Current firmware does not support modem settings upload feature.");
        EXPECT_EQ(status()->Colour(), kRed);
        EXPECT_EQ(control<QLineEdit>("1016")->text(), version);
    }
    EXPECT_EQ(target.modemFrames(), 0);

    target.setAnswer(flashsim::Request::Version, flashsim::Answer::Silent);
    testsupport::messages().clear();
    click("1014");
    EXPECT_EQ(testsupport::messages().texts(), QStringList{LoadString(IDS_MODEM_NO_VERSION)});
    EXPECT_EQ(statusText(), "Unable to get current firmware version.");

    combo("1013")->setCurrentIndex(-1);
    click("1014");
    EXPECT_EQ(statusText(), "Please select the country for uploading modem settings.");
    combo("1007")->setEditText("");
    click("1014");
    EXPECT_EQ(statusText(), "Please provide the port name for upgrading firmware");
    EXPECT_FALSE(connection().Driver().IsOpen());
}

TEST_F(FlasherDialogTest, HelpAndAbout)
{
    make();
    QStringList calls;
    platform::HelpHandler previous =
        platform::setHelpHandler([&](const QString& file, const QString& keyword) { calls << file << keyword; });
    click("9");
    platform::setHelpHandler(previous);
    EXPECT_EQ(calls, QStringList({GetProgramDirectory() + "/TidewireFlasher.hlp", "Tidewire flasher"}));
    EXPECT_EQ(platform::helpPage(calls[0], calls[1]),
              GetProgramDirectory() + "/help/TidewireFlasher/Tidewire flasher.html") << "the page beside the program";

    QString title, text;
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        ASSERT_NE(about, nullptr);
        title = about->windowTitle();
        for (QLabel* label : about->findChildren<QLabel*>())
            text += label->text();
        about->findChild<QPushButton*>("1")->click();
    });
    dialog->OnSysCommand(CTWireFlasherDlg::kAboutCommand);
    EXPECT_EQ(title, "About TWireFlasher");
    EXPECT_EQ(text, "TWireFlasher Version 2.0");
}

TEST_F(FlasherDialogTest, Looks)
{
    make();
    chooseFile(firmware());
    dialog->show();
    QCoreApplication::processEvents();
    EXPECT_GT(dialog->grab().width(), 400);
    testsupport::screenshot(dialog.get(), "flasher");
}

TEST_F(FlasherDialogTest, MinimisedTheDialogShowsItsIcon)
{
    make();
    const QIcon icon = dialog->OnQueryDragIcon();
    EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
    EXPECT_EQ(icon.pixmap(16, 16).size(), QSize(16, 16));
    const QImage picture = icon.pixmap(32, 32).toImage();
    const auto ownPaint = [&] {
        QImage image(dialog->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        dialog->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    };
    // A point in the icon's arrow, where the icon lies centred.
    const QPoint arrow(16, 4);
    ASSERT_EQ(picture.pixelColor(arrow), QColor(0, 0, 255));
    const auto inArrow = [&] { return QPoint((dialog->width() - 31) / 2, (dialog->height() - 31) / 2) + arrow; };
    EXPECT_NE(ownPaint().pixelColor(inArrow()), QColor(0, 0, 255));
    dialog->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(ownPaint().pixelColor(inArrow()), QColor(0, 0, 255));
}

TEST_F(FlasherDialogTest, TheStatusTextTracksHoverAndLeave)
{
    make();
    CStatusText* text = status();
    EXPECT_TRUE(text->hasMouseTracking());
    EXPECT_FALSE(text->IsTracking());
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), text->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(text, &move);
    EXPECT_TRUE(text->IsTracking());
    m_clock->advance(CStatusText::kHoverMs - 1);
    EXPECT_FALSE(text->IsHovering());
    QCoreApplication::sendEvent(text, &move);
    m_clock->advance(CStatusText::kHoverMs - 1);
    EXPECT_FALSE(text->IsHovering()) << "each move starts the hover time afresh";
    m_clock->advance(1);
    EXPECT_TRUE(text->IsHovering());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(text, &leave);
    EXPECT_FALSE(text->IsTracking());
    EXPECT_FALSE(text->IsHovering());
}

} // namespace
