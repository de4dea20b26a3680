#include "SUGLOBAL.h"

#include "Clock.h"
#include "ConfigFiles.h"
#include "DriveWindows.h"
#include "MessageBox.h"
#include "ParameterFile.h"
#include "SUSERIAL.h"

#include <cmath>

namespace rotavel::SUGLOBAL {

namespace {
// The format ends a field at a comma: a text with commas would shift every later field.
QString withoutCommas(const QString& text, bool& changed)
{
    if (!text.contains(','))
        return text;
    changed = true;
    return QString(text).replace(',', ' ');
}
} // namespace

void SaveParameterFile()
{
    auto& s = state();
    if (s.ParameterFileName.isEmpty()) {
        SaveParameterFileAs();
        return;
    }
    if (s.App.AppIdentity.isEmpty()) {
        platform::MessageBox(QStringLiteral("No application is loaded: there is no parameter set to save."),
                             platform::MB_OK | platform::MB_ICONWARNING, Text(53));
        return;
    }
    ParameterFileContent c;
    bool commas = false;
    c.comment = s.ParameterComment;
    c.appName = withoutCommas(s.App.AppName.trimmed(), commas);
    c.appCode = s.App.AppCode;
    c.appFile = fileNamePart(s.App.AppFilePath);
    c.appIdentity = withoutCommas(s.App.AppIdentity, commas);
    c.powerText = withoutCommas(windows().powerCombo().currentText(), commas);
    c.voltageText = withoutCommas(windows().voltageCombo().currentText(), commas);
    c.area1Last = s.App.Area1Last;
    c.area3Last = s.App.Area3Last;
    c.area1Values = s.App.Area1Values;
    c.area3Values = s.App.Area3Values;
    c.powerUnit = s.ProgramSettings.PowerUnit;
    if (commas)
        platform::MessageBox(QStringLiteral("Commas in the application's title or name, or in the power or voltage "
                                            "text, were written as blanks: the parameter file cannot hold them."),
                             platform::MB_OK | platform::MB_ICONWARNING, Text(53));
    if (const auto error = ParameterFile::write(s.ParameterFileName, c)) {
        // The set stays unsaved, and the program goes on.
        ReportFileError(*error, s.ParameterFileName);
        return;
    }
    s.ParameterSetSaved = true;
}

void SaveParameterFileAs()
{
    auto& s = state();
    s.ApplicationChoiceCancelled = false;
    const FileDialogRequest request{true, "par", PathSetting("DRIVE"), "*.par", "*.par|*.par", 2054};
    if (s.MonitoringRunning) {
        SUSERIAL::SuspendMonitoring();
        SUSERIAL::PauseRounded(0.5);
    }
    const std::optional<QString> chosen = windows().chooseFile(request);
    if (chosen) {
        s.ParameterFileName = *chosen;
        windows().setParameterCaption(*chosen);
        s.ParameterWindowMode = 0;
        SaveParameterFile();
    } else {
        s.ApplicationChoiceCancelled = true;
    }
    if (s.MonitoringStarted)
        SUSERIAL::ResumeMonitoring();
}

} // namespace rotavel::SUGLOBAL
