#include "CBindingWarningDlg.h"

#include "CReferPointsDlg.h"
#include "DialogUnits.h"
#include "DatabaseUtility.h"
#include "Help.h"

#include <QPlainTextEdit>
#include <QPushButton>

CBindingWarningDlg::CBindingWarningDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("391"));
    setWindowTitle(QStringLiteral("Warning"));
    setFixedSize(pluginkit::DialogUnitsToPixels(font(), QSize(351, 111)));

    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(QStringLiteral("1409"));
    m_pText->setReadOnly(true);
    m_pText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pluginkit::PlaceInDialogUnits(m_pText, QRect(7, 7, 337, 74));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    pluginkit::PlaceInDialogUnits(ok, QRect(115, 88, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("1007"));
    pluginkit::PlaceInDialogUnits(help, QRect(185, 88, 50, 14));
    connect(help, &QPushButton::clicked, this, &CBindingWarningDlg::OnHelp);
}

void CBindingWarningDlg::showEvent(QShowEvent* event)
{
    m_pText->setPlainText(m_strWarning);
    QDialog::showEvent(event);
}

void CBindingWarningDlg::OnHelp()
{
    platform::showHelp(GetModuleDirectory() + QStringLiteral("/Lumetra.hlp"), QStringLiteral("Invalid data sharing scenarios"));
}

namespace {
// The report's window, shown modally without a parent, once the GUI is linked in.
const bool presenterInstalled = [] {
    CReferPointsDlg::SetWarningPresenter([](const QString& text) {
        CBindingWarningDlg dialog;
        dialog.m_strWarning = text;
        dialog.exec();
    });
    return true;
}();
} // namespace
