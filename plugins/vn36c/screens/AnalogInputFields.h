#pragma once
// What the analog inputs page's files share: the value fields' order, the limits, and the lookups of
// its lists (CVN36CAnalogInputs.cpp, CVN36CAnalogInputUnits.cpp).
#include "CUnitsDlg.h"
#include "AnalogInputs.h"

#include <QComboBox>
#include <QString>

#include <algorithm>
#include <cmath>

namespace vn36c::aifields {

inline constexpr int kOnOff = 251;
inline constexpr float kLargest = 3.4E+38f;
inline constexpr int kValueLength = 10;
enum ValueField { InputLow, InputHigh, OutputLow, OutputHigh };

inline QString WithoutMark(const QString& text)
{
    return pluginkit::CUnitsDlg::WithoutDefaultMark(text);
}

inline QString SensorName(int row)
{
    return QLatin1String(AnalogSensorTable()[std::size_t(row)].name);
}

inline bool Same(float a, float b)
{
    return std::fabs(a - b) <= 1e-4f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

// The first item that begins with the text, letter case ignored; -1 for none.
inline int ItemStartingWith(const QComboBox* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(text, Qt::CaseInsensitive))
            return i;
    return -1;
}

inline void SelectStartingWith(QComboBox* list, const QString& text)
{
    if (const int item = ItemStartingWith(list, text); item >= 0)
        list->setCurrentIndex(item);
}

} // namespace vn36c::aifields
