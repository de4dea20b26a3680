#pragma once
// What the Keypane reads of the VN36A and VN36C controllers it shows, from the project and the
// catalogues (never through their plug-ins): a VN36A's loops, schedule assignment, local points and
// alarm names (CHmrNodeData), a VN36C node object's local inputs (CTdxNodePoints) and a VN36C's
// configured loops (CTdxLoopNames). Point ids of a node object: its local inputs by position, any
// other id the catalogue point's index (its selection bit).
#include "CConfigImage.h"
#include "KeypaneModel.h"
#include "PointRecords.h"
#include "ProjectRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace keypane2 {

class CKeypaneContext;

class CHmrNodeData {
public:
    static constexpr int kLocalPoints = models::vn36a::kAnalogInputs + models::vn36a::kDigitalInputs
                                        + models::vn36a::kAnalogOutputs + models::vn36a::kDigitalOutputs;
    static constexpr int kAlarms = models::vn36a::kPointAlarms;

    CHmrNodeData(CKeypaneContext& context, const ControllerData& vn36a);

    const QString& Name() const { return m_strName; }
    int GetPointNames(QStringList& out) const;
    int GetPointIds(QList<unsigned short>& out) const;
    int GetSelectedPoints(const LogicalObject* node, QStringList& points, QString& primary) const;
    // The id of a name, letter case ignored; -1 for none.
    int FindPointId(const QString& name) const;
    QString GetPointName(int id) const;
    const PointList& CataloguePoints() const { return m_catalogue; }

    // The Keypane's local-input record n of the VN36A's node object and its point-alarm record n,
    // built from the VN36A's configuration at the device's address and stored; 1.
    int WriteLocalInputsRecord(const PhysicalDevice* device, int n) const;
    int WritePointAlarmsRecord(const PhysicalDevice* device, int n) const;
    // The same records built and not stored yet (the save stores them with the rest).
    pluginkit::CConfigImage LocalInputsRecord(const PhysicalDevice& device, int n) const;
    pluginkit::CConfigImage PointAlarmsRecord(const PhysicalDevice& device, int n) const;

    // Schedule assignment entries 1-34 (index e - 1): subnet and node (bit 7 cleared).
    std::array<std::uint8_t, 34> entrySubnets{};
    std::array<std::uint8_t, 34> entryNodes{};
    // Entries 15-34 (index e - 15).
    std::array<std::uint16_t, 20> objectIds{};
    std::array<std::uint16_t, 20> scheduleIds{};
    // The loops' schedules: 0 none, else schedule v - 15.
    std::array<std::uint16_t, models::vn36a::kControlLoops> thermostatLoopSchedules{};
    std::array<std::uint16_t, models::vn36a::kStartStopLoops> startStopLoopSchedules{};
    // 1 staged (type 5 or 6), 2 by its "ModStage" (type 1 to 4), else 0.
    std::array<int, models::vn36a::kControlLoops> thermostatLoopKinds{};
    std::array<int, models::vn36a::kStartStopLoops> startStopLoopStates{};
    std::array<QString, models::vn36a::kControlLoops> thermostatLoopNames;
    std::array<QString, models::vn36a::kStartStopLoops> startStopLoopNames;
    // 0-7 analog inputs, 8-11 digital inputs, 12-13 analog outputs, 14-21 digital outputs.
    std::array<QString, kLocalPoints> localPointNames;
    std::array<std::uint16_t, kLocalPoints> localPointAttributeIds{};
    std::array<QString, kAlarms> analogAlarmNames;
    std::array<QString, kAlarms> digitalAlarmNames;

private:
    void ReadLoopNames(const ControllerData& vn36a);
    void ReadScheduleAssignment(const ControllerData& vn36a);
    void ReadLocalPointNames(const ControllerData& vn36a);
    void DropUnconfiguredInputs(const ControllerData& vn36a);
    void ReadAlarmNames(const ControllerData& vn36a);
    // The name that alarm slot s (1-20 analog, 21-40 digital) is shown with, in that order: the
    // VN36A's own name when it is not the default, the name of the VN36A's local point, the
    // catalogue field's name; empty when none of them is known.
    QString AlarmText(const PhysicalDevice& device, int slot, const pointrecords::PointRecord& alarm,
                      const NVFieldDetails* field) const;

    CKeypaneContext& m_context;
    QString m_strName;
    const PointList& m_catalogue;
};

class CTdxNodePoints {
public:
    CTdxNodePoints(CKeypaneContext& context, const ControllerData& vn36c, LogicalObject* node);

    const QString& Name() const { return m_strName; }
    std::uint8_t Subnet() const { return m_bySubnet; }
    std::uint8_t Node() const { return m_byNode; }
    LogicalObject* Object() const { return m_pObject; }
    int GetPointNames(QStringList& out) const;
    int GetPointIds(QList<unsigned short>& out) const;
    int GetSelectedPoints(QStringList& points, QString& primary) const;
    int FindPointId(const QString& name) const;
    QString GetPointName(int id) const;
    const PointList& CataloguePoints() const { return m_catalogue; }

    // The Keypane's local-input record n of this node object, built from the VN36C's configuration
    // at the device's address and stored; 1.
    int WriteLocalInputsRecord(const PhysicalDevice* device, int n) const;
    pluginkit::CConfigImage LocalInputsRecord(const PhysicalDevice& device, int n) const;

    // 0-7 analog inputs 1-8, 8-15 digital inputs 1-8; empty where the input is not configured.
    std::array<QString, kTdxLocalInputs> localInputNames;

private:
    CKeypaneContext& m_context;
    QString m_strName;
    std::uint8_t m_bySubnet = 0;
    std::uint8_t m_byNode = 0;
    LogicalObject* m_pObject = nullptr;
    const PointList& m_catalogue;
};

// The names of a VN36C's loops, empty where the loop is not configured.
class CTdxLoopNames {
public:
    explicit CTdxLoopNames(const ControllerData& vn36c);

    std::array<QString, models::vn36c::kControlLoops> flexibleLoopNames;
    std::array<QString, models::vn36c::kStartStopLoops> startStopLoopNames;
    std::array<QString, models::vn36c::kLogicLoops> logicLoopNames;
};

} // namespace keypane2
