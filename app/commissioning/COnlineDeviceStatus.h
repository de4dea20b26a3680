#pragma once
// What the online device status dialog does, without its widgets: the rows of the connected network's
// controllers and of the nodes that answer on the wire, side by side (the project's view and the
// node's own: domain, address, node state, reset cause, error log and counters); the node actions on
// chosen rows; and Create Network, which adds the found nodes the engineer ticked as controllers and
// moves Neuron IDs between controllers and found nodes. The dialog shows the rows and hands in the
// engineer's choices by row index.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CEchelonBusAddress;
class CNetwork;
class CSubnet;

struct DeviceRow {
    QString strDeviceName;
    QString strType;
    QString strStatus;
    QString strDomainID;
    QString strSubnetNode;
    QString strNeuronID; // assigned: 12 hex digits, "000000000000" for none
    QString strNodeState;
    QString strResetCause;
    QString strErrorLog;
    QString strInitialNeuronID;
    QString strTransmissionErrors;
    QString strTransactionTimeouts;
    QString strReceiveTransactionFullErrors;
    QString strLostMessages;
    QString strMissedMessages;
};

// What the grid keeps of a row besides its texts.
struct DeviceRowMarks {
    bool ticked = false;        // the Add box
    bool addLocked = true;      // the Add box may not be changed
    bool nameLocked = true;
    bool neuronIDLocked = true;
};

// The items of a row's Neuron ID box and the one shown.
struct NeuronIDChoices {
    QStringList items;
    int selected = 0;
};

// The first read of a device that went unanswered with nothing answered since: the device (a
// controller's name, a found node's Neuron ID) and what failed, saying that it does not answer.
struct UnansweredRead {
    QString device;
    QString failure;
};

class COnlineDeviceStatus {
public:
    static constexpr int kMaxClashes = 250;

    // mode 0: device status; 1: Create Network.
    explicit COnlineDeviceStatus(int mode = 0) : m_nMode(mode) {}
    int Mode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode; }

    // --- Opening
    // The node-state, reset-cause and error-log texts, split at "|".
    void LoadStatusTexts();
    const QStringList& NodeStateTexts() const { return m_nodeStates; }
    const QStringList& ErrorLogTexts() const { return m_errorLogs; }
    // Fills the discovery lists (Neuron IDs and program IDs, one pair per node).
    void FindNodes();
    void SetFoundNodes(const QStringList& neuronIDs, const QStringList& programIDs);
    // One row per controller of the open network, then one per found node no controller claims; the
    // address clashes marked. The number of rows.
    int BuildDeviceRows();
    // Of the reads of BuildDeviceRows and of the last node action; empty device when the last one was
    // answered.
    const UnansweredRead& Unanswered() const { return m_unanswered; }
    // The Add boxes as the grid starts: the controllers' ticked, the found nodes' within the limits;
    // true when a found node's was ticked. Then the locks of the mode.
    bool FillTicks();
    void LockCells();
    void ClearFoundNodes();

    const std::vector<DeviceRow>& Rows() const { return m_rows; }
    const DeviceRow& Row(int index) const { return m_rows[std::size_t(index)]; }
    const DeviceRowMarks& Marks(int index) const { return m_marks[std::size_t(index)]; }
    int RowCount() const { return int(m_rows.size()); }
    int ProjectRowCount() const { return m_nProjectRows; }
    bool IsProjectRow(int index) const { return index < m_nProjectRows; }
    const std::vector<int>& Clashes() const { return m_clashes; }
    bool IsClash(int index) const;
    // Shown bold: the controllers in device status; in Create Network the rows whose Add box is
    // locked, unknown types aside.
    bool IsBold(int index) const;

    // --- Identification of a found node (exposed for its table of cases)
    // Type text and device name of the row from the node's program ID.
    void IdentifyDevice(DeviceRow& row, int index, const QString& programID);
    // prefix + the lowest number from 1 that neither another row nor a controller of the network has.
    QString MakeDefaultDeviceName(int type, int index) const;
    void FindAddressClashes();
    // The row's status texts from a query-status response of 15 bytes.
    void DecodeStatus(const unsigned char* status, DeviceRow& row) const;
    static QString GetNodeStateText(unsigned char state);
    static QString GetResetCauseText(unsigned char cause);
    QString GetErrorLogText(unsigned char error) const;

    // --- Neuron ID choices
    // The row's chosen item becomes its assigned Neuron ID.
    void ChooseNeuronID(int index, const QString& neuronID);
    NeuronIDChoices Choices(int index) const;
    QString TipText(int index) const;

    // --- Node actions, on rows in the grid's order of selection
    void OnResetSubnetNodeID(const std::vector<int>& rows);
    void OnSetConfigOnline(const std::vector<int>& rows);
    void OnClearStatus(const std::vector<int>& rows);
    // After the question; false when the engineer said No.
    bool OnResetNetworkImage(const std::vector<int>& rows);

    // --- Create Network
    // The user ticked (or unticked) a row's Add box: true when it stays so; false after the message
    // when the box goes back.
    bool Tick(int index, bool ticked);
    // The check box "(De)Select All New devices": true when "&Update Network" is to be enabled.
    bool SelectAllNewDevices(bool checked);
    void SetDeviceName(int index, const QString& name);
    // Adds the ticked new devices and applies the changed Neuron IDs, rows in grid order.
    void UpdateNetwork(const std::vector<int>& gridOrder);
    int AddFoundDeviceAsController(int index);
    int CheckSubnetCapacity();
    int CreateDefaultSubnet();
    // The type number of a type text, as New Controller knows it; the dialog gives New Controller's.
    std::function<int(const QString& typeText)> m_typeOfName;

private:
    CNetwork* Network() const;
    bool TakeFoundNode(const QString& neuronID, QString& programID);
    void QueryRow(DeviceRow& row, int domainIndex, bool otherWhenEmpty);
    // After a read of the device m_reading names: read, or answered though it failed, forgets the
    // unanswered read noted; else it is noted unless one is.
    void NoteRead(bool read, const char* what);
    // Refuses a row the actions cannot reach (message); false also for an empty ID, which ends the walk.
    enum class Reach { Yes, No, EndWalk };
    Reach Reachable(int index, bool emptyEndsWalk) const;
    // Acts on each reachable row of the list at the node's address, until a row without an ID.
    void ForEachReachable(const std::vector<int>& rows,
                          const std::function<void(int index, DeviceRow& row, CEchelonBusAddress& address)>& act);
    bool ResetDomainEntries(CEchelonBusAddress& address);
    bool ResetNetworkImage(int index);
    // A commissioned controller of the row's name becomes Not Commissioned.
    void MarkNotCommissioned(int index);
    void CountTick(const DeviceRow& row, int delta);
    // The message that refuses a tick of the row; nothing when the limits allow it.
    const char* TickRefusal(const DeviceRow& row) const;
    bool NameTaken(const QString& name, int index) const;

    int m_nMode;
    QStringList m_foundNeuronIDs;
    QStringList m_foundProgramIDs;
    std::vector<DeviceRow> m_rows;
    std::vector<DeviceRowMarks> m_marks;
    int m_nProjectRows = 0;
    QStringList m_nodeStates;
    QStringList m_resetCauses;
    QStringList m_errorLogs;
    std::vector<int> m_clashes;
    QString m_reading; // the device BuildDeviceRows reads
    UnansweredRead m_unanswered;
    int m_nVN36ACount = 0;
    int m_nRudeCount = 0;
    int m_nTidewireCount = 0;
};
