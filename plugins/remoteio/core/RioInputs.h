#pragma once
// The module's inputs as the Inputs page edits them: the type of each analog input, the active state
// and maintained/momentary mode of each digital input and the ten names; loaded from "nciIoSelect" and
// "InputNameInfo" and saved with the module's communication settings, device name and application
// type, and with the inputs' entries at the associated controller.
#include "MasterPoints.h"
#include "ProjectRecords.h"

#include <QString>

#include <array>
#include <functional>

namespace remoteio {

class CRioContext;

inline constexpr int kInputNameLength = 18;

// The default name of input index (0..5 AI1..AI6, 6..9 DI1..DI4) and of output index (0..7).
QString DefaultInputName(int index);
QString DefaultOutputName(int index);

struct CRioInputs {
    std::array<QString, 6> analogTypes;
    std::array<QString, 4> digitalStates;
    std::array<QString, 4> digitalModes;
    std::array<QString, 10> names;
    std::uint8_t ai5Unit = kNoUnitCode;
    std::uint8_t ai6Unit = kNoUnitCode;

    static constexpr std::uint8_t kNoUnitCode = 95;

    // The stored images of the module.
    void Load(const ControllerData& module);
    // An unused input (or one without a name) takes its default name; the voltage inputs' units
    // follow their types.
    void ApplyDefaults();
    // The name is one of the ten, letter case ignored.
    bool IsInputName(const QString& name) const;
    InputPoints Points() const;
};

using InputSaveResult = SaveResult;

// The OK of the Inputs page: the defaults applied to the inputs, then "nciIoSelect",
// "InputNameInfo", the entries at the associated controller, the send and receive times (ten times
// the refresh and failure-detect times), the line frequency, the device name and the application
// type, all in one transaction. A master that cannot be read leaves its table alone; the module's
// own images are stored all the same.
InputSaveResult SaveInputs(CRioContext& context, CRioInputs& inputs);
// The same into the images of a store to come (the sheet's), whose transaction the entries at the
// associated controller are written in; stored means written. Entries the master's table cannot
// take refuse that store, saying why.
InputSaveResult WriteInputs(CRioContext& context, CRioInputs& inputs, pluginkit::CImageSet& images);

// Writes the inputs' entries at the master's slot (the repair's and the save's step); why as
// WriteMasterTable gives it.
bool WriteMasterInputEntries(const CRioContext& context, const MasterLink& link, const CRioInputs& inputs,
                             QString* why = nullptr);

// The check of a name typed for input index: 0 when accepted, else the message's string id (the
// name then goes back to oldName). others are the texts of the ten name edits as they stand;
// isOutputName answers for the module's output names.
int CheckInputName(int index, const QString& newName, const QString& oldName, const QString& controllerName,
                   const std::array<QString, 10>& others, const std::function<bool(const QString&)>& isOutputName);

} // namespace remoteio
