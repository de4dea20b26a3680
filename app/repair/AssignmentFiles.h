#pragma once
// The assignment files of the devices that schedule and shed other controllers (the VN36A's
// schedule and load tables, the M5100's assignment file): where entry n keeps the assigned
// controller, which output drives entry n and the marker the device writes on that binding.
#include "ControllerModels.h"
#include "DecodedImage.h"
#include "PointRecords.h"

#include <QString>

namespace repair {

// Field names are their base followed by the entry number.
struct AssignmentFile {
    int deviceType;
    const char* name;
    int firstEntry;
    int lastEntry;
    const char* subnetField;
    const char* nodeField;
    const char* objectField;
    const char* numberField; // the schedule number (16 bits) or load number (8 bits)
    int numberOffset;        // the number field of entry n is numbered n + numberOffset
    int outputOffset;        // the output of entry n is n + outputOffset
    int marker;
    bool shed; // a load file: shed inputs, and an 8-bit number field
};

// The VN36A's assignment files are its point records; entries 15 to 34 assign the schedules and loads
// to other controllers.
inline constexpr AssignmentFile AssignmentOf(const pointrecords::Layout& layout, const char* numberField,
                                             int numberOffset, int outputOffset, int marker, bool shed)
{
    return {layout.model,        layout.fileVariable, 15,          layout.last,  layout.fields.subnet, layout.fields.node,
            layout.fields.objectId, numberField,      numberOffset, outputOffset, marker,              shed};
}
inline constexpr AssignmentFile kVN36ASchedules =
    AssignmentOf(pointrecords::kVN36AScheduleAssignment, "ScheduleID_", 0, 42, -104, false);
inline constexpr AssignmentFile kVN36ALoads =
    AssignmentOf(pointrecords::kVN36ALoadAssignment, "LoadNumber_", -15, 16, -103, true);
inline constexpr AssignmentFile kM5100Schedules{ctype::M5100, "AssignFile",  1,  4,  "subnet_", "node_",
                                                "ObjectId_",  "ScheduleId_", 0, 24, -200,      false};

struct AssignmentEntry {
    int subnet = 0;
    int node = 0; // bit 7 of the stored byte is not part of the node id
    int object = 0;
    bool Empty() const { return subnet == 0 && node == 0; }
};

// A device's assignment file decoded under the device's type.
class AssignmentImage : public DecodedImage {
public:
    AssignmentImage(const AssignmentFile& file, const QString& hex)
        : DecodedImage(file.deviceType, QLatin1String(file.name), hex), m_file(file)
    {}
    // The device's file as the project holds it.
    AssignmentImage(const AssignmentFile& file, CCorvexProjectDatabase& db, const ControllerData& device)
        : DecodedImage(db, device, QLatin1String(file.name)), m_file(file)
    {}
    AssignmentEntry Entry(int n)
    {
        return {Byte(Field(m_file.subnetField, n)), Byte(Field(m_file.nodeField, n)) & 0x7F,
                Word(Field(m_file.objectField, n))};
    }
    void Clear(int n)
    {
        SetByte(Field(m_file.subnetField, n), 0);
        SetByte(Field(m_file.nodeField, n), 0);
        SetWord(Field(m_file.objectField, n), 0);
        const QString number = Field(m_file.numberField, n + m_file.numberOffset);
        if (m_file.shed)
            SetByte(number, 0);
        else
            SetWord(number, 0);
    }

private:
    static QString Field(const char* base, int n) { return pointrecords::Field(base, n); }
    const AssignmentFile& m_file;
};

} // namespace repair
