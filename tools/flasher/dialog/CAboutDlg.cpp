#include "CAboutDlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace flasher {

QIcon FlasherIcon()
{
    return QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("100");
    setWindowTitle("About TWireFlasher");
    auto* icon = new QLabel;
    icon->setPixmap(FlasherIcon().pixmap(32, 32));
    auto* version = new QLabel("TWireFlasher Version 2.0");
    auto* ok = new QPushButton("OK");
    ok->setObjectName("1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(version, 1);
    row->addWidget(ok, 0, Qt::AlignTop);
    setLayout(row);
}

} // namespace flasher
