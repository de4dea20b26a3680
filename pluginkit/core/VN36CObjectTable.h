#pragma once
// The control objects of one VN36C: 10 flexible loops, 8 start/stop loops and 32 logic loops,
// numbered 1 to 50 in that order, with their names and whether each is in use. Read from the VN36C's
// file variables in the project once, when the table is made; missing data reads as the catalogue's
// default of the file variable.
#include "ProjectRecords.h"

#include <QString>
#include <array>

namespace pluginkit {

class VN36CObjectTable {
public:
    static constexpr int kObjects = 50;
    static constexpr int kFlexibleLoops = 10;
    static constexpr int kStartStopLoops = 8;
    static constexpr int kLogicLoops = 32;

    explicit VN36CObjectTable(ControllerData vn36c);

    // 1 to 50; empty (not in use) for any other number.
    QString GetObjectName(int object) const;
    int IsObjectConfigured(int object) const;
    // The first object whose name equals the given one, letter case ignored; 0 for none.
    int GetObjectIndex(const QString& name) const;

private:
    void ReadNames(const ControllerData& vn36c);
    void ReadStartStopLoops(const ControllerData& vn36c);
    void ReadLogicLoops(const ControllerData& vn36c);
    void ReadFlexibleLoops(const ControllerData& vn36c);

    std::array<QString, kObjects> m_names;
    std::array<int, kObjects> m_inUse{};
};

} // namespace pluginkit
