#pragma once
// The simulated VN36B's HTTPS proxy page: a TLS server on 127.0.0.1 (an ephemeral port by default) that takes
// only POST "/proxy/CHTTPProxy.nsp", records every request, and answers each with what its
// responder gives, faults included. It runs on a thread of its own, so the driver under test may
// block the test's thread.
#include "TestCertificates.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSsl>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

namespace vn36bsim {

// What the page sends back for one request.
struct Answer {
    QByteArray body;           // the response record: header and payload
    int httpStatus = 200;
    std::vector<int> chunks;   // chunked transfer in these sizes (the rest as one); empty: one piece
    int pauseMs = 0;           // between chunks
    int delayMs = 0;           // before the answer starts
    bool silent = false;       // never answers
    bool closeBeforeAnswer = false;
    int closeAfterBodyBytes = -1; // sends this much of the body, then closes
};

// A response record: status, the request's ID, four zero bytes, the payload length (or the given
// length field) and the payload.
QByteArray responseRecord(std::uint8_t status, std::uint8_t id, const QByteArray& payload = {},
                          qint64 lengthField = -1);

struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QByteArray version;
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case
    QByteArray body;
    QSsl::SslProtocol protocol = QSsl::UnknownProtocol;

    QByteArray header(const QByteArray& name) const;
};

class VN36BHttpsServer {
public:
    using Responder = std::function<Answer(const QByteArray& requestBody)>;

    // Listens on the given port, or on an ephemeral one for 0. demandCertificate: the page asks every
    // client for a certificate and ends the handshake of one that sends none.
    explicit VN36BHttpsServer(const Identity& identity, QSsl::SslProtocol protocol = QSsl::TlsV1_2OrLater,
                              quint16 port = 0, bool demandCertificate = false);
    ~VN36BHttpsServer();
    VN36BHttpsServer(const VN36BHttpsServer&) = delete;
    VN36BHttpsServer& operator=(const VN36BHttpsServer&) = delete;

    bool isListening() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // Runs on the server's thread. Without one every request gets status 0 and no payload.
    void setResponder(Responder responder);

    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;
    // Waits (real time) until count requests have come.
    bool waitForRequests(std::size_t count, int milliseconds = 5000) const;
    // Closes every connection and stops listening: the controller is gone.
    void shutDown();

    class Impl;

private:
    friend class Impl;
    void record(RecordedRequest request);
    Answer answer(const QByteArray& body);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::vector<RecordedRequest> m_requests;
    Responder m_responder;
    QThread* m_thread = nullptr;
    Impl* m_impl = nullptr;
    quint16 m_port = 0;
};

} // namespace vn36bsim
