// The program's communication services over the LON communication library.
#include "CommServices.h"

#include "CCommunication.h"


namespace {

class LonCommServices : public CommServices {
public:
    // The modem line (and the Tidewire driver) for the life of the program.
    int InitializeTAPI() override { return m_comm.InitializeTAPI(); }
    void UnInitializeTAPI() override { m_comm.UnInitializeTAPI(); }
    int Check_If_TAPI_Init_Done() override { return m_comm.Check_If_TAPI_Init_Done(); }
    bool GetCommParameters(CommSettings& settings) override
    {
        CCommParameters* parameters = m_comm.get_comm_parameters_from_registry();
        if (!parameters)
            return false;
        settings.connectionType = parameters->m_nConnectionType;
        settings.networkInterface = parameters->m_nNetworkInterface;
        settings.portNumber = parameters->m_nCommPortNo;
        return true;
    }
    int OpenComm(const QString& telephoneNumber, const QString& destination, int domainIndex, int domainId,
                 int domainLength) override
    {
        return m_comm.OpenComm(telephoneNumber, destination, domainIndex, domainId, domainLength);
    }
    int CloseComm(int flag) override { return m_comm.CloseComm(flag); }
    QString GetLastErrorText() override { return m_comm.GetLastError_VN36B(); }
    QString GetLastConnectError() override { return m_comm.GetLastOpenError(); }
    int CreateLonChildWindow(QObject* mainWindow) override { return m_comm.CreateLonChildWindow(mainWindow); }
    int CloseLonChildWindow() override { return m_comm.CloseLonChildWindow(); }
    int QueryLocalInterfaceStatus() override
    {
        CEchelonBusAddress local;
        local.Make_LonBus_Address(AddrTypeLocal);
        unsigned char status[255] = {};
        if (!m_comm.QueryStatus(local, status, sizeof status))
            return 0;
        // The interface answers for itself even when the channel behind it has gone quiet.
        return m_comm.ChannelAnswers();
    }

private:
    CCommunication m_comm;
};

} // namespace

std::unique_ptr<CommServices> CreateLonCommServices()
{
    return std::make_unique<LonCommServices>();
}
