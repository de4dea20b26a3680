#pragma once
// An IP-address field: four parts of 0 to 255, each of which may be left blank.
#include <QString>
#include <QWidget>

class QLineEdit;

class CIPAddressCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CIPAddressCtrl(QWidget* parent = nullptr);

    // How many of the four parts hold a number.
    int FilledFieldCount() const;
    bool IsBlank() const { return FilledFieldCount() == 0; }
    // "a.b.c.d" with blank parts as 0; empty when every part is blank.
    QString text() const;
    // Fills the parts from "a.b.c.d"; anything else leaves them blank.
    void setText(const QString& address);
    void clear();
    QLineEdit* Field(int index) const { return m_fields[index]; }

signals:
    void textChanged();

private:
    QLineEdit* m_fields[4];
};
