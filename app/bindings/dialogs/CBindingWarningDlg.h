#pragma once
// The "Warning" window of the binding effect report: the report's text in a read-only box, OK and
// Help.
#include <QDialog>
#include <QString>

class QPlainTextEdit;

class CBindingWarningDlg : public QDialog {
public:
    explicit CBindingWarningDlg(QWidget* parent = nullptr);

    // Exchanged with the text box when the window opens.
    QString m_strWarning;

    void OnHelp();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* m_pText = nullptr;
};
