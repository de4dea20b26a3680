/*
 * Moves drive settings between the stored NVs and the dialogs' plain numbers, driven by tables
 * that give each value its NV, factor and limits. Loading reads and rounds a table's values into a
 * map keyed by NV name. Applying checks the whole map first and then writes the values and the
 * heartbeat times inside one StoreProject call, so a bad value stops the work before anything is
 * stored. The TK path additionally splits the sign of the speed scale into a reverse flag on
 * loading and puts it back before writing. Pre-commissioning reuses the heartbeat write after
 * testing the stored nominal speed.
 */
#include "DriveConfig.h"

#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "PluginKitStrings.h"
#include "ScaledNV.h"
#include "StoreScope.h"

#include <algorithm>
#include <cmath>

namespace drives {

namespace {

// Unit numbers for the tables' unitIndex. DecimalsShown uses them to look up a precision; they
// play no part in scaling or in the range check.
constexpr int kPercent = 98;
constexpr int kRpm = 26;
constexpr int kHertz = 27;
constexpr int kSeconds = 73;
// The limits CheckPreCommission applies. The same 300 and 20000 stand in the nciNmlSpeed rows of
// both tables and in the message text, so a change has to reach all of them.
constexpr double kMinNominalSpeed = 300;
constexpr double kMaxNominalSpeed = 20000;

// Formats a limit for the range message with up to six significant digits and no trailing zeros:
// 163.83 stays "163.83" and 20000 becomes "20000".
QString Number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

// The row order is the order of loading, checking and writing, so it also decides which error is
// reported first. The table is built at the first call and lives on, so references and pointers
// into it stay valid.
const std::vector<DriveParameter>& VfdParameters()
{
    static const std::vector<DriveParameter> params{
        {4013, "nciMaxSpeed", 200, true, 0, 100, kPercent, 0, 3, 0},
        {4014, "nciMinSpeed", 200, true, 0, 100, kPercent, 0, 3, 0, "nciMaxSpeed"},
        {4003, "nciNmlSpeed", 1, false, 300, 20000, kRpm, 0, 1, 0},
        {4004, "nciNmlFreq", 10, false, 30, 500, kHertz, 0, 1, 60},
    };
    return params;
}

// Rows with unit -1 take their shown decimals from the next field: one for nciCurrDlta, none for
// the others. The last two rows accept whole numbers only, so 12.5 is refused although it lies
// within 0 to 1035.
const std::vector<DriveParameter>& VfdAdvanced()
{
    static const std::vector<DriveParameter> params{
        {4008, "nciSpeedDelta", 200, true, 0, 163.83, kPercent, 0, 3, 0},
        {4009, "nciCurrDlta", 10, true, 0, 700, -1, 1, 1, 0},
        {4010, "nciPwrDelta", 200, true, 0, 163.83, kPercent, 0, 3, 0},
        {4011, "nciEnrgyDlt", 1, false, 0, 1000, -1, 0, 0, 0},
        {4007, "nciParDelta", 1, false, 0, 1000, -1, 0, 0, 0},
        {4012, "nciDrvSpeedScale", 200, true, 0, 100, kPercent, 0, 3, 0},
        {4005, "nciRampUpTm", 10, false, 0.1, 3000, kSeconds, 0, 1, 30},
        {4006, "nciRampDownTm", 10, false, 0.1, 3000, kSeconds, 0, 1, 30},
        {4001, "NciParInPt", 1, false, 0, 1035, -1, 0, 0, 0, nullptr, true},
        {4002, "NciParOutPt", 1, false, 0, 1035, -1, 0, 0, 0, nullptr, true},
    };
    return params;
}

// nciDrvSpeedScale is signed in storage but has a minimum of 0 here, because the map holds its
// magnitude and the direction travels in TkValues::reverse.
const std::vector<DriveParameter>& TkParameters()
{
    static const std::vector<DriveParameter> params{
        {4012, "nciDrvSpeedScale", 200, true, 0, 163.83, kPercent, 0, 3, 0},
        {4005, "nciRampUpTm", 10, false, 0.1, 3000, kSeconds, 0, 1, 30},
        {4006, "nciRampDownTm", 10, false, 0.1, 3000, kSeconds, 0, 1, 30},
        {4013, "nciMaxSpeed", 200, true, -163.84, 163.83, kPercent, 0, 3, 0},
        {4014, "nciMinSpeed", 200, true, -163.84, 163.83, kPercent, 0, 3, 0, "nciMaxSpeed"},
        {4003, "nciNmlSpeed", 1, false, 300, 20000, kRpm, 0, 1, 0},
        {4004, "nciNmlFreq", 10, false, 30, 320, kHertz, 0, 1, 60},
    };
    return params;
}

// The comparison is case-sensitive, which matters because names start with both "nci" and "Nci".
// The result points into params and is null for an unknown name.
const DriveParameter* FindParameter(const std::vector<DriveParameter>& params, const QString& nv)
{
    for (const DriveParameter& param : params)
        if (nv == QLatin1String(param.nv))
            return &param;
    return nullptr;
}

// The check box ids do not follow the bit order, and some, such as 4004, also occur as edit ids in
// the parameter tables, so an id alone does not tell which table it belongs to.
const std::vector<SaveOption>& SaveOptions()
{
    static const std::vector<SaveOption> options{{"Bit7", 4004}, {"Bit6", 4003}, {"Bit5", 4013}, {"Bit4", 4017},
                                                 {"Bit3", 4016}, {"Bit2", 4015}, {"Bit1", 4014}};
    return options;
}

// Formatting and reading back both use the C locale, so the user's decimal sign does not matter.
// RoundTo(33.3349, 1) goes through "33.3" and gives 33.3.
double RoundTo(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toDouble();
}

int DecimalsShown(const DriveParameter& param)
{
    // This test must come before the cast below, which would turn -1 into a huge unit number.
    if (param.unitIndex < 0)
        return param.fixedDecimals;
    CEngineeringUnit units;
    return int(units.GetPrecision(unsigned(param.unitIndex)));
}

DriveValues LoadValues(const ControllerData& drive, const std::vector<DriveParameter>& params)
{
    DriveValues values;
    for (const DriveParameter& param : params) {
        const QString nv = QLatin1String(param.nv);
        // The report decimals cover one raw step in all the tables: 1/200 is 0.005 and has three,
        // 1/10 has one. Rounding therefore removes binary noise and loses no stored step.
        values[nv] = RoundTo(ReadScaledNV(drive, nv, param.factor, param.isSigned), param.reportDecimals);
    }
    return values;
}

SaveBits LoadSaveBits(const ControllerData& drive)
{
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(drive, QLatin1String(kEepromSaveNV));
    SaveBits bits;
    for (const SaveOption& option : SaveOptions())
        bits[QLatin1String(option.bit)] = image.Bits(QLatin1String(option.bit)) ? 1 : 0;
    return bits;
}

std::optional<RangeError> CheckRanges(const std::vector<DriveParameter>& params, const DriveValues& values)
{
    for (const DriveParameter& param : params) {
        // A value missing from the map counts as its initial value, which can itself fail: a
        // missing nciNmlSpeed is 0, below its minimum of 300.
        const double value = values.value(QLatin1String(param.nv), param.initial);
        double maximum = param.maximum;
        // The other value can only tighten the limit. With nciMaxSpeed at 60 the limit for
        // nciMinSpeed is min(100, 60) = 60, so 60 passes, and 60.5 is refused with 60 named as the
        // maximum.
        if (param.notAbove && values.contains(QLatin1String(param.notAbove)))
            maximum = std::min(maximum, values.value(QLatin1String(param.notAbove)));
        const bool whole = !param.whole || value == std::floor(value);
        // Written as a test for passing, so that a NaN, for which both comparisons are false, ends
        // up as an error.
        if (value >= param.minimum && value <= maximum && whole)
            continue;
        const QString message =
            param.whole ? pluginkit::LoadString(pluginkit::IDS_ENTER_INTEGER_RANGE).arg(int(param.minimum)).arg(int(maximum))
                       : pluginkit::LoadString(pluginkit::IDS_ENTER_NUMBER_RANGE).arg(Number(param.minimum), Number(maximum));
        return RangeError{param.controlId, message};
    }
    return std::nullopt;
}

// Stops at the first failed write and does not undo the earlier ones; its callers here run it
// inside StoreProject for that. With an order given, a name not in params is skipped and a
// parameter not named is not written.
bool WriteValues(const ControllerData& drive, const std::vector<DriveParameter>& params, const DriveValues& values,
                 const std::vector<const char*>& order)
{
    auto write = [&](const DriveParameter& param) {
        const QString nv = QLatin1String(param.nv);
        return WriteScaledNV(drive, nv, values.value(nv, param.initial), param.factor, param.isSigned);
    };
    if (order.empty())
        return std::all_of(params.begin(), params.end(), write);
    for (const char* nv : order)
        if (const DriveParameter* param = FindParameter(params, QLatin1String(nv)); param && !write(*param))
            return false;
    return true;
}

bool WriteSaveBits(const ControllerData& drive, const SaveBits& bits)
{
    // Starts from the stored image, so whatever the NV holds beyond these seven bits is written
    // back as it was. An option missing from the map is cleared.
    pluginkit::CConfigImage image = pluginkit::CConfigImage::NV(drive, QLatin1String(kEepromSaveNV));
    for (const SaveOption& option : SaveOptions())
        image.SetBits(QLatin1String(option.bit), short(bits.value(QLatin1String(option.bit)) ? 1 : 0));
    return image.Store();
}

// Both times are given in seconds and scaled by 10, so 30 is stored as 300. If the first write
// fails, the second is not tried.
bool WriteHeartbeats(const ControllerData& drive, int refreshTime, int failureDetectTime)
{
    return WriteScaledNV(drive, QLatin1String(kSendHeartbeatNV), refreshTime, 10, false) &&
           WriteScaledNV(drive, QLatin1String(kReceiveHeartbeatNV), failureDetectTime, 10, false);
}

ApplyResult ApplyVfd(const ControllerData& drive, const DriveValues& parameters, const DriveValues* advanced,
                     const SaveBits* bits, int refreshTime, int failureDetectTime)
{
    if (std::optional<RangeError> error = CheckRanges(VfdParameters(), parameters))
        return {error};
    // The advanced values are checked before the store begins, so an error there also keeps the
    // basic parameters from being written.
    if (advanced)
        if (std::optional<RangeError> error = CheckRanges(VfdAdvanced(), *advanced))
            return {error};
    // Any false inside makes the whole store fail. The save bits are looked at only together with
    // advanced values; bits passed without them are ignored.
    const bool stored = pluginkit::StoreProject(drive.Controller_Name, [&] {
        return WriteValues(drive, VfdParameters(), parameters) && WriteHeartbeats(drive, refreshTime, failureDetectTime) &&
               (!advanced || (WriteValues(drive, VfdAdvanced(), *advanced) && (!bits || WriteSaveBits(drive, *bits))));
    });
    return {std::nullopt, stored};
}

TkValues LoadTk(const ControllerData& drive)
{
    TkValues tk;
    tk.values = LoadValues(drive, TkParameters());
    const QString scale = QLatin1String(kSpeedScaleNV);
    // The sign must be read before the next line removes it: a stored -50 becomes reverse with 50.
    // A stored 0 loads as forward.
    tk.reverse = tk.values.value(scale) < 0;
    tk.values[scale] = std::fabs(tk.values.value(scale));
    return tk;
}

QString ReverseWithoutScaleMessage()
{
    return QStringLiteral("Running in the reverse direction needs a default drive speed scale above 0.");
}

ApplyResult ApplyTk(const ControllerData& drive, const TkValues& tk, int refreshTime, int failureDetectTime)
{
    // Runs on the magnitudes. After the sign is put back, a reversed scale would fall below the
    // table's minimum of 0.
    if (std::optional<RangeError> error = CheckRanges(TkParameters(), tk.values))
        return {error};
    const QString scale = QLatin1String(kSpeedScaleNV);
    // The direction is the scale's sign: a scale of 0 cannot carry it.
    if (tk.reverse && ScaledRaw(tk.values.value(scale), 200) == 0)
        return {RangeError{4012, ReverseWithoutScaleMessage(), false}};
    // A copy, so the caller's values keep the positive scale its dialog shows. By now a reversed
    // scale is known not to be stored as 0: 0.002 × 200 is 0.4, which has no raw step to carry the
    // sign, and was refused above.
    DriveValues values = tk.values;
    if (tk.reverse)
        values[scale] = -values.value(scale);
    const bool stored = pluginkit::StoreProject(drive.Controller_Name, [&] {
        return WriteValues(drive, TkParameters(), values) && WriteHeartbeats(drive, refreshTime, failureDetectTime);
    });
    return {std::nullopt, stored};
}

PreCommissionResult CheckPreCommission(const ControllerData& drive, int refreshTime, int failureDetectTime)
{
    // Reads the speed as stored in the project, so a value still unsaved in a dialog does not
    // count. Both limits themselves pass.
    const double speed = ReadScaledNV(drive, QLatin1String(kNominalSpeedNV), 1, false);
    if (speed < kMinNominalSpeed || speed > kMaxNominalSpeed)
        return {0, QStringLiteral("Nominal Speed of %1 is not in the valid range. Enter a value between 300 and 20000 "
                                  "through the configuration screen and try commissioning again")
                       .arg(drive.Controller_Name)};
    if (!pluginkit::StoreProject(drive.Controller_Name,
                                 [&] { return WriteHeartbeats(drive, refreshTime, failureDetectTime); }))
        return {0, {}};
    return {1, {}};
}

} // namespace drives
