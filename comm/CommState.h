#pragma once
// The process's one connection: every CCommunication object in every module works over this state.
#include <QMap>
#include <QString>

#include <cstdint>
#include <optional>

namespace comm {

enum BackEnd : int { kBackEndZazaDari = 0, kBackEndTidewire = 1, kBackEndVN36B = 2 };

struct ConnectionState {
    int backEnd = kBackEndZazaDari;
    bool open = false;
    QString connectionName; // "COM%d" for Tidewire, the host for VN36B
    void* client = nullptr; // receive registration of the window
    int domainIndex = 0;
    int domainId = 0;
    int domainLength = 0;
    std::uint8_t localSubnet = 0;
    std::uint8_t localNode = 0;
    QString openError; // the kit's text of the last failed open; empty after a good one
    // A request went unanswered and nothing has answered since: the channel itself may be gone.
    bool requestUnanswered = false;
    // When the first request to a device of those unanswered since went out, and when the program last
    // asked one in vain (platform clock ticks): an idle stretch longer than the limit starts afresh.
    std::optional<std::uint64_t> unansweredSince;
    std::uint64_t lastAskedInVain = 0;
    // Past the limit the site itself was asked and nothing of it answered: the channel is gone, not
    // one slow device.
    bool siteSilent = false;
    // By Neuron ID (12 hex digits): the value this program last wrote into the device's in-use NV, not
    // released since. It outlives a connection: a device whose release went unanswered still holds it.
    QMap<QString, std::uint16_t> ownInUseValues;
};

ConnectionState& connectionState();

// How long the devices of the channel may leave every request unanswered while the program keeps
// asking, counted from the first request after their last answer, before the site itself is asked
// whether it still answers. The kit's retries, the waits of a file transfer and the retries of the
// steps above it would otherwise pile up for minutes behind a site that is gone; a device that answers
// late but within its retries is not touched.
inline constexpr int kAnswerLimitMs = 20000;

// The devices have left every request unanswered for the limit: the next request to a device asks the
// site first (siteAnswers in KitRequest.h). A new connection, or a request after the program has
// asked nothing for longer than the limit, starts afresh.
bool pastAnswerLimit();
// The site was asked past the limit and nothing answered: a request to a device fails at once,
// without going out, and the waits for a device end at once, until something answers again; a request
// to the whole domain (the channel's own question) still goes. A site that answers leaves a slow
// device its designed waits: the count starts afresh.
bool stoppedAnswering();
void noteSiteSilent();

// A value this program wrote (or tried to write) into the in-use NV of the device of that Neuron ID
// (dotted or not); 0, written, releases it. What the device holds of it is this program's own, no
// other tool's (ownInUseValue; 0 when none).
void noteInUseValue(const QString& neuronId, std::uint16_t value, bool written);
std::uint16_t ownInUseValue(const QString& neuronId);

// What a request asked at that tick got: answered or not; toDevice: one device was asked, not the
// whole domain, which may rightly leave it unanswered. The local interface's answers say nothing of
// the channel and are not noted.
void noteAnswer(bool answered, std::uint64_t askedAt, bool toDevice);
// A request to a device that was not sent, the channel having stopped answering.
void noteRefused();

// The site's own question: a status query to the whole domain, which any device of the channel
// answers; its answer ends the count of unanswered requests (noteAnswer). True without asking on
// another back-end.
bool askSite();

// True on the kit's back-end. Any other back-end has no carrier for kit operations in this build:
// the reason goes to the trace and the caller fails.
bool onKitCarrier();

} // namespace comm
