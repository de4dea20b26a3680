// Printing of the grid: the cells as they show, with both headers, page by page, between a header and
// a footer line.
#include "CSpreadSheet.h"

#include "PluginKitStrings.h"
#include "SpreadTable.h"

#include <QHeaderView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <mutex>

namespace pluginkit {

namespace {
// Guards the handler held by provider(). It is locked while the handler is swapped or copied, not
// while it runs.
std::mutex providerMutex;

// The dialog works directly on this printer, so what the user picks there is already set in the
// printer returned. Anything but an accepted dialog gives null, which Print takes as cancelled.
std::unique_ptr<QPrinter> askUser(QWidget* parent, const QString& jobName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(jobName);
    QPrintDialog dialog(printer.get(), parent);
    ConfigurePrintDialog(dialog, parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

// The one handler of the program, askUser until another is installed. It hands out a reference to
// the static, so callers hold providerMutex as long as they use it.
SpreadPrinterProvider& provider()
{
    static SpreadPrinterProvider current = askUser;
    return current;
}

// A header or footer line: "/l", "/c" and "/r" open its left, centred and right parts, "/p" is the
// page number, "/n" starts a new line.
struct LineParts {
    QString left, centre, right;
};

// Splits the text in one pass, adding characters to the part opened last. "/lPlan/cPage /p" on
// page 2 gives left "Plan" and centre "Page 2". Text before the first code goes left, codes count
// in either case, and a slash before any other character, or at the end, is printed as it stands.
QList<LineParts> expandCodes(const QString& codes, int page)
{
    QList<LineParts> lines(1);
    QString* part = &lines.back().left;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (codes[i] == QLatin1Char('/') && i + 1 < codes.size()) {
            const QChar code = codes[i + 1].toLower();
            if (code == QLatin1Char('l') || code == QLatin1Char('c') || code == QLatin1Char('r') ||
                code == QLatin1Char('p') || code == QLatin1Char('n')) {
                ++i;
                if (code == QLatin1Char('l'))
                    part = &lines.back().left;
                else if (code == QLatin1Char('c'))
                    part = &lines.back().centre;
                else if (code == QLatin1Char('r'))
                    part = &lines.back().right;
                else if (code == QLatin1Char('p'))
                    *part += QString::number(page);
                else {
                    lines.append(LineParts{});
                    // Appending may move the list's storage, so the pointer must be taken anew;
                    // the new line starts in its left part.
                    part = &lines.back().left;
                }
                continue;
            }
        }
        *part += codes[i];
    }
    return lines;
}

// Draws the lines from the top of the rectangle down (or from its bottom up); returns their height.
int drawCodes(QPainter& painter, const QRect& area, const QString& codes, int page, bool fromBottom)
{
    if (codes.isEmpty())
        return 0;
    const QList<LineParts> lines = expandCodes(codes, page);
    const int lineHeight = painter.fontMetrics().lineSpacing();
    // For a footer the block ends at the area's bottom: two lines of 40 pixels above a bottom of
    // 1000 start at 920.
    int y = fromBottom ? area.bottom() - int(lines.size()) * lineHeight : area.top();
    for (const LineParts& line : lines) {
        const QRect row(area.left(), y, area.width(), lineHeight);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, line.left);
        painter.drawText(row, Qt::AlignHCenter | Qt::AlignVCenter, line.centre);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, line.right);
        y += lineHeight;
    }
    // Half a line is added as a gap to the grid, so two lines of 40 take up 100. Empty codes
    // returned 0 above and leave no gap.
    return int(lines.size()) * lineHeight + lineHeight / 2;
}
} // namespace

int DefaultPrintDialogOptions()
{
    return int(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
               QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
}

void ConfigurePrintDialog(QPrintDialog& dialog, const QWidget* grid)
{
    // A parent that is no CSpreadSheet, or null, leaves the dialog's options as they are.
    if (auto* sheet = qobject_cast<const CSpreadSheet*>(grid))
        dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions(sheet->PrintDialogOptions()));
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
}

SpreadPrinterProvider SetSpreadPrinterProvider(SpreadPrinterProvider newProvider)
{
    std::lock_guard lock(providerMutex);
    SpreadPrinterProvider previous = std::move(provider());
    // An empty function brings the default dialog back, so provider() always holds something
    // callable.
    provider() = newProvider ? std::move(newProvider) : SpreadPrinterProvider(askUser);
    return previous;
}

std::unique_ptr<QPrinter> AskSpreadPrinter(QWidget* parent, const QString& jobName)
{
    // The handler is copied under the lock and called outside it. It may keep a dialog open for
    // long, and one that installs another handler would otherwise block on the mutex already held.
    SpreadPrinterProvider ask;
    {
        std::lock_guard lock(providerMutex);
        ask = provider();
    }
    return ask(parent, jobName);
}

bool CSpreadSheet::Print()
{
    std::unique_ptr<QPrinter> printer = AskSpreadPrinter(this, m_jobName);
    if (!printer)
        return false;
    // Set again here because an installed handler is free to ignore the job name it was given.
    printer->setDocName(m_jobName);
    return PrintTo(*printer) > 0;
}

int CSpreadSheet::PrintTo(QPrinter& printer)
{
    m_table->CloseEditorQuietly();
    // A twip is 1/1440 inch, so the default 720 gives half an inch. The margins must be set before
    // the page rectangle is read below, since it depends on them.
    printer.setPageMargins(QMarginsF(m_marginTwips[0] / 1440.0, m_marginTwips[1] / 1440.0, m_marginTwips[2] / 1440.0,
                                     m_marginTwips[3] / 1440.0),
                           QPageLayout::Inch);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    // Screen pixels to printer pixels, and smaller still when the grid is wider than the page.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    // With a 1200 dpi printer and a 96 dpi screen this is 12.5 printer pixels for one screen
    // pixel.
    const double toPrinter = printer.resolution() / double(m_table->logicalDpiX());
    const bool rowHeaders = m_table->verticalHeader()->isVisible();
    const int headerWidth = rowHeaders ? m_table->verticalHeader()->width() : 0;
    int gridWidth = headerWidth;
    for (int c = 0; c < ColumnCount(); ++c)
        if (!m_table->isColumnHidden(c))
            gridWidth += m_table->columnWidth(c);
    // The grid is shrunk to the page width but never enlarged. With 12.5 from above and a page of
    // 9000 pixels, a grid 1000 wide gets 9, while one 500 wide would get 18 and stays at 12.5. A
    // grid of no width avoids the division.
    const double scale = std::min(toPrinter, gridWidth > 0 ? page.width() / double(gridWidth) : toPrinter);
    QFont font = m_table->font();
    // Points already follow the printer's resolution, so only the extra shrinking applies: 10
    // points at 9 / 12.5 become 7.2. A font sized in pixels reports -1 and prints at 9 points.
    font.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * scale / toPrinter : 9);
    painter.setFont(font);

    QProgressDialog progress(m_abortText.isEmpty() ? LoadString(IDS_PRINTING) : m_abortText, tr("Cancel"), 0,
                             std::max(1, RowCount()), this);
    // A modal progress dialog handles pending events inside setValue, which is how a click on
    // Cancel gets noticed during the loop.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);

    const int columnHeaderHeight = int(m_table->horizontalHeader()->height() * scale);
    int pages = 0;
    // Runs on across the pages: each pass of the outer loop continues at the row where the last
    // page stopped. As the loop tests at its end, a grid without rows still prints one page with
    // its headings.
    int row = 0;
    do {
        if (pages > 0)
            printer.newPage();
        ++pages;
        const int top = drawCodes(painter, page, m_printHeader, pages, false);
        const int bottom = drawCodes(painter, page, m_printFooter, pages, true);
        // Rows may reach down to here; the footer and its gap lie below.
        const int limit = page.bottom() - bottom;
        int y = page.top() + top;
        auto drawCell = [&](const QRect& rect, const QString& text, const QColor& back, const QColor& fore,
                            const QFont& cellFont) {
            painter.fillRect(rect, back);
            painter.setPen(Qt::gray);
            painter.drawRect(rect);
            painter.setPen(fore);
            painter.setFont(cellFont);
            painter.drawText(rect.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
        };
        // Column headers on every page.
        int x = page.left();
        if (rowHeaders) {
            drawCell(QRect(x, y, int(headerWidth * scale), columnHeaderHeight), {}, QColor(230, 230, 230), Qt::black,
                     font);
            x += int(headerWidth * scale);
        }
        for (int c = 0; c < ColumnCount(); ++c) {
            if (m_table->isColumnHidden(c))
                continue;
            // Widths are cut to whole pixels, and x advances by the cut width. The cells below
            // compute theirs the same way, which keeps them aligned with their headings.
            const int w = int(m_table->columnWidth(c) * scale);
            drawCell(QRect(x, y, w, columnHeaderHeight), HeaderText(c + 1, 0), QColor(230, 230, 230), Qt::black, font);
            x += w;
        }
        y += columnHeaderHeight;
        // The first visible row of a page is placed whatever its height. Without this, a row
        // taller than the page would never be passed and the outer loop would add pages without
        // end.
        bool placedOne = false;
        while (row < RowCount()) {
            if (m_table->isRowHidden(row)) {
                ++row;
                continue;
            }
            // At least one pixel, as scaling down may cut a very low row to 0.
            const int h = std::max(1, int(m_table->rowHeight(row) * scale));
            // A row taller than a page still goes on a page of its own.
            if (y + h > limit && placedOne)
                break;
            x = page.left();
            if (rowHeaders) {
                drawCell(QRect(x, y, int(headerWidth * scale), h), HeaderText(0, row + 1), QColor(230, 230, 230),
                         Qt::black, font);
                x += int(headerWidth * scale);
            }
            for (int c = 0; c < ColumnCount(); ++c) {
                if (m_table->isColumnHidden(c))
                    continue;
                const int w = int(m_table->columnWidth(c) * scale);
                const SpreadItem* cell = m_table->Cell(c + 1, row + 1);
                QString text = cell ? cell->text() : QString();
                // Check boxes and buttons do not print their item's text: a checked box prints
                // "X", an unchecked one nothing, a button its caption.
                if (cell && cell->style.type == SpreadCellType::CheckBox)
                    text = cell->checkState() == Qt::Checked ? QStringLiteral("X") : QString();
                else if (cell && cell->style.type == SpreadCellType::Button)
                    text = cell->style.buttonText;
                // Only family and bold come from the cell; the size stays the one scaled for the
                // page.
                QFont cellFont = font;
                if (cell) {
                    cellFont.setFamily(cell->font().family());
                    cellFont.setBold(cell->font().bold());
                }
                drawCell(QRect(x, y, w, h), text, cell ? cell->style.back : Qt::white,
                         cell ? cell->style.fore : Qt::black, cellFont);
                x += w;
            }
            y += h;
            ++row;
            placedOne = true;
            progress.setValue(row);
            if (progress.wasCanceled()) {
                // Cancelling drops the job and returns 0, so Print reports false just as when the
                // printer dialog was cancelled.
                printer.abort();
                painter.end();
                return 0;
            }
        }
    } while (row < RowCount());
    painter.end();
    return pages;
}

} // namespace pluginkit
