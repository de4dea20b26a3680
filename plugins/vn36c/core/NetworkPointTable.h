#pragma once
// The VN36C's own standard network variables as points: ten analog points (outdoor and network
// values, three of them enumerations whose unit the user picks), one digital input and five outputs,
// all configured. The analog points' units are kept in extension record 206 (one measure item
// each). The configuration sheet holds one table; the remote point dialog offers these points under
// "**Network**".
//
//     CNetworkPointTable network(context);
//     network.RegisterPoints();
//     network.ReadUnits();
//     if (network.HasSelectableUnit("nviOccupancy")) network.SetUnit(unit, "nviOccupancy");
//     network.WriteUnits();
#include "MeasureUnits.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace vn36c {

class CVN36CContext;

struct NetworkPoint {
    const char* nv;
    short table;
    short category;
    int offset;
    const char* measure; // of the initial units; null for none
};

class CNetworkPointTable {
public:
    static constexpr int kAnalogPoints = 10;
    static constexpr int kPoints = 16;

    explicit CNetworkPointTable(CVN36CContext& context);
    CNetworkPointTable(const CNetworkPointTable&) = delete;
    CNetworkPointTable& operator=(const CNetworkPointTable&) = delete;

    // Every point in order, the analog points first.
    static std::span<const NetworkPoint> Points();

    void RegisterPoints();
    // The shown unit of an analog point; 0 for any other name.
    std::uint8_t GetUnit(const QString& nv) const;
    int HasSelectableUnit(const QString& nv) const;
    // Only the three enumerated inputs take a unit.
    void SetUnit(std::uint8_t unit, const QString& nv);
    int ReadUnits();
    int WriteUnits();

    const MeasureUnits& Units(int analogPoint) const { return m_rows[std::size_t(analogPoint)]; }
    std::uint8_t NativeUnit(int analogPoint) const { return m_native[std::size_t(analogPoint)]; }

private:
    int AnalogPointOf(const QString& nv) const;

    CVN36CContext& m_context;
    std::array<QString, kPoints> m_names;
    std::array<std::uint8_t, kAnalogPoints> m_native{};
    std::array<std::uint8_t, kAnalogPoints> m_shown{};
    std::array<std::uint8_t, kPoints - kAnalogPoints> m_units{};
    std::array<MeasureUnits, kAnalogPoints> m_rows{};
};

} // namespace vn36c
