#pragma once
// The progress window of an upload or a download: one label, centred over the main window.
#include <QDialog>

class QLabel;

namespace rotavel {

class FRM_UplDownl : public QDialog {
    Q_OBJECT
public:
    FRM_UplDownl(QWidget* mainWindow, const QString& caption, const QString& text);

    QLabel* LBL_UplDownl;
};

} // namespace rotavel
