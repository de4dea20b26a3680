#pragma once
// The building manager's eight logic functions: each one's kind (0 unconfigured, 1 analog, 2 digital),
// operation and five inputs, own points or other controllers' ("Logic_Configuration<n>"), and the unit
// of each analog function (record 108). The page edits the model; the images change only when it
// stores, and only of the functions it showed.
//
//     vn36a::logic::OperationCode(vn36a::logic::Digital, 7);   // XNOR: 10
//     vn36a::logic::OperationRadio(vn36a::logic::Digital, 3);  // 0, unconfigured
#include "RemoteSlots.h"
#include "VN36A.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace platform {
class CReportWriter;
}
namespace pluginkit {
class CImageSet;
}

namespace vn36a {
class CHmrContext;
}

namespace vn36a::logic {

inline constexpr int kFunctions = models::vn36a::kLogicFunctions;
inline constexpr int kInputs = 5;
enum Kind { Unconfigured = 0, Analog = 1, Digital = 2 };
// The radios of the operation group: "Unconfigured", three that are Minimum/Maximum/Average or
// AND/OR/XOR, then NOT, NAND, NOR and XNOR.
inline constexpr int kOperationRadios = 8;
inline constexpr int kNotRadio = 4;

// Stored code of a radio: the index for an analog or unconfigured function, index + 3 for a digital.
int OperationCode(int kind, int radio);
// The radio of a stored code; -1 for a code the kind has no radio for.
int OperationRadio(int kind, int code);
// "Minimum".. for an analog function, "Unconfigured", "AND".. "XNOR" for a digital one; empty else.
QString OperatorText(int kind, int code);
QString KindText(int kind); // "unconfigured", "Analog", "Digital"; empty for another kind

inline const QString kInvalidOperation =
    QStringLiteral("Invalid operation. Configure inputs and select this operation.");
inline const QString kInvalidUnconfigure =
    QStringLiteral("Invalid operation. Unconfigure inputs and select this operation.");
inline const QString kRemoteInputsNotWritten =
    QStringLiteral("Some remote point selections made in Logic Loop Configuration not written to database");

struct LogicFunction {
    short kind = Unconfigured;
    short operation = 0;
    short storedKind = Unconfigured; // as read or last stored
    std::array<RemoteSlot, kInputs> inputs{};
    bool visited = false;
};
using LogicFunctions = std::array<LogicFunction, kFunctions>;

// Input k (1-5) of function n (1-8): "LOGIC_IN_<n>_<k>", point type 3 and "LOGIC_ANALOG" for an
// analog function, 7 and "LOGIC_DIGITAL" otherwise.
RemoteUse InputUse(int n, int k, int kind);
inline const QString kInputRecordKind = QStringLiteral("LOGIC_IN");

void ReadLogicConfiguration(pluginkit::CImageSet& images, LogicFunctions& functions);
// The visited functions only; the others keep their images.
void WriteLogicConfiguration(pluginkit::CImageSet& images, const LogicFunctions& functions);
// The remote inputs of a function looked up (its first showing); the function becomes visited.
void LoadRemoteInputs(LogicFunctions& functions, int i);
// Released, then assigned as they changed (visited functions only); the texts of those refused.
QStringList StoreRemoteInputs(LogicFunctions& functions);

// Record 108: "name~measure~british~metric~native" a function, -1 for the project's default unit.
QString UnitExtensionItem(CHmrContext& context, int i);
bool WriteUnitExtensionRecord(CHmrContext& context);

// The section between "VN36A Logic Function Details" and "End of VN36A Logic Function Details".
void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer);
void PrintSection(CHmrContext& context, platform::CReportWriter& writer);

} // namespace vn36a::logic
