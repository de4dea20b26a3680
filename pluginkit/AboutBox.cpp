/*
 * Builds the dialog on the stack and blocks in exec() until it is closed; the label, button and
 * layout belong to the dialog and go with it.
 */
#include "AboutBox.h"

#include "SheetIds.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pluginkit {

void RunAboutBox(QWidget* parent, int dialogId, const QString& title, const QString& text)
{
    QDialog about(parent);
    // The numeric ids become object names, so the dialog and its button can be looked up by id.
    about.setObjectName(QString::number(dialogId));
    about.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&about);
    layout->addWidget(new QLabel(text, &about));
    auto* ok = new QPushButton(QStringLiteral("OK"), &about);
    ok->setObjectName(QString::number(IDOK_BUTTON));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &about, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    about.exec();
}

} // namespace pluginkit
