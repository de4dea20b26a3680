#include "FRM_About.h"

#include "SUGLOBAL.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace rotavel {

QPixmap ProgramPicture()
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(70, 130, 200));
    p.drawEllipse(4, 8, 32, 32);
    p.drawRect(36, 21, 10, 6);
    p.setBrush(Qt::white);
    p.drawEllipse(14, 18, 12, 12);
    p.end();
    return picture;
}

FRM_About::FRM_About(QWidget* parent) : QDialog(parent)
{
    setObjectName("FRM_About");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    PIC_Drivana = new QLabel(this);
    PIC_Drivana->setObjectName("PIC_Drivana");
    PIC_Drivana->setPixmap(ProgramPicture());
    LBL_About = new QLabel(this);
    LBL_About->setObjectName("LBL_About");
    LBL_About2 = new QLabel(this);
    LBL_About2->setObjectName("LBL_About2");
    BTN_OK = new QPushButton(this);
    BTN_OK->setObjectName("BTN_OK");
    auto* layout = new QGridLayout(this);
    layout->addWidget(PIC_Drivana, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(LBL_About, 0, 1);
    layout->addWidget(LBL_About2, 1, 1);
    layout->addWidget(BTN_OK, 2, 1, Qt::AlignRight);
    layout->setColumnMinimumWidth(1, 220);
    connect(BTN_OK, &QPushButton::clicked, this, &QDialog::accept);

    setWindowTitle(SUGLOBAL::Text(16));
    LBL_About->setText(state().ProgramSettings.ProgramName + "\n" + SUGLOBAL::Text(0) + " " + kVersion);
    BTN_OK->setText(SUGLOBAL::Text(98));
}

} // namespace rotavel
