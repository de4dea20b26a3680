#include "Printing.h"

#include <QPainter>
#include <QPrinterInfo>
#include <QWidget>

namespace rotavel {

namespace {
std::unique_ptr<QPrinter> defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

PrinterProvider& provider()
{
    static PrinterProvider current = defaultPrinter;
    return current;
}
} // namespace

std::unique_ptr<QPrinter> SystemPrinter()
{
    return provider()();
}

PrinterProvider SetPrinterProvider(PrinterProvider next)
{
    PrinterProvider previous = provider();
    provider() = next ? std::move(next) : PrinterProvider(defaultPrinter);
    return previous;
}

bool PrintWindowImage(QWidget& window, const QString& jobName)
{
    std::unique_ptr<QPrinter> printer = SystemPrinter();
    if (!printer)
        return false;
    printer->setDocName(jobName);
    const QPixmap picture = window.grab();
    QPainter painter;
    if (!painter.begin(printer.get()))
        return false;
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    const double scale = std::min(page.width() / picture.width(), page.height() / picture.height());
    painter.drawPixmap(QRectF(0, 0, picture.width() * scale, picture.height() * scale), picture, picture.rect());
    return painter.end();
}

} // namespace rotavel
