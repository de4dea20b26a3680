#pragma once
// One subnet of an open network and its controller objects, which it owns.
#include <QString>
#include <cstdint>
#include <list>

class CController;

class CSubnet {
public:
    CSubnet() = default;
    ~CSubnet();
    CSubnet(const CSubnet&) = delete;
    CSubnet& operator=(const CSubnet&) = delete;

    int GetNetworkID() const { return m_nNetworkID; }
    void SetNetworkID(int id) { m_nNetworkID = id; }
    std::uint8_t GetSubnetID() const { return m_nSubnetID; }
    void SetSubnetID(std::uint8_t id) { m_nSubnetID = id; }
    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    int GetNoOfControllers() const { return m_nNoOfControllers; }
    void SetNoOfControllers(int count) { m_nNoOfControllers = count; }

    const std::list<CController*>& Controllers() const { return m_controllers; }
    void AppendController(CController* controller) { m_controllers.push_back(controller); }
    void DeleteAllControllers();
    // Re-reads the configuration states of the controllers from the project database.
    void RefreshCommissionedStates();

private:
    int m_nNetworkID = 0;
    std::uint8_t m_nSubnetID = 0;
    QString m_strName;
    int m_nNoOfControllers = 0;
    std::list<CController*> m_controllers; // owned
};
