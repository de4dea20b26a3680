#include "SUGLOBAL.h"

#include "ConfigFiles.h"
#include "IniFile.h"
#include "TextNumbers.h"

namespace rotavel::SUGLOBAL {

namespace {
std::int16_t settingNumber(const QString& key)
{
    return std::int16_t(std::clamp(leadingInteger(ReadIniString(key, {}, settingsFile(), "MAIN")), -32768, 32767));
}
} // namespace

QString ReadIniString(const QString& key, const QString& defaultValue, const QString& file, const QString& section)
{
    return IniFile::readString(file, section, key, defaultValue);
}

int WriteIniString(const QString& key, const QString& value, const QString& file, const QString& section)
{
    return IniFile::writeString(file, section, key, value) ? 1 : 0;
}

QString PathSetting(const QString& key)
{
    return ReadIniString(key, {}, pathFile(), "PATHS");
}

void ReadProgramSettings()
{
    auto& s = state().ProgramSettings;
    const QString file = settingsFile();
    s.ProgramName = ReadIniString("ProgramName", {}, file, "MAIN");
    s.RotavelLanguage = ReadIniString("RotavelLanguage", {}, file, "MAIN");
    s.LangRequest = ReadIniString("LangRequest", {}, file, "MAIN");
    if (s.LangRequest.isEmpty())
        s.LangRequest = QStringLiteral(" ");
    s.CommPort = settingNumber("CommPort");
    s.MInterval = settingNumber("MInterval");
    // The drive knows four intervals; any other code stands for the shortest.
    if (s.MInterval != 3 && s.MInterval != 6 && s.MInterval != 9 && s.MInterval != 12)
        s.MInterval = 3;
    s.DefaTabl = ReadIniString("DefaTabl", {}, file, "MAIN");
    s.PowerUnit = ReadIniString("PowerUnit", "kW", file, "MAIN");
}

} // namespace rotavel::SUGLOBAL
