#pragma once
// The drive program's module-level state: one object shared by all its modules and windows, its
// members named as the program names them. Everything runs on the one user-interface thread.
#include "ClockTimer.h"
#include "DrivePort.h"
#include "DriveRecords.h"

#include <QFile>
#include <array>
#include <deque>
#include <memory>
#include <optional>

namespace rotavel {

struct ProgramSettingsRecord {
    QString ProgramName;
    QString RotavelLanguage;
    QString LangRequest = QStringLiteral(" ");
    std::int16_t CommPort = 0;
    std::int16_t MInterval = 0;
    QString DefaTabl;
    QString PowerUnit = QStringLiteral("kW");
};

struct State {
    // Settings and language texts.
    ProgramSettingsRecord ProgramSettings;
    std::array<QString, 301> LanguageTexts;
    QString LanguageFileVersion;
    std::int16_t MessageBoxResult = 99;
    int ScreenMousePointer = 0;
    bool ProgramEnded = false;

    // Drive catalogue.
    std::array<QString, 5> VoltageList;
    std::array<std::array<std::array<QString, 2>, 51>, 3> PowerTable;
    std::int16_t LastPowerIndex = 35;
    std::int16_t CurrentPowerList = 0;
    std::array<std::array<std::int16_t, 45>, 8> DriveRatingTable{};

    // Power and voltage choice.
    bool RestoringVoltageChoice = false;
    bool KeepPowerUnselected = false;
    std::int16_t ChosenVoltageCode = 0;
    std::int16_t ChosenPowerCode = 0;
    std::int16_t PowerCodeForRatings = 0;
    List16 VoltageDependentLimits = List16(92, 0);

    // Loaded definitions.
    ApplicationDefinition App;
    FirmwareTable Firmware;
    bool AppLoadFailed = false;
    QString CurrentApplication;

    // Telegram link.
    DriveTelegram SendBuffer;
    DriveTelegram ReceiveBuffer;
    DriveTelegram RepeatTelegram;
    std::int16_t ReceiverState = 1;
    bool FirstBlockExpected = true;
    bool BlockContinues = false;
    bool LastContinuationBlock = false;
    QByteArray ContinuationText;
    std::int16_t ContinuationLength = 0;
    std::int16_t NakCount = True;
    std::int16_t TimeoutCount = True;
    std::int16_t ReplyTimeoutMs = 300;
    std::int16_t SequenceNumber = 0;
    // The read whose reply is awaited: a reply is taken only when its service (and, where the reply
    // carries one, its index) matches; replies that come late are dropped.
    struct OpenReadRequest {
        bool active = false;
        std::int16_t service = 0;
        std::optional<std::int16_t> index;
    } OpenRead;
    // Every pass of a wait sleeps this long on the platform clock when nothing was received.
    int WaitStepMilliseconds = 1;
    std::unique_ptr<DrivePort> COM_Drivana = std::make_unique<DrivePort>();

    // Payloads and replies.
    ReadExchange ReadRequest;
    BlockWriteRecord WriteRecord;
    std::int16_t ReadCount = 0;
    std::int16_t CurrentService = 0;
    std::int16_t TransferValue = 0;
    std::int16_t TransferCount = 0;
    TextListRecord TextListReply;
    DriveTypeRecord DriveTypeReply;
    ApplicationInfoRecord ApplicationInfoReply;
    std::int16_t LanguageListAddress = 0;
    std::int16_t Service19Value = 0;
    QString FaultText;
    QString DriveFileReply;
    QString TypeCodeReply;
    std::array<std::int16_t, 3> ActiveFaultCodes{};
    std::array<std::int16_t, 3> ActiveFaultKinds{};
    std::array<std::int16_t, 11> FaultHistoryCodes{};
    std::int16_t FaultHistoryLast = -1;

    // Cyclic monitoring.
    MonitorRequest MonitorDefinition;
    std::array<std::int16_t, 31> MonitorValues{};
    std::int16_t MonitorRequestNumber = 0;
    std::int16_t ReceivedRequestNumber = 0;
    bool MonitoringRunning = false;
    bool MonitoringStarted = false;
    bool FaultsShown = false;
    bool FaultDetected = false;
    std::int32_t LastDataTime = 0;      // whole second of the day
    std::uint64_t LastDataTick = 0;     // the same moment on the monotonic clock
    std::int16_t TrendItemCount = 0;

    // Results of the drive requests.
    std::int16_t DriveStateItem = 0;
    QString VersionText;
    QString RevisionText;
    QString DriveApplicationName;
    std::int16_t DriveApplicationNumber2 = 0;
    QString DriveApplicationText;
    bool SkipRunCheck = false;

    // Start-up and connecting.
    bool ParameterSetSaved = true;
    bool SkipReadBack = false;
    bool ConnectCancelled = false;
    bool LoadingFromDrive = false;
    std::int16_t ParameterWindowMode = 0;
    std::int16_t CurrentGroup = 0;

    // Owned by the main window.
    QString ActiveWindowName;
    bool OfflineRequested = false;
    bool NewSetCreated = false;
    QString ParameterFileName;
    bool KeepParameterWindowPlace = false;
    bool SuppressListRefresh = false;
    QString SavedAppName;
    std::int16_t SavedAppCode = 0;
    QString SavedAppIdentity;
    QStringList ApplicationDirs;
    QString ParFileLine;
    std::int16_t MaxActualValues = 5;
    bool MenuSelectionPending = false;
    bool CaptureOn = false;
    std::unique_ptr<QFile> CaptureFile;
    double ReceivedCharCount = 0;
    bool TelegramEnded = false;
    ClockTimer TIM_Connection{1000};
    ClockTimer TIM_Drivana{500};
    QString CommandLine;

    // Dialogs.
    std::int16_t PendingIntervalCode = 0;
    bool PortsDialogOpen = false;
    bool PortsDialogCancelled = false;
    std::int16_t ChosenApplicationNumber = 0;
    QString SavedApplicationFile;
    bool ApplicationChoiceCancelled = false;
    bool InfoReadFailed = false;
    bool InfoWindowOpen = false;

    // Kept for the parameter and monitoring windows.
    std::array<TrendChannel, 3> TrendChannels;
    std::int16_t CurrentTrendChannel = 0;
    bool TrendRunning = false;
    bool TrendFileOpen = false;
    std::unique_ptr<QFile> TrendFile;
    std::int16_t TrendIconFrame = 0;
    // The window-wide values of the channel on view: its span, its signal's range, decimals and unit,
    // the graph's scale and the point under the marker.
    std::int32_t TrendTimeHours = 0;
    std::int32_t TrendTimeMinutes = 0;
    std::int32_t TrendTimeSeconds = 30;
    std::int16_t TrendDecimalsCode = 0;
    float TrendSignalMax = 0;
    float TrendSignalMin = 0;
    float TrendScaleMax = 0;
    float TrendScaleMin = 0;
    QString TrendUnitText;
    std::int16_t TrendMarkerIndex = 99;
    // The values of monitoring telegrams that came while the sampling step ran, taken after it.
    std::deque<std::array<std::int16_t, 31>> TrendSampleQueue;
    bool TrendStepRunning = false;
    bool TrendWindowLoaded = false;
    bool TrendWindowActive = false;
    bool OperatingWindowLoaded = false;
    bool OperatingWindowActive = false;
    bool ActualWindowLoaded = false;
    bool ActualWindowActive = false;
    bool ParameterWindowLoaded = false;
    bool ParameterWindowActive = false;
    bool FaultWindowActive = false;
    std::array<ActualValueSlot, 40> ActualValueSlots;
    std::int16_t ActualValueCount = 0;
    bool ActualWindowLoading = false;
    // A space-bar press on a held key is sent only while armed; a key release arms it.
    bool KeyPressArmed = false;
    bool MouseResetRunning = false;
    // The fault read-out runs: loading the fault window inside it starts no second one.
    bool FaultReadOutRunning = false;
    QString ParameterComment;
};

State& state();
// A fresh state (tests, and nothing else).
void resetState();

} // namespace rotavel
