#pragma once
// Dialog 100: the program's name and version.
#include <QDialog>
#include <QIcon>

namespace flasher {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// Icon resource 128, drawn at 16 and 32 pixels.
QIcon FlasherIcon();

} // namespace flasher
