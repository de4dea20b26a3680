#include "CIPAddressCtrl.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

CIPAddressCtrl::CIPAddressCtrl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setObjectName(QStringLiteral("part%1").arg(i));
        m_fields[i]->setMaxLength(3);
        m_fields[i]->setValidator(new QIntValidator(0, 255, m_fields[i]));
        m_fields[i]->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_fields[i]);
        if (i < 3)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        connect(m_fields[i], &QLineEdit::textChanged, this, &CIPAddressCtrl::textChanged);
    }
}

int CIPAddressCtrl::FilledFieldCount() const
{
    int count = 0;
    for (QLineEdit* field : m_fields)
        if (!field->text().isEmpty())
            ++count;
    return count;
}

QString CIPAddressCtrl::text() const
{
    if (IsBlank())
        return {};
    QStringList parts;
    for (QLineEdit* field : m_fields)
        parts << QString::number(field->text().toInt());
    return parts.join('.');
}

void CIPAddressCtrl::setText(const QString& address)
{
    const QStringList parts = address.split('.');
    bool valid = parts.size() == 4;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        valid = valid && ok && value >= 0 && value <= 255;
    }
    for (int i = 0; i < 4; ++i)
        m_fields[i]->setText(valid ? QString::number(parts[i].toInt()) : QString());
}

void CIPAddressCtrl::clear()
{
    for (QLineEdit* field : m_fields)
        field->clear();
}
