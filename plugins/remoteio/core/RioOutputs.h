#pragma once
// The module's eight digital outputs as the project holds them: each output's type (its function
// and the command input that drives it) and name, and the PWM and float settings of each function.
#include "MasterPoints.h"
#include "ProjectRecords.h"

#include <QString>

#include <array>

namespace remoteio {

class CRioContext;

struct CRioOutputs {
    std::array<QString, 8> types;
    std::array<QString, 8> names;
    // Per function number k (index k - 1), in seconds.
    std::array<double, 8> pwmPeriod{};
    std::array<double, 8> pwmFull{};
    std::array<double, 8> pwmZero{};
    std::array<unsigned, 8> floatPeriod{};

    // "nciIoSelect", "InputNameInfo", "nciPWMConfig1/2" and "nciFloatConfig"; an empty name reads
    // as the output's default name.
    void Load(const ControllerData& module);
    // The name is one of the eight, letter case ignored.
    bool IsOutputName(const QString& name) const;
};

// The OK of the Outputs page: the types and the line frequency into "nciIoSelect", the names (an
// unused or unnamed output takes its default) into "InputNameInfo", the names at the associated
// controller, the PWM times in tenths of a second (rounded) and the float periods, in one
// transaction. A master that cannot be read leaves its table alone; the module's images are stored
// all the same.
SaveResult SaveOutputs(CRioContext& context, CRioOutputs& outputs);
// The same into the images of a store to come (the sheet's); stored means written. Names the
// master's table cannot take refuse that store, saying why.
SaveResult WriteOutputs(CRioContext& context, CRioOutputs& outputs, pluginkit::CImageSet& images);

// Writes the outputs' names at the master's slot (empty for an unused output) and stores its table;
// why as WriteMasterTable gives it.
bool WriteMasterOutputNames(const MasterLink& link, const CRioOutputs& outputs, QString* why = nullptr);

} // namespace remoteio
