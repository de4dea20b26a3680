#include "ModalRun.h"

#include <QDialog>

namespace pluginkit {

namespace {
ModalDriver& installedDriver()
{
    static ModalDriver driver;
    return driver;
}
} // namespace

ModalDriver SetModalDriver(ModalDriver driver)
{
    ModalDriver previous = std::move(installedDriver());
    installedDriver() = std::move(driver);
    return previous;
}

int ExecModal(QDialog& dialog)
{
    // A copy: the driver may install another one for the dialogs it opens.
    if (ModalDriver driver = installedDriver())
        if (std::optional<int> result = driver(dialog))
            return *result;
    return dialog.exec();
}

} // namespace pluginkit
