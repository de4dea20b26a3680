// The drives' configuration values as the project stores them: scaling, ranges, the write orders,
// the TK's direction, the pre-commission check and the report.
#include "DriveConfig.h"
#include "DriveFixture.h"
#include "DriveModel.h"
#include "DriveReport.h"
#include "ScaledNV.h"

#include <cstdio>

namespace {

using drivetest::DriveTest;

// Captures the report in memory. open_memstream settles the buffer and its size only on a flush or
// close, so the file is closed before they are read. The buffer belongs to the caller, hence the
// free once the string has its copy.
std::string Report(const drives::DriveModel& model, const ControllerData& drive)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&text, &size);
    drives::WriteDriveReport(model, file, drive);
    std::fclose(file);
    std::string result(text, size);
    std::free(text);
    return result;
}

// Two rules pull against each other here. Values between steps are cut toward zero: 1.2345 x 200
// is 246.9 and stores 246. A decimal that means a whole step must still reach it, although 1.15 x
// 200 comes out just under 230 in binary floating point; a plain cast would store 229.
TEST(ScaledValues, AStepTypedAsADecimalStoresThatStepAndValuesBetweenStepsAreTruncated)
{
    const struct {
        double value;
        int factor;
        long raw;
    } cases[] = {
        {50, 200, 10000}, {1.15, 200, 230}, {1.2345, 200, 246}, {0.005, 200, 1},   {-50, 200, -10000},
        {-0.015, 200, -3}, {55, 10, 550},   {0.1, 10, 1},       {163.83, 200, 32766}, {2.3, 10, 23},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drives::ScaledRaw(c.value, c.factor), c.raw) << c.value << " x " << c.factor;
}

TEST_F(DriveTest, ScaledNVsReadAndWriteTheirOneFieldSignedOrNot)
{
    plugintest::ExportCall<> call(plugintest::HostEntry(vfd));
    ASSERT_TRUE(drives::WriteScaledNV(vfd, "nciMaxSpeed", 50, 200, true));
    // 50 x 200 is 10000, hex 2710; the part after the slash is the changed mark.
    EXPECT_EQ(Stored(vfd, "nciMaxSpeed"), "2710/1");
    ASSERT_TRUE(drives::WriteScaledNV(vfd, "nciDrvSpeedScale", -50, 200, true));
    // -50 x 200 is -10000, which in 16-bit two's complement is 65536 - 10000 = 55536, hex d8f0.
    EXPECT_EQ(Image(vfd, "nciDrvSpeedScale"), "d8f0");
    EXPECT_DOUBLE_EQ(drives::ReadScaledNV(vfd, "nciDrvSpeedScale", 200, true), -50);
    StoreImage(vfd, "nciNmlSpeed", "ffff");
    // The last argument decides the reading: unsigned, ffff is 65535, where a signed field would
    // give -1.
    EXPECT_DOUBLE_EQ(drives::ReadScaledNV(vfd, "nciNmlSpeed", 1, false), 65535);
    // Storing what is stored leaves the mark alone.
    Unmark(vfd);
    ASSERT_TRUE(drives::WriteScaledNV(vfd, "nciMaxSpeed", 50, 200, true));
    EXPECT_EQ(Stored(vfd, "nciMaxSpeed"), "2710/0");
}

// Applies the same parameters twice, first with null advanced arguments and then with real ones,
// so that the difference between the two stores shows what the pointers control.
TEST_F(DriveTest, VfdApplyWritesTheParametersAndHeartbeatsAndTheAdvancedSettingsWhenGiven)
{
    drives::DriveValues parameters{{"nciMaxSpeed", 50}, {"nciMinSpeed", 10}, {"nciNmlSpeed", 1450}, {"nciNmlFreq", 400}};
    drives::DriveValues advanced = drives::LoadValues(vfd, drives::VfdAdvanced());
    EXPECT_EQ(advanced.value("nciRampUpTm"), 30) << "the catalogue's 30 s";
    advanced["nciCurrDlta"] = 12.5;
    advanced["NciParInPt"] = 1035;
    drives::SaveBits bits = drives::LoadSaveBits(vfd);
    // Bit7 and Bit1 are 0x80 and 0x02, which together give the "82" expected of NciEeprSave below.
    bits["Bit7"] = 1;
    bits["Bit1"] = 1;
    ASSERT_TRUE(drives::ApplyVfd(vfd, parameters, nullptr, nullptr, 55, 300).stored);
    EXPECT_EQ(Image(vfd, "nciMaxSpeed"), "2710");
    // The speeds in percent are scaled by 200, so 10 becomes 2000, hex 07d0. The nominal speed is
    // stored unscaled, 1450 as 05aa, and the frequency is scaled by 10, 400 as 4000 or 0fa0.
    EXPECT_EQ(Image(vfd, "nciMinSpeed"), "07d0");
    EXPECT_EQ(Image(vfd, "nciNmlSpeed"), "05aa");
    EXPECT_EQ(Image(vfd, "nciNmlFreq"), "0fa0") << "400 Hz is a VFD's frequency";
    // Both heartbeats are stored at ten times the given time: 55 becomes 550 and 300 becomes 3000.
    EXPECT_EQ(Image(vfd, "nciSndHrtBt"), Word(550));
    EXPECT_EQ(Image(vfd, "nciRcvHrtBt"), Word(3000));
    EXPECT_EQ(Image(vfd, "nciCurrDlta"), "0000") << "advanced settings only when given";
    ASSERT_TRUE(drives::ApplyVfd(vfd, parameters, &advanced, &bits, 60, 120).stored);
    // 12.5 is scaled by 10 to 125, while the parameter number on the next line is stored as it is.
    EXPECT_EQ(Image(vfd, "nciCurrDlta"), Word(125));
    EXPECT_EQ(Image(vfd, "NciParInPt"), Word(1035));
    EXPECT_EQ(Image(vfd, "NciEeprSave"), "82");
    EXPECT_EQ(Image(vfd, "nciSndHrtBt"), Word(600));
    EXPECT_EQ(drives::LoadSaveBits(vfd), bits);
}

// Each case spoils one value of a set that is otherwise accepted, so the error must name that
// value's control. The zero count of marks shows that the good values beside it were not written
// either, which means the ranges are checked before the first write.
TEST_F(DriveTest, AValueOutsideItsRangeStoresNothing)
{
    const drives::DriveValues good{{"nciMaxSpeed", 50}, {"nciMinSpeed", 10}, {"nciNmlSpeed", 1450}, {"nciNmlFreq", 50}};
    const struct {
        const char* nv;
        // The upper limit of the minimum speed is the maximum speed entered with it: 60 is refused
        // against 50, not against 100.
        double value;
        int control;
        const char* message;
    } cases[] = {
        {"nciMinSpeed", 60, 4014, "Please enter a number between 0 and 50."},
        {"nciMaxSpeed", 100.5, 4013, "Please enter a number between 0 and 100."},
        {"nciNmlSpeed", 299, 4003, "Please enter a number between 300 and 20000."},
        {"nciNmlFreq", 501, 4004, "Please enter a number between 30 and 500."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nv);
        drives::DriveValues values = good;
        values[c.nv] = c.value;
        const std::optional<drives::RangeError> error = drives::ApplyVfd(vfd, values, nullptr, nullptr, 55, 300).error;
        ASSERT_TRUE(error);
        EXPECT_EQ(error->controlId, c.control);
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(Marked(vfd), 0) << "nothing stored";
    }
    drives::DriveValues advanced = drives::LoadValues(vfd, drives::VfdAdvanced());
    // 12.5 lies inside 0 to 1035 but is not whole, so it is refused with the integer wording. The
    // basic parameters given with it are good and still must not be stored.
    advanced["NciParOutPt"] = 12.5;
    const std::optional<drives::RangeError> error = drives::ApplyVfd(vfd, good, &advanced, nullptr, 55, 300).error;
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Please enter an integer between 0 and 1035.");
    EXPECT_EQ(Marked(vfd), 0);
}

TEST_F(DriveTest, TheTkSpeedScaleCarriesTheDirectionInItsSign)
{
    // Word keeps the low 16 bits, so -10000 is stored as d8f0. LoadTk must split it into the
    // magnitude 50 and the reverse flag.
    StoreImage(tk, "nciDrvSpeedScale", Word(-10000));
    drives::TkValues values = drives::LoadTk(tk);
    EXPECT_EQ(values.values.value("nciDrvSpeedScale"), 50);
    EXPECT_TRUE(values.reverse);
    values.values["nciNmlSpeed"] = 1450;
    // The TK accepts negative speed limits as long as the minimum stays below the maximum; -10 is
    // stored as -2000.
    values.values["nciMaxSpeed"] = -10;
    values.values["nciMinSpeed"] = -20;
    // StoreImage comes before this, so the marks are cleared here. The "/0" below then shows that
    // 50 with reverse was joined to the same -10000 and written without being marked as changed.
    Unmark(tk);
    ASSERT_TRUE(drives::ApplyTk(tk, values, 55, 300).stored);
    EXPECT_EQ(Stored(tk, "nciDrvSpeedScale"), Word(-10000) + "/0") << "written again as it was";
    EXPECT_EQ(Image(tk, "nciMaxSpeed"), Word(-2000));
    EXPECT_EQ(Image(tk, "nciSndHrtBt"), Word(550));

    // Reverse without a scale has no sign to carry it: refused, nothing stored.
    Unmark(tk);
    values.values["nciDrvSpeedScale"] = 0;
    const std::optional<drives::RangeError> refused = drives::ApplyTk(tk, values, 55, 300).error;
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, drives::ReverseWithoutScaleMessage());
    EXPECT_EQ(Marked(tk), 0);

    // 400 Hz is beyond the TK; the VFD takes it.
    values.reverse = false;
    // Reverse is cleared first, since the scale is still 0 and that pair would be refused on its
    // own account. The refusal seen here is then the frequency's.
    values.values["nciNmlFreq"] = 400;
    const std::optional<drives::RangeError> frequency = drives::ApplyTk(tk, values, 55, 300).error;
    ASSERT_TRUE(frequency);
    EXPECT_EQ(frequency->message, "Please enter a number between 30 and 320.");
    EXPECT_EQ(Marked(tk), 0);
}

// Tries both limits and their outer neighbours, so 300 and 20000 are shown to be inside the range.
// Both drives must follow the same rule.
TEST_F(DriveTest, PreCommissionRefusesANominalSpeedOutside300To20000AndOtherwiseWritesTheHeartbeats)
{
    const struct {
        int speed;
        int result;
    } cases[] = {{0, 0}, {299, 0}, {300, 1}, {20000, 1}, {20001, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        for (const ControllerData& drive : {vfd, tk}) {
            StoreImage(drive, "nciNmlSpeed", Word(c.speed));
            // Zeroed in every round, because the heartbeats written by an earlier passing case
            // would otherwise hide a missing write or look like a forbidden one.
            StoreImage(drive, "nciSndHrtBt", "0000");
            StoreImage(drive, "nciRcvHrtBt", "0000");
            const drives::PreCommissionResult check = drives::CheckPreCommission(drive, 55, 300);
            EXPECT_EQ(check.result, c.result);
            EXPECT_EQ(Image(drive, "nciSndHrtBt"), c.result ? Word(550) : "0000");
            EXPECT_EQ(Image(drive, "nciRcvHrtBt"), c.result ? Word(3000) : "0000");
            // The message is empty on a pass; on a refusal it names the controller, so the user
            // knows which one to configure.
            EXPECT_EQ(check.message,
                      c.result ? QString()
                               : "Nominal Speed of " + drive.Controller_Name +
                                     " is not in the valid range. Enter a value between 300 and 20000 through the "
                                     "configuration screen and try commissioning again");
        }
    }
}

// The same number can mean different faults: 41 is an external fault on the VFD and the IGBT
// temperature on the TK, and 7 is known to the TK alone. Codes outside a model's table keep their
// number in the text, as 55 does just past the TK's 54.
TEST(FaultCodes, EachDriveNamesItsOwnCodesAndAnyOtherIsUnknown)
{
    const struct {
        const drives::DriveModel& model;
        int code;
        const char* text;
    } cases[] = {
        {drives::VfdModel(), 7, "Unknown Fault (7)"},
        {drives::TkModel(), 7, "Saturation trip (7)"},
        {drives::VfdModel(), 0, "No Fault (0)"},
        {drives::TkModel(), 0, "No Fault (0)"},
        {drives::VfdModel(), 20, "10v  Voltage Reference (20)"},
        {drives::VfdModel(), 41, "External Fault (41)"},
        {drives::TkModel(), 41, "IGBT temperature (41)"},
        {drives::TkModel(), 50, "Analog input (I in < 4mA) (50)"},
        {drives::TkModel(), 54, "Slot fault (54)"},
        {drives::TkModel(), 55, "Unknown Fault (55)"},
        {drives::VfdModel(), 65535, "Unknown Fault (65535)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drives::FaultText(c.model, c.code), c.text) << c.model.module << " " << c.code;
    // The table sizes are pinned, so adding or removing a fault code needs a change here as well.
    EXPECT_EQ(drives::VfdModel().faultCodes.size(), 26u);
    EXPECT_EQ(drives::TkModel().faultCodes.size(), 37u);
}

TEST_F(DriveTest, TheReportsGiveEachValueWithItsDecimalsAndUnit)
{
    // The report reads what the project stores, so known values are applied first.
    ASSERT_TRUE(drives::ApplyVfd(vfd, {{"nciMaxSpeed", 50}, {"nciMinSpeed", 10}, {"nciNmlSpeed", 1450}, {"nciNmlFreq", 50}},
                                  nullptr, nullptr, 55, 300).stored);
    const std::string vfdReport = Report(drives::VfdModel(), vfd);
    // Each text is searched for on its own, so neither the order of the lines nor the column
    // widths are tested. The decimals are: three for a speed in percent, one for the nominal
    // speed.
    for (const char* line : {"Configuration Summary for  VFD_1", "Drive Parameters", "End - Drive Parameters",
                             "Advanced Settings", "Change in Motor Current", "EEPROM saving options",
                             "Save Nominal Motor Frequency to EEProm", "End - Advanced Settings",
                             "End - Configuration Summary", ": 50.000 %", ": 1450.0 "})
        EXPECT_NE(vfdReport.find(line), std::string::npos) << line << "\n" << vfdReport;

    // The negative scale must be reported as a magnitude with the direction on its own, ": 50.000
    // %" and ": Reverse", and not as -50.
    StoreImage(tk, "nciDrvSpeedScale", Word(-10000));
    const std::string tkReport = Report(drives::TkModel(), tk);
    for (const char* line : {"Configuration Summary for  TK_1", ": 50.000 %", ": Reverse", "End - Configuration Summary"})
        EXPECT_NE(tkReport.find(line), std::string::npos) << line << "\n" << tkReport;
    // The advanced section belongs to the VFD's report and must not appear in the TK's.
    EXPECT_EQ(tkReport.find("Advanced Settings"), std::string::npos);
}

} // namespace
