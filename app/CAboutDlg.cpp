/*
 * Builds the About dialog in code, with the title above a Version Info button and OK, and opens
 * the component version dialog over it on request.
 */
#include "CAboutDlg.h"

#include "CComponentVersionDlg.h"
#include "strings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("100"));
    setWindowTitle(QStringLiteral("About Lumetra"));
    auto* title = new QLabel(LoadString(IDS_APP_TITLE), this);
    title->setObjectName(QStringLiteral("1299"));
    auto* versionInfo = new QPushButton(QStringLiteral("Version Info"), this);
    versionInfo->setObjectName(QStringLiteral("1386"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(versionInfo);
    layout->addWidget(buttons);
    connect(versionInfo, &QPushButton::clicked, this, &CAboutDlg::OnVersionInfo);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

void CAboutDlg::OnVersionInfo()
{
    // A local object is enough, as exec() returns only when the dialog has closed; the About box
    // stays open behind it.
    CComponentVersionDlg dialog(this);
    dialog.exec();
}
