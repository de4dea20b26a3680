#pragma once
// The control objects of one VN36C: 10 flexible loops, 8 start/stop loops and 32 logic loops,
// numbered 1 to 50 in that order, with their names and whether each is in use. Read from the VN36C's
// file variables in the project once, when the table is made; a file variable the project lacks
// reads as the catalogue's default of it.
//
//     const models::VN36CObjectTable objects(vn36c);
//     if (objects.IsObjectConfigured(12))
//         label = objects.GetObjectName(12);       // start/stop loop 2
#include "ProjectRecords.h"
#include "VN36C.h"

#include <QString>
#include <array>

namespace models {

class VN36CObjectTable {
public:
    static constexpr int kObjects = vn36c::kObjects;
    static constexpr int kFlexibleLoops = vn36c::kControlLoops;
    static constexpr int kStartStopLoops = vn36c::kStartStopLoops;
    static constexpr int kLogicLoops = vn36c::kLogicLoops;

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

} // namespace models
