// Build tool: writes the files the table of models says a download writes whole, with their sizes,
// as SQL for the catalogue checks (a temporary table "WholeFile", never stored in a catalogue).
//   wholefiles OUT.sql
#include "ControllerModels.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: wholefiles OUT.sql\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "wholefiles: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(out, "-- Made by the build from the table of models (database/ControllerModels.cpp).\n"
                      "CREATE TEMP TABLE IF NOT EXISTS \"WholeFile\" (\"Type_ID\" INTEGER, \"FileIndex\" INTEGER, "
                      "\"Size\" INTEGER);\n");
    for (const models::ControllerModel& model : models::All())
        for (const models::WholeFile& file : model.wholeFiles)
            std::fprintf(out, "INSERT INTO temp.\"WholeFile\" VALUES (%d, %d, %d);\n", model.type, file.fileIndex,
                         file.size);
    return std::fclose(out) == 0 ? 0 : 1;
}
