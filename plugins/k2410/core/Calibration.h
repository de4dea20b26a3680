#pragma once
// The space-temperature calibration of the thermostat without its window: the display offset the
// device applies is a whole degree F from -4 to +3 held as a 3-bit code in "nciConfig"; a reference
// temperature typed by the user gives the offset to write, within the sensor's limits and rounded
// to a code.
#include "ProjectRecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace k2410 {

struct SpaceSensorCalibration {
    bool metric = false;
    double lowest = 0, highest = 0;         // accepted expected values
    double offsetLow = 0, offsetHigh = 0;   // offsets the device can apply
    static SpaceSensorCalibration For(bool metric);

    // The offset a code stands for, in the project's units (1 degree F steps, 0.6 C rounded).
    double OffsetOfCode(int code) const;
    // The code of an offset in degrees F: within half a degree of 0 is 0, halves away from zero.
    static int CodeOfOffset(double fahrenheit);

    // The reading of "nvoData1"'s space temperature (hundredths of a degree C) in the project's units.
    double Measured(int raw) const;
    bool InRange(double value) const { return value >= lowest && value <= highest; }

    struct Outcome {
        QStringList messages;        // shown in order, each with an OK button
        std::optional<int> code;     // the code to write; none: nothing is written
    };
    // The offset for an expected value against the measured one and the current offset.
    Outcome Calibrate(double expected, double measured, double current) const;
};

// The offset's code into the project's "nciConfig", as one store of the thermostat: the image as
// stored, for the device; none when the store was refused (told once, naming the thermostat).
std::optional<QByteArray> StoreOffsetCode(const ControllerData& thermostat, int code);

// One decimal, as the screen shows it.
double RoundToTenth(double value);

// The expected value's text as it is typed: the message that refuses it (stop: with the stop icon),
// or nothing and the value.
struct ExpectedEntry {
    QString message;
    bool stop = false;
    double value = 0;
};
ExpectedEntry CheckExpectedText(const QString& text);

} // namespace k2410
