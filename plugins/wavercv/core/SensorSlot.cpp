#include "SensorSlot.h"

#include "WavercvStrings.h"

namespace wavercv {

QString UnAssignedText()
{
    return LoadString(IDS_UNASSIGNED);
}

void SensorSlot::ClearAssignment()
{
    assigned = UnAssignedText();
    alarmManager.clear();
    subnet = 0;
    node = 0;
    marker = 0;
}

void SensorSlot::Clear()
{
    name.clear();
    address = QString::fromLatin1(kNoAddress);
    ClearAssignment();
}

bool SensorSlot::SameController(const SensorSlot& other) const
{
    if (node == 0 || other.node == 0)
        return node == other.node;
    return node == other.node && subnet == other.subnet;
}

QString AddressFromField(const QString& hex)
{
    const QString five = hex.right(5).rightJustified(5, QLatin1Char('0')).toLower();
    return QStringLiteral("%1-%2-%3").arg(five.left(1), five.mid(1, 2), five.mid(3, 2));
}

std::optional<QString> NormalizedAddress(const QString& address)
{
    QString digits = address;
    digits.remove(QLatin1Char('-'));
    if (digits.trimmed().isEmpty())
        return QString::fromLatin1(kNoAddress);
    if (digits.size() != 5)
        return std::nullopt;
    for (QChar c : digits)
        if (!c.isDigit() && !QStringLiteral("abcdefABCDEF").contains(c))
            return std::nullopt;
    return AddressFromField(digits);
}

std::optional<QString> FieldFromAddress(const QString& address)
{
    const std::optional<QString> normalized = NormalizedAddress(address);
    if (!normalized)
        return std::nullopt;
    QString digits = *normalized;
    digits.remove(QLatin1Char('-'));
    return QStringLiteral("0") + digits;
}

} // namespace wavercv
