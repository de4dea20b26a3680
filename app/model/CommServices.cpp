#include "CommServices.h"

#include "MessageBox.h"
#include "strings.h"

namespace {

// Stands where the communication library is not built in: nothing to start or stop, and every request
// that needs the wire tells the user that communication is not available.
class UnavailableCommServices : public CommServices {
public:
    int InitializeTAPI() override { return 1; }
    void UnInitializeTAPI() override {}
    bool GetCommParameters(CommSettings&) override
    {
        platform::MessageBox(LoadString(IDS_COMM_NOT_AVAILABLE));
        return false;
    }
    int OpenComm(const QString&, const QString&, int, int, int) override
    {
        platform::MessageBox(LoadString(IDS_COMM_NOT_AVAILABLE));
        return 0;
    }
    int CloseComm(int) override { return 1; }
    QString GetLastErrorText() override { return LoadString(IDS_COMM_NOT_AVAILABLE); }
    int CreateLonChildWindow(QObject*) override { return 1; }
    int CloseLonChildWindow() override { return 1; }
    int QueryLocalInterfaceStatus() override { return 0; }
};

} // namespace

std::unique_ptr<CommServices> CreateUnavailableCommServices()
{
    return std::make_unique<UnavailableCommServices>();
}

std::unique_ptr<CommServices> CreateCommServices()
{
    return CreateLonCommServices();
}
