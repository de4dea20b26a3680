#pragma once
// The Keypane's configuration as the plug-in edits it: the devices it talks to, the logical objects
// each device offers the display, the groups of objects and the eight splash rows. The call context
// (CKeypaneContext.h) owns one of each list for the length of an export call.
//
//     LogicalObject object;
//     object.SetKind("VN36A_1", 2, 0);        // the VN36A's node object
//     object.SetDefaultPrimary();              // its outside temperature
//     object.SetSelected(3, true);             // its fourth local input
#include "ProjectRecords.h"
#include "VN36A.h"
#include "VN36C.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pluginkit {
class CConfigImage;
}

namespace keypane2 {

class CKeypaneContext;
struct PhysicalDevice;

inline constexpr std::uint8_t kNone = 0xFF;
// What the stored records hold at most.
inline constexpr int kDeviceCapacity = 204;
inline constexpr int kObjectCapacity = 270;
inline constexpr int kGroupCapacity = 50;
inline constexpr int kPointCapacity = 40;
inline constexpr int kDevicesPerRecord = 68;
inline constexpr int kObjectsPerRecord = 90;
inline constexpr int kSplashRows = 8;
// The controller's extension record of the splash rows' justifications, one item a row.
inline constexpr short kSplashJustifications = 350;
// The VN36As the display shows, and the VN36C node objects that show local inputs, at most.
inline constexpr int kHmrDevices = 4;
inline constexpr int kTdxNodeSources = 10;
// The node objects' local inputs come first in their selection; the catalogue points follow, as many
// as the bits left.
inline constexpr int kHmrLocalInputs = models::vn36a::kAnalogInputs + models::vn36a::kDigitalInputs;
inline constexpr int kTdxLocalInputs = models::vn36c::kAnalogInputs + models::vn36c::kDigitalInputs;
// The units status image of a loop object whose units are not known.
inline constexpr const char* kNoUnitStatus = "000000000000";

// The kinds of object the display shows.
namespace kind {
inline constexpr int HmrNode = 2;
inline constexpr int HmrControlLoop = 3;    // 3-8: flexible loops 1-6 of type 1 to 4
inline constexpr int HmrThermostatLoop = 9; // 9-14: flexible loops 1-6 of type 5 or 6
inline constexpr int HmrStartStopLoop = 15; // 15-22
inline constexpr int M5100Object = 23;
inline constexpr int TdxNode = 26;
inline constexpr int TdxFlexibleLoop = 27;  // 27-36
inline constexpr int TdxStartStopLoop = 37; // 37-44
inline constexpr int TdxLogicLoop = 45;     // 45-76
inline constexpr int K2410Object = 83;
inline constexpr int Last = 83;
} // namespace kind

// A kind's catalogue points: names and, in the same order, their NV indexes.
struct PointList {
    QStringList names;
    QList<unsigned short> indexes;
    bool Empty() const { return names.isEmpty(); }
};

struct GroupEntry {
    std::uint16_t ObjectCount = 0;
    QString GroupName;
    // Deleted on the Groups page: kept so that the list positions (the objects' bits) stay valid, not
    // stored.
    bool deleted = false;
};

class LogicalObject {
public:
    LogicalObject();

    // Membership by list position of the group: byte p / 8, mask 0x80 >> p % 8. Grows with zero
    // bytes where a bit beyond it is set.
    bool InGroup(int position) const;
    void SetGroup(int position, bool member);
    // Point b of the selection (0 to 39).
    bool Selected(int bit) const;
    void SetSelected(int bit, bool selected);
    // How many selection bits are set.
    int SelectedCount() const;

    // The controller type whose objects are of this kind; 0 for none.
    int GetControllerType() const;
    static int ControllerTypeOfKind(int kind);
    int SetKind(const QString& name, std::uint8_t kind, std::uint8_t deviceIndex);
    int SetDefaultPrimary();
    // The catalogue's points of the kind (those with a selection bit); 0 for the node objects, whose
    // sources list their points, and when the catalogue lists none.
    int GetCataloguePoints(CKeypaneContext& context, QStringList& names, QList<unsigned short>& indexes) const;
    // The names of the selected points and of the primary (left as passed when there is none); 0
    // without a change for the node objects.
    int GetSelectedPoints(const QStringList& names, const QList<unsigned short>& indexes, QStringList& points,
                          QString& primary) const;
    int SelectAllPoints(CKeypaneContext& context);
    // The units status image of a loop object ("stStatus_"), as lower-case hex; 0 with status as
    // passed for any other kind or when the device's record does not give it.
    int GetUnitStatus(CKeypaneContext& context, const PhysicalDevice* device, QString& status) const;
    // All 40 "NVSelection_<b>_<object>" fields of the record.
    int WriteNVSelection(int objectNumber, pluginkit::CConfigImage& record) const;
    int ReadNVSelection(int objectNumber, const pluginkit::CConfigImage& record);
    // Leaves every group whose bit the object has; 0 when a bit names no group of the list.
    int LeaveGroups(CKeypaneContext& context);
    // The schedule that drives the object; 1 when found or the kind has none to look for.
    int GetScheduleSource(CKeypaneContext& context, const PhysicalDevice* device, std::uint8_t& deviceIndex,
                          std::uint8_t& scheduleIndex, std::uint8_t& scheduleType) const;
    // The loop object kinds (3-22, 27-76) and the node objects.
    static bool IsLoopKind(int kind);
    // The loop kinds whose record carries a units status image (3-8, 27-36, 45-76).
    static bool HasUnitStatus(int kind);
    bool IsNode() const { return eType == kind::HmrNode || eType == kind::TdxNode; }

    std::vector<std::uint8_t> groupBits;
    QString sName;
    std::uint8_t eType = 0;
    std::uint8_t byPhysDevIndex = 0;
    std::uint8_t byObjectIndex = 0;
    std::uint8_t bySchedPhyIndex = kNone;
    std::uint8_t bySchedIndex = kNone;
    std::uint8_t bySchedType = kNone;
    int groupCount = 0;
    std::uint8_t PrimaryNV_Index = kNone;
    std::uint8_t NVCount = 0;
    std::array<std::uint8_t, 5> NVSelection{};
    // Where the load found the object in the stored list (0-based); -1 for one the pages added.
    int storedPosition = -1;

    // What the display shows of it (its groups, its points, its primary) as the project holds it:
    // taken by the load and by each save; empty for one the pages added.
    QByteArray ShownState() const;
    QByteArray storedState;
    // The pages added it or changed what the display shows of it since the project held it.
    bool ChangedSinceStored() const { return storedState.isEmpty() || ShownState() != storedState; }
};

struct PhysicalDevice {
    std::uint8_t bySubnet = 0;
    std::uint8_t byNodeAddress = 0; // without the domain bit
    std::uint8_t byModelTypeIndex = 0;
    QString name;                   // the controller's at that address, looked up at load
    std::vector<std::unique_ptr<LogicalObject>> objects;

    int LeaveGroups(CKeypaneContext& context);
    // Brings the objects in step with the controller (its record): node objects lose the local inputs
    // it no longer has, loop objects follow its loops' names and go with them.
    int ReconcileNodeObjects(CKeypaneContext& context, const ControllerData& controller);
    int ReconcileLoopObjects(CKeypaneContext& context, const ControllerData& controller);
};

struct SplashRow {
    enum Kind : std::uint8_t { Text = 1, DateTime = 2, Point = 3 };
    std::uint8_t DataType = Text;
    PhysicalDevice* device = nullptr;
    LogicalObject* object = nullptr;
    std::uint16_t NVIndex = kNone;
    QString NVLabel;
    std::uint8_t ColumnNo = 1;
    QString DisplayText = QStringLiteral("Velmora");
    // The justification the engineer chose for a plain-text row (0 Left, 1 Right, 2 Center): the
    // column alone does not tell it for a text of 29 or 30 characters. Kept by the project only, in
    // kSplashJustifications.
    std::uint8_t Justification = 0;

    // No device, object or point; a point row becomes plain text. Its texts stay.
    void Reset();
};

} // namespace keypane2
