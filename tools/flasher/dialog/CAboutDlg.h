#pragma once
// Dialog 100: the program's name and version.
#include <QDialog>

namespace flasher {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// Icon resource 128.
QIcon FlasherIcon();

} // namespace flasher
