#pragma once
// Parameter files (*.par): one item per line, 8-bit text, CR LF. The reader takes the newer layout
// (with "Comment", "PrRange" and "PowerUnit") and the older one without them; it reads the whole
// file before anything in memory changes.
#include "Table16.h"

#include <QString>
#include <optional>

namespace rotavel {

struct ParameterFileContent {
    QString comment;
    QString appName;
    std::int16_t appCode = 0;
    QString appFile;     // as written: a file name, or an old path
    QString appIdentity;
    QString powerText;
    QString voltageText;
    std::int16_t area1Last = 0;
    std::int16_t area3Last = 0;
    List16 area1Values;
    List16 area3Values;
    std::optional<QString> powerUnit; // absent in older files
};

class ParameterFile {
public:
    enum class Status { Read, CannotOpen, NotAParameterFile, EndedEarly, BadNumber };
    struct Result {
        Status status = Status::Read;
        ParameterFileContent content;
    };

    static Result read(const QString& path);
    // Writes the file through a temporary copy renamed into place; the run-time error number when it fails.
    static std::optional<int> write(const QString& path, const ParameterFileContent& content);
    // A number line: a blank (or the minus sign), the digits, a blank.
    static QString numberLine(int value);
    // The application definition named by a parameter file: its name is looked up in "FIRMAPPL"
    // (when asked), then in each folder of "APPLICAT" in name order, then in "APPLICAT" itself,
    // without regard to case; nothing when it is in none of them.
    static std::optional<QString> locateApplicationFile(const QString& name, bool firmwareFolderFirst);
};

} // namespace rotavel
