#pragma once
// Plain-text report layout into a file the caller opened and closes: centred titles between rules,
// underlined headings, label and value lines, rows of three to five columns, and tables printed in
// column groups that fit the line width. Every operation starts with a line end and leaves its line
// open. No text is ever taken as a format.
//
// Two variants exist. The main program's writes every text as it stands. The plug-ins' writes each
// "%%" outside titles and banners as one "%" (a page may store a unit "%" as "%%"); widths, spaces
// and rules are still counted on the stored texts.
#include "CReportTable.h"

#include <QString>
#include <cstdio>

namespace platform {

class StringTable;

enum class ReportVariant { Program, Plugin };

class CReportWriter {
public:
    // strings: the module's table for the operations that take a string id (may be null).
    CReportWriter(FILE* file, int indentWidth, int lineWidth, ReportVariant variant = ReportVariant::Program,
                  const StringTable* strings = nullptr);
    ~CReportWriter() = default;
    CReportWriter(const CReportWriter&) = delete;
    CReportWriter& operator=(const CReportWriter&) = delete;

    void RepeatChar(char c, int n);
    void WriteRuleLine(char c, int n);
    void WriteTitle(const QString& text, int width);
    void WriteBanner(const QString& text, int width);
    void WriteHeading(const QString& text, int level);
    void WriteLine(const QString& text, int level);
    void WriteLabelValue(const QString& label, const QString& value, int level);
    void WriteLabelColonValue(const QString& label, const QString& value, int level);
    void WriteResLabelColonValue(int labelId, const QString& value, int level);
    void WriteColumnHeadings3(const QString& a, const QString& b, const QString& c, int level);
    void WriteRow3(const QString& a, const QString& b, const QString& c, int level);
    void WriteResRow3(int firstId, const QString& b, const QString& c, int level);
    void WriteColumnHeadings4(const QString& a, const QString& b, const QString& c, const QString& d, int level);
    void WriteRow4(const QString& a, const QString& b, const QString& c, const QString& d, int level);
    void WriteRow5(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                   int level);
    void WriteTable(const CReportTable& table, int widthRow, int level);

    // On the copy of the last table written: the widest cell of a row (any row outside the table:
    // of the whole table), and of the heading column.
    int GetMaxCellWidth(int row) const;
    int GetMaxRowHeadingWidth() const;

private:
    int Indent(int level) const;
    QString LoadText(int id) const;
    // Writes a run of output as the variant prints texts.
    void Put(const QString& text);
    // Writes a run character for character (titles and banners).
    void PutVerbatim(const QString& text);
    QString ThreeColumns(const QString& a, const QString& b, const QString& c, int indent) const;
    QString FourColumns(const QString& a, const QString& b, const QString& c, const QString& d, int indent) const;

    FILE* m_file;
    int m_indentWidth;
    int m_lineWidth;
    ReportVariant m_variant;
    const StringTable* m_strings;
    CReportTable m_table;
    int m_tableRows = 0;
    int m_tableColumns = 0;
};

} // namespace platform
