#include "SUGLOBAL.h"

#include "ConfigFiles.h"
#include "MessageBox.h"
#include "SequentialReader.h"
#include "TextNumbers.h"

#include <QDir>
#include <QFileInfo>

namespace rotavel::SUGLOBAL {

namespace {

constexpr int kValueInfoRows = 150;
constexpr int kPairsPerRecord = 51;
constexpr int kPairRows = 1000;

void readNameValueEntries(SequentialReader& in)
{
    const int last = in.number();
    for (int i = 0; i <= last; ++i)
        in.text();
}

std::vector<PairRecord> readPairRecords(SequentialReader& in)
{
    const int lastRecord = in.number();
    const int lastPair = in.number();
    if (lastRecord < -1 || lastPair < -1 || lastPair + 1 > kPairsPerRecord)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    std::vector<PairRecord> records(size_t(lastRecord + 1));
    for (auto& record : records) {
        record.Count = in.number();
        if (record.Count > lastPair + 1)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        for (int k = 0; k <= lastPair; ++k) {
            std::int16_t a = in.number();
            std::int16_t b = in.number();
            record.Pairs.emplace_back(a, b);
        }
    }
    return records;
}

QString chooseFile(const QString& directory)
{
    auto& settings = state().ProgramSettings;
    if (!settings.DefaTabl.isEmpty() && QFileInfo(joinPath(directory, settings.DefaTabl)).isFile())
        return joinPath(directory, settings.DefaTabl);
    const QStringList tables = QDir(directory).entryList({"*.as2"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (tables.isEmpty())
        return {};
    settings.DefaTabl = tables.first();
    WriteIniString("DefaTabl", settings.DefaTabl, settingsFile(), "MAIN");
    return joinPath(directory, settings.DefaTabl);
}

void readTable(SequentialReader& in, FirmwareTable& fw)
{
    while (in.text() != "[HEADER_END]") {
    }
    in.text();
    in.text();
    for (int i = 0; i < 13; ++i) {
        in.text();
        in.text();
    }

    in.text();
    const int area3Size = in.number();
    fw.Area3Size = std::int16_t(area3Size);
    for (int i = 0; i <= area3Size; ++i)
        in.text();
    in.text();
    readNameValueEntries(in);

    in.text();
    const int lastText = in.number();
    if (lastText < -1 || lastText > 4095)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    for (int language = 0; language < 10; ++language) {
        auto& texts = fw.FirmwareTexts[size_t(language)];
        // A parameter without a text in this language keeps the empty fixed field.
        texts.assign(size_t(lastText + 1), {QString(16, QChar(0)), QString(16, QChar(0))});
        for (int i = 0; i <= lastText; ++i) {
            const QString field = in.text();
            if (field.isEmpty())
                continue;
            int apostrophe = field.indexOf('\'');
            if (apostrophe >= 0)
                texts[size_t(i)] = {fixedWidth(field.left(apostrophe).trimmed(), 16), fixedWidth(field.mid(apostrophe + 1), 16)};
            else
                texts[size_t(i)] = {fixedWidth(field.left(field.size() - 1), 16), fixedWidth({}, 16)};
        }
    }

    in.text();
    const int lastParameter = in.number();
    if (lastParameter < -1 || lastParameter > 4095)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    fw.FirmwareParameters.resize(lastParameter, 9);
    for (int r = 0; r <= lastParameter; ++r)
        for (int c = 0; c < 10; ++c) {
            fw.FirmwareParameters(r, c) = in.number();
            if (c == 0)
                fw.Area3Last = std::max<std::int16_t>(fw.Area3Last, std::int16_t(indexOf12(fw.FirmwareParameters(r, 0))));
        }

    in.text();
    const int lastInfo = in.number();
    for (int e = 0; e <= lastInfo; ++e) {
        std::int16_t row[5];
        for (auto& value : row)
            value = in.number();
        const int target = indexOf12(row[0]);
        if (target >= kValueInfoRows)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        for (int c = 0; c < 5; ++c)
            fw.FirmwareValueInfo(target, c) = row[c];
    }

    in.text();
    const int lastListRow = in.number();
    const int listEntries = in.number();
    const int lastListColumn = in.number();
    if (lastListRow < -1 || lastListColumn < 0 || long(lastListRow + 1) * long(lastListColumn + 1) > (1L << 20))
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    fw.FirmwareValueListRows.resize(lastListRow, lastListColumn);
    for (int e = 0; e < listEntries; ++e) {
        const int row = in.number();
        const int pairs = in.number();
        fw.FirmwareValueListRows(row, 0) = std::int16_t(pairs);
        for (int k = 1; k <= 2 * pairs; ++k)
            fw.FirmwareValueListRows(row, k) = in.number();
    }
    BuildFirmwareValueLists(fw);

    in.text();
    const int lastDefault = in.number();
    if (lastDefault < -1)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    fw.Area3Defaults.assign(size_t(lastDefault + 1), 0);
    for (auto& value : fw.Area3Defaults)
        value = in.number();

    in.text();
    fw.FirmwarePairRecords = readPairRecords(in);
    BuildFirmwarePairTable(fw);

    in.text();
    const int lastAuxiliary = in.number();
    for (int i = 0; i <= lastAuxiliary; ++i) {
        in.number();
        in.number();
    }
    in.text();
    fw.FirmwareSpareRecords = readPairRecords(in);
    in.text();
    readNameValueEntries(in);
    in.text();
    const int lastNumber = in.number();
    if (lastNumber < -1 || lastNumber > 4095)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    for (int i = 0; i <= lastNumber; ++i)
        fw.FirmwareParameterNumbers.push_back(std::int16_t(indexOf12(in.number())));
    in.text();
    const int lastRow = in.number();
    const int lastColumn = in.number();
    for (int r = 0; r <= lastRow; ++r)
        for (int c = 0; c <= lastColumn; ++c)
            in.number();
}

} // namespace

void BuildFirmwareValueLists(FirmwareTable& fw)
{
    fw.FirmwareValueListStart.assign(size_t(fw.FirmwareValueListRows.rows()), 0);
    for (int row = 0; row < fw.FirmwareValueListRows.rows(); ++row) {
        const int count = fw.FirmwareValueListRows(row, 0);
        if (count == 0)
            continue;
        fw.FirmwareValueListStart[size_t(row)] = std::int16_t(fw.FirmwareValueLists.size());
        if (count < 0)
            continue;
        fw.FirmwareValueLists.push_back(std::int16_t(count));
        for (int k = 1; k <= 2 * count; ++k)
            fw.FirmwareValueLists.push_back(fw.FirmwareValueListRows(row, k));
    }
}

void BuildFirmwarePairTable(FirmwareTable& fw)
{
    fw.FirmwarePairIndex.resize(int(fw.FirmwarePairRecords.size()) - 1, 1);
    for (int r = 0; r < int(fw.FirmwarePairRecords.size()); ++r) {
        const PairRecord& record = fw.FirmwarePairRecords[size_t(r)];
        const int count = std::max(0, int(record.Count));
        if (count > kPairsPerRecord || int(fw.FirmwarePairs.size()) + count > kPairRows)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        fw.FirmwarePairIndex(r, 0) = std::int16_t(fw.FirmwarePairs.size());
        for (int k = 0; k < count; ++k)
            fw.FirmwarePairs.push_back(record.Pairs[size_t(k)]);
        fw.FirmwarePairIndex(r, 1) = std::int16_t(count - 1);
    }
}

void ReportUnreadableFile(const QString& path, int field, int errorNumber)
{
    platform::MessageBox(QStringLiteral("%1: field %2 cannot be read (run-time error %3: %4).")
                             .arg(fileNamePart(path))
                             .arg(field)
                             .arg(errorNumber)
                             .arg(RuntimeError::standardText(errorNumber)),
                         platform::MB_OK | platform::MB_ICONERROR, Text(54));
}

void EraseFirmwareTables()
{
    FirmwareTable& fw = state().Firmware;
    fw.FirmwarePairIndex.clear();
    fw.FirmwarePairs.clear();
    fw.FirmwareParameters.clear();
    fw.FirmwareValueInfo = Table16(149, 4);
    fw.FirmwareParameterNumbers.clear();
}

void LoadFirmwareTable()
{
    auto& s = state();
    const QString directory = PathSetting("FIRM");
    const QString path = chooseFile(directory);
    auto opened = path.isEmpty() ? std::nullopt : SequentialReader::open(path);
    if (!opened) {
        platform::MessageBox(QStringLiteral("No firmware default table (*.as2) can be read in %1.").arg(directory),
                             platform::MB_OK | platform::MB_ICONERROR, Text(54));
        return;
    }
    // Read into a fresh table; the one in use stays when the file cannot be read to its end.
    FirmwareTable next;
    next.FileName = fileNamePart(path);
    try {
        readTable(*opened, next);
    } catch (const RuntimeError& error) {
        ReportUnreadableFile(path, opened->fieldNumber(), error.number());
        return;
    }
    for (int i = 0; i < int(next.FirmwareTexts[0].size()); ++i)
        next.FirmwareNames << next.text(s.App.AppLanguageIndex, i, 0).remove(QChar(0)).trimmed();
    s.Firmware = std::move(next);
    s.App.Area3Values = s.Firmware.Area3Defaults;
    s.App.Area3Size = s.Firmware.Area3Size;
    s.App.Area3Last = s.Firmware.Area3Last;
}

} // namespace rotavel::SUGLOBAL
