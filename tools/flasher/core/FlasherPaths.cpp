#include "FlasherPaths.h"

#include "Paths.h"

namespace flasher {

QString GetProgramDirectory()
{
    // The folder of the running program, never the current directory.
    return platform::installDirectory();
}

QString ImageFilePath()
{
    return platform::logFilePath("TWireBin.bin");
}

QString TraceFilePath()
{
    return platform::logFilePath("FlasherTrace.txt");
}

} // namespace flasher
