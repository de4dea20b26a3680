#pragma once
// The built-in texts of two-state values ("Off/On", ...), looked up by code and by text.
#include <QString>
#include <QStringList>

class CDigitalEnggUnits {
public:
    CDigitalEnggUnits() = default;
    ~CDigitalEnggUnits() = default;

    int GetDigitalEUList(QStringList& texts) const;
    int GetString(int code, QString& text) const;
    int GetIndex(const QString& text) const;
};
