#include "SUGLOBAL.h"

#include "ConfigFiles.h"
#include "DriveWindows.h"
#include "IniFile.h"
#include "RuntimeError.h"
#include "TextNumbers.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace rotavel::SUGLOBAL {

QString Text(int number)
{
    const auto& texts = state().LanguageTexts;
    return number >= 0 && number < int(texts.size()) ? texts[size_t(number)] : QStringLiteral(" ");
}

void LoadLanguageTexts()
{
    auto& s = state();
    const QString file = languageFile();
    s.LanguageFileVersion = ReadIniString("VERSION", {}, file, "VERSION");
    // Texts beyond the table's 300 are not read.
    const int count = std::min(300, int(leadingInteger(ReadIniString("COUNT", {}, file, "COUNT"))));
    s.LanguageTexts.fill(QStringLiteral(" "));
    const auto section = IniFile::section(file, s.ProgramSettings.RotavelLanguage);
    for (int i = 1; i <= count; ++i)
        s.LanguageTexts[size_t(i)] = section.value(QStringLiteral("s%1").arg(i));
    if (s.LanguageFileVersion.compare("3.0b", Qt::CaseInsensitive) != 0) {
        ShowMessage(Text(129), OkOnly, Text(53));
        EndProgram(1);
        return;
    }
    windows().applyLanguageTexts();
}

void SetMousePointer(int pointer)
{
    state().ScreenMousePointer = pointer;
    windows().setMousePointer(pointer);
}

int ShowMessage(const QString& text, int buttons, const QString& caption)
{
    auto& s = state();
    const int pointer = s.ScreenMousePointer;
    SetMousePointer(0);
    // Every call has a box of its own, so a message asked while another waits gets its own answer.
    const int answer = windows().presentMessage(MessageBoxRequest{text, buttons, caption});
    SetMousePointer(pointer);
    state().MessageBoxResult = std::int16_t(answer);
    return answer;
}

void EndProgram(int exitCode)
{
    auto& s = state();
    s.ProgramEnded = true;
    if (s.CaptureFile)
        s.CaptureFile->close();
    if (s.TrendFile)
        s.TrendFile->close();
    s.TIM_Connection.setEnabled(false);
    s.TIM_Drivana.setEnabled(false);
    windows().endProgram(exitCode);
}

namespace {

QString fileErrorText(int errorNumber, const QString& fileName)
{
    switch (errorNumber) {
    case RuntimeError::FileNotFound: return Text(62) + " (" + fileName + ")";
    case RuntimeError::InputPastEnd: return Text(67) + " (" + fileName + ")";
    case RuntimeError::DeviceUnavailable: return Text(68);
    case RuntimeError::PathNotFound: return Text(69);
    default: return RuntimeError::standardText(errorNumber);
    }
}

} // namespace

void ReportFatalError(int errorNumber, const QString& fileName)
{
    ShowMessage(fileErrorText(errorNumber, fileName), OkOnly, Text(54));
    EndProgram(1);
}

void ReportFileError(int errorNumber, const QString& fileName)
{
    ShowMessage(fileErrorText(errorNumber, fileName), OkOnly, Text(54));
}

int FileErrorNumber(const QFileDevice& file)
{
    return QFileInfo(file.fileName()).absoluteDir().exists() ? RuntimeError::PathFileAccess : RuntimeError::PathNotFound;
}

} // namespace rotavel::SUGLOBAL
