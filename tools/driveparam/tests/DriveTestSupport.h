#pragma once
// What the drive program's tests share: every test starts with a fresh program state, its own
// per-user folder and windows that record the program's end and the mouse pointer; helpers put the
// shipped definition data (or a copy of it) behind "APPDPATH.INI".
#include "DriveWindows.h"
#include "RotavelState.h"

#include <QString>
#include <functional>
#include <vector>

namespace rotavel::test {

class TestWindows : public DriveWindows {
public:
    void endProgram(int exitCode) override { endings.push_back(exitCode); }
    void setMousePointer(int pointer) override { pointers.push_back(pointer); }
    void closeOperatingTrendActual() override { ++closedDriveWindows; }
    void setOperatingAllowed(bool allowed) override { operatingAllowed = allowed; }
    void applyLanguageTexts() override { ++languageApplied; }
    void showFaultWindow() override { ++faultReadOuts; }
    void setActiveFaultLines(const QStringList& lines) override { activeFaults = lines; }
    void setFaultHistoryLines(const QStringList& lines) override { faultHistory = lines; }
    void enableFaultResetButtons() override { faultButtonsEnabled = true; }
    void onFaultIndication() override { ++faultIndications; }
    void showPortsDialog() override
    {
        ++portsDialogs;
        if (portsDialog)
            portsDialog();
        else
            DriveWindows::showPortsDialog();
    }
    void goOffline() override { ++offline; }
    void redrawTrend(double scaleMaximum) override { redraws.push_back(scaleMaximum); }
    void showTrendIconFrame(int frame) override { trendFrames.push_back(frame); }

    std::vector<int> endings;
    std::vector<int> pointers;
    int closedDriveWindows = 0;
    bool operatingAllowed = true;
    int languageApplied = 0;
    int faultReadOuts = 0; // fault windows shown by a read-out
    QStringList activeFaults;
    QStringList faultHistory;
    bool faultButtonsEnabled = false;
    int faultIndications = 0;
    int portsDialogs = 0;
    std::function<void()> portsDialog; // what the port dialog does; cancelled when unset
    int offline = 0;
    std::vector<double> redraws;
    std::vector<int> trendFrames;
};

// The windows installed for the running test.
TestWindows& testWindows();
// This test's per-user folder.
QString userDirectory();

// The shipped files beside the program in the build tree.
QString shippedDataDirectory(); // ".../bin/RotavelData"
// Points "APPDPATH.INI" at a data folder (the shipped one by default) and "Rotavel.ini" [MAIN] at the
// shipped settings model.
void useData(const QString& dataDirectory = shippedDataDirectory());
// A copy of the shipped data folder in dir (returned), for tests that change the files.
QString copyShippedData(const QString& dir);
// Reads the program settings and the language texts of the shipped language file.
void loadSettingsAndTexts();

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& content);

} // namespace rotavel::test
