#pragma once
// Where the flasher's files are: the program's folder (converter, country settings, help) and the
// per-user work folder of the converted image (the program folder may be read-only).
#include <QString>

namespace flasher {

QString GetProgramDirectory();
// "TWireBin.bin" in the per-user work folder.
QString ImageFilePath();
// "FlasherTrace.txt" in the per-user log folder.
QString TraceFilePath();

} // namespace flasher
