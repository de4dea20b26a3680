#pragma once
// The Configuration page without its window: its members (the shared selections and its own
// "nciConfig" fields), the rules that fill, correct and enable its lists, the selection handlers
// with their pin check, the placement of the required outputs on the digital-output pins, and the
// page's report section. The page moves the members and the combo states to its controls.
#include "VavContext.h"
#include "VavFVs.h"

#include <QStringList>

#include <array>
#include <map>
#include <optional>

namespace platform {
class CReportWriter;
}

namespace flowbox {

enum ConfigurationControl {
    IDC_MODEL = 1000,
    IDC_PRESSURE = 1001,
    IDC_BOX = 1002,
    IDC_REHEAT = 1003,
    IDC_FLOW = 1004,
    IDC_WALL_MODULE = 1005,
    IDC_FAN = 1006,
    IDC_REHEAT_MOTOR = 1008,
    IDC_MORNING_WARMUP = 1012,
    IDC_PWM_PERIOD = 1014,
    IDC_PWM_ZERO = 1015,
    IDC_PWM_FULL = 1016,
    IDC_AUX = 1017,
    IDC_FREE = 1018,
    IDC_MODULATE_REHEAT = 1038,
    IDC_DAMPER_MOTOR = 1071,
    IDC_OEM_PRECONFIGURED = 1091,
};

// The motor times the edits and the load accept, seconds.
inline constexpr unsigned kMotorTimeMin = 20;
inline constexpr unsigned kMotorTimeMax = 600;

// A list's items and whether its combo box is enabled.
struct ComboState {
    QStringList items;
    bool enabled = true;
};

// A message for the page to show.
struct Notice {
    QString text;
    QString caption;
    unsigned type = 0;
};

class CConfigurationRules {
public:
    explicit CConfigurationRules(CVavContext& context);

    // --- Members (display texts) ---
    QString m_strBoxType, m_strFanType, m_strFlowType, m_strPressureType, m_strReheatType, m_strModelType,
        m_strWallModuleType, m_strMornWarmType, m_strAuxOutput, m_strFreeOutput;
    int m_nModulateReheat = 0;
    unsigned m_nDamperMotorTime = 90;
    unsigned m_nReheatMotorTime = 90;
    float m_fPwmFull = 25.5f;
    float m_fPwmPeriod = 25.6f;
    float m_fPwmZero = 0.1f;

    // --- What the controls show besides the members ---
    std::map<int, ComboState> m_combos;
    bool m_bReheatMotorEnabled = false;
    bool m_bPwmEnabled = false;
    bool m_bModulateReheatEnabled = true;

    // --- The page's own nciConfig fields ---
    int ReadFromDatabase(pluginkit::CImageSet& images);
    // Fields whose value is still the one shown at load keep their stored value.
    int WriteToDatabase(pluginkit::CImageSet& images);
    void RoundPwmValues();
    int ValidateRanges();
    // After the window's load (read, rounding, range check): the values a save leaves as stored.
    void KeepLoadedValues();

    // --- Shared selections ---
    void TakeShared();
    void GiveShared();

    // --- Lists, corrections, enabling ---
    void FillModelList();
    void FillPressureTypeList();
    void FillOptionalOutputLists();
    void FillBoxTypeList();
    void CorrectBoxType();
    void FillReheatTypeList();
    void CorrectReheatType();
    void UpdateFanType();
    void FillWallModuleList();
    void CorrectWallModuleType();
    void FillFlowTypeList();
    void CorrectFlowType();
    void FillMorningWarmupList();
    void CorrectMorningWarmup();
    void EnableWallModuleType();
    void EnableMotorAndPwmEdits();
    void UpdateModulateReheat();
    void ApplyWallModuleType();

    // --- The sequences of activation and the selection handlers (the members already read from the
    // controls; the old value of the changed one given) ---
    void OnSetActive();
    void OnSelchangeModel();
    void OnSelchangePressureType();
    void OnSelchangeBoxType();
    std::optional<Notice> OnSelchangeFlowType(const QString& old);
    std::optional<Notice> OnSelchangeReheatType(const QString& old);
    std::optional<Notice> OnSelchangeFanType(const QString& old);
    std::optional<Notice> OnSelchangeAux(const QString& oldAux, const QString& oldFree);
    std::optional<Notice> OnSelchangeFree(const QString& oldAux, const QString& oldFree);
    // Leaving the page after its exchange passed: false when the page must stay (message given).
    bool OnKillActive(std::optional<Notice>& notice);

    // --- Outputs on the pins ---
    int AssignOutputs();
    int FindOutput(const QString& text, const std::array<QString, 8>& list) const;
    int FindFreeOutput() const;
    int RemoveDuplicateOutputs();

    // The report section (reads the page's fields from the images first).
    int WriteReport(platform::CReportWriter& writer, pluginkit::CImageSet& images);

private:
    // The pin check of a selection handler: the member back to old and the count as it was when the
    // model lacks the pins.
    std::optional<Notice> PinCheck(QString& member, const QString& old);
    std::optional<Notice> OptionalChanged(QString& changed, QString& other, const QString& oldChanged,
                                          const QString& oldOther);
    void Fill(int id, std::initializer_list<int> ids);
    void Enable(int id, bool enabled) { m_combos[id].enabled = enabled; }
    bool PD() const;

    CVavContext& m_context;
    struct Kept {
        std::uint8_t mornWarm = 0;
        short modulate = 0;
        unsigned damper = 0, reheat = 0;
        float full = 0, zero = 0, period = 0;
        bool valid = false;
    };
    // The values as read and as shown after the window's load.
    Kept m_read;
    Kept m_shown;
    QString m_shownMornWarm;
    int m_nRangeChanged = 0; // fields the range rules replaced
    int m_nKeep = 0;         // fields a save leaves as stored while unchanged
};

// The rounding of a float through "%.1f" and back.
float RoundToTenth(float value);

} // namespace flowbox
