#pragma once
// The units of one point a page shows by its text: the native unit the controller keeps its values
// in, the display unit the project's unit system prefers (for an analog input or a logic function
// the one its unit record names), the display unit's name and decimals, and values converted between
// the two. Runs inside a building manager call (CHmrContext::Current()).
//
//     vn36a::CHmrPointUnit unit(0, combo->currentText(), 0, {});         // an own point
//     float limit = raw;
//     QString label;
//     if (unit.ConvertAndRound(limit, label, 1)) edit->setText(QString::number(limit)); // display unit
//     unit.ConvertValue(typed, 1);                                       // back to the native unit
#include <QString>

namespace vn36a {

class CHmrPointUnit {
public:
    static constexpr int kAnalogInputTable = 101;
    static constexpr int kLogicFunctionTable = 108;

    // A point given by its text; a remote point ("controller:point") by the selector and use keyword
    // its page took it under.
    CHmrPointUnit(int remote, const QString& pointText, int remoteSelector, const QString& keyword);
    // A point whose native unit the caller knows; an own point's table still decides where it has one.
    CHmrPointUnit(int remote, const QString& pointText, int nativeUnit);

    // Native to display unit (absolute 0: a difference), rounded to the decimals; a value that is no
    // finite number comes back unrounded. False, the value as it was and an empty text when invalid.
    bool ConvertAndRound(float& value, QString& unitText, int absolute) const;
    // Display to native unit, unrounded; false when invalid or the units catalogue cannot convert.
    bool ConvertValue(float& value, int absolute) const;
    int GetNativeUnit() const { return m_nNativeUnit; }
    int GetDisplayUnit() const { return m_nDisplayUnit; }
    bool GetUnitName(QString& text) const;
    bool IsValid() const { return m_bValid; }
    int Decimals() const { return m_byDecimals; }
    int UnitTableKind() const { return m_nUnitTableKind; }
    int UnitTableIndex() const { return m_nUnitTableIndex; }

private:
    // The native unit of an own point by the fixed rules; false when none names the text.
    bool OwnNativeUnit();
    // The rules that replace a given native unit.
    void OverrideNativeUnit();
    void SetTablePoint(int table, int index);
    void SetDisplayUnit();

    int m_nRemote = 0;
    QString m_strPointText;
    int m_nUnitTableKind = -1;
    int m_nUnitTableIndex = -1;
    int m_nNativeUnit = 95;
    int m_nDisplayUnit = 95;
    QString m_strUnitText;
    bool m_bValid = false;
    int m_byDecimals = 4;
};

} // namespace vn36a
