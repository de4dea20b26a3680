#include "ModalRun.h"

#include <QDialog>

namespace pluginkit {

int ExecModal(QDialog& dialog)
{
    if (ModalDriver driver = InstalledModalDriver())
        if (std::optional<int> result = driver(dialog))
            return *result;
    return dialog.exec();
}

} // namespace pluginkit
