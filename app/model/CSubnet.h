#pragma once
// One subnet of an open network and its controller objects, which it owns. Adding a controller
// writes its rows, its domain entries and the network's system bindings; deleting one removes every
// row that names it and repairs what referred to it.
#include <QString>
#include <cstdint>
#include <list>
#include <vector>

class CController;
struct ControllerData;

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
    int IsSubnetOf(const CController& controller) const;

    const std::list<CController*>& Controllers() const { return m_controllers; }
    void AppendController(CController* controller) { m_controllers.push_back(controller); }

    // Adds a new controller: its rows, domain entries, system bindings and (addToTree) its tree item,
    // all or nothing. On 1 the subnet owns the object (unless its type is 255); on 0 the caller still
    // does and nothing is left in the database.
    int AddController(CController* controller, int addToTree, int keepId);
    // A controller copied from another network: the copy of its remaining data is the caller's.
    int AddCopiedController(CController* controller);
    // Removes the controller, every row and reference that names it and its tree item, all or
    // nothing. On 1 the object has been deleted; on 0 it is still in the list and nothing changed.
    int DeleteController(CController* controller);
    // For the deletion of the whole subnet: the rows of every controller of the subnet (listed or
    // not, type 255 included) and every reference to them, inside the caller's transaction. The
    // objects stay in the list. 0 when one of them failed: the caller rolls back.
    int RemoveAllControllerRows();
    // Renames and renumbers the subnet, its controllers' objects and rows with it.
    int Edit(const QString& oldName, const QString& newName, std::uint8_t oldSubnetId, std::uint8_t newSubnetId);
    // Deletes the controller objects (not their rows).
    void DeleteAllControllers();
    // Re-reads the states of the commissioned controllers from the project database (a plug-in or a
    // binding may have changed them there), clears the project's current controller and has the
    // view redrawn. 1.
    int RefreshCommissionedStates();

    // The controller objects of the open network, every subnet in order: by exact name; by node
    // number alone (the first of any subnet); by subnet and node, where the subnet is known (node
    // numbers repeat across subnets). Null when none; each remembers the object it looked at last.
    CController* FindControllerByName(const QString& name);
    CController* FindControllerByNode(std::uint8_t node);
    CController* FindControllerByNode(std::uint8_t subnet, std::uint8_t node);

    // The system bindings of the binding rules.
    void RemoveCascadeChainBindings(CController& controller);
    void ReleaseCascadeSources(CController& controller);
    void CreateTimeAndPowerMasterBindings(CController& controller);
    void BindCascadeToPowerMaster(CController& controller, const ControllerData& powerMaster);
    void UpdateCascadeChainBindings(CController& controller);
    void BindCascadeChainOnAdd(CController& controller, const ControllerData& powerMaster);
    void BindNewControllerToCascadeChain(CController& controller);
    int RepairVN36BConfiguration(CController& controller);
    int CloseCascadeChainOnDelete();
    int UnbindControllerFromCascadeChain(CController& controller);
    int RemovePowerMaster();
    int RemoveVN36BLoadBindings(CController& controller);
    int RelinkCascadeChainAfterDelete();
    int RemoveTimeAndPowerMasterBindings(CController& controller);
    int RemoveTimeMasterBindings(CController& controller);
    int DeleteControllerBindings(CController& controller);
    int CheckControllerInKeypane(ControllerData controller);

    // The number of the highest node an ordinary controller may get.
    static constexpr int MaxControllerID = 120;

private:
    // A building manager that lost its commissioned state through a delete.
    struct PollerKey {
        int network;
        std::uint8_t subnet;
        std::uint8_t node;
    };

    void RemoveFromList(CController* controller);
    // The database side of a delete, in the caller's transaction; throws on a failed step. The
    // list element of the node leaves the list (the cascade chain is rebuilt without it) and the
    // count is lowered; the caller puts both back when the transaction fails, and deletes the
    // element it returns (null for type 255) once it is committed.
    CController* RemoveControllerRows(CController& controller, std::vector<PollerKey>& notCommissioned);
    void ClearScheduleAndShedReferences(CController& controller);
    // After the commit: the objects of the building managers that are no longer commissioned.
    void ShowNotCommissioned(const std::vector<PollerKey>& notCommissioned);
    int WriteSiteIdIntoDialOut(CController& controller);

    int m_nNetworkID = 0;
    std::uint8_t m_nSubnetID = 0;
    QString m_strName;
    int m_nNoOfControllers = 0;
    std::list<CController*> m_controllers; // owned
    CController* m_pLastSearched = nullptr; // not owned: the object a search looked at last
};
