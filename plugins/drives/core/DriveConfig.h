#pragma once
// The drive's configuration values: which NV each control shows, with its factor, sign, range and
// decimals; loading them rounded as the report rounds them, checking them before anything is stored,
// and writing them in the drive's order with the heartbeats that follow the host's times.
#include "ProjectRecords.h"

#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace drives {

struct DriveParameter {
    int controlId;
    const char* nv;
    int factor;
    bool isSigned;
    double minimum;
    double maximum;
    int unitIndex;     // decimals shown: the unit's precision; -1 for fixedDecimals
    int fixedDecimals;
    int reportDecimals;
    double initial;
    const char* notAbove = nullptr; // the NV whose value bounds this one from above
    bool whole = false;            // a whole number
};

// The VFD's drive parameters, its advanced settings and the TK's one dialog, each in load order.
const std::vector<DriveParameter>& VfdParameters();
const std::vector<DriveParameter>& VfdAdvanced();
const std::vector<DriveParameter>& TkParameters();
const DriveParameter* FindParameter(const std::vector<DriveParameter>& params, const QString& nv);

// The "NciEeprSave" options: bit field and check box, Bit7 to Bit1.
struct SaveOption {
    const char* bit;
    int checkBox;
};
inline constexpr const char* kEepromSaveNV = "NciEeprSave";
const std::vector<SaveOption>& SaveOptions();

inline constexpr const char* kSendHeartbeatNV = "nciSndHrtBt";
inline constexpr const char* kReceiveHeartbeatNV = "nciRcvHrtBt";
inline constexpr const char* kNominalSpeedNV = "nciNmlSpeed";
inline constexpr const char* kSpeedScaleNV = "nciDrvSpeedScale";

using DriveValues = QMap<QString, double>;   // by NV name
using SaveBits = QMap<QString, int>;         // by bit field, 0 or 1

// The value as the report shows it: formatted with that many decimals and read back.
double RoundTo(double value, int decimals);
// The decimals a parameter's edit takes (the unit's precision, or the fixed count).
int DecimalsShown(const DriveParameter& param);
// The parameters' values as stored, each rounded to its report decimals.
DriveValues LoadValues(const ControllerData& drive, const std::vector<DriveParameter>& params);
SaveBits LoadSaveBits(const ControllerData& drive);

struct RangeError {
    int controlId;
    QString message; // the dialog framework's range message
    bool range = true; // a value outside its range: the dialog names the field
};
// The first value outside its range, in the params' order.
std::optional<RangeError> CheckRanges(const std::vector<DriveParameter>& params, const DriveValues& values);

// Each value in the params' order (or the order given), scaled and stored; false at the first that
// could not be.
bool WriteValues(const ControllerData& drive, const std::vector<DriveParameter>& params, const DriveValues& values,
                 const std::vector<const char*>& order = {});
bool WriteSaveBits(const ControllerData& drive, const SaveBits& bits);
// "nciSndHrtBt" and "nciRcvHrtBt" from the host's refresh and failure-detect times (s × 10).
bool WriteHeartbeats(const ControllerData& drive, int refreshTime, int failureDetectTime);

// What an Apply did: a value out of range stores nothing; else every write went in one store of the
// project, which a refusal keeps nothing of (the user was told once).
struct ApplyResult {
    std::optional<RangeError> error;
    bool stored = false;
};

// Apply of the VFD's parameters dialog: the parameters and heartbeats, then the advanced settings
// and their options when given.
ApplyResult ApplyVfd(const ControllerData& drive, const DriveValues& parameters, const DriveValues* advanced,
                     const SaveBits* bits, int refreshTime, int failureDetectTime);

// The TK's values: the speed scale's magnitude with the reverse box.
struct TkValues {
    DriveValues values;
    bool reverse = false;
};
TkValues LoadTk(const ControllerData& drive);
// Apply of the TK's dialog; reverse with a speed scale of 0 is refused (no direction without a scale).
ApplyResult ApplyTk(const ControllerData& drive, const TkValues& tk, int refreshTime, int failureDetectTime);
QString ReverseWithoutScaleMessage();

// PreCommission: 1 with the heartbeats written, or 0 and the message (nothing written) when the
// nominal speed lies outside 300 to 20000; 0 without a message when the project refused the
// heartbeats (the user was told).
struct PreCommissionResult {
    int result = 0;
    QString message;
};
PreCommissionResult CheckPreCommission(const ControllerData& drive, int refreshTime, int failureDetectTime);

} // namespace drives
