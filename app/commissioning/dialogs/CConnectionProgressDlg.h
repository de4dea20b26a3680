#pragma once
// Dialog 376: the caption-less notice the Connect command shows, modeless, while it opens the
// connection to a network; one centred text.
#include <QDialog>
#include <QString>

class QLabel;

class CConnectionProgressDlg : public QDialog {
    Q_OBJECT
public:
    explicit CConnectionProgressDlg(QWidget* parent = nullptr);

    bool OnInitDialog();
    // Puts the text in the static and draws it at once: the connection blocks what follows.
    void SetText(const QString& text);
    QString Text() const;

    QString m_strText;

private:
    QLabel* m_text;
};
