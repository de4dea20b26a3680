#pragma once
// What the main program needs of the LON communication library: TAPI start and end, the connection
// settings, opening and closing the one connection, the LON child window and the status query of the
// local network interface. CreateCommServices() gives the implementation over the communication library.
#include <QString>
#include <memory>

class QObject;

// The connection settings the main program reads before it connects.
struct CommSettings {
    int connectionType = 0;   // 0 direct, 1 modem, 2 network (VN36B)
    int networkInterface = 0; // 0 serial LON adapter, 1 and 2 PC LON card, 3 Tidewire
    int portNumber = 1;       // COM<n>
};

class CommServices {
public:
    virtual ~CommServices() = default;

    virtual int InitializeTAPI() = 0;
    virtual void UnInitializeTAPI() = 0;
    // Reads the settings from the registry (missing values keep their defaults); false when the
    // communication object has no settings object.
    virtual bool GetCommParameters(CommSettings& settings) = 0;
    virtual int OpenComm(const QString& telephoneNumber, const QString& destination, int domainIndex, int domainId,
                         int domainLength) = 0;
    virtual int CloseComm(int flag) = 0;
    virtual QString GetLastErrorText() = 0;
    // Why the last OpenComm over the LON interface could not open it; empty when unknown.
    virtual QString GetLastConnectError() { return {}; }
    virtual int CreateLonChildWindow(QObject* mainWindow) = 0;
    virtual int CloseLonChildWindow() = 0;
    // Queries the status of the local network interface; 1 when it answered.
    virtual int QueryLocalInterfaceStatus() = 0;
    // 0 while the modem support is still starting.
    virtual int Check_If_TAPI_Init_Done() { return 1; }
};

std::unique_ptr<CommServices> CreateCommServices();
// What a program without the communication library has: every request says so.
std::unique_ptr<CommServices> CreateUnavailableCommServices();
// The services over the LON communication library.
std::unique_ptr<CommServices> CreateLonCommServices();
