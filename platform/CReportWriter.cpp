/*
 * Lays out report text in fixed-width columns and writes it to a file as UTF-8. The public
 * operations build a string, padded with run, and pass it to Put, which applies the variant;
 * titles and banners go straight to PutVerbatim, the one place that touches the file. Positions
 * are counted in QString characters, not bytes. WriteTable keeps a copy of its table in the
 * writer, and the two width queries read that copy.
 */
#include "CReportWriter.h"

#include "StringTable.h"

#include <algorithm>

namespace platform {

namespace {
// n spaces (or characters); nothing for n <= 0.
QString run(int n, QChar c = QLatin1Char(' '))
{
    // Callers pass differences that turn negative when a text is too long for its column; it then
    // gets no padding and is not cut.
    return n > 0 ? QString(n, c) : QString();
}

QString dashes(const QString& text)
{
    return run(int(text.size()), QLatin1Char('-'));
}

// "%%" becomes "%"; every other character, a lone "%" included, stays.
QString collapsePercentPairs(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        // Pairs are taken from the left: "50%%" gives "50%" and "%%%" gives "%%".
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] == QLatin1Char('%'))
            ++i;
    }
    return out;
}
} // namespace

// Neither pointer is owned: the file and the string table must stay usable for as long as
// operations are called.
CReportWriter::CReportWriter(FILE* file, int indentWidth, int lineWidth, ReportVariant variant,
                             const StringTable* strings)
    : m_file(file), m_indentWidth(indentWidth), m_lineWidth(lineWidth), m_variant(variant), m_strings(strings)
{
}

int CReportWriter::Indent(int level) const
{
    return level > 0 ? level * m_indentWidth : 0;
}

QString CReportWriter::LoadText(int id) const
{
    // Without a table the text is empty, and the rest of the line is still printed.
    return m_strings ? m_strings->text(id) : QString();
}

void CReportWriter::PutVerbatim(const QString& text)
{
    if (!m_file || text.isEmpty())
        return;
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_file);
}

void CReportWriter::Put(const QString& text)
{
    // Pairs collapse in the finished line, after padding: "50%%" padded to 10 characters takes 9
    // in the file.
    PutVerbatim(m_variant == ReportVariant::Plugin ? collapsePercentPairs(text) : text);
}

void CReportWriter::RepeatChar(char c, int n)
{
    // Continues the open line; no line end is put first.
    Put(run(n, QLatin1Char(c)));
}

void CReportWriter::WriteRuleLine(char c, int n)
{
    Put(QLatin1Char('\n') + run(n, QLatin1Char(c)));
}

void CReportWriter::WriteTitle(const QString& text, int width)
{
    const QString rule = run(width, QLatin1Char('='));
    // Half the free width goes in front: 6 characters in a width of 20 get 7 spaces. A text wider
    // than the rule starts at the left edge.
    PutVerbatim(QLatin1String("\n\n") + rule + QLatin1Char('\n') + run((width - int(text.size())) / 2) + text +
                QLatin1Char('\n') + rule);
}

void CReportWriter::WriteBanner(const QString& text, int width)
{
    const QString rule = run(width, QLatin1Char('*'));
    // Ends the lower rule and adds an empty line, whereas a title leaves its lower rule open.
    PutVerbatim(QLatin1Char('\n') + rule + QLatin1Char('\n') + run((width - int(text.size())) / 2) + text +
                QLatin1Char('\n') + rule + QLatin1String("\n\n"));
}

void CReportWriter::WriteHeading(const QString& text, int level)
{
    const QString indent = run(Indent(level));
    Put(QLatin1Char('\n') + indent + text + QLatin1Char('\n') + indent + dashes(text));
}

void CReportWriter::WriteLine(const QString& text, int level)
{
    Put(QLatin1Char('\n') + run(Indent(level)) + text);
}

void CReportWriter::WriteLabelValue(const QString& label, const QString& value, int level)
{
    const int indent = Indent(level);
    // The value column does not depend on the level: a line width of 80 puts it at 45, so an
    // indent of 4 and a label of 10 get 31 spaces. A label that reaches past it is followed by the
    // value at once.
    const int middle = m_lineWidth / 2 + 5;
    Put(QLatin1Char('\n') + run(indent) + label + run(middle - indent - int(label.size())) + value);
}

void CReportWriter::WriteLabelColonValue(const QString& label, const QString& value, int level)
{
    // The separator travels as part of the value, so the colons line up and the value itself
    // begins three characters later.
    WriteLabelValue(label, QLatin1String(" : ") + value, level);
}

void CReportWriter::WriteResLabelColonValue(int labelId, const QString& value, int level)
{
    WriteLabelColonValue(LoadText(labelId), value, level);
}

QString CReportWriter::ThreeColumns(const QString& a, const QString& b, const QString& c, int indent) const
{
    // The indent comes out of the first column only, so the other two start at the same place at
    // any level: 35 and 57 for a line width of 80.
    const int second = m_lineWidth / 2 - 5;
    const int third = (m_lineWidth - second) / 2;
    return QLatin1Char('\n') + run(indent) + a + run(second - indent - int(a.size())) + b +
           run(third - int(b.size())) + c;
}

void CReportWriter::WriteColumnHeadings3(const QString& a, const QString& b, const QString& c, int level)
{
    const int indent = Indent(level);
    // The dashes have the lengths of the headings and pass through the same layout, so both lines
    // get the same padding.
    Put(ThreeColumns(a, b, c, indent) + ThreeColumns(dashes(a), dashes(b), dashes(c), indent));
}

void CReportWriter::WriteRow3(const QString& a, const QString& b, const QString& c, int level)
{
    Put(ThreeColumns(a, b, c, Indent(level)));
}

void CReportWriter::WriteResRow3(int firstId, const QString& b, const QString& c, int level)
{
    WriteRow3(LoadText(firstId), b, c, level);
}

QString CReportWriter::FourColumns(const QString& a, const QString& b, const QString& c, const QString& d,
                                   int indent) const
{
    // The indent is taken off before the split, so these columns shift with the level: line width
    // 80 and indent 4 give 19 each, starting at 4, 23, 42 and 61.
    const int width = (m_lineWidth - indent) / 4;
    return QLatin1Char('\n') + run(indent) + a + run(width - int(a.size())) + b + run(width - int(b.size())) + c +
           run(width - int(c.size())) + d;
}

void CReportWriter::WriteColumnHeadings4(const QString& a, const QString& b, const QString& c, const QString& d,
                                         int level)
{
    const int indent = Indent(level);
    Put(FourColumns(a, b, c, d, indent) + FourColumns(dashes(a), dashes(b), dashes(c), dashes(d), indent));
}

void CReportWriter::WriteRow4(const QString& a, const QString& b, const QString& c, const QString& d, int level)
{
    Put(FourColumns(a, b, c, d, Indent(level)));
}

void CReportWriter::WriteRow5(const QString& a, const QString& b, const QString& c, const QString& d,
                              const QString& e, int level)
{
    const int indent = Indent(level);
    const int width = (m_lineWidth - indent) / 5;
    QString line = QLatin1Char('\n') + run(indent);
    for (const QString* cell : {&a, &b, &c, &d})
        line += *cell + run(width - int(cell->size()));
    // The last cell gets no padding and may run on past its fifth.
    Put(line + e);
}

int CReportWriter::GetMaxCellWidth(int row) const
{
    int widest = 0;
    // A row of -1, for example, measures the whole table, heading row and heading column included.
    const bool wholeTable = row < 0 || row >= m_tableRows;
    for (int r = wholeTable ? 0 : row; r < (wholeTable ? m_tableRows : row + 1); ++r)
        for (const QString& cell : m_table.GetRow(r))
            widest = std::max(widest, int(cell.size()));
    return widest;
}

int CReportWriter::GetMaxRowHeadingWidth() const
{
    int widest = 0;
    for (int r = 0; r < m_tableRows; ++r)
        if (!m_table.GetRow(r).isEmpty())
            widest = std::max(widest, int(m_table.GetRow(r).front().size()));
    return widest;
}

void CReportWriter::WriteTable(const CReportTable& table, int widthRow, int level)
{
    // Copied before the widths are taken, since both width methods read m_table and m_tableRows.
    m_table = table;
    m_tableRows = m_table.GetRowCount();
    m_tableColumns = m_table.GetColumnCount();
    const int headingWidth = GetMaxRowHeadingWidth() + 2;
    const int cellWidth = GetMaxCellWidth(widthRow) + 2;
    const int indent = Indent(level);
    // cellWidth is at least 2, so the division is defined. Line width 80, headingWidth 12, no
    // indent and cellWidth 10 give 6 columns a group.
    int perGroup = (m_lineWidth - headingWidth - indent - 2) / cellWidth;
    perGroup = std::min(perGroup, m_tableColumns - 1);
    // This bound comes last: a step below 1 would keep the loop over first from ending, as when
    // one cell is wider than the line.
    perGroup = std::max(perGroup, 1);

    Put(QStringLiteral("\n\n"));
    if (m_tableColumns < 2)
        return;
    // With 9 columns and 6 a group, the groups cover columns 1 to 6 and 7 to 8; each repeats the
    // heading row and the row headings.
    for (int first = 1; first < m_tableColumns; first += perGroup) {
        for (int r = 0; r < m_tableRows; ++r) {
            const QStringList& cells = m_table.GetRow(r);
            QString line = run(indent) + cells[0] + run(headingWidth - int(cells[0].size())) + QLatin1String(" | ");
            for (int c = first; c < first + perGroup && c < m_tableColumns; ++c)
                line += cells[c] + run(cellWidth + 2 - int(cells[c].size()));
            line += QLatin1Char('\n');
            // The rule spans the stored line, its indent and its line end counted.
            const QString rule = run(indent) + run(int(line.size()), QLatin1Char('-')) + QLatin1Char('\n');
            if (r == 0)
                Put(rule);
            Put(line);
            // Rules enclose the heading row and close the last one; a table of a single row gets
            // one above and one below.
            if (r == 0 || r == m_tableRows - 1)
                Put(rule);
        }
        Put(QStringLiteral("\n"));
    }
}

} // namespace platform
