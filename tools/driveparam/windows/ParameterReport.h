#pragma once
// The parameter report: every group of the loaded application with one line per parameter, a
// header on every page, and on line the references read from the drive and the states of the
// application's buttons. The lines go into the report window's list, from which the preview shows,
// the printer prints and the report file is written.
#include "RotavelState.h"

#include <optional>

namespace rotavel {

// One reference of the application as the report shows it.
struct ReferenceEntry {
    QString name;
    std::optional<std::int16_t> value; // read from the drive; nothing without a reply
    // The item that the reference row names, read from the drive; an unsigned value is made positive.
    std::optional<std::int32_t> itemValue;
    std::int32_t scale = 1;
    QString format = QStringLiteral("0");
    std::int16_t unit = 0;
};

namespace SUGLOBAL {

// Reference row `row` of the application's references, its definition in `table` (the application's
// or the firmware's parameters); the value is read from the drive.
ReferenceEntry ReadReferenceEntry(const Table16& table, int row);
// Clears the report window's list and builds the report into it.
void BuildParameterReport();
// Prints the list ("-Page-" starts a new page) and closes the report window; without a usable
// printer text 55.
void PrintReportList();
// Writes every list line with CR LF; a file error shows its message (false), the program goes on.
bool WriteReportFile(const QString& path);

} // namespace SUGLOBAL
} // namespace rotavel
