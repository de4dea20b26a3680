// The application-language choice of the parameter window: the application's languages in the
// combo, and the texts of the chosen one installed in every window that shows them.
#include "FRM_Parameter.h"

#include "ConfigFiles.h"
#include "DriveWindows.h"
#include "SUGLOBAL.h"
#include "TextNumbers.h"

#include <QLabel>

namespace rotavel {

namespace {
// The name of language row `row`: a firmware text for kind 0x5000, an application text for 0x4000.
std::optional<QString> languageName(int row)
{
    const auto& s = state();
    const int n = leadingInteger(s.App.languageCell(row, 1));
    if (kindOf(n) == kind::FirmwareText)
        return s.Firmware.FirmwareNames.value(indexOf12(n));
    if (kindOf(n) == kind::GroupName)
        return s.App.GroupNames.value(indexOf12(n));
    return std::nullopt;
}
} // namespace

namespace SUGLOBAL {

void Show_CMB_ApplicationLanguage(FRM_Parameter& window)
{
    auto& s = state();
    DriveComboBox* combo = window.CMB_ApplicationLanguage;
    combo->clear();
    window.languageRows.clear();
    for (int i = 0; i <= s.App.LanguageRows; ++i) {
        if (leadingInteger(s.App.languageCell(i, 1)) < 0x1000) {
            window.LBL_ApplicationLanguage->hide();
            combo->hide();
        }
        if (const auto name = languageName(i)) {
            combo->addItem(*name);
            window.languageRows.push_back(i);
        }
    }
    if (combo->count() == 0)
        return;
    window.LBL_ApplicationLanguage->show();
    combo->show();
    s.ProgramSettings.LangRequest = LanguageCodeForIndex(s.App.AppLanguageIndex);
    int position = 0;
    for (int p = 0; p < int(window.languageRows.size()); ++p)
        if (s.App.languageCell(window.languageRows[size_t(p)], 0) == s.ProgramSettings.LangRequest) {
            position = p;
            break;
        }
    combo->setCurrentIndex(position);
}

} // namespace SUGLOBAL

void FRM_Parameter::CMB_ApplicationLanguage_Click()
{
    auto& s = state();
    // Each entry keeps the row it stands for: rows without a name shift nothing.
    const int position = CMB_ApplicationLanguage->currentIndex();
    QString code = QStringLiteral(" ");
    if (position >= 0 && position < int(languageRows.size()))
        code = s.App.languageCell(languageRows[size_t(position)], 0);
    if (const auto column = SUGLOBAL::LanguageIndexForCode(code))
        s.App.AppLanguageIndex = std::int16_t(*column);
    if (s.Firmware.text(s.App.AppLanguageIndex, 0, 0) == QString(16, QChar(0))) {
        // The firmware table has no such language.
        code = QStringLiteral(" ");
        s.App.AppLanguageIndex = 0;
    }
    if (code.isEmpty())
        code = QStringLiteral(" ");
    s.ProgramSettings.LangRequest = code;
    SUGLOBAL::WriteIniString("LangRequest", code, settingsFile(), "MAIN");

    const int column = s.App.AppLanguageIndex;
    for (int t = 0; t < s.Firmware.FirmwareNames.size(); ++t)
        s.Firmware.FirmwareNames[t] = s.Firmware.text(column, t, 0).remove(QChar(0)).trimmed();
    const QStringList& names = s.App.GroupNamesAll[size_t(column)];
    for (int t = 0; t < s.App.GroupNames.size(); ++t)
        s.App.GroupNames[t] = names.value(t).trimmed();

    CMB_ParameterGroup->clear();
    SUGLOBAL::FillParameterGroupCombo(*this);
    CMB_ParameterGroup->setCurrentIndexQuietly(-1);
    CMB_ParameterGroup->setCurrentIndex(0);

    s.App.AppName = s.App.AppNames[size_t(column)];
    if (s.App.AppName.trimmed().isEmpty())
        s.App.AppName = s.App.AppNames[0];
    windows().setMainCaption(SUGLOBAL::SetCaption());
    windows().refreshApplicationTexts();
}

} // namespace rotavel
