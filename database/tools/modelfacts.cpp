// Build tool: writes what the table of models says that the catalogue checks hold each catalogue to,
// as SQL of temporary tables (never stored in a catalogue): "WholeFile", the files a download writes
// whole with their sizes, and "MonitoredModel", the models the monitoring library shows with the tab
// a model page takes in place of the template page (-1: none).
//   modelfacts OUT.sql
#include "ControllerModels.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: modelfacts OUT.sql\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "modelfacts: cannot write %s\n", argv[1]);
        return 1;
    }
    std::fprintf(out, "-- Made by the build from the table of models (database/ControllerModels.cpp).\n"
                      "CREATE TEMP TABLE IF NOT EXISTS \"WholeFile\" (\"Type_ID\" INTEGER, \"FileIndex\" INTEGER, "
                      "\"Size\" INTEGER);\n"
                      "CREATE TEMP TABLE IF NOT EXISTS \"MonitoredModel\" (\"Type_ID\" INTEGER, \"ModelPageTab\" "
                      "INTEGER);\n");
    for (const models::ControllerModel& model : models::All()) {
        for (const models::WholeFile& file : model.wholeFiles)
            std::fprintf(out, "INSERT INTO temp.\"WholeFile\" VALUES (%d, %d, %d);\n", model.type, file.fileIndex,
                         file.size);
        if (model.monitor.caption)
            std::fprintf(out, "INSERT INTO temp.\"MonitoredModel\" VALUES (%d, %d);\n", model.type,
                         model.monitor.ModelPageTab());
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
