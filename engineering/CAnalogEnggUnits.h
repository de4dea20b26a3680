#pragma once
// One analog engineering unit of the library's built-in table: its name, precision, unit system, its
// partner in the other system and the conversions to it. Needs no database.
#include <QString>
#include <QStringList>
#include <cstdint>

class CAnalogEnggUnits {
public:
    CAnalogEnggUnits();
    explicit CAnalogEnggUnits(int16_t unitCode);
    CAnalogEnggUnits(const CAnalogEnggUnits& other) = default;
    CAnalogEnggUnits& operator=(const CAnalogEnggUnits& other) = default;
    ~CAnalogEnggUnits() = default;

    void SetEnggUnitIndex(int16_t unitCode);
    void SetPrevEnggUnitIndex(int16_t unitCode);

    int GetEngineeringString(QString& name) const;
    int GetPrecision(int16_t& precision) const;
    int GetEnggStringandPrecision(QString& name, int& precision) const;
    int IsBritish() const;
    int IsMetric() const;

    int GetBritishfromMetric(float metricValue, float& britishValue) const;
    int GetMetricfromBritish(float britishValue, float& metricValue) const;
    int GetInterceptAndSlope(float& factor, float& offset) const;
    int GetBritishString(QString& name) const;
    int GetMetricString(QString& name) const;
    int GetBritishIndex(int& unitCode) const;
    int GetMetricIndex(int& unitCode) const;
    int GetEngineeringUnitIndexes(int16_t& metricCode, int16_t& britishCode) const;

    int GetListOfUnits(QStringList& names) const;
    int GetStringListOfType(int group, int system, QStringList& names) const;
    int GetString(int unitCode, QString& name) const;
    int GetType(int unitCode) const;
    int GetIndexes(const QString& name, int& secondCode) const;

    void GetConvertedSameUnitValue(float& value) const;
    void GetNativeValue(float& value) const;
    void GetEnggUnitForSNVT(int nvType, int& unitCode) const;
    int IsAnalogEnggUnit(int unitCode) const;

private:
    int Check_if_same_type_in_both_units() const;
    int Return_index_of_conv_table() const;
    int Return_index_of_the_unit_table() const;
    int Return_index_of_the_unit_table(int unitCode) const;
    float RoundOffValues(float value) const;

    int16_t m_prevUnitCode = -1;
    int16_t m_unitCode = -1;
    int16_t m_tableRow = -1;
};
