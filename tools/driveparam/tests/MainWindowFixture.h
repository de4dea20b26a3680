#pragma once
// The program's main window started offscreen on the shipped files, its port on a simulated drive;
// message boxes go to the test's recorder, modal dialogs and the file dialog to the test's script.
#include "DriveLinkFixture.h"
#include "FRM_Drivana.h"

#include <memory>

namespace rotavel::test {

QString fixture(const QString& name);

class MainWindowTest : public DriveLinkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the program with a command line.
    void start(const QString& commandLine = {});

    std::unique_ptr<FRM_Drivana> window;
    std::function<void(QDialog&)> onModal;       // what the user does in a modal dialog
    std::optional<QString> chosenFile;           // the file dialog's answer (nothing: cancelled)
    std::vector<FileDialogRequest> fileRequests;
    std::vector<int> exits;
    bool startNow = true;
};

} // namespace rotavel::test
