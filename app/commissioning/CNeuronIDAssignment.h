#pragma once
// What the Neuron ID assignment dialog does, without its widgets: the list of the current network's
// controllers (VN36B aside), the row the next ID goes to, the wait for a service-pin message one
// poll a second for at most 200 s, the check that the node that sent it is the selected row's model,
// and the assignment itself.
#include <QString>
#include <vector>

class CController;

struct AssignIDRow {
    QString name;
    QString state;    // configuration-state text
    QString neuronID; // as stored
    QString typeName;
};

class CNeuronIDAssignment {
public:
    static constexpr int kMaxTicks = 200;

    // mode 1: for the project's current controller; 2: from the main menu.
    explicit CNeuronIDAssignment(int mode) : m_nMode(mode) {}

    // The rows of the current network's controllers, VN36B aside, in the project database's order.
    void LoadControllers();
    const std::vector<AssignIDRow>& Rows() const { return m_rows; }
    // Mode 1: the row of the project's current controller (-1 when it is not listed); mode 2: row 0,
    // -1 with an empty list. The result is the selected row.
    int SelectCurrentController();
    void SetSelectedRow(int row) { m_nSelectedRow = row; }
    int SelectedRow() const { return m_nSelectedRow; }

    // Starts the wait: 1 once the old messages are discarded and the wink is sent; 0 after the
    // message that the network interface is not available.
    int StartServicePinWait();
    bool Waiting() const { return m_bWaiting; }
    int Ticks() const { return m_nTicks; }
    QString ReceivedID() const { return m_strReceivedID; }

    // One second of the wait: one poll of the interface's service-pin queue.
    struct Tick {
        bool received = false; // a message ended the wait
        bool accepted = false; // from a node of the selected row's kind
        bool assigned = false; // and its ID went to the selected row
        bool timedOut = false; // 200 s without a message (already said)
    };
    Tick OnTick();

    // The node that sent the message is of the selected row's type (the last byte of its program ID);
    // 0 after the message naming both types.
    int CheckServicePinDevice(const QString& neuronID);
    // The ID (12 hex digits) to the selected row's controller, when no other controller of the network
    // has it: 1 assigned, the row updated; 0 after the message.
    int AssignToSelectedController(const QString& neuronID);
    // Drops every queued service-pin message.
    static void DiscardServiceMessages();

private:
    CController* SelectedController() const;
    // The program ID check of the serial adapter and the Tidewire, the model byte for the others.
    bool AcceptsDevice(CController& controller, const QString& programID);

    int m_nMode;
    std::vector<AssignIDRow> m_rows;
    int m_nSelectedRow = -1;
    bool m_bWaiting = false;
    int m_nTicks = 0;
    QString m_strReceivedID;
};
