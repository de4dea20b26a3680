#include "DuctSizeTable.h"

#include "MessageBox.h"
#include "TextNumber.h"
#include "VavStrings.h"

#include <QDir>
#include <QFile>

namespace flowbox {

namespace {

// The longest piece of a line taken at once; the rest of a longer line is the next line.
constexpr int kLinePiece = 98;

QString AreaText(float area)
{
    return QString::asprintf("%f", double(area));
}

float LeadingNumber(const QString& text)
{
    return float(pluginkit::LeadingNumber(text));
}

// The lines of the file, each cut into pieces of at most kLinePiece characters, without their ends.
QStringList Pieces(QFile& file)
{
    QStringList pieces;
    while (!file.atEnd()) {
        QString line = QString::fromLatin1(file.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        do {
            pieces << line.left(kLinePiece);
            line = line.mid(kLinePiece);
        } while (!line.isEmpty());
    }
    return pieces;
}

} // namespace

QString CDuctSizeTable::FileName(bool metric)
{
    return metric ? QStringLiteral("Metric_DuctDiameter.txt") : QStringLiteral("DuctDiameter.txt");
}

QString CDuctSizeTable::PathIn(const QString& folder, bool metric)
{
    return QDir(folder).filePath(FileName(metric));
}

QString CDuctSizeTable::MissingFileMessage(const QString& path)
{
    return LoadString(IDS_DUCT_FILE_MISSING) + QStringLiteral("\nPlease check for the file '%1'.").arg(path);
}

int CDuctSizeTable::Load(const QString& path, bool metric, float defaultArea, float areaMax,
                         const std::function<int()>& askUnit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        platform::MessageBox(MissingFileMessage(QDir::toNativeSeparators(path)), platform::MB_OK);
        return 0;
    }
    m_names << LoadString(IDS_CUSTOM_AREA);
    m_areas << AreaText(defaultArea);
    bool metricFile = true;
    bool first = true;
    for (const QString& line : Pieces(file)) {
        if (first) {
            first = false;
            const QString word = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
            if (line.startsWith(QLatin1Char('[')) && line.contains(QLatin1Char(']')) &&
                IsAny(word, {IDS_METRIC, IDS_ENGLISH})) {
                metricFile = Is(word, IDS_METRIC);
                continue;
            }
            metricFile = askUnit && askUnit() == 1;
        }
        // A blank line names no size.
        if (line.trimmed().isEmpty())
            continue;
        const int comma = line.indexOf(QLatin1Char(','));
        if (comma < 0) {
            m_names << line;
            m_areas << QStringLiteral("0.0");
            continue;
        }
        float area = LeadingNumber(line.mid(comma + 1));
        if (metricFile && !metric)
            area *= 10.764f;
        else if (!metricFile && metric)
            area *= 0.092902265f;
        if (area < 0 || area > areaMax)
            area = defaultArea;
        m_names << line.left(comma);
        m_areas << AreaText(area);
    }
    return 1;
}

std::optional<CDuctSizeTable::Selection> CDuctSizeTable::Select(float area, const QString& name) const
{
    if (m_names.isEmpty())
        return std::nullopt;
    std::optional<int> byValue;
    for (int i = 0; i < m_areas.size(); ++i)
        if (LeadingNumber(m_areas[i]) == area)
            byValue = i;
    if (byValue)
        return Selection{*byValue, false};
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].startsWith(name, Qt::CaseInsensitive))
            return Selection{i, true};
    return Selection{0, false};
}

std::optional<float> CDuctSizeTable::AreaOf(const QString& name) const
{
    for (int i = 1; i < m_names.size(); ++i)
        if (m_names[i] == name)
            return LeadingNumber(m_areas[i]);
    return std::nullopt;
}

} // namespace flowbox
