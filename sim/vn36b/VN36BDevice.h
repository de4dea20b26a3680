#pragma once
// The simulated VN36B controller behind its proxy page: its login, its own tables (alarms, trends,
// schedules, database file, demand-limit image, version, modification stamps, modem messages) and
// the LON nodes it reaches. Requests are decoded here with code of its own, from the exchange as
// the controller speaks it.
#include "VN36BHttpsServer.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace vn36bsim {

struct SimNode {
    QString neuronId; // 12 hexadecimal digits
    int subnet = 0;
    int node = 0;
    std::set<int> groups;
    QByteArray programId = "9000010A0B0C0D0E";
    std::map<int, QByteArray> nvs;
    std::map<int, std::array<std::uint8_t, 3>> nvConfigs;
    std::array<std::array<std::uint8_t, 5>, 15> addressTable{};
    std::array<std::array<std::uint8_t, 15>, 2> domains{};
    QByteArray memory = QByteArray(65536, '\0');
    QByteArray status = QByteArray::fromHex("000100020003000400050204010203");
    int mode = 0;
    int state = 0;
    std::map<int, QByteArray> files;
    bool respondToQuery = false;
    int statusClears = 0;
};

// The applications' places in the modification stamps, as the controller reports them.
inline constexpr int kAlarmsStamp = 0;
inline constexpr int kDemandLimitStamp = 1;
inline constexpr int kSchedulesStamp = 2;
inline constexpr int kTrendsStamp = 3;

struct SimController {
    QString user = "admin";
    QString password = "secret";
    bool locked = false;
    bool loggedIn = false;
    int logins = 0;
    int logouts = 0;
    QByteArray version = "VN36B 2.10.0042";
    int maxTableRecords = 64;
    QByteArray alarms, trends, schedules, database;
    QByteArray image = QByteArray(7896, '\0');
    std::uint32_t stamps[4] = {1, 1, 1, 1}; // by the k...Stamp places; a download moves its own
    std::vector<QByteArray> modemMessages; // the payloads of requests 24 and 25
    std::vector<SimNode> nodes;
    std::set<int> refusedCodes;            // requests of these codes fail, as when a node does not answer
    std::vector<int> codes;                // every request code in arrival order
    std::vector<QByteArray> bodies;        // every request record
};

class VN36BDevice {
public:
    SimNode& addNode(const QString& neuronId, int subnet, int node);
    // Serves on server: every request goes to this device.
    void attach(VN36BHttpsServer& server);
    Answer respond(const QByteArray& request);
    // The controller's state under its lock.
    void inspect(const std::function<void(SimController&)>& f);

private:
    SimNode* target(const std::uint8_t* wire);
    std::uint8_t handle(int code, const QByteArray& payload, QByteArray* out);

    std::mutex m_mutex;
    SimController m_state;
};

} // namespace vn36bsim
