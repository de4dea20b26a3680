#include "FRM_Drivana.h"

#include "Clock.h"
#include "ConfigFiles.h"
#include "FRM_SelectApplication.h"
#include "ParameterFile.h"
#include "SUSERIAL.h"

#include <QFileInfo>
#include <cmath>

namespace rotavel {

using SUGLOBAL::Text;

bool FRM_Drivana::askToSave()
{
    auto& s = state();
    if (s.ParameterSetSaved)
        return true;
    switch (SUGLOBAL::ShowMessage(Text(41), YesNoCancel, Text(53))) {
    case AnswerYes: SUGLOBAL::SaveParameterFileAs(); return true;
    case AnswerNo: return true;
    default: return false;
    }
}

void FRM_Drivana::showSetCaption()
{
    setWindowTitle(SUGLOBAL::SetCaption());
}

void FRM_Drivana::restoreSavedApplication()
{
    auto& s = state();
    s.App.AppName = s.SavedAppName;
    s.App.AppFilePath = s.SavedApplicationFile;
    s.App.AppCode = s.SavedAppCode;
    s.App.AppIdentity = s.SavedAppIdentity;
}

void FRM_Drivana::startMonitoringAgain()
{
    auto& s = state();
    if (s.MonitoringStarted)
        SUSERIAL::ResumeMonitoring();
}

bool FRM_Drivana::MNU_FileOpen_Click()
{
    auto& s = state();
    if (!askToSave())
        return false;
    s.SavedAppName = s.App.AppName;
    s.SavedApplicationFile = s.App.AppFilePath;
    s.SavedAppCode = s.App.AppCode;
    s.SavedAppIdentity = s.App.AppIdentity;
    if (s.MonitoringRunning) {
        SUSERIAL::SuspendMonitoring();
        SUSERIAL::PauseRounded(0.5);
    }

    QString path;
    if (s.CommandLine.startsWith("/D")) {
        path = s.CommandLine.mid(2).trimmed();
    } else {
        const auto chosen = chooseFile({false, {}, SUGLOBAL::PathSetting("DRIVE"), "*.par", "*.par|*.par", 4100});
        if (!chosen) {
            restoreSavedApplication();
            startMonitoringAgain();
            return false;
        }
        path = *chosen;
    }
    if (path.isEmpty()) {
        startMonitoringAgain();
        return false;
    }

    // The whole file is read first: a file that cannot be read leaves the set in memory as it was.
    const ParameterFile::Result read = ParameterFile::read(path);
    const QString name = QFileInfo(path).fileName();
    auto refuse = [&](const QString& text) {
        SUGLOBAL::ShowMessage(text, OkOnly, Text(54));
        return false;
    };
    switch (read.status) {
    case ParameterFile::Status::CannotOpen: return refuse(Text(62) + "(" + path + ")");
    case ParameterFile::Status::EndedEarly: return refuse(Text(67) + " (" + path + ")");
    case ParameterFile::Status::NotAParameterFile:
    case ParameterFile::Status::BadNumber: return refuse(path + "\n\n" + Text(61));
    case ParameterFile::Status::Read: break;
    }
    const ParameterFileContent& file = read.content;

    // The unit of the file decides the fifth voltage entry; a voltage the list does not hold refuses it.
    const QString unit = file.powerUnit ? *file.powerUnit
        : file.powerText.endsWith("kW") ? QStringLiteral("kW")
        : file.powerText.endsWith("Hp") ? QStringLiteral("Hp")
                                       : s.ProgramSettings.PowerUnit;
    std::array<QString, 5> voltages = s.VoltageList;
    if (unit == "kW" || unit == "Hp")
        voltages[4] = unit == "kW" ? "690 V" : "575 V";
    const auto voltage = std::find(voltages.begin(), voltages.end(), file.voltageText);
    if (voltage == voltages.end() || file.voltageText.isEmpty())
        return refuse(path + "\n\n" + Text(61));

    // The application: a plain file name, looked up in the definition folders only.
    QString sought = fileNamePart(file.appFile);
    std::optional<QString> located = ParameterFile::locateApplicationFile(sought, true);
    if (file.appFile.endsWith("APL")) {
        sought = file.appIdentity.left(std::max<qsizetype>(0, file.appIdentity.size() - 1)) + ".ap2";
        located = ParameterFile::locateApplicationFile(sought, false);
        if (located)
            SUGLOBAL::ShowMessage("This parameter file was originally saved with older version of Rotavel.\n"
                                  "Please check all the parameters!",
                                  OkOnly, Text(53));
    }
    if (!located) {
        SUGLOBAL::ShowMessage(Text(58) + " (" + Text(25) + sought + ")\n", OkOnly, Text(53));
        restoreSavedApplication();
        return false;
    }

    const ApplicationDefinition before = s.App;
    const QString langBefore = s.ProgramSettings.LangRequest;
    const QString currentBefore = s.CurrentApplication;
    s.ProgramSettings.LangRequest = SUGLOBAL::ReadIniString("LangRequest", {}, settingsFile(), "MAIN");
    if (s.ProgramSettings.LangRequest.isEmpty())
        s.ProgramSettings.LangRequest = " ";
    s.AppLoadFailed = false;
    s.App.AppFilePath = *located;
    SUGLOBAL::LoadApplicationFile();
    if (s.AppLoadFailed) {
        s.ProgramSettings.LangRequest = langBefore;
        restoreSavedApplication();
        return false;
    }
    // The counts of the file must fit the application's tables.
    if (file.area1Last >= int(s.App.Area1Values.size()) || file.area3Last >= int(s.App.Area3Values.size())) {
        s.App = before;
        s.ProgramSettings.LangRequest = langBefore;
        s.CurrentApplication = currentBefore;
        return refuse(path + "\n\n" + Text(61));
    }

    s.ParameterComment = file.comment;
    showSetCaption();
    setParameterCaption(path);
    s.ParameterWindowMode = 0;
    s.App.Area1Last = file.area1Last;
    s.App.Area3Last = file.area3Last;
    std::copy(file.area1Values.begin(), file.area1Values.end(), s.App.Area1Values.begin());
    std::copy(file.area3Values.begin(), file.area3Values.end(), s.App.Area3Values.begin());
    s.ProgramSettings.PowerUnit = unit;

    s.VoltageList = voltages;
    if (CMB_FreqConvVoltage->count() > 4 && (unit == "kW" || unit == "Hp")) {
        CMB_FreqConvVoltage->removeItem(4);
        CMB_FreqConvVoltage->insertItem(4, voltages[4]);
    }
    s.LoadingFromDrive = true;
    s.SuppressListRefresh = true;
    CMB_FreqConvVoltage->setCurrentIndexQuietly(-1);
    CMB_FreqConvVoltage->setCurrentIndex(int(voltage - voltages.begin()));
    SUGLOBAL::RefillPowerCombo();
    s.LoadingFromDrive = true;
    s.CurrentPowerList = SUGLOBAL::PowerListForVoltage();
    CMB_FreqConvPower->setCurrentIndexQuietly(-1);
    for (int k = 0; k <= s.LastPowerIndex; ++k)
        if (s.PowerTable[size_t(s.CurrentPowerList)][size_t(k)][0] == file.powerText) {
            CMB_FreqConvPower->setCurrentIndex(CMB_FreqConvPower->findText(file.powerText));
            break;
        }
    s.LoadingFromDrive = false;
    SUGLOBAL::RefreshMainWindowState();
    FRM_Parameter& parameter = m_forms.parameter();
    parameter.CMB_ParameterGroup->clear();
    SUGLOBAL::FillParameterGroupCombo(parameter);
    s.SuppressListRefresh = false;
    parameter.CMB_ParameterGroup->setCurrentIndexQuietly(-1);
    parameter.CMB_ParameterGroup->setCurrentIndex(0);
    s.CurrentGroup = s.App.FirstGroup;
    s.ParameterFileName = path;
    s.ParameterSetSaved = true;
    s.OfflineRequested = true;
    startMonitoringAgain();
    return true;
}

void FRM_Drivana::MNU_FileNew_Click()
{
    auto& s = state();
    s.NewSetCreated = false;
    if (!askToSave())
        return;
    s.AppLoadFailed = false;
    {
        FRM_SelectApplication chooser(this);
        runModal(chooser);
    }
    if (s.AppLoadFailed)
        return;
    if (s.ApplicationChoiceCancelled) {
        if (s.SavedApplicationFile.isEmpty())
            s.App.AppIdentity.clear();
        s.ApplicationChoiceCancelled = false;
        return;
    }
    s.SuppressListRefresh = true;
    SUGLOBAL::RefreshMainWindowState();
    CMB_FreqConvVoltage->setCurrentIndexQuietly(-1);
    CMB_FreqConvVoltage->setCurrentIndex(2);
    CMB_FreqConvPower->setCurrentIndexQuietly(-1);
    CMB_FreqConvPower->setCurrentIndex(5);
    s.SuppressListRefresh = false;
    showSetCaption();
    setParameterCaption(Text(2));
    s.ParameterWindowMode = 2;
    refillParameterGroups();
    s.CurrentGroup = s.App.FirstGroup;
    s.ParameterFileName.clear();
    s.ParameterSetSaved = true;
    s.OfflineRequested = true;
    setDriveTypeChoiceEnabled(true);
    if ((s.ParameterWindowLoaded && s.MonitoringRunning) || s.TrendWindowActive || s.ActualWindowActive
        || s.OperatingWindowActive)
        s.TIM_Connection.setEnabled(false);
    SUGLOBAL::ShowMessage(Text(132), OkOnly, Text(53));
    s.NewSetCreated = true;
}

void FRM_Drivana::MNU_FileDefault_Click()
{
    auto& s = state();
    if (!askToSave())
        return;
    SUGLOBAL::LoadFirmwareTable();
    SUGLOBAL::LoadApplicationFile();
    s.SuppressListRefresh = true;
    CMB_FreqConvPower->setCurrentIndexQuietly(-1);
    CMB_FreqConvPower->setCurrentIndex(5);
    CMB_FreqConvVoltage->setCurrentIndexQuietly(-1);
    CMB_FreqConvVoltage->setCurrentIndex(2);
    s.SuppressListRefresh = false;
    refillParameterGroups();
    s.CurrentGroup = s.App.FirstGroup;
    s.ParameterFileName.clear();
    setParameterCaption(Text(2));
    s.ParameterWindowMode = 2;
    setDriveTypeChoiceEnabled(true);
    s.OfflineRequested = true;
    SUGLOBAL::ShowMessage(Text(132), OkOnly, Text(53));
}

} // namespace rotavel
