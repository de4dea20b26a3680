/*
 * Lets a user watch a room controller's inputs and outputs and drive the outputs by hand, by
 * reading its network variables into a shared state and writing nviTest. Open works in a fixed
 * order: the configuration gives the types and modes, from which the captions, the takeover of a
 * running test and the first poll follow. Polling refreshes the output values of rows that are not
 * manual, so that a value set by hand stays on show. Set checks the fan interlocks before it sends
 * anything, then switches manual mode on and writes the values. Close offers to take the
 * controller out of manual mode again.
 */
#include "Diagnosis.h"

#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "Clock.h"
#include "EnumLists.h"
#include "ManualMode.h"
#include "MessageBox.h"
#include "RoomCalibration.h"
#include "SensorCalibration.h"

namespace fancoil {

namespace {

// The pause that goes with a change of manual mode, also kept after the values are written in Set.
constexpr int kManualWaitMs = 1000;
constexpr const char* kTestNv = "nviTest";

// A byte beyond the end reads as 0, so a short reply decodes as zeros. The unsigned cast matters:
// without it FF could come out as -1 instead of 255.
int Byte(const QByteArray& b, int at)
{
    return at < b.size() ? std::uint8_t(b.at(at)) : 0;
}
// FF gives -1 here, which the list lookups need for codes stored as negative numbers.
int Signed8(const QByteArray& b, int at)
{
    return std::int8_t(Byte(b, at));
}
// High byte first: FF 38 is -200, which is -2.00 at 0.01 per step.
int Signed16(const QByteArray& b, int at)
{
    return std::int16_t((Byte(b, at) << 8) | Byte(b, at + 1));
}
// For values without a sign, such as output positions: 4E 20 is 20000, or 100 at 0.005 per step.
int Unsigned16(const QByteArray& b, int at)
{
    return (Byte(b, at) << 8) | Byte(b, at + 1);
}
int Bit(const QByteArray& b, int at, int bit)
{
    return (Byte(b, at) >> bit) & 1;
}
// Writes both bytes or neither, so a short variable keeps its length and never gets half a number.
void Put16(QByteArray& b, int at, int value)
{
    if (at + 1 < b.size()) {
        b[at] = char((value >> 8) & 0xFF);
        b[at + 1] = char(value & 0xFF);
    }
}
void PutByte(QByteArray& b, int at, int value)
{
    if (at < b.size())
        b[at] = char(value & 0xFF);
}
void Tell(const QString& text)
{
    platform::MessageBox(text, platform::MB_OK);
}
// Limits in degrees Celsius, to be applied before any conversion. 7FFF scales to 327.67 and so
// falls just outside.
bool ValidTemperature(double v)
{
    return v <= 327.66 && v >= -273.17;
}

// One use of a contact input: the name to match, the state text for closed and open, and the
// caption with the contact drawn closed or open.
struct ContactRow {
    const char* use;
    const char* closed;
    const char* open;
    const char* groupClosed;
    const char* groupOpen;
};
// The two uses of a pair swap their state texts but keep the drawings, because the drawing follows
// the contact and the text its meaning. A closed contact reads Closed for the first row and Opened
// for the second.
const ContactRow kContacts[] = {
    {"Window Closed", "Closed", "Opened", "Window  ] / [", "Window  ]   ["},
    {"Window Open", "Opened", "Closed", "Window  ] / [", "Window  ]   ["},
    {"Occupied Sensor", "Occupied", "UnOccupied", "Occ Sens ] / [", "Occ Sens ]   ["},
    {"Unoccupied Sensor", "UnOccupied", "Occupied", "Occ Sens ] / [", "Occ Sens ]   ["},
    {"Airflow", "Flow", "No Flow", "Air Flow ] / [", "Air Flow ]   ["},
    {"No Airflow", "No Flow", "Flow", "Air Flow ] / [", "Air Flow ]   ["},
    {"Condensation", "Condens", "No Condens", "Condens ] / [", "Condens ]   ["},
    {"No Condensation", "No Condens", "Condens", "Condens ] / [", "Condens ]   ["},
    {"Changeover Cool", "Di Cool", "Di Heat", "Chg Ovr ] / [", "Chg Ovr ]   ["},
    {"Changeover Heat", "Di Heat", "Di Cool", "Chg Ovr ] / [", "Chg Ovr ]   ["},
    {"Movement", "Occupied", "UnOccupied", "Movement  ] / [", "Movement  ]   ["},
    {"No Movement", "UnOccupied", "Occupied", "Movement  ] / [", "Movement  ]   ["},
    {"Not Used", "Di Init", "Di Init", "Not Used  ] / [", "Not Used ]   ["},
};

} // namespace

// The use has to match a row exactly, including case. Without a match the two output strings are
// left as they were.
bool ContactTexts(const QString& use, bool closed, QString& text, QString& caption)
{
    for (const ContactRow& row : kContacts)
        if (use == QLatin1String(row.use)) {
            text = QLatin1String(closed ? row.closed : row.open);
            caption = QLatin1String(closed ? row.groupClosed : row.groupOpen);
            return true;
        }
    return false;
}

CDiagnosis::CDiagnosis(FamilyContext& context)
    : m_context(context), m_device(std::make_unique<pluginkit::CDeviceAccess>(context.Controller())),
      m_lists(-1, TextLoader(context.variant()))
{
    // The lists depend on the variant and have to be filled before the first code is turned into
    // text.
    DefineDiagnosisEnumLists(context.variant(), m_lists);
}

CDiagnosis::~CDiagnosis() = default;

// The same name can have another index on another controller type, so the number comes from the
// catalogue. A name the catalogue lacks gives no value.
std::optional<int> CDiagnosis::Index(const char* nv) const
{
    const std::optional<NetworkVariableDetails> details =
        pluginkit::CatalogueNV(m_context.variant().controllerType, QLatin1String(nv));
    if (!details)
        return std::nullopt;
    return details->NV_Index;
}

// A missing catalogue entry and a failed read both come back as no value; callers treat them
// alike.
std::optional<QByteArray> CDiagnosis::Fetch(const char* nv)
{
    const std::optional<int> index = Index(nv);
    if (!index)
        return std::nullopt;
    return m_device->FetchNV(*index);
}

QString CDiagnosis::Text(int value, const char* list) const
{
    return m_lists.GetTextFromValue(value, QLatin1String(list));
}

// The reverse of Text over the same list, so the texts kept in the state have to stay exactly
// those of the list.
int CDiagnosis::Value(const QString& text, const char* list) const
{
    return m_lists.GetValueFromText(text, QLatin1String(list));
}

QString CDiagnosis::Temperature(double value) const
{
    return ValidTemperature(value) ? QString::asprintf("%.2f", value) : m_context.Text(S::Invalid);
}

// Captions and the takeover of a test compare the types and modes read first, and the poll has to
// know which rows are manual.
void CDiagnosis::Open()
{
    ReadConfiguration();
    SetOutputLabels();
    ReadTestState();
    PollDevice();
}

// A failed read is told and ends the method, so the fields decoded further down keep their former
// values. The fan and reheat lists come last, after all three reads.
void CDiagnosis::ReadConfiguration()
{
    DiagnosisState& s = state;
    const Variant& v = m_context.variant();
    const std::optional<QByteArray> config = Fetch(v.configNv);
    if (!config) {
        Tell(QLatin1String(kFetchFailed));
        return;
    }
    s.diUse = Text(Signed8(*config, 2), lists::DiInput);
    // The models lay out their configuration differently: the mode of output 1 is byte 4 on two of
    // them but byte 10 on the CHC.
    switch (v.model) {
    case Model::Fcu:
        s.fanType = Text(Signed8(*config, 3), lists::FanType);
        s.output1Mode = Text(Signed8(*config, 4), lists::OutputMode);
        s.output2Mode = Text(Signed8(*config, 5), lists::OutputMode);
        s.output1Type = Text(Signed8(*config, 6), lists::OutputType);
        s.output2Type = Text(Signed8(*config, 7), lists::OutputType);
        // Byte 8 holds one bit for each output: 20 sets the first interlock, 10 the second, 30
        // both.
        s.interlock1 = Bit(*config, 8, 5);
        s.interlock2 = Bit(*config, 8, 4);
        s.reheatType = Text(Signed8(*config, 17), lists::ReheatType);
        break;
    case Model::Chc:
        s.ai2Use = Text(Signed8(*config, 3), lists::Ai2Input);
        s.ai3Use = Text(Signed8(*config, 4), lists::Ai3Input);
        s.output1Mode = Text(Signed8(*config, 10), lists::OutputMode);
        s.output2Mode = Text(Signed8(*config, 11), lists::OutputMode);
        s.output1Type = Text(Signed8(*config, 12), lists::OutputType);
        s.output2Type = Text(Signed8(*config, 13), lists::OutputType);
        // Can be fixed here because it depends on the configuration alone; the captions of inputs
        // 1 and 2 are set while polling.
        s.ai3Caption = QStringLiteral("#3 ") + s.ai3Use;
        break;
    case Model::Hyd:
        s.output1Mode = Text(Signed8(*config, 4), lists::OutputMode);
        s.output2Mode = Text(Signed8(*config, 5), lists::OutputMode);
        s.output1Type = Text(Signed8(*config, 6), lists::OutputType);
        s.output2Type = Text(Signed8(*config, 7), lists::OutputType);
        break;
    }

    const std::optional<QByteArray> wall = Fetch(kWallModNv);
    if (!wall) {
        Tell(QLatin1String(kFetchFailed));
        return;
    }
    s.knobUsed = Bit(*wall, 8, 7);
    // Type 2 marks a knob that gives a temperature rather than an offset, and the poll converts it
    // differently. With D0 in byte 8 the knob is used, its type is 2 and the override type is code
    // 2.
    s.knobType = Bit(*wall, 8, 6) ? 2 : 0;
    s.overrideType = Text((Byte(*wall, 8) >> 3) & 3, lists::OverrideType);

    const std::optional<QByteArray> version = Fetch("nroPgmVer");
    if (!version) {
        Tell(QLatin1String(kFetchFailed));
        return;
    }
    // Four characters and three numbers: ABCD followed by the bytes 1, 2 and 3 reads ABCD 1.2 (3).
    s.firmware = QStringLiteral(" Firmware Version ") + QString::fromLatin1(version->left(4)) + QLatin1Char(' ') +
                 QString::number(Byte(*version, 4)) + QLatin1Char('.') + QString::number(Byte(*version, 5)) +
                 QStringLiteral(" (") + QString::number(Byte(*version, 6)) + QLatin1Char(')');

    if (!v.hasFan)
        return;
    const FamilyContext& c = m_context;
    const QStringList speeds = {c.Text(S::FanOff), c.Text(S::FanSpeedOne), c.Text(S::FanSpeedTwo),
                                c.Text(S::FanSpeedThree)};
    // Counts the entries including Off, so a two speed fan gets Off and the first two speeds. Any
    // other type is left with Off alone.
    const int count = c.Is(s.fanType, S::ThreeSpeed) ? 4 : c.Is(s.fanType, S::TwoSpeed) ? 3
                      : c.Is(s.fanType, S::OneSpeed) ? 2 : 1;
    s.fanList = speeds.mid(0, count);
    s.fanListEnabled = !c.Is(s.fanType, S::NoFan);
    s.reheatList = {c.Text(S::RelayOff), c.Text(S::RelayOn)};
    s.reheatListEnabled = !c.Is(s.reheatType, S::RelNotUsed);
}

void CDiagnosis::SetOutputLabels()
{
    DiagnosisState& s = state;
    const FamilyContext& c = m_context;
    // The changeover with a middle position is tested first, since the plain changeover test would
    // match it too. A mode outside the three known ones is labelled Not Used.
    auto caption = [&](int n, const QString& mode, const QString& type) {
        const QString prefix = QStringLiteral("#%1 ").arg(n);
        if (c.Is(mode, S::ChangeoverMode) && c.Is(type, S::FloatingMid))
            return prefix + QStringLiteral("Changeover Mid");
        if (c.Is(mode, S::ChangeoverMode))
            return prefix + QStringLiteral("Changeover");
        if (c.Is(mode, S::CoolMode))
            return prefix + QStringLiteral("Cooling");
        if (c.Is(mode, S::HeatMode))
            return prefix + QStringLiteral("Heating");
        return prefix + QStringLiteral("Not Used");
    };
    s.output1Caption = caption(1, s.output1Mode, s.output1Type);
    s.output2Caption = caption(2, s.output2Mode, s.output2Type);
    // The row is hidden by the wording of its caption, so that text and this test have to change
    // together. The fan and reheat rows below work the same way.
    s.output1Row = !s.output1Caption.endsWith(QLatin1String("Not Used"));
    s.output2Row = !s.output2Caption.endsWith(QLatin1String("Not Used"));
    if (!c.variant().hasFan)
        return;
    s.fanCaption = c.Is(s.fanType, S::OneSpeed)     ? QStringLiteral("Fan 1 Stages")
                   : c.Is(s.fanType, S::TwoSpeed)   ? QStringLiteral("Fan 2 Stages")
                   : c.Is(s.fanType, S::ThreeSpeed) ? QStringLiteral("Fan 3 Stages")
                                                    : QStringLiteral("No Fan");
    s.reheatCaption = c.Is(s.reheatType, S::Reheat)    ? QStringLiteral("Reheat")
                      : c.Is(s.reheatType, S::FreeUse) ? QStringLiteral("Free Relay")
                                                       : QStringLiteral("No Relay");
    s.fanRow = s.fanCaption != QLatin1String("No Fan");
    s.reheatRow = s.reheatCaption != QLatin1String("No Relay");
}

// A floating output with a middle position rests at 50, the others at 0. The exact comparison
// works for a decoded value, as 10000 times 0.005f rounds to 50.
bool CDiagnosis::AtRest(const QString& type, float value) const
{
    return m_context.Is(type, S::FloatingMid) ? value == 50.0f : value <= 0.0f;
}

// An interlocked output and the fan have to be manual together or automatic together. If both are
// manual and the fan is off, the output has to be at rest: 30 % on an ordinary output with the fan
// off is invalid.
bool CDiagnosis::InterlockInvalid(bool interlock, bool outputManual, const QString& type, float value) const
{
    const DiagnosisState& s = state;
    if (!interlock)
        return false;
    if (s.fanManual != outputManual)
        return true;
    return s.fanManual && outputManual && m_context.Is(s.fanText, S::FanOff) && !AtRest(type, value);
}

// Takes over a test still held in nviTest, so that reopening the screen shows the rows that are
// already manual.
void CDiagnosis::ReadTestState()
{
    DiagnosisState& s = state;
    const FamilyContext& c = m_context;
    // A failed read becomes an empty array, which decodes as zeros, so no row is taken as manual.
    const QByteArray test = Fetch(kTestNv).value_or(QByteArray());
    // 5 marks an output as manual, the same code SetManualMode writes. An output the configuration
    // does not use is passed over.
    if (Byte(test, 0) == 5 && !c.Is(s.output1Mode, S::ModeNotUsed)) {
        s.output1 = float(Unsigned16(test, 1)) * 0.005f;
        s.output1Valid = true;
        s.output1Manual = s.manualActive = true;
    }
    if (Byte(test, 3) == 5 && !c.Is(s.output2Mode, S::ModeNotUsed)) {
        s.output2 = float(Unsigned16(test, 4)) * 0.005f;
        s.output2Valid = true;
        s.output2Manual = s.manualActive = true;
    }
    if (c.variant().hasFan) {
        const int relay = Byte(test, 6);
        // 4 is relay on and 1 is relay off; other codes leave the reheat automatic.
        if ((relay == 4 || relay == 1) && !c.Is(s.reheatType, S::RelNotUsed)) {
            s.reheatText = c.Text(relay == 4 ? S::RelayOn : S::RelayOff);
            s.reheatManual = s.manualActive = true;
        }
        const int fan = Byte(test, 7);
        if (fan != 0 && !c.Is(s.fanType, S::NoFan)) {
            const QString text = Text(fan, lists::FanSpeed);
            // A speed code without a text here still makes the fan manual, but leaves the text
            // alone.
            if (fan == 1 || fan == 2 || fan == 3 || fan == 5)
                s.fanText = text;
            s.fanManual = s.manualActive = true;
        }
    }
    // Has to follow the decoding above: it clears the bytes of rows not marked manual, which would
    // wipe a running test if the flags were not yet set.
    SetManualMode(true);
    if (c.variant().hasFan) {
        // The interlocks may have been configured after the test was started, so the old values
        // are checked again. If the first check resets, the manual flags are all false and the
        // second check finds nothing to tell.
        if (InterlockInvalid(s.interlock1, s.output1Manual, s.output1Type, s.output1)) {
            Tell(c.Text(S::Interlock1Changed));
            ResetManualMode();
        }
        if (InterlockInvalid(s.interlock2, s.output2Manual, s.output2Type, s.output2)) {
            Tell(c.Text(S::Interlock2Changed));
            ResetManualMode();
        }
    }
    // With nothing configured no row can be manual, so the device itself is asked; the flag then
    // makes Close offer to end the mode.
    const bool nothingConfigured =
        c.Is(s.output1Mode, S::ModeNotUsed) && c.Is(s.output2Mode, S::ModeNotUsed) &&
        (!c.variant().hasFan || (c.Is(s.fanType, S::NoFan) && c.Is(s.reheatType, S::RelNotUsed)));
    if (nothingConfigured && IsDeviceInManualMode())
        s.manualActive = true;
}

// The caption's prefix numbers the input where a model has several; an unknown use leaves the
// former text and caption.
void CDiagnosis::Contact(const QString& use, int closed, QString& text, QString& caption, const QString& prefix) const
{
    QString t, group;
    if (!ContactTexts(use, closed != 0, t, group))
        return;
    text = t;
    caption = prefix + group;
}

// Reads the sensor variable anew for bytes 18 and 19, so it can fail although the poll's own read
// succeeded.
QString CDiagnosis::ColdWater()
{
    const std::optional<QByteArray> sensor = Fetch("nvoSensor");
    if (!sensor)
        return m_context.Text(S::Invalid);
    return Temperature(Signed16(*sensor, 18) * 0.01);
}

// The CHC keeps its sensor values at other offsets and has humidity, dew point and two more
// inputs, so it is decoded separately.
void CDiagnosis::PollDevice()
{
    if (m_context.variant().model == Model::Chc)
        PollChc();
    else
        PollFcuOrHyd();
}

void CDiagnosis::PollFcuOrHyd()
{
    DiagnosisState& s = state;
    const FamilyContext& c = m_context;
    const bool fcu = c.variant().hasFan;
    const QString invalid = c.Text(S::Invalid);
    double room = 0, knob = 0, setpoint = 0;
    bool roomValid = false, knobValid = false, setpointValid = false;

    // A fetch that fails shows nothing of what it would have decoded.
    if (const std::optional<QByteArray> sensor = Fetch("nvoSensor")) {
        if (fcu)
            s.fanSwitch = Text(Signed8(*sensor, 7), lists::LevDisc);
        s.overrideButton = c.Is(s.overrideType, S::NoButton) ? c.Text(S::NoButton)
                                                               : Text(Bit(*sensor, 0, 7), lists::OverrideButton);
        s.diState = Bit(*sensor, 0, 6);
        // Raw values count in 0.01 degrees: 08 66 is 2150, or 21.50. Validity is settled here,
        // while the numbers are still Celsius.
        room = Signed16(*sensor, 10) * 0.01;
        knob = Signed16(*sensor, 8) * 0.01;
        roomValid = ValidTemperature(room);
        knobValid = ValidTemperature(knob);
        Contact(s.diUse, s.diState, s.diText, s.diCaption, QString());
    } else {
        s.fanSwitch.clear();
        s.overrideButton.clear();
        s.diText.clear();
    }
    if (const std::optional<QByteArray> status = Fetch(c.variant().statusNv)) {
        // A manual row keeps the value the user set; the polled one would overwrite an entry not
        // yet sent.
        if (!s.output1Manual) {
            s.output1 = float(Unsigned16(*status, 12)) * 0.005f;
            s.output1Valid = true;
        }
        if (!s.output2Manual) {
            s.output2 = float(Unsigned16(*status, 14)) * 0.005f;
            s.output2Valid = true;
        }
        if (fcu && !s.reheatManual) {
            if (c.Is(s.reheatType, S::Reheat))
                s.reheatText = Text(Signed8(*status, 16), lists::FcuStatus);
            else if (c.Is(s.reheatType, S::FreeUse))
                // The free relay's state bit: set is on.
                s.reheatText = c.Text(Bit(*status, 10, 3) ? S::RelayOn : S::RelayOff);
        }
        if (fcu && !s.fanManual) {
            // The status counts speeds from 0, the list from 1, so 0 to 2 become 1 to 3. The third
            // speed is code 5 in the list, and FF and FE stand for its negative codes -1 and -2.
            const int fan = Byte(*status, 11);
            if (fan <= 2)
                s.fanText = Text(fan + 1, lists::FanSpeed);
            else if (fan == 3)
                s.fanText = Text(5, lists::FanSpeed);
            else if (fan == 0xFF || fan == 0xFE)
                s.fanText = Text(fan == 0xFF ? -1 : -2, lists::FanSpeed);
        }
        s.overrideLed = Text(Signed8(*status, 7), lists::Occupancy);
        s.effOccupancy = Text(Signed8(*status, 1), lists::Occupancy);
        setpoint = Signed16(*status, 17) * 0.01;
        setpointValid = ValidTemperature(setpoint);
        s.unitMode = Text(Signed8(*status, 8), lists::CtlMode);
    } else {
        // Without a status the polled value is out of date, but a manual one is still what the
        // user set.
        if (!s.output1Manual)
            s.output1Valid = false;
        if (!s.output2Manual)
            s.output2Valid = false;
        if (fcu && !s.reheatManual)
            s.reheatText.clear();
        if (fcu && !s.fanManual)
            s.fanText.clear();
        s.overrideLed.clear();
        s.effOccupancy.clear();
        s.unitMode.clear();
    }
    const std::optional<QByteArray> mode = Fetch("nvoApplicMode");
    s.applicationMode = mode ? Text(Signed8(*mode, 0), lists::HvacMode) : QString();

    // Converted after the validity checks, whose limits are Celsius. A knob that gives a
    // temperature takes the offset of 32, so 20 becomes 68; one that shifts the setpoint is only
    // scaled, so 2 becomes 3.6.
    if (c.British()) {
        room = room * 1.8 + 32;
        setpoint = setpoint * 1.8 + 32;
        knob = s.knobUsed && s.knobType == 2 ? knob * 1.8 + 32 : knob * 1.8;
    }
    s.roomTemp = roomValid ? QString::asprintf("%.2f", room) : invalid;
    s.knob = knobValid ? QString::asprintf("%.2f", knob) : invalid;
    s.effSetpoint = setpointValid ? QString::asprintf("%.2f", setpoint) : invalid;
}

void CDiagnosis::PollChc()
{
    DiagnosisState& s = state;
    const FamilyContext& c = m_context;
    const QString invalid = c.Text(S::Invalid);
    // Left empty when their read fails, which the formatting below turns into the invalid text.
    std::optional<double> room, knob, setpoint, coolTemp, dewPoint;

    if (const std::optional<QByteArray> sensor = Fetch("nvoSensor")) {
        s.overrideButton = c.Is(s.overrideType, S::NoButton) ? c.Text(S::NoButton)
                                                               : Text(Bit(*sensor, 0, 7), lists::OverrideButton);
        s.diState = Bit(*sensor, 0, 6);
        s.ai2State = Bit(*sensor, 0, 5);
        room = Signed16(*sensor, 16) * 0.01;
        knob = Signed16(*sensor, 14) * 0.01;
        s.ai3Value = Temperature(Signed16(*sensor, 20) * 0.01);
    } else {
        s.overrideButton.clear();
        s.ai3Value = invalid;
    }
    if (const std::optional<QByteArray> dew = Fetch("nvoSpaceDewPt"))
        dewPoint = Signed16(*dew, 0) * 0.01;
    if (const std::optional<QByteArray> status = Fetch(c.variant().statusNv)) {
        if (!s.output1Manual) {
            s.output1 = float(Unsigned16(*status, 12)) * 0.005f;
            s.output1Valid = true;
        }
        if (!s.output2Manual) {
            s.output2 = float(Unsigned16(*status, 14)) * 0.005f;
            s.output2Valid = true;
        }
        s.overrideLed = Text(Signed8(*status, 7), lists::Occupancy);
        s.effOccupancy = Text(Signed8(*status, 1), lists::Occupancy);
        setpoint = Signed16(*status, 17) * 0.01;
        s.unitMode = Text(Signed8(*status, 8), lists::CtlMode);
        const double humidity = Signed16(*status, 23) * 0.005;
        // 9000 at 0.005 per step is 45.00; 7FFF gives about 163.8 and is shown as invalid.
        s.humidity = humidity >= 0 && humidity <= 100 ? QString::asprintf("%.2f", humidity) : invalid;
        coolTemp = Signed16(*status, 21) * 0.01;
        s.condensation = Text(Bit(*status, 10, 2), lists::CondensationState);
    } else {
        if (!s.output1Manual)
            s.output1Valid = false;
        if (!s.output2Manual)
            s.output2Valid = false;
        s.overrideLed.clear();
        s.effOccupancy.clear();
        s.unitMode.clear();
        s.humidity = invalid;
        s.condensation.clear();
    }
    // Checks the Celsius value first and converts for display afterwards.
    auto shown = [&](const std::optional<double>& value, bool convert) {
        if (!value || !ValidTemperature(*value))
            return invalid;
        return QString::asprintf("%.2f", convert && c.British() ? *value * 1.8 + 32 : *value);
    };
    s.roomTemp = shown(room, true);
    s.effSetpoint = shown(setpoint, true);
    s.coolTemp = shown(coolTemp, true);
    s.dewPoint = shown(dewPoint, true);
    // The knob needs its own conversion, as it may be an offset; invalid, missing and metric
    // values take the common path without one.
    if (knob && ValidTemperature(*knob) && c.British())
        s.knob = QString::asprintf("%.2f", s.knobUsed && s.knobType == 2 ? *knob * 1.8 + 32 : *knob * 1.8);
    else
        s.knob = shown(knob, false);

    const QString coldWater = c.Text(S::ColdWater);
    // An input set up for cold water carries a sensor, not a contact, so it shows a temperature.
    if (s.diUse == coldWater) {
        s.diCaption = QStringLiteral("#1 ") + s.diUse;
        s.diText = ColdWater();
    } else {
        Contact(s.diUse, s.diState, s.diText, s.diCaption, QStringLiteral("#1 "));
    }
    if (s.ai2Use == coldWater) {
        s.ai2Caption = QStringLiteral("#2 ") + s.ai2Use;
        s.ai2Text = ColdWater();
    } else {
        Contact(s.ai2Use, s.ai2State, s.ai2Text, s.ai2Caption, QStringLiteral("#2 "));
    }
}

// Rows are output 1, output 2, fan and reheat, from 0 to 3; another number changes no flag. The
// change is noted even on a return to automatic, which still has to be sent.
void CDiagnosis::SetRowManual(int row, bool manual)
{
    DiagnosisState& s = state;
    s.changed = true;
    bool* flags[] = {&s.output1Manual, &s.output2Manual, &s.fanManual, &s.reheatManual};
    if (row >= 0 && row < 4)
        *flags[row] = manual;
}

// Stays true after the last row goes back to automatic, thanks to the change flag, so that Set can
// release the device.
bool CDiagnosis::SetEnabled() const
{
    const DiagnosisState& s = state;
    return s.output1Manual || s.output2Manual || s.fanManual || s.reheatManual || s.changed;
}

// An update is addressed by selector, not by index, so the selector is fetched from the device
// first. A missing catalogue entry ends in the same message as a failed fetch.
bool CDiagnosis::WriteTest(const QByteArray& test)
{
    const std::optional<int> index = Index(kTestNv);
    const std::optional<std::uint16_t> selector = index ? m_device->FetchSelector(*index) : std::nullopt;
    if (!selector) {
        Tell(QLatin1String(kFetchSelectorFailed));
        return false;
    }
    if (!m_device->UpdateSelector(*selector, test)) {
        Tell(QLatin1String(kUpdateFailed));
        return false;
    }
    return true;
}

// Returns false for a refused combination, and nothing has been sent by then.
bool CDiagnosis::Set()
{
    DiagnosisState& s = state;
    const FamilyContext& c = m_context;
    // With no row manual there is nothing to hold, so the device is released.
    if (!s.output1Manual && !s.output2Manual && !s.fanManual && !s.reheatManual) {
        SetManualMode(false);
        s.manualActive = false;
        return true;
    }
    if (c.variant().hasFan) {
        // Collected first, so that the user hears about each conflict before the settings are
        // turned down as a whole.
        QStringList refusals;
        // Reheat without air flow is refused; a relay for free use does not depend on the fan.
        if (s.reheatManual && c.Is(s.reheatText, S::RelayOn) && c.Is(s.fanText, S::FanOff) &&
            c.Is(s.reheatType, S::Reheat))
            refusals << QStringLiteral("The Reheat may be switched ON only if the Fan is manually switched ON!");
        auto interlock = [&](int n, bool on, bool outputManual, const QString& type, float value) {
            if (!on)
                return;
            if (s.fanManual && !outputManual)
                refusals << QStringLiteral("The Fan may be switched only if the Interlock Output %1 is manually set!").arg(n);
            else if (outputManual && !s.fanManual)
                refusals << QStringLiteral("The Interlock Output %1 may be set only if the Fan is manually switched ON!")
                                .arg(n);
            else if (outputManual && c.Is(s.fanText, S::FanOff) && !AtRest(type, value))
                refusals << QStringLiteral("Invalid Settings for Interlock Output %1. Please switch On the Fan.").arg(n);
        };
        interlock(1, s.interlock1, s.output1Manual, s.output1Type, s.output1);
        interlock(2, s.interlock2, s.output2Manual, s.output2Type, s.output2);
        for (const QString& refusal : refusals)
            Tell(refusal);
        if (!refusals.isEmpty())
            return false;
    }
    // Writes the manual marks of the outputs, so the variable has to be fetched after it. An
    // earlier copy written back below would lose those marks.
    SetManualMode(true);
    s.manualActive = true;
    const std::optional<QByteArray> fetched = Fetch(kTestNv);
    if (!fetched) {
        // The bytes the screen does not set would go back as garbage.
        Tell(QLatin1String(kFetchFailed));
        return true;
    }
    QByteArray test = *fetched;
    // The step is 0.005, so 47.5 is stored as 9500, bytes 25 1C; an automatic output gets 0.
    Put16(test, 1, s.output1Manual ? int(pluginkit::ScaleTowardZero(s.output1, 200)) : 0);
    Put16(test, 4, s.output2Manual ? int(pluginkit::ScaleTowardZero(s.output2, 200)) : 0);
    if (c.variant().hasFan) {
        if (s.reheatManual)
            PutByte(test, 6, Value(s.reheatText, lists::RelayType));
        if (s.fanManual)
            PutByte(test, 7, Value(s.fanText, lists::FanSpeed));
    }
    WriteTest(test);
    s.changed = false;
    platform::clock().sleep(kManualWaitMs);
    return true;
}

// Updates nviTest first and switches the mode afterwards, so the device does not enter manual mode
// with leftovers of an earlier test. The mode is written even if nviTest could not be read.
void CDiagnosis::SetManualMode(bool on)
{
    DiagnosisState& s = state;
    const bool fcu = m_context.variant().hasFan;
    if (const std::optional<QByteArray> fetched = Fetch(kTestNv)) {
        QByteArray test = *fetched;
        if (on) {
            // A manual row gets its mark and keeps its value bytes; an automatic one has mark and
            // value cleared.
            if (s.output1Manual)
                PutByte(test, 0, 5);
            else
                for (int i = 0; i <= 2; ++i)
                    PutByte(test, i, 0);
            if (s.output2Manual)
                PutByte(test, 3, 5);
            else
                for (int i = 3; i <= 5; ++i)
                    PutByte(test, i, 0);
            if (fcu && !s.fanManual)
                PutByte(test, 7, 0);
            if (fcu && !s.reheatManual)
                PutByte(test, 6, 0);
        } else {
            // Variants with a fan have bytes 6 to 8 cleared as well.
            for (int i = 0; i <= (fcu ? 8 : 5); ++i)
                PutByte(test, i, 0);
        }
        WriteTest(test);
    } else {
        Tell(QLatin1String(kFetchFailed));
    }
    pluginkit::WriteManualMode(*m_device, on, kManualWaitMs);
}

// Gives up the whole test, not just the row in conflict. The polls that follow then show the
// device's own values again.
void CDiagnosis::ResetManualMode()
{
    DiagnosisState& s = state;
    SetManualMode(false);
    s.manualActive = false;
    s.fanManual = s.reheatManual = s.output1Manual = s.output2Manual = false;
}

// A device that does not answer counts as not being in manual mode.
bool CDiagnosis::IsDeviceInManualMode()
{
    return pluginkit::ReadManualMode(*m_device).value_or(false);
}

// The device is asked only when the screen itself knows of no manual mode, which also finds a mode
// set elsewhere. Any answer but yes leaves the device as it is.
void CDiagnosis::Close(const std::function<bool(const QString&)>& askYesNo)
{
    if (!state.manualActive && !IsDeviceInManualMode())
        return;
    if (askYesNo(m_context.Text(S::ClosingQuestion)))
        SetManualMode(false);
}

} // namespace fancoil
