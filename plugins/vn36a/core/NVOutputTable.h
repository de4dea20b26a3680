#pragma once
// The two network outputs of the controller that its log point lists offer beside its own points (the
// cascade's power output and the power total), filled from the catalogue once a call starts. Rows
// that could not be filled are cleared, so that no list offers them.
//
//     vn36a::LoadNVOutputTable(context);                                 // at the export's start
//     if (const vn36a::NVOutputRow* row = vn36a::NVOutputByText(context, text)) ... row->nvIndex ...
#include <QString>

#include <array>
#include <cstdint>

namespace vn36a {

class CHmrContext;

struct NVOutputRow {
    int group = 0; // 1: the trend and analog alarm lists; 0 cleared
    QString nvName;
    QString fieldName;
    QString displayText; // the field's alias, at most 40 characters
    std::uint16_t nvIndex = 65535;
    std::uint16_t byteOffset = 65535;
    std::uint8_t bitOffset = 255;
};

inline constexpr int kNVOutputTextLength = 40;
using NVOutputTable = std::array<NVOutputRow, 2>;

// The call's rows (cleared until LoadNVOutputTable filled them).
NVOutputTable& NVOutputs(CHmrContext& context);
// Both rows from the VN36A's catalogue; false, and both cleared, when any look-up fails.
bool LoadNVOutputTable(CHmrContext& context);
// The row shown with that text (letter case aside); null for none.
const NVOutputRow* NVOutputByText(CHmrContext& context, const QString& text);

} // namespace vn36a
