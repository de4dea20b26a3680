#pragma once
// Binds one output NV of a controller to one input NV of the same or another controller, entirely in
// the project database: binding rows, address-table and selector images, memberships, groups and the
// selector, group-id and member-id pools. Nothing is sent to a device.
//
// Results: 1 bound or removed, 0 failed; AddaboundNV with a group id gives 2 when the pair is bound
// already. Each public operation runs in one project-database transaction (a savepoint inside the
// caller's): a failed operation leaves the database as it found it.
#include "ProjectRecords.h"

#include <QString>

class CBinderDLL {
public:
    // Service types of the NV configuration entries.
    enum ServiceType : unsigned char { kAcknowledged = 0, kRepeated = 1, kUnacknowledged = 2, kRequest = 3 };
    // Binding types of the binding rows.
    enum BindingType { kSubnetNodeBinding = 1, kGroupBinding = 2, kTurnaroundBinding = 3 };
    static constexpr unsigned char kTableSize = 15;
    // The network's shared group for bindings that find no room for subnet/node entries.
    static constexpr int kFallbackGroup = 5;

    CBinderDLL(short networkId, unsigned char serviceType, unsigned char priority, unsigned char authentication);
    virtual ~CBinderDLL();
    CBinderDLL(const CBinderDLL&) = default;
    CBinderDLL& operator=(const CBinderDLL&) = default;

    // A controller or NV that is not found leaves its fields at 0.
    void InitContDtls(const QString& sourceController, const QString& destinationController,
                      const QString& sourceNV, const QString& destinationNV, int explicitBinding);

    int AddaboundNV();
    int AddaboundNV(int groupId, unsigned char sourceMember, unsigned char destinationMember,
                    unsigned char groupSize);
    int DeleteaboundNV(unsigned char outputNode, unsigned char outputSubnet, int outputNV, unsigned char inputNode,
                       unsigned char inputSubnet, int inputNV);

    int GetDomainBit() const { return m_nDomainBit; }
    unsigned char GetSourceNode() const { return m_bySrcNode; }
    unsigned char GetSourceSubnet() const { return m_bySrcSubnet; }
    unsigned char GetSourceType() const { return m_bySrcType; }
    unsigned char GetDestinationNode() const { return m_byDestNode; }
    unsigned char GetDestinationSubnet() const { return m_byDestSubnet; }
    unsigned char GetDestinationType() const { return m_byDestType; }
    int GetSourceNVIndex() const { return m_nSrcNVIndex; }
    int GetDestinationNVIndex() const { return m_nDestNVIndex; }

private:
    int AddPair();
    int AddPairToGroup(int groupId, unsigned char sourceMember, unsigned char destinationMember,
                       unsigned char groupSize);
    int RemovePair(unsigned char outputNode, unsigned char outputSubnet, int outputNV, unsigned char inputNode,
                   unsigned char inputSubnet, int inputNV);

    int TurnaroundBinding();
    // Another input of the controller joins the turnaround binding of its output.
    int ExtendTurnaround(const NVBindDetails& source);
    int SubnetNodeBinding();
    int AddSrcNvInSubnetNodeBinding(NVBindDetails& destination);
    int SubnetNodeWithSelector(unsigned short selector, bool writeInput);
    int PromoteSubnetToGroup(NVBindDetails& source, NVBindDetails& destination, int groupId);
    int PromoteTurnaroundToGroup(NVBindDetails& source, NVBindDetails& destination);
    int PromoteToGroup(NVBindDetails& source, NVBindDetails& destination, int groupId, bool turnaround);
    int AddOneNvToGroup(NVBindDetails& source, NVBindDetails& destination, int groupId);
    int AddTwoNvToGroup(int groupId);
    int NewGroup(int groupId, unsigned char sourceMember, unsigned char destinationMember, unsigned char groupSize);
    // Counts one more binding on the controller's membership of the group, or makes it a member:
    // an entry, a membership row and (growGroup) one more in the group's size.
    int EnterGroup(unsigned char subnet, unsigned char node, int groupId, bool growGroup, unsigned char& index);
    // Counts one binding off; the last one gives back the entry, the member id (acknowledged groups)
    // and the place in the group.
    int LeaveGroup(unsigned char subnet, unsigned char node, int groupId, bool acknowledged);
    // After a binding's row went: resets the NV entries no binding uses any more and gives the
    // selector back when no binding of the network carries it.
    int ReleaseUnboundEnds(unsigned char outputSubnet, unsigned char outputNode, int outputNV, unsigned char inputSubnet,
                           unsigned char inputNode, int inputNV, short selector);

    // Both ends of this binder's pair on one controller.
    bool SameController() const { return m_bySrcNode == m_byDestNode && m_bySrcSubnet == m_byDestSubnet; }
    bool Acknowledged() const { return m_byServiceType == kAcknowledged; }
    void ReadBindDetails(NVBindDetails& source, NVBindDetails& destination);
    int WriteNVEntry(unsigned char subnet, unsigned char node, int nvIndex, unsigned char direction,
                     unsigned short selector, bool turnaround, unsigned char addressIndex);
    int ResetNVEntry(unsigned char subnet, unsigned char node, int nvIndex, unsigned char direction);
    int AddBindingRow(unsigned short selector, int groupId, int bindingType, int explicitBinding);

    short m_nNetworkID;
    unsigned char m_byServiceType;
    unsigned char m_byPriority;
    unsigned char m_byAuthentication;
    unsigned char m_bySrcNode = 0;
    unsigned char m_bySrcSubnet = 0;
    unsigned char m_bySrcType = 0;
    unsigned char m_byDestNode = 0;
    unsigned char m_byDestSubnet = 0;
    unsigned char m_byDestType = 0;
    QString m_strSrcNVName;
    QString m_strDestNVName;
    int m_nSrcNVIndex = 0;
    int m_nDestNVIndex = 0;
    int m_nExplicit = 0;
    int m_nDomainBit = 0;
};
