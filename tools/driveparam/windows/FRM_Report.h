#pragma once
// The parameter report's windows: the report window (the print preview of the report list, with
// printing, the comment and copying to the clipboard) and the comment dialog.
#include "DriveForm.h"

#include <QDialog>
#include <QFont>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace rotavel {

class FRM_Report : public DriveForm {
    Q_OBJECT
public:
    FRM_Report();
    void Form_Load();
    void Form_Resize();
    // Ctrl+C anywhere in the window: the selected lines, or all, each followed by LF.
    void Form_KeyDown();
    // Ctrl+C in the list: every line with CR LF, replacing what the window put on the clipboard.
    void LST_ParameterList_KeyDown();
    void BTN_Print_Click();
    void BTN_Close_Click();
    void BTN_Comment_Click();
    void BTN_CopyToClipboard_Click();
    void CopyReportToClipboard();
    QStringList lines() const;
    // The window's own font, with which the report measures its header lines.
    static QFont windowFont();

    QGroupBox* FRA_Report;
    QListWidget* LST_ParameterList;
    QPushButton* BTN_Print;
    QPushButton* BTN_Close;
    QPushButton* BTN_Comment;
    QPushButton* BTN_CopyToClipboard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();
    bool m_resizing = false;
};

class FRM_Comment : public QDialog {
    Q_OBJECT
public:
    explicit FRM_Comment(QWidget* parent = nullptr);
    void TXT_Comment_Change();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    // The dialog's own font, in which the comment must fit 6100 twips.
    static QFont dialogFont();

    QLabel* LBL_Comment;
    QLineEdit* TXT_Comment;
    QPushButton* BTN_OK;
    QPushButton* BTN_Cancel;

private:
    double widthInTwips(const QString& text) const;
    // The width of the text last taken: a stored comment wider than the limit stays whole, only
    // what makes the text wider still is refused.
    double m_acceptedWidth = 0;
};

} // namespace rotavel
