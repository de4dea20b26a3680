/*
 * Starts the real main window on the simulated drive and replaces its dialogs, message boxes and
 * exit with the test's own handlers.
 */
#include "MainWindowFixture.h"

#include "ConfigFiles.h"
#include "Fonts.h"
#include "IniFile.h"
#include "MessageBox.h"
#include "SUSERIAL.h"
#include "TestSupport.h"

namespace rotavel::test {

QString fixture(const QString& name)
{
    return testsupport::sourcePath("tools/driveparam/tests/fixtures/" + name);
}

// Does not call DriveLinkTest::SetUp: reading the settings and opening the port are left to the
// program's own start.
void MainWindowTest::SetUp()
{
    ASSERT_TRUE(drive.isOpen());
    clock.setQuantum(2);
    clock.setHold([this] { return drive.busy(); });
    useData();
    IniFile::writeString(settingsFile(), "PORTS", "COM1", drive.devicePath());
    state().WaitStepMilliseconds = 5;
    installFontSubstitutions();
    if (startNow)
        start();
}

void MainWindowTest::start(const QString& commandLine)
{
    window = std::make_unique<FRM_Drivana>();
    // The handlers go in before MDIForm_Load, since a command line can already bring up messages
    // and end the program there.
    window->messagePresenter = [](const MessageBoxRequest& r) {
        return platform::MessageBox(r.text, unsigned(r.buttons), r.caption);
    };
    window->modalRunner = [this](QDialog& dialog) {
        if (onModal)
            onModal(dialog);
    };
    window->fileChooser = [this](const FileDialogRequest& request) {
        fileRequests.push_back(request);
        return chosenFile;
    };
    window->exitHandler = [this](int code) { exits.push_back(code); };
    window->show();
    window->MDIForm_Load(commandLine);
}

void MainWindowTest::TearDown()
{
    // The window goes first, while the port and the clock's hold are still in place.
    window.reset();
    DriveLinkTest::TearDown();
}

} // namespace rotavel::test
