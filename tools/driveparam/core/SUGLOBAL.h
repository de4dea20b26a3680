#pragma once
// The drive program's global module: settings, language texts, the message box, the drive
// catalogue, the power-dependent values and the definition files.
#include "ComboControl.h"
#include "RotavelState.h"

#include <QString>
#include <optional>

class QFileDevice;

namespace rotavel {

// Button sets of the message box and its answers.
enum MessageButtons : int { OkOnly = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4 };
enum MessageAnswer : int { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7, AnswerClosed = 99 };

struct MessageBoxRequest {
    QString text;
    int buttons = OkOnly;
    QString caption;
};

namespace SUGLOBAL {

// Settings and path files.
QString ReadIniString(const QString& key, const QString& defaultValue, const QString& file, const QString& section);
int WriteIniString(const QString& key, const QString& value, const QString& file, const QString& section);
void ReadProgramSettings();
// A key of [PATHS] in "APPDPATH.INI".
QString PathSetting(const QString& key);

// Language texts. Step 4 ends the program when the file is missing or of another version.
void LoadLanguageTexts();
QString Text(int number);

// The program's message box; answers 1, 2, 6, 7, or 99 when closed without a button.
int ShowMessage(const QString& text, int buttons, const QString& caption);
// The program's end: every way out goes through it (tests observe it through the windows' seam).
void EndProgram(int exitCode = 0);
// Shows the message for a run-time error (texts 62, 67, 68, 69 or the standard text) and ends.
void ReportFatalError(int errorNumber, const QString& fileName = {});
// The same message for a file that could not be written. The program goes on: ending it would
// throw away the parameter set in memory and any trend being recorded.
void ReportFileError(int errorNumber, const QString& fileName);
// The run-time error number of a file that could not be opened or written.
int FileErrorNumber(const QFileDevice& file);
// The screen's mouse pointer (0 default, 11 hourglass).
void SetMousePointer(int pointer);

// Drive catalogue.
void BuildVoltageList(ComboControl& voltageCombo, ComboControl& powerCombo);
void BuildPowerTable(ComboControl& powerCombo);
void BuildDriveRatingTable();
// The voltage entries for a power unit (five empty texts for an unknown unit).
std::array<QString, 5> VoltageEntriesFor(const QString& powerUnit);

// Power and voltage selection, on the main window's combos.
std::int16_t PowerListForVoltage();
std::int16_t FindPowerPosition();
void RefillPowerCombo();
void ShowDriveTypeInCombos();
// The voltage choice's values: code, the two limits and area-3 entry 59.
struct VoltageValues {
    std::int16_t code, limit29, limit30, area3Entry59;
};
VoltageValues VoltageValuesFor(const QString& voltageText);
// The voltage name of a code for messages (codes without a voltage give an empty text).
QString VoltageNameForCode(int code);

// Parameter files: Save writes the set to ParameterFileName (asking for a name when there is none);
// Save As asks, sets ApplicationChoiceCancelled when cancelled, and saves.
void SaveParameterFile();
void SaveParameterFileAs();

// The main window's caption with a parameter set in memory: "<program> - <title> (<identity
// without its last character>)".
QString SetCaption();

// Start-up.
void InitializeProgram();
void RefreshMainWindowState();

// Power-dependent parameter values.
void RestorePowerDefaults();
void ApplyPowerDefaults(std::int16_t code);
void ApplyDriveRatings();

// The definition files.
void LoadApplicationFile();
void LoadFirmwareTable();
// The one message of a definition file that cannot be read to its end.
void ReportUnreadableFile(const QString& path, int field, int errorNumber);
// Start-up's rule: a new firmware table starts without the old one's parameters, value information,
// pairs and parameter numbers.
void EraseFirmwareTables();
void BuildFirmwareValueLists(FirmwareTable& table);
void BuildFirmwarePairTable(FirmwareTable& table);
// The language index of a code letter (" " or empty 0, "J".."R" 1..9); nothing for another text.
std::optional<int> LanguageIndexForCode(const QString& code);
QString LanguageCodeForIndex(int index);

} // namespace SUGLOBAL
} // namespace rotavel
