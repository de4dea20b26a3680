/*
 * Opens a modal dialog with a ready-made report when there is something to tell.
 * ShowLocalBusAlarmReport gets the text from LocalBusAlarmReport, and the dialog only displays it,
 * so no choice goes back to the caller.
 */
#include "CAlarmWarningDlg.h"

#include "AlarmReport.h"
#include "CKeypaneContext.h"
#include "Help.h"
#include "KeypaneStrings.h"
#include "ScreenHelpers.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace keypane2 {

CAlarmWarningDlg::CAlarmWarningDlg(const QString& report, const QString& helpFile, QWidget* parent)
    : CDialog(142, parent), m_helpFile(helpFile)
{
    setWindowTitle(QStringLiteral("Warning"));
    auto* text = pluginkit::Named(new QPlainTextEdit(this), IDC_REPORT);
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The report's lines end in CR LF; the edit breaks them at each.
    QString shown = report;
    // replace works in place, hence the copy: the caller's const report keeps its CR LF pairs.
    text->setPlainText(shown.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    text->setMinimumSize(460, 220);
    auto* ok = pluginkit::Named(new QPushButton(QStringLiteral("OK"), this), 1);
    ok->setDefault(true);
    auto* help = pluginkit::Named(new QPushButton(QStringLiteral("Help"), this), IDC_HELP);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Help leaves the dialog open. The lambda reads the member at click time, because the
    // constructor's parameter is gone by then.
    connect(help, &QPushButton::clicked, this,
            [this] { platform::showHelp(m_helpFile, LoadString(IDS_HELP_ALARM_WARNING)); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
}

void ShowLocalBusAlarmReport(CKeypaneContext& kp, QWidget* parent)
{
    const QString report = LocalBusAlarmReport(kp);
    // An empty report means there is nothing to tell, so no dialog is built.
    if (report.isEmpty())
        return;
    CAlarmWarningDlg dialog(report, kp.m_strHelpFile, parent);
    dialog.DoModal();
}

} // namespace keypane2
