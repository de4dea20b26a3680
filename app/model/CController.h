#pragma once
// The main program's object for one controller, held in its subnet's controller list.
#include <QString>
#include <cstdint>

struct ControllerData;

// True for exactly 12 hexadecimal digits.
bool IsValidNeuronID(const QString& neuronID);

class CController {
public:
    CController() = default;

    std::uint8_t GetNodeID() const { return m_nNodeID; }
    void SetNodeID(std::uint8_t id) { m_nNodeID = id; }
    int GetNetworkID() const { return m_nNetworkID; }
    void SetNetworkID(int id) { m_nNetworkID = id; }
    std::uint8_t GetSubnetID() const { return m_nSubnetID; }
    void SetSubnetID(std::uint8_t id) { m_nSubnetID = id; }
    int GetRecordID() const { return m_nRecordID; }
    void SetRecordID(int id) { m_nRecordID = id; }
    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    QString GetNeuronID() const { return m_strNeuronID; }
    void SetNeuronID(const QString& id) { m_strNeuronID = id; }
    int GetControllerType() const { return m_nControllerType; }
    void SetControllerType(int type) { m_nControllerType = type; }
    int GetConfigState() const { return m_nConfigState; }
    std::uint8_t GetModelType() const { return m_nModelType; }
    void SetModelType(std::uint8_t model) { m_nModelType = model; }
    // Makes this the project's current controller, stores the state here and in the project
    // database, and refreshes the controller's display.
    void SetConfigState(std::uint32_t state);
    // Renames the controller and gives it the Neuron ID (12 hex digits) with the matching state:
    // 1 when a digit is not 0, else 0. The ID is checked and the row rewritten before the object,
    // its state and its tree item change; 0 (after a message) leaves all of them as they were.
    int AssignNeuronID(const QString& oldName, const QString& newName, const QString& newNeuronID);
    // Only the object, for loading.
    void StoreConfigState(int state) { m_nConfigState = state; }

private:
    std::uint8_t m_nNodeID = 0;
    int m_nNetworkID = 0;
    std::uint8_t m_nSubnetID = 0;
    int m_nRecordID = 0;
    QString m_strName;
    QString m_strNeuronID;
    int m_nControllerType = 0;
    int m_nConfigState = 0;
    std::uint8_t m_nModelType = 0;
};

// The record of a controller object: ids, name, Neuron ID, type, state and model; 0 elsewhere.
void FillControllerData(const CController& controller, ControllerData& record);
