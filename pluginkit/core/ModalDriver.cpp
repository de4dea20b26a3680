#include "ModalDriver.h"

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

ModalDriver InstalledModalDriver()
{
    return installedDriver();
}

} // namespace pluginkit
