#pragma once
// The system printer of the drive program's windows: the default printer, without a dialog, as the
// program prints. Tests put a PDF printer in its place.
#include <QPrinter>
#include <functional>
#include <memory>

class QWidget;

namespace rotavel {

using PrinterProvider = std::function<std::unique_ptr<QPrinter>()>;

// The printer to print on now; nothing when no usable printer is installed.
std::unique_ptr<QPrinter> SystemPrinter();
// Replaces the provider; returns the previous one. An empty provider restores the default printer.
PrinterProvider SetPrinterProvider(PrinterProvider provider);

// Prints a window's picture on one page, as wide as the page allows; false without a printer.
bool PrintWindowImage(QWidget& window, const QString& jobName);

} // namespace rotavel
