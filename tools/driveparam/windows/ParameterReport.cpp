#include "ParameterReport.h"

#include "Clock.h"
#include "DriveForms.h"
#include "DriveWindows.h"
#include "FRM_Parameter.h"
#include "FRM_Report.h"
#include "Printing.h"
#include "ReferenceTables.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"
#include "TextNumbers.h"
#include "Twips.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <cmath>

namespace rotavel {

using SUGLOBAL::Text;

namespace {

constexpr int kPageLines = 58;
constexpr int kHeaderLines = 8;
const QString kPageMark = QStringLiteral("-Page-");

// The first of the report's font names that this system has (or stands in for).
QString reportFontFamily()
{
    for (const char* name : {"Courier", "Courier New", "Courier New (OEM)", "Times New Roman"})
        if (QFontDatabase::hasFamily(name) || !QFont::substitutes(name).isEmpty())
            return name;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QFont printerFont()
{
    return QFont(reportFontFamily(), 12);
}

// A value table entry that a value item names: area 3 for kind 0x3000, area 1 otherwise.
std::int16_t storedValue(int item)
{
    const auto& s = state();
    const int ref = std::uint16_t(item);
    return at(kindOf(ref) == kind::ValueInTable3 ? s.App.Area3Values : s.App.Area1Values, indexOf12(ref));
}

QString unitText(int reference)
{
    const int kindBits = kindOf(std::uint16_t(reference));
    return kindBits == kind::FirmwareText || kindBits == kind::GroupName ? referenceText(reference) : QString();
}

// The report as it is built: its lines, and where a page header goes; the headers are written when
// the number of pages is known.
class ReportBuilder {
public:
    explicit ReportBuilder(const FRM_Report& window)
        : m_window(window), m_metrics(FRM_Report::windowFont(), &window)
    {
        m_right = pixelsToTwipsX(window.LST_ParameterList->width(), &window) - 2 * width("     ");
    }

    void build()
    {
        const auto& app = state().App;
        pageHeader();
        m_counter = kHeaderLines;
        for (int g = app.FirstGroup; g <= app.LastGroup; ++g) {
            addGroup(g);
            SUSERIAL::DoEvents();
        }
        if (windows().modeCaption() == Text(11)) {
            addReferences();
            addButtons();
        }
    }

    // The lines with their headers, page numbers counted over every line written.
    QStringList finish() const
    {
        QStringList result;
        const int pages = int(m_headers.size());
        size_t next = 0;
        for (int i = 0; i <= m_lines.size(); ++i) {
            while (next < m_headers.size() && m_headers[next] == i) {
                result << headerLines(int(next) + 1, pages);
                ++next;
            }
            if (i < m_lines.size())
                result << m_lines[i];
        }
        return result;
    }

private:
    double width(const QString& text) const
    {
        return m_metrics.horizontalAdvance(text) * 1440.0 / m_window.logicalDpiX();
    }

    void pageHeader() { m_headers.push_back(int(m_lines.size())); }

    void pageBreak()
    {
        m_counter = kHeaderLines;
        m_lines << kPageMark;
        pageHeader();
    }

    void countLine()
    {
        if (++m_counter > kPageLines)
            pageBreak();
    }

    QString separator() const
    {
        QString line;
        while (width(line) < m_right)
            line += '_';
        return "     " + line;
    }

    // The first of left + c blanks + right (c = 0, 1, ...) that reaches the right edge.
    QString flushRight(const QString& left, const QString& right) const
    {
        QString line = left + right;
        for (int c = 0; width(line) < m_right && c < 400; ++c)
            line = left + QString(c + 1, ' ') + right;
        return "     " + line;
    }

    QStringList headerLines(int page, int pages) const
    {
        const auto& s = state();
        DriveWindows& w = windows();
        const QString when = QLocale().toString(platform::clock().now(), "dd.MMMM.yyyy  hh:mm:ss");
        const QString title = DriveForms::current() && DriveForms::current()->parameterLoaded()
            ? DriveForms::current()->parameter().windowTitle()
            : QString();
        const QString S = separator();
        return {S,
                QString(),
                flushRight(w.powerCombo().currentText() + " " + w.voltageCombo().currentText() + " ", when),
                "     " + s.App.AppName.trimmed() + "(" + s.App.AppFilePath + ")",
                flushRight(title, " " + QString::number(page) + "/" + QString::number(pages)),
                "     " + s.ParameterComment,
                S,
                QString()};
    }

    void addGroup(int g)
    {
        const auto& app = state().App;
        m_lines << QString() << "      " + QString::number(g) + "." + referenceText(app.GroupItems(g, 0));
        m_counter += 2;
        const int entries = app.GroupItems(g, 1);
        for (int i = 1; i <= entries; ++i) {
            m_lines << parameterLine(g, i, std::uint16_t(app.GroupItems(g, i + 1)));
            countLine();
        }
    }

    QString parameterLine(int g, int i, int entry) const
    {
        const auto& s = state();
        const QString number = "        " + QString::number(g) + "." + QString::number(i) + ".";
        const Table16* table = &s.App.AppParameters;
        int row = indexOf12(entry);
        if (kindOf(entry) != kind::AppParameter) {
            const auto found = firmwareParameterRow(indexOf12(entry));
            if (!found)
                return number + "\t?\t ";
            table = &s.Firmware.FirmwareParameters;
            row = *found;
        }
        ParameterSelection format;
        format.DecimalsCode = (*table)(row, 2);
        // In the report an application parameter's code 1 means no decimals.
        if (kindOf(entry) == kind::AppParameter && format.DecimalsCode == 1)
            format.DecimalsCode = 0;
        SUGLOBAL::SetDecimalFormat(format);
        int d = format.DecimalsCode;
        QString numberFormat = format.DisplayFormat;
        const int editor = std::uint16_t((*table)(row, 4));
        const bool textList = kindOf(editor) == kind::AppTextList || kindOf(editor) == kind::FirmwareTextList;
        if (textList) {
            d = 10;
            numberFormat = QStringLiteral("0");
        }
        double raw = storedValue((*table)(row, 0));
        if (d / 100 == 1 && raw < 0)
            raw += 65536;
        const QString value = formatWith(raw / std::pow(10.0, std::max(0, d % 10)), numberFormat);
        QString name = referenceText((*table)(row, 1));
        if (name.size() < 16)
            name = name.leftJustified(16, ' ');
        QString unit = unitText(editor);
        if (textList) {
            // A value the list does not hold gets "?".
            unit = QStringLiteral("?");
            if (const auto list = valueList(editor))
                for (int k = 0; k < list->count(); ++k)
                    if (list->values[size_t(k)] == raw) {
                        unit = "/ " + referenceText(list->texts[size_t(k)]);
                        break;
                    }
        }
        return number + "\t" + name + "\t" + value + " " + unit;
    }

    void addReferences()
    {
        const auto& s = state();
        const QString S = separator();
        if (m_counter + 5 > kPageLines)
            pageBreak();
        m_lines << QString() << S << QString() << "      REFERENCES";
        m_counter += 4;
        const List16& references = s.App.OperatingChoice;
        const int count = valueOr(references, 0);
        for (int k = 1; k <= count; ++k) {
            const int row = at(references, k);
            const int definition = std::uint16_t(s.App.OperatingDefs(row, 1));
            QString line = "        " + QString::number(k) + ".";
            if (kindOf(definition) == kind::AppParameter || kindOf(definition) == kind::FirmwareParameter) {
                const ReferenceEntry e = SUGLOBAL::ReadReferenceEntry(
                    kindOf(definition) == kind::AppParameter ? s.App.AppParameters : s.Firmware.FirmwareParameters, row);
                const QString value = e.value ? formatWith(double(*e.value) / e.scale, e.format) : QStringLiteral("?");
                line += e.name + " " + value + " " + unitText(e.unit);
            } else {
                line += QStringLiteral("? ? ");
            }
            m_lines << line;
            countLine();
        }
        if (m_counter + 2 < kPageLines)
            m_lines << S << QString();
    }

    void addButtons()
    {
        const auto& s = state();
        const QString S = separator();
        m_lines << "      BUTTONS";
        ++m_counter;
        const Table16& buttons = s.App.ReferenceDefs;
        for (int k = 1; k <= 8 && buttons.valueOr(k, 1) != 0; ++k) {
            const auto value = SUSERIAL::MonitoredValue(buttons(k, 2));
            const QString shown = !value ? QStringLiteral("?") : *value == 0 ? QStringLiteral("False") : QStringLiteral("True");
            m_lines << "        " + QString::number(k) + "." + referenceText(buttons(k, 1)) + " : " + shown;
            countLine();
        }
        m_lines << QString() << S;
        m_counter += 2;
    }

    const FRM_Report& m_window;
    QFontMetricsF m_metrics;
    double m_right = 0;
    QStringList m_lines;
    std::vector<int> m_headers;
    int m_counter = kHeaderLines;
};

} // namespace

namespace SUGLOBAL {

ReferenceEntry ReadReferenceEntry(const Table16& table, int row)
{
    const auto& s = state();
    ReferenceEntry e;
    const int r = indexOf12(std::uint16_t(s.App.OperatingDefs(row, 1)));
    e.name = referenceText(table(r, 1));
    const int item = std::uint16_t(table(r, 0));
    if (kindOf(item) == kind::ValueInTable1 || kindOf(item) == kind::ValueInTable3) {
        if (const auto value = SUSERIAL::ReadDriveValue(std::int16_t(kindOf(item) >> 12), std::int16_t(indexOf12(item)))) {
            if (*value < -32768 || *value > 32767)
                throw RuntimeError(RuntimeError::Overflow);
            e.value = std::int16_t(*value);
        }
    }
    const int code = std::uint16_t(table(r, 2));
    int d = table(r, 2) % 10;
    if (kindOf(code) == kind::ValueInTable1)
        d = at(s.App.Area1Values, indexOf12(code)) % 10;
    else if (kindOf(code) == kind::ValueInTable3)
        d = at(s.App.Area3Values, indexOf12(code)) % 10;
    d = std::clamp(d, 0, 5);
    e.scale = scaleOf(d);
    e.format = decimalFormatName(d);
    e.unit = table(r, 4);

    const int itemReference = std::uint16_t(s.App.OperatingDefs(row, 4));
    if (kindOf(itemReference) <= kind::Area3) {
        e.itemValue = SUSERIAL::ReadDriveValue(std::int16_t(kindOf(itemReference) >> 12),
                                               std::int16_t(indexOf12(itemReference)));
        // An item value below 0 is unsigned when the definition's decimals code, or the value it
        // names, is 162.
        if (e.itemValue && *e.itemValue < 0) {
            std::optional<int> decimals;
            if (table(r, 3) < 10)
                decimals = table(r, 2);
            else if (kindOf(code) == kind::ValueInTable1)
                decimals = at(s.App.Area1Values, indexOf12(code));
            else if (kindOf(code) == kind::ValueInTable3)
                decimals = at(s.App.Area3Values, indexOf12(code));
            if (decimals == 162)
                *e.itemValue += 65536;
        }
    }
    return e;
}

void BuildParameterReport()
{
    DriveForms* forms = DriveForms::current();
    if (!forms)
        return;
    FRM_Report& window = forms->report();
    QListWidget* list = window.LST_ParameterList;
    list->clear();
    list->setFont(QFont(reportFontFamily(), 10));
    ReportBuilder builder(window);
    try {
        builder.build();
    } catch (const RuntimeError& error) {
        // The lines built so far stay.
        ShowMessage(RuntimeError::standardText(error.number()), OkOnly, Text(54));
    }
    if (DriveForms::current() && forms->reportLoaded())
        list->addItems(builder.finish());
}

void PrintReportList()
{
    DriveForms* forms = DriveForms::current();
    if (!forms)
        return;
    QPointer<FRM_Report> window = &forms->report();
    std::unique_ptr<QPrinter> printer = SystemPrinter();
    if (!printer) {
        ShowMessage(Text(55), OkOnly, Text(54));
        return;
    }
    printer->setDocName(Text(24));
    QPainter painter;
    if (!painter.begin(printer.get())) {
        ShowMessage(QStringLiteral("The printer does not take the report."), OkOnly, Text(54));
        return;
    }
    const QFont font(printerFont(), printer.get());
    painter.setFont(font);
    const QFontMetricsF metrics(font, printer.get());
    const double left = 1000.0 * printer->logicalDpiX() / 1440.0;
    const double lineHeight = metrics.lineSpacing();
    const double pageHeight = printer->height();
    double y = 0;
    const QStringList lines = window->lines();
    for (int i = 0; i < lines.size(); ++i) {
        if (window)
            window->LST_ParameterList->setCurrentRow(i);
        if (lines[i] == kPageMark) {
            SUSERIAL::DoEvents();
            printer->newPage();
            y = 0;
            continue;
        }
        if (y + lineHeight > pageHeight) {
            printer->newPage();
            y = 0;
        }
        // Tabs stand at every eighth column of the fixed-pitch font.
        QString text;
        for (const QChar c : lines[i])
            text += c == '\t' ? QString(8 - text.size() % 8, ' ') : QString(c);
        painter.drawText(QPointF(left, y + metrics.ascent()), text);
        y += lineHeight;
    }
    painter.end();
    if (window && DriveForms::current())
        DriveForms::current()->unload(window);
}

bool WriteReportFile(const QString& path)
{
    DriveForms* forms = DriveForms::current();
    if (!forms)
        return false;
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    for (const QString& line : forms->report().lines()) {
        if (!ok)
            break;
        const QByteArray bytes = (line + "\r\n").toLocal8Bit();
        ok = file.write(bytes) == bytes.size();
    }
    if (ok)
        ok = file.commit();
    if (!ok) {
        ReportFileError(FileErrorNumber(file), path);
        return false;
    }
    return true;
}

} // namespace SUGLOBAL
} // namespace rotavel
