/*
 * Computes where a splash row's text stands on the display line, and translates between a point
 * row's stored id and the name the page shows. The layout functions work on the row alone.
 * CSplashPoints keeps one CPointChoice: Fill or Load reads an object into it, and only then can
 * PointName and Choose answer for a row of that same object. Names come from the object's chosen
 * points, while ids come from its VN36A data, its VN36C source or the offered list, depending on
 * its kind.
 */
#include "SplashRules.h"

#include "CKeypaneContext.h"

namespace keypane2 {

// For "Welcome", 7 characters, Right gives 24, so the text ends in column 30, and Center gives 23
// / 2 + 1 = 12. At length 30 all three give 1.
int ColumnNo(Justify justify, int length)
{
    switch (justify) {
    case Justify::Right:
        return kDisplayColumns + 1 - length;
    case Justify::Center:
        return (kDisplayColumns - length) / 2 + 1;
    case Justify::Left:
        break;
    }
    return 1;
}

Justify JustificationOf(const SplashRow& row)
{
    // The stored value is tried first because a column can fit several justifications: a text of
    // 29 starts at 1 for both Left and Center.
    const int length = int(row.DisplayText.size());
    if (row.Justification <= std::uint8_t(Justify::Center) &&
        ColumnNo(Justify(row.Justification), length) == row.ColumnNo)
        return Justify(row.Justification);
    if (row.ColumnNo == 1)
        return Justify::Left;
    if (row.ColumnNo == kDisplayColumns + 1 - row.DisplayText.size())
        return Justify::Right;
    return Justify::Center;
}

// The column depends on the text length, so this has to be called again after DisplayText changes.
void SetJustification(SplashRow& row, Justify justify)
{
    row.Justification = std::uint8_t(justify);
    row.ColumnNo = std::uint8_t(ColumnNo(justify, int(row.DisplayText.size())));
}

bool IsDisplayCharacter(QChar c)
{
    return c.unicode() < 0x100 && c.isPrint();
}

QString PreviewLine(const SplashRow& row)
{
    if (row.DataType == SplashRow::DateTime)
        return QStringLiteral("Current Date");
    QString line(kDisplayColumns, QLatin1Char(' '));
    const bool point = row.DataType == SplashRow::Point;
    const QString& text = point ? row.NVLabel : row.DisplayText;
    // A stored column of 0 is taken as the first.
    const int from = point ? 0 : std::max(int(row.ColumnNo), 1) - 1;
    // Text running past column 30 is cut off, which also keeps the index inside line.
    for (int i = 0; i < text.size() && from + i < kDisplayColumns; ++i)
        line[from + i] = text[i];
    return line;
}

bool LacksPoint(const SplashRow& row)
{
    return row.DataType == SplashRow::Point && (!row.object || row.NVIndex == kNone);
}

QString EntryText(const PhysicalDevice& device, const LogicalObject& object)
{
    return device.name + QLatin1Char(':') + object.sName;
}

CSplashPoints::CSplashPoints(CKeypaneContext& kp) : m_kp(kp), m_choice(kp) {}

bool CSplashPoints::Read(const QString& entry)
{
    // Cleared first, so a failed read leaves nothing offered from the previous object.
    m_offered.clear();
    if (!m_choice.Choose(entry))
        return false;
    // Only what Assign Points chose for the object.
    m_offered = m_choice.Chosen();
    return true;
}

bool CSplashPoints::Fill(SplashRow& row, const QString& entry)
{
    if (!Read(entry))
        return false;
    // Reached only after a successful read; on failure the row keeps its object and device.
    row.object = m_choice.Object();
    row.device = m_kp.DeviceOf(row.object);
    return true;
}

bool CSplashPoints::Load(const SplashRow& row)
{
    // Needed here as well, because the return below does not pass through Read.
    m_offered.clear();
    if (!row.object || !row.device)
        return false;
    return Read(EntryText(*row.device, *row.object));
}

QString CSplashPoints::PointName(const SplashRow& row) const
{
    const LogicalObject* object = m_choice.Object();
    if (!object || object != row.object || row.NVIndex == kNone)
        return {};
    QString name;
    if (object->eType == kind::HmrNode) {
        if (const CHmrNodeData* hmr = m_kp.FindHmrNodeData(object->sName))
            name = hmr->GetPointName(row.NVIndex);
    } else if (object->eType == kind::TdxNode) {
        if (const CTdxNodePoints* source = m_choice.Source())
            name = source->GetPointName(row.NVIndex);
    } else {
        // Offered and OfferedIds run in parallel, so the position of the id is the position of its
        // name.
        const qsizetype at = m_choice.OfferedIds().indexOf(row.NVIndex);
        if (at >= 0)
            name = m_choice.Offered()[at];
    }
    // Returns the offered spelling, which Choose accepts; its own test of the name is
    // case-sensitive.
    for (const QString& offered : m_offered)
        if (offered.compare(name, Qt::CaseInsensitive) == 0)
            return offered;
    return {};
}

bool CSplashPoints::Choose(SplashRow& row, const QString& name) const
{
    const LogicalObject* object = m_choice.Object();
    if (!object || object != row.object || !m_offered.contains(name))
        return false;
    int id = -1;
    if (object->eType == kind::HmrNode) {
        if (const CHmrNodeData* hmr = m_kp.FindHmrNodeData(object->sName))
            id = hmr->FindPointId(name);
    } else if (object->eType == kind::TdxNode) {
        if (const CTdxNodePoints* source = m_choice.Source())
            id = source->FindPointId(name);
    } else {
        const qsizetype at = m_choice.Offered().indexOf(name);
        if (at >= 0 && at < m_choice.OfferedIds().size())
            id = m_choice.OfferedIds()[at];
    }
    // An id of 0 is valid, so only a negative one means not found, and the row is left unchanged.
    if (id < 0)
        return false;
    row.NVIndex = std::uint16_t(id);
    return true;
}

} // namespace keypane2
