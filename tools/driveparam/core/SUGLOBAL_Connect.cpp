#include "SUGLOBAL.h"

#include "DriveWindows.h"
#include "ParameterFile.h"
#include "SUSERIAL.h"

namespace rotavel::SUGLOBAL {

namespace {

bool noAnswer()
{
    return state().ReadRequest.ReplyStatus == kStatusNoAnswer;
}

void showConnectedSet()
{
    auto& s = state();
    windows().setParameterPicture(0);
    windows().setModeCaption(Text(11));
    s.SuppressListRefresh = true;
    RefreshMainWindowState();
    windows().setMainWindowEnabled(true);
    SUSERIAL::ReadDriveType();
    ShowDriveTypeInCombos();
    s.SuppressListRefresh = false;
    s.LoadingFromDrive = false;
    windows().setMainCaption(SetCaption());
    windows().setParameterCaption(Text(3));
    s.ParameterWindowMode = 3;
    windows().refillParameterGroups();
    s.CurrentGroup = s.App.FirstGroup;
    s.ParameterFileName.clear();
    s.ParameterSetSaved = true;
    s.OfflineRequested = false;
    SUSERIAL::RebuildMonitoring();
}

// The definition row of a group entry; nothing for a firmware parameter number the table lacks.
std::optional<std::pair<const Table16*, int>> definitionOf(int item)
{
    const auto& s = state();
    if (kindOf(item) == kind::AppParameter)
        return std::make_pair(&s.App.AppParameters, indexOf12(item));
    const List16& numbers = s.Firmware.FirmwareParameterNumbers;
    for (int j = 0; j < int(numbers.size()); ++j)
        if (numbers[size_t(j)] == indexOf12(item))
            return std::make_pair(&s.Firmware.FirmwareParameters, j);
    return std::nullopt;
}

} // namespace

void ConnectAndLoadApplication()
{
    auto& s = state();
    if (!s.ParameterSetSaved && !s.SkipReadBack) {
        const int answer = ShowMessage(Text(41), YesNoCancel, Text(53));
        if (answer == AnswerYes) {
            SaveParameterFileAs();
            s.ApplicationChoiceCancelled = false;
        } else if (answer != AnswerNo) {
            s.ConnectCancelled = true;
            return;
        }
    }
    SetMousePointer(11);
    windows().setMainWindowEnabled(false);
    [&] {
        if (!s.SkipReadBack) {
            SUSERIAL::ReadVersionItems();
            if (noAnswer())
                return;
            if (s.VersionText == "1") {
                ShowMessage(Text(105) + "\n" + Text(106), OkOnly, Text(54));
                return;
            }
            SUSERIAL::ReadApplicationInfo();
            if (noAnswer())
                return;
            SetMousePointer(0);
            const QString name = s.DriveApplicationName.left(std::max<qsizetype>(0, s.DriveApplicationName.size() - 1));
            const auto found = ParameterFile::locateApplicationFile(name + ".AP2", false);
            if (!found) {
                ShowMessage(Text(58) + "\n\n", OkOnly, Text(53));
                s.ConnectCancelled = true;
                return;
            }
            if (ShowMessage(Text(42) + " \n\n" + s.DriveApplicationText + "\n\n" + Text(43), YesNo, Text(53)) != AnswerYes) {
                s.ConnectCancelled = true;
                return;
            }
            s.App.AppFilePath = *found;
            SetMousePointer(11);
            windows().showProgress({}, Text(29));
            s.LoadingFromDrive = true;
            s.AppLoadFailed = false;
            LoadApplicationFile();
        }
        if (!SUSERIAL::UploadArea(1, s.App.Area1Last, s.App.Area1Values)
            || !SUSERIAL::UploadArea(3, s.App.Area3Last, s.App.Area3Values))
            return;
        showConnectedSet();
    }();
    // Every way out leaves the window usable.
    s.LoadingFromDrive = false;
    windows().setMainWindowEnabled(true);
    SetMousePointer(0);
    windows().closeProgress();
}

QString SetCaption()
{
    const auto& s = state();
    return s.ProgramSettings.ProgramName + " - " + s.App.AppName.trimmed() + " ("
        + s.App.AppIdentity.left(std::max<qsizetype>(0, s.App.AppIdentity.size() - 1)) + ")";
}

bool ApplicationNeedsLoading()
{
    const auto& s = state();
    auto withoutLast = [](const QString& text) { return text.left(std::max<qsizetype>(0, text.size() - 1)); };
    return s.App.AppIdentity.isEmpty() || withoutLast(s.App.AppIdentity) != withoutLast(s.DriveApplicationName)
        || (s.ParameterWindowLoaded && windows().modeCaption() == Text(10));
}

bool CheckDriveTypeForDownload()
{
    auto& s = state();
    SUSERIAL::ReadDriveType();
    if (noAnswer())
        return false;
    s.CurrentPowerList = PowerListForVoltage();
    const auto& drive = s.DriveTypeReply;
    if (drive.PowerCode == s.ChosenPowerCode) {
        if (drive.VoltageCode == s.ChosenVoltageCode)
            return true;
        ShowMessage(Text(32) + " " + VoltageNameForCode(drive.VoltageCode) + "!\n", OkOnly, Text(53));
        return false;
    }
    QString name;
    for (int k = 0; k <= s.LastPowerIndex; ++k)
        if (s.PowerTable[size_t(s.CurrentPowerList)][size_t(k)][1].toInt() == drive.PowerCode)
            name = s.PowerTable[size_t(s.CurrentPowerList)][size_t(k)][0];
    // A power code the list does not know is named by its number.
    ShowMessage(Text(31) + " " + (name.isEmpty() ? QString::number(drive.PowerCode) : name) + "!", OkOnly, Text(53));
    return false;
}

bool DownloadParameterSet()
{
    auto& s = state();
    s.SkipReadBack = true;
    const auto& app = s.App;
    // Every firmware parameter must be in the table before anything is written.
    for (int g = app.FirstGroup; g <= app.LastGroup; ++g)
        for (int k = 2; k < 2 + app.GroupItems.valueOr(g, 1); ++k) {
            const int item = std::uint16_t(app.GroupItems.valueOr(g, k));
            if (kindOf(item) == kind::FirmwareParameter && !definitionOf(item)) {
                ShowMessage(Text(161) + " " + QString::number(indexOf12(item)) + " " + Text(162) + " ("
                                + s.ProgramSettings.DefaTabl + ")",
                            OkOnly, Text(54));
                return false;
            }
        }
    for (int g = app.FirstGroup; g <= app.LastGroup; ++g)
        for (int k = 2; k < 2 + app.GroupItems.valueOr(g, 1); ++k) {
            const int item = std::uint16_t(app.GroupItems.valueOr(g, k));
            if (kindOf(item) != kind::AppParameter && kindOf(item) != kind::FirmwareParameter)
                continue;
            const auto definition = definitionOf(item);
            if (!definition || !definition->first->contains(definition->second, 7))
                continue;
            const int reference = std::uint16_t((*definition->first)(definition->second, 0));
            if (kindOf(reference) != kind::ValueInTable1 && kindOf(reference) != kind::ValueInTable3)
                continue;
            s.WriteRecord.Service = kindOf(reference) == kind::ValueInTable3 ? 3 : 1;
            s.TransferValue = std::int16_t(indexOf12(reference));
            s.TransferCount = 1;
            SUSERIAL::WriteValueBlock();
            if (s.WriteRecord.Status == kStatusNoAnswer)
                return false;
            const std::int16_t selector = (*definition->first)(definition->second, 7);
            if (selector != 0)
                WriteSelectorAndUploadValues(selector);
        }
    s.OfflineRequested = false;
    SUSERIAL::RebuildMonitoring();
    windows().setParameterPicture(0);
    windows().setModeCaption(Text(11));
    return true;
}

} // namespace rotavel::SUGLOBAL
