/*
 * Runs a dialog modally, first widening it to fit its title, through a driver when one is
 * installed.
 */
#include "ModalRun.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>

namespace pluginkit {

namespace {

// The title bar's icon, its three buttons and the margins between them.
constexpr int kTitleBarChrome = 140;

} // namespace

int TitleBarWidth(const QWidget& window)
{
    QFont font = QApplication::font();
    font.setBold(true);
    // A title of 160 pixels asks for 160 + 140 = 300.
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarChrome;
}

int ExecModal(QDialog& dialog)
{
    if (const int title = TitleBarWidth(dialog); !dialog.windowTitle().isEmpty() &&
                                                 std::max(dialog.minimumWidth(), dialog.sizeHint().width()) < title) {
        // The maximum is raised before the minimum, so a dialog fixed at a smaller width can still
        // grow to the title's.
        dialog.setMaximumWidth(std::max(dialog.maximumWidth(), title));
        dialog.setMinimumWidth(title);
    }
    if (ModalDriver driver = InstalledModalDriver())
        if (std::optional<int> result = driver(dialog))
            return *result;
    return dialog.exec();
}

} // namespace pluginkit
