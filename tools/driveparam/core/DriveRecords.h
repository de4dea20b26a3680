#pragma once
// The records of the drive program: telegrams and the exchanges made with them, the monitoring
// definition, the loaded application definition and firmware default table, the trend channels and
// the actual-value slots.
#include "Table16.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace rotavel {

// Truth values that are stored or compared as numbers.
constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;

// Exchange statuses after the link gave up.
constexpr std::int16_t kStatusNakLimit = 508;
constexpr std::int16_t kStatusNoAnswer = 509;

struct DriveTelegram {
    QByteArray Data; // one byte per character
    std::int16_t Length = 0;
};

struct ReadExchange {
    std::int16_t Class = 0;
    std::int16_t Service = 0;
    std::int16_t Index = 0;
    std::int16_t Count = 0;
    std::int16_t ReplyStatus = 0;
    std::int16_t ReplyService = 0;
    std::int16_t ReplyIndex = 0;
    std::array<std::int32_t, 65> Values{};
    std::int16_t ValueCount = 0;
};

struct BlockWriteRecord {
    std::int16_t Status = 0;
    std::int16_t Service = 0;
    std::int16_t Index = 0;
    std::array<std::int16_t, 65> Values{};
    std::int16_t Count = 0;
    // Bytes 0 and 1 of the last data telegram, kept apart so that a data telegram never ends a write.
    std::int16_t DataClass = 0;
    std::int16_t DataService = 0;
};

struct TextListRecord {
    std::int16_t Count = 0;
    std::array<std::int16_t, 51> Values{};
    std::array<QString, 51> Texts;
};

struct DriveTypeRecord {
    std::int16_t SubCode = 0;
    std::int16_t PowerCode = 0;
    std::int16_t VoltageCode = 0;
};

struct ApplicationInfoRecord {
    std::int16_t Number = 0;
    QString Name;
    std::int16_t Number2 = 0;
    QString Text;
};

struct MonitorRequest {
    std::int16_t Service = 22;
    std::int16_t ItemCount = 0;
    std::int16_t RequestNumber = 0;
    std::int16_t Interval = 0;
    std::array<std::int16_t, 31> Items{};
};

// Item-code kinds (bits 15..12).
namespace kind {
constexpr int Area0 = 0x0000;
constexpr int Area1 = 0x1000;
constexpr int Area2 = 0x2000;
constexpr int Area3 = 0x3000;
constexpr int ValueInTable1 = 0x1000;
constexpr int ValueInTable3 = 0x3000;
constexpr int GroupName = 0x4000;
constexpr int FirmwareText = 0x5000;
constexpr int AppTextList = 0x6000;
constexpr int FirmwareTextList = 0x7000;
constexpr int AppMonitorValue = 0x8000;
constexpr int AppParameter = 0x9000;
constexpr int FirmwareMonitorValue = 0xA000;
constexpr int FirmwareParameter = 0xB000;
constexpr int Kind12 = 0xC000;
} // namespace kind

inline int kindOf(int code) { return code & 0xF000; }
inline int indexOf12(int code) { return code & 0x0FFF; }

struct ApplicationDefinition {
    QString AppFilePath;
    QString AppFileVersion;
    QString AppIdentity;
    std::int16_t AppCode = 0;
    std::int16_t GroupLimitDigit = 0;
    bool OperatingAllowed = true;
    std::int16_t LanguageRows = -1;
    std::int16_t LanguageColumns = -1;
    std::vector<QStringList> LanguageTable; // rows of cells
    std::int16_t AppLanguageIndex = 0;
    std::array<QString, 10> AppNames;
    QString AppName;
    std::int16_t Area1Last = 0;
    std::int16_t Area3Last = 0;
    std::int16_t GroupNameLast = -1;
    std::array<QStringList, 10> GroupNamesAll; // 16-character fields
    QStringList GroupNames;
    List16 AppValueListStart;
    List16 AppValueLists;
    Table16 AppParameters;
    List16 Area1Values;
    Table16 ActualValueDefs;
    Table16 OperatingDefs;
    std::int16_t FirstGroup = 0;
    std::int16_t LastGroup = -1;
    Table16 GroupItems;
    List16 ActualValueChoice;
    List16 OperatingChoice;
    Table16 OperatingTable;
    std::int16_t Area3Size = -1;
    List16 Area3Values;
    Table16 ReferenceDefs;
    Table16 TrendSignalDefs;
    List16 OperatingMonitorItems;

    // The language-table cell, or empty outside the table.
    QString languageCell(int row, int column) const
    {
        if (row < 0 || row >= int(LanguageTable.size()) || column < 0 || column >= LanguageTable[size_t(row)].size())
            return {};
        return LanguageTable[size_t(row)][column];
    }
};

struct PairRecord {
    std::int16_t Count = 0;
    std::vector<std::pair<std::int16_t, std::int16_t>> Pairs; // at most 51
};

struct FirmwareTable {
    // Per language, per firmware parameter: name and unit, 16 characters each.
    std::array<std::vector<std::array<QString, 2>>, 10> FirmwareTexts;
    QStringList FirmwareNames;
    Table16 FirmwareParameters;
    List16 FirmwareParameterNumbers;
    Table16 FirmwareValueInfo = Table16(149, 4);
    Table16 FirmwareValueListRows;
    List16 FirmwareValueListStart;
    List16 FirmwareValueLists;
    List16 Area3Defaults;
    std::int16_t Area3Size = -1;
    std::int16_t Area3Last = 0;
    std::vector<PairRecord> FirmwarePairRecords;
    std::vector<std::pair<std::int16_t, std::int16_t>> FirmwarePairs; // at most 1000
    Table16 FirmwarePairIndex;
    std::vector<PairRecord> FirmwareSpareRecords;
    QString FileName;

    // The firmware text of parameter i in a language column: name (0) or unit (1); empty outside.
    QString text(int language, int parameter, int field) const
    {
        if (language < 0 || language > 9 || parameter < 0 || parameter >= int(FirmwareTexts[size_t(language)].size()))
            return {};
        return FirmwareTexts[size_t(language)][size_t(parameter)][size_t(field)];
    }
};

// One channel of the trend recorder.
struct TrendChannel {
    std::array<float, 101> Samples{};
    std::int16_t SignalIndex = 0;
    std::int16_t ItemCode = 0;
    QString TimeSpanText;
    std::int16_t PointDivisor = 1;
    std::int16_t PointCount = 0;
    float PointSum = 0;
    QString LowLimitText;
    QString HighLimitText;
    float ScaleMax = 0;
    float ScaleMin = 0;
    std::int16_t DecimalsCode = 0;
    std::int16_t RedrawCounter = 0;
};

// One shown actual value.
struct ActualValueSlot {
    std::int16_t ItemCode = 0;
    std::int16_t EntryNumber = 0;
    std::int16_t DecimalsItem = 0;
    QString UnitText;
};

} // namespace rotavel
