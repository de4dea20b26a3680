#include "CBindingWarningDlg.h"

#include "CK2410Context.h"
#include "Help.h"
#include "ScreenHelpers.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace k2410 {

CBindingWarningDlg::CBindingWarningDlg(const CK2410Context& context, const QString& text, QWidget* parent)
    : CDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("Warning"));
    auto* edit = pluginkit::Named(new QPlainTextEdit(this), IDC_TEXT);
    edit->setReadOnly(true);
    edit->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const pluginkit::ButtonRow row = pluginkit::MakeButtonRow(this, 1, IDC_HELP);
    row.cancel->hide();
    connect(row.ok, &QPushButton::clicked, this, &QDialog::accept);
    const QString helpFile = context.m_strHelpFile;
    connect(row.help, &QPushButton::clicked, this,
            [helpFile] { platform::showHelp(helpFile, QStringLiteral("Invalid data sharing scenarios")); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit);
    layout->addWidget(row.box);
    resize(520, 300);
}

} // namespace k2410
