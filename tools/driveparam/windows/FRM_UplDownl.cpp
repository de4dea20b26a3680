#include "FRM_UplDownl.h"

#include "Twips.h"

#include <QLabel>

namespace rotavel {

FRM_UplDownl::FRM_UplDownl(QWidget* mainWindow, const QString& caption, const QString& text) : QDialog(mainWindow)
{
    setObjectName("FRM_UplDownl");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(caption);
    LBL_UplDownl = new QLabel(text, this);
    LBL_UplDownl->setObjectName("LBL_UplDownl");
    LBL_UplDownl->adjustSize();
    const int width = LBL_UplDownl->width() + twipsToPixelsX(400, this);
    const int height = LBL_UplDownl->height() + twipsToPixelsY(600, this);
    setFixedSize(width, height);
    LBL_UplDownl->move((width - LBL_UplDownl->width()) / 2, (height - LBL_UplDownl->height()) / 2);
    if (mainWindow) {
        const QRect frame = mainWindow->frameGeometry();
        move(frame.left() + (frame.width() - width) / 2, frame.top() + (frame.height() - height) / 2);
    }
}

} // namespace rotavel
