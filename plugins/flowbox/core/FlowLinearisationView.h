#pragma once
// What "View Flow Linearisation Values" shows of one VAV II, without its window: the flow sensor's
// factory calibration and the device's linearisation tables, field calibration and zero-flow
// correction as the device holds them, the project's pickup table and the linearisation the
// pre-commission step works out of it, all in the display units the project gives the stored units
// (inches of water, ft/min, volts) and rounded to their decimals; and the two summaries of it that
// the viewer exports. Nothing is written, neither to the project nor to the device.
#include "CDeviceAccess.h"
#include "FlowLinearisation.h"
#include "VavContext.h"
#include "VavFVs.h"

#include <QString>

#include <array>
#include <cstdio>

namespace platform {
class CReportWriter;
}

namespace flowbox {

class CFlowLinearisationView {
public:
    // The units the device's values are kept in: inches of water, ft/min, volts.
    static constexpr int kPressureCode = 58, kVelocityCode = 77, kVoltsCode = 5;

    // Two columns of ten values in display units, with their units' names and decimals.
    struct Grid {
        QString unit1, unit2;
        int precision1 = 0, precision2 = 0;
        std::array<float, kPickupPoints> column1{}, column2{};
        QString Text1(int row) const;
        QString Text2(int row) const;
    };

    explicit CFlowLinearisationView(CVavContext& context);

    void Read(pluginkit::CDeviceAccess& device, pluginkit::CImageSet& images);
    // The parts of Read, in its order.
    void ReadFactoryCalibration(pluginkit::CDeviceAccess& device);
    void ShowEnteredTable(pluginkit::CImageSet& images);
    void ShowCalculatedValues(pluginkit::CImageSet& images);
    void ShowDeviceValues(pluginkit::CDeviceAccess& device);
    int ReadFieldCalibration(pluginkit::CDeviceAccess& device);
    int ReadZeroFlowCorrection(pluginkit::CDeviceAccess& device);
    void TrimFactoryValues();

    // The display unit of a stored unit in the project's unit system, and a value converted to it.
    int DisplayUnit(int code) const;
    float ToDisplay(float value, int code) const;

    // "NOT COMMISSIONED" unless the controller is commissioned (state 2).
    QString StateText() const;
    QString CalibrationCaption() const;
    static QString Number(double value, int decimals);
    int WriteSummary(platform::CReportWriter& writer) const;
    void WriteFixedWidthSummary(FILE* file) const;

    Grid m_entered, m_calculated, m_device;
    // FlowVoltZero, FlowVoltMid, FlowVoltHigh in the volts' display unit; the raw values the
    // linearisation takes.
    std::array<float, 3> m_factory{};
    std::array<std::int16_t, 3> m_rawFactory{kFactoryZero, kFactoryMid, kFactoryHigh};
    float m_fOffsetCal = 0;
    QString m_strVoltsUnit;
    int m_nVoltsPrecision = 2;
    // CalActualLow, CalApparentLow, CalActualMid, CalApparentMid, CalActualHi, CalApparentHi.
    std::array<float, 6> m_calibration{};
    QString m_strVelocityUnit;
    int m_nCalibrationPrecision = 0;
    float m_fZeroFlow = 0;
    QString m_strZeroFlowUnit;
    int m_nZeroFlowPrecision = 0;

private:
    // The grid's units and its rows in display units; a value that is no number shows as 0.
    void SetupGrid(Grid& grid, int code1, int code2) const;
    void ShowGridRow(Grid& grid, int row, int code1, int code2, float value1, float value2) const;

    CVavContext& m_context;
};

} // namespace flowbox
