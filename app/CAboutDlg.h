#pragma once
// The About box (dialog 100): the application title and the Version Info button.
#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

private:
    void OnVersionInfo();
};
