#include "SUGLOBAL.h"

#include "ConfigFiles.h"
#include "DriveWindows.h"
#include "SequentialReader.h"
#include "TextNumbers.h"

namespace rotavel::SUGLOBAL {

namespace {

// Lists and tables of a definition file never exceed what 16-bit positions address.
constexpr long kMaxCells = 1L << 20;

List16 readList(SequentialReader& in, bool countAsText)
{
    const int last = countAsText ? in.numberFromText() : in.number();
    if (last < -1)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    List16 list(size_t(last + 1));
    for (auto& entry : list)
        entry = in.number();
    return list;
}

Table16 readTable(SequentialReader& in)
{
    const int lastRow = in.number();
    const int lastColumn = in.number();
    if (lastRow < -1 || lastColumn < -1 || long(lastRow + 1) * long(lastColumn + 1) > kMaxCells)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    Table16 table(lastRow, lastColumn);
    for (int r = 0; r <= lastRow; ++r)
        for (int c = 0; c <= lastColumn; ++c)
            table(r, c) = in.number();
    return table;
}

int baseThirtySix(const QString& field)
{
    if (field.isEmpty())
        return 0;
    const QChar c = field[0];
    if (c >= '0' && c <= '9')
        return c.unicode() - '0';
    if (c >= 'a' && c <= 'z')
        return c.unicode() - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c.unicode() - 'A' + 10;
    return 0;
}

void rejectHeader()
{
    ShowMessage(Text(149), OkOnly, Text(54));
    state().AppLoadFailed = true;
}

} // namespace

// The drive's application language while an application is loaded from the drive; nothing when
// the drive does not answer. The link fills it in.
std::optional<int> ReadDriveLanguageForLoad();

std::optional<int> LanguageIndexForCode(const QString& code)
{
    if (code.isEmpty() || code == " ")
        return 0;
    static const QString letters = QStringLiteral("JKLMNOPQR");
    if (code.size() == 1 && letters.contains(code[0]))
        return int(letters.indexOf(code[0])) + 1;
    return std::nullopt;
}

QString LanguageCodeForIndex(int index)
{
    static const QString letters = QStringLiteral("JKLMNOPQR");
    return index >= 1 && index <= 9 ? QString(letters[index - 1]) : QStringLiteral(" ");
}

void LoadApplicationFile()
{
    auto& s = state();
    const QString path = s.App.AppFilePath;
    auto opened = SequentialReader::open(path);
    if (!opened || opened->isEmpty()) {
        rejectHeader();
        return;
    }
    SequentialReader& in = *opened;

    // Everything is read into a fresh definition that replaces the loaded one only when the whole
    // file could be read.
    ApplicationDefinition next;
    next.AppFilePath = path;
    next.Area3Values = s.Firmware.Area3Defaults;
    next.Area3Size = s.Firmware.Area3Size;
    QString langRequest = s.ProgramSettings.LangRequest;
    try {
        if (in.text().toUpper() == "AP2VER")
            next.AppFileVersion = in.text();
        bool ok = false;
        if (next.AppFileVersion.trimmed().toDouble(&ok) != 1.0 || !ok) {
            rejectHeader();
            return;
        }
        next.AppIdentity = in.text();
        next.AppCode = in.number();
        in.text();
        next.GroupLimitDigit = std::int16_t(baseThirtySix(in.text()));
        in.text();
        next.OperatingAllowed = in.text() != "0";
        for (int i = 9; i <= 12; ++i)
            in.text();
        next.LanguageRows = in.number();
        next.LanguageColumns = in.number();
        if (next.LanguageRows < -1 || next.LanguageColumns < -1
            || long(next.LanguageRows + 1) * long(next.LanguageColumns + 1) > kMaxCells)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        for (int r = 0; r <= next.LanguageRows; ++r) {
            QStringList row;
            for (int c = 0; c <= next.LanguageColumns; ++c)
                row << in.text();
            next.LanguageTable.push_back(row);
        }

        if (s.LoadingFromDrive) {
            const std::optional<int> language = ReadDriveLanguageForLoad();
            const int number = language.value_or(0);
            if (number != 0xFFFF && number != -1) {
                langRequest = next.languageCell(number, 0);
                if (number < 0 || number > next.LanguageRows)
                    langRequest = next.languageCell(0, 0);
            }
        }
        bool known = false;
        for (int r = 0; r <= next.LanguageRows; ++r)
            if (next.languageCell(r, 0) == langRequest)
                known = true;
        if (!known) {
            const QString fallback = ReadIniString("DefaultLanguage", {}, settingsFile(), "MAIN");
            langRequest = fallback;
        }
        if (auto index = LanguageIndexForCode(langRequest)) {
            next.AppLanguageIndex = std::int16_t(*index);
            if (langRequest.isEmpty())
                langRequest = QStringLiteral(" ");
        } else {
            next.AppLanguageIndex = 0;
            langRequest = QStringLiteral(" ");
        }

        for (auto& name : next.AppNames)
            name = in.text().leftJustified(16, ' ');
        next.AppName = next.AppNames[size_t(next.AppLanguageIndex)];
        if (next.AppName.trimmed().isEmpty())
            next.AppName = next.AppNames[0];

        next.Area1Last = in.number();
        next.Area3Last = std::max(in.number(), s.Firmware.Area3Last);

        in.text();
        next.GroupNameLast = in.number();
        if (next.GroupNameLast < -1)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        int rowLanguage = 0;
        for (int r = 0; r <= next.LanguageRows; ++r) {
            if (auto index = LanguageIndexForCode(next.languageCell(r, 0)))
                rowLanguage = *index;
            QStringList names;
            for (int j = 0; j <= next.GroupNameLast; ++j)
                names << fixedWidth(in.text(), 16);
            next.GroupNamesAll[size_t(rowLanguage)] = names;
        }
        for (int j = 0; j <= next.GroupNameLast; ++j)
            next.GroupNames << next.GroupNamesAll[size_t(next.AppLanguageIndex)].value(j).trimmed();

        in.text();
        next.AppValueListStart = readList(in, true);
        in.text();
        next.AppValueLists = readList(in, true);
        in.text();
        next.AppParameters = readTable(in);
        in.text();
        next.Area1Values = readList(in, false);
        in.text();
        next.ActualValueDefs = readTable(in);
        in.text();
        next.OperatingDefs = readTable(in);
        in.text();
        next.LastGroup = in.number();
        if (next.GroupLimitDigit != 0)
            next.LastGroup = next.GroupLimitDigit;
        next.FirstGroup = in.number();
        next.GroupItems = readTable(in);
        in.text();
        next.ActualValueChoice = readList(in, false);
        in.text();
        next.OperatingChoice = readList(in, false);
        in.text();
        next.OperatingTable = readTable(in);
        in.text();
        const int size = in.numberFromText();
        if (size > next.Area3Size) {
            next.Area3Size = std::int16_t(size);
            next.Area3Values.resize(size_t(size + 1), 0);
        }
        const int pairs = in.numberFromText();
        for (int k = 0; k <= pairs; ++k) {
            const int position = in.number();
            const std::int16_t value = in.number();
            at(next.Area3Values, position) = value;
        }
        in.text();
        next.ReferenceDefs = readTable(in);
        in.text();
        next.TrendSignalDefs = readTable(in);
        in.text();
        next.OperatingMonitorItems = readList(in, false);
    } catch (const RuntimeError& error) {
        ReportUnreadableFile(path, in.fieldNumber(), error.number());
        s.AppLoadFailed = true;
        return;
    }

    s.App = std::move(next);
    s.ProgramSettings.LangRequest = langRequest;
    for (int i = 0; i < s.Firmware.FirmwareNames.size(); ++i)
        s.Firmware.FirmwareNames[i] = s.Firmware.text(s.App.AppLanguageIndex, i, 0).remove(QChar(0)).trimmed();
    windows().setOperatingAllowed(s.App.OperatingAllowed);
    if (s.App.AppIdentity != s.CurrentApplication)
        windows().closeOperatingTrendActual();
    s.CurrentApplication = s.App.AppIdentity;
}

} // namespace rotavel::SUGLOBAL
