// Requests over HTTPS to the simulated VN36B: what goes on the wire, how answers come back in
// pieces and out of order, certificates, and the faults of a controller or its link.
#include "VN36BServerFixture.h"

#include "CertificateTrust.h"
#include "Clock.h"
#include "Connection.h"
#include "FileLock.h"
#include "Paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <unistd.h>

using vn36bsim::Answer;
using vn36bsim::responseRecord;
using vn36btest::VN36BTest;

namespace {

// The responders copy this ID into their answers, since an answer finds its sender by it. A body
// too short to hold one counts as ID 0.
std::uint8_t idOf(const QByteArray& body)
{
    return body.size() > 1 ? std::uint8_t(body[1]) : 0;
}

// The SHA-256 fingerprint of a certificate file, or of its public key, as openssl tells it a user.
QString opensslFingerprint(const QString& pem, bool key)
{
    QProcess shell;
    const QString command = key ? "openssl x509 -in '%1' -pubkey -noout | openssl pkey -pubin -outform der | "
                                  "openssl dgst -sha256 -c"
                                : "openssl x509 -in '%1' -noout -fingerprint -sha256";
    shell.start("sh", {"-c", command.arg(pem)});
    shell.waitForFinished(30000);
    const QString out = QString::fromLatin1(shell.readAllStandardOutput()).trimmed();
    // The digest follows the last equals sign or space in both forms of output. If neither is
    // found, lastIndexOf gives -1 and the whole text is returned, so a failed command yields a
    // string of the wrong length or an empty one.
    return out.mid(out.lastIndexOf(QRegularExpression("[= ]")) + 1);
}

} // namespace

TEST_F(VN36BTest, ARequestIsOnePostToTheProxyPageOverModernTls)
{
    serve(certs->server()).setResponder([](const QByteArray& body) {
        Answer a;
        a.body = responseRecord(0, idOf(body), "payload!");
        return a;
    });
    ASSERT_EQ(open(), 0);
    std::unique_ptr<ResponsePacket> response;
    ASSERT_EQ(send(6, QByteArray("\x01\x02\x03", 3), &response), 0);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Status(), 0);
    EXPECT_EQ(response->Payload(), "payload!");
    EXPECT_EQ(response->host, kHost);

    ASSERT_EQ(server->requestCount(), 1u);
    const vn36bsim::RecordedRequest r = server->requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/proxy/CHTTPProxy.nsp");
    EXPECT_EQ(r.header("user-agent"), "HttpDriver/1.0");
    // Ten header bytes and the three bytes of payload.
    EXPECT_EQ(r.header("content-length"), "13");
    EXPECT_EQ(r.body.size(), 13);
    EXPECT_EQ(r.body[0], 6);
    EXPECT_EQ(r.body[1], 1) << "the first transaction of a fresh host";
    EXPECT_EQ(r.body.mid(10), QByteArray("\x01\x02\x03", 3));
    EXPECT_TRUE(r.protocol == QSsl::TlsV1_2 || r.protocol == QSsl::TlsV1_3) << int(r.protocol);
    EXPECT_EQ(manager().VN36BCloseAdapter(kHost), 0);
}

TEST_F(VN36BTest, ABodyInAnyPiecesGivesTheSameHeaderAndPayload)
{
    const QByteArray payload = "twenty bytes payload";
    ASSERT_EQ(payload.size(), 20);
    struct Case {
        std::vector<int> chunks;
        QByteArray payload;
    };
    // Sizes 4, 6, 20 cut the ten header bytes in two and send the payload apart from them. The run
    // of ones brings the header byte by byte, and its last piece of 3 already belongs to the
    // payload. The last two cases have a header alone, once whole and once cut after byte 3.
    const Case cases[] = {{{}, payload}, {{4, 6, 20}, payload}, {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}, payload}, {{}, {}}, {{3, 7}, {}}};
    serve(certs->server());
    ASSERT_EQ(open(), 0);
    for (const Case& c : cases) {
        // The connection stays open through the cases, so bytes left over from one answer would
        // spoil the next. The lambda refers to the loop's case, which holds because send returns
        // before the case changes.
        server->setResponder([&](const QByteArray& body) {
            Answer a;
            a.body = responseRecord(9, idOf(body), c.payload);
            a.chunks = c.chunks;
            a.pauseMs = 5;
            return a;
        });
        std::unique_ptr<ResponsePacket> response;
        ASSERT_EQ(send(6, {}, &response), 0) << c.chunks.size();
        EXPECT_EQ(response->Status(), 9);
        EXPECT_EQ(response->PayloadLength(), std::uint32_t(c.payload.size()));
        EXPECT_EQ(response->Payload(), c.payload);
    }
}

TEST_F(VN36BTest, AnswersInReverseOrderReachTheirOwnSenders)
{
    serve(certs->server()).setResponder([](const QByteArray& body) {
        Answer a;
        a.body = responseRecord(0, idOf(body), QByteArray("for ") + QByteArray::number(idOf(body)));
        // The delay hangs on the ID and not on the order of arrival, so the test relies on the
        // first sender holding ID 1.
        a.delayMs = idOf(body) == 1 ? 400 : 0; // the first is answered last
        return a;
    });
    ASSERT_EQ(open(), 0);
    auto first = std::async(std::launch::async, [this] {
        std::unique_ptr<ResponsePacket> r;
        const int rc = send(6, {}, &r);
        // A failure comes back as its number in text, so the comparison with "for 1" fails and
        // shows the code.
        return rc == 0 ? r->Payload() : QByteArray::number(rc);
    });
    // Once the server has the first request, ID 1 is taken and the second send must get 2. Without
    // this wait the two could swap IDs, and the second would be the one delayed.
    ASSERT_TRUE(server->waitForRequests(1));
    std::unique_ptr<ResponsePacket> second;
    ASSERT_EQ(send(6, {}, &second), 0);
    EXPECT_EQ(second->Payload(), "for 2");
    EXPECT_EQ(first.get(), "for 1");
}

TEST_F(VN36BTest, ThirtyTwoRequestsHoldEveryIdAndTheThirtyThirdGivesUpAfterTwoSeconds)
{
    platform::VirtualClock clock;
    clock.setQuantum(1);
    serve(certs->server()).setResponder([](const QByteArray&) {
        Answer a;
        // Without an answer each sender keeps its ID, which is how all 32 stay busy.
        a.silent = true;
        return a;
    });
    ASSERT_EQ(open(), 0);
    std::vector<std::future<int>> pending;
    // The async policy gives each sender a thread of its own. A deferred call would not start
    // until get(), and the count below would never reach 32.
    for (int i = 0; i < 32; ++i)
        pending.push_back(std::async(std::launch::async, [this] {
            std::unique_ptr<ResponsePacket> r;
            return send(6, {}, &r);
        }));
    // The limit for the senders to start is measured in real time, because the driver's own clock
    // is virtual in this test.
    QElapsedTimer real;
    real.start();
    while (manager().Transactions().InUseCount(kHost) < 32 && real.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(manager().Transactions().InUseCount(kHost), 32);

    const std::uint64_t start = clock.tickCount();
    std::unique_ptr<ResponsePacket> r;
    EXPECT_EQ(send(6, {}, &r), VN36B_TOO_MANY_PENDING);
    // The wait for a free ID takes at least 2 s on the virtual clock but ends well before the 180
    // s after which the pending requests would time out and free theirs.
    EXPECT_GE(clock.tickCount() - start, 2000u);
    EXPECT_LT(clock.tickCount() - start, 180000u);
    // The map alone leaves the last error untouched when it is full; a failed send does record the
    // code.
    EXPECT_EQ(Vireon36BGetLastError(), VN36B_TOO_MANY_PENDING);

    // The controller goes away: every waiting sender learns it at once.
    server->shutDown();
    // Each get() also waits for its sender to finish, so the count of busy IDs is read only after
    // the last one has returned.
    for (auto& f : pending)
        EXPECT_NE(f.get(), 0);
    EXPECT_EQ(manager().Transactions().InUseCount(kHost), 0);
}

TEST_F(VN36BTest, ASilentControllerTimesOutByItsCodeAndFreesTheTransaction)
{
    platform::VirtualClock clock;
    clock.setQuantum(100); // a fresh connection for the second request must still come well inside 180 s
    serve(certs->server()).setResponder([](const QByteArray& body) {
        Answer a;
        // Byte 0 of the request is its code. Only code 6 goes unanswered, so the request with code
        // 7 can prove afterwards that the connection still works.
        a.silent = body[0] == 6;
        a.body = responseRecord(0, idOf(body));
        return a;
    });
    ASSERT_EQ(open(), 0);
    const std::uint64_t start = clock.tickCount();
    std::unique_ptr<ResponsePacket> r;
    EXPECT_EQ(send(6, {}, &r), VN36B_TIMEOUT);
    const std::uint64_t waited = clock.tickCount() - start;
    // Code 6 has the time-out of 180 s. The upper bound tells it from the next longer one, 300 s.
    EXPECT_GE(waited, 180000u);
    EXPECT_LT(waited, 300000u);
    EXPECT_EQ(manager().Transactions().InUseCount(kHost), 0);
    EXPECT_EQ(send(7, {}, &r), 0) << "the connection goes on working";
    // The codes on both sides of each change are checked: 27 has 600 s, 28 and 35 have 300 s, and
    // 36 is back at 180 s.
    EXPECT_EQ(ConnectionMgr::TimeoutFor(27), 600000);
    EXPECT_EQ(ConnectionMgr::TimeoutFor(28), 300000);
    EXPECT_EQ(ConnectionMgr::TimeoutFor(35), 300000);
    EXPECT_EQ(ConnectionMgr::TimeoutFor(36), 180000);
}

TEST_F(VN36BTest, PeersAndFaultsGiveTheirCodesAtOnce)
{
    enum Peer { Server, UnknownCa, OtherHost, SelfSigned };
    struct Case {
        const char* what;
        Peer peer;
        // Chooses which certificate is listed as trusted: the self-signed one when true, otherwise
        // that of the ordinary server.
        bool trustSelf = false;
        QString protocols;
        QSsl::SslProtocol serverProtocol = QSsl::TlsV1_2OrLater;
        // Gets the well-formed answer and spoils it, or is null when the fault lies in the
        // handshake or there is none.
        std::function<void(Answer&)> fault;
        int expected;
        // Stands after the expected code so that rows which demand no certificate can leave it
        // out.
        bool demandCertificate = false;
    };
    // The body is 12 bytes, a header of 10 and "ok". Closing after 11 loses just the last byte,
    // and cutting it to 9 leaves the header one byte short. The record with "abc" has its length
    // field raised by 4 over the real payload.
    const Case cases[] = {
        {"certificate of an unknown CA", UnknownCa, false, {}, QSsl::TlsV1_2OrLater, nullptr, VN36B_UNKNOWN_ERROR},
        {"certificate for another host", OtherHost, false, {}, QSsl::TlsV1_2OrLater, nullptr, VN36B_UNKNOWN_ERROR},
        {"self-signed, not listed", SelfSigned, false, {}, QSsl::TlsV1_2OrLater, nullptr, VN36B_UNKNOWN_ERROR},
        {"self-signed and listed", SelfSigned, true, {}, QSsl::TlsV1_2OrLater, nullptr, 0},
        {"TLS 1.3 wanted, 1.2 served", Server, false, "TLSv1.3", QSsl::TlsV1_2, nullptr, VN36B_CONNECTION_RESET},
        {"TLS 1.2 setting, 1.2 served", Server, false, "TLSv1.2", QSsl::TlsV1_2, nullptr, 0},
        {"client certificate demanded", Server, false, {}, QSsl::TlsV1_2OrLater, nullptr, VN36B_CLIENT_CERTIFICATE, true},
        {"client certificate demanded over TLS 1.2: the alert does not say why", Server, false, {}, QSsl::TlsV1_2,
         nullptr, VN36B_CONNECTION_RESET, true},
        {"close mid-body", Server, false, {}, QSsl::TlsV1_2OrLater, [](Answer& a) { a.closeAfterBodyBytes = 11; },
         VN36B_CONNECTION_RESET},
        {"close before answering", Server, false, {}, QSsl::TlsV1_2OrLater, [](Answer& a) { a.closeBeforeAnswer = true; },
         VN36B_CONNECTION_RESET},
        {"length field too long", Server, false, {}, QSsl::TlsV1_2OrLater,
         [](Answer& a) { a.body = responseRecord(0, idOf(a.body), "abc", 4); }, VN36B_INVALID_MESSAGE},
        {"body shorter than a header", Server, false, {}, QSsl::TlsV1_2OrLater, [](Answer& a) { a.body = a.body.left(9); },
         VN36B_INVALID_MESSAGE},
        {"HTTP 500 with a well-formed record", Server, false, {}, QSsl::TlsV1_2OrLater,
         [](Answer& a) { a.httpStatus = 500; }, VN36B_UNKNOWN_ERROR},
        {"HTTP 404 with a well-formed record", Server, false, {}, QSsl::TlsV1_2OrLater,
         [](Answer& a) { a.httpStatus = 404; }, VN36B_UNKNOWN_ERROR},
        {"HTTP 500 without a record", Server, false, {}, QSsl::TlsV1_2OrLater,
         [](Answer& a) {
             a.httpStatus = 500;
             // With the body gone the result is the same as with a good record, so the HTTP status
             // alone decides.
             a.body.clear();
         },
         VN36B_UNKNOWN_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const vn36bsim::Identity identity = c.peer == Server      ? certs->server()
                                            : c.peer == UnknownCa ? certs->unknownCa()
                                            : c.peer == OtherHost ? certs->otherHost()
                                                                  : certs->selfSigned();
        trust(c.trustSelf ? certs->selfSigned().certificate : certs->server().certificate);
        // Written for each case, also when empty, so that the protocol chosen in one case does not
        // carry over to the next.
        platform::writeSetting(WinHttpDriver::kSettingsKey, "SecureProtocols", c.protocols, platform::Hive::LocalMachine);
        serve(identity, c.serverProtocol, c.demandCertificate).setResponder([&c](const QByteArray& body) {
            Answer a;
            a.body = responseRecord(0, idOf(body), "ok");
            if (c.fault)
                c.fault(a);
            return a;
        });
        // Opening succeeds even for peers that will be refused. Certificate and protocol faults
        // come out only when a request is sent.
        ASSERT_EQ(open(), 0);
        QElapsedTimer real;
        real.start();
        std::unique_ptr<ResponsePacket> r;
        EXPECT_EQ(send(6, {}, &r), c.expected);
        // Real time is measured here. Code 6 would otherwise wait 180 s, so 5 s is enough to tell
        // a reported fault from a time-out.
        EXPECT_LT(real.elapsed(), 5000) << "the sender is not left to its time-out";
        if (c.expected) {
            EXPECT_EQ(Vireon36BGetLastError(), c.expected);
        } else {
            ASSERT_TRUE(r);
            EXPECT_EQ(r->Payload(), "ok");
        }
        EXPECT_EQ(manager().VN36BCloseAdapter(kHost), 0);
        // The next case has other trust and protocol settings and must not meet a manager that
        // lived under the old ones.
        ConnectionMgr::DestroyInstance();
    }
}

TEST_F(VN36BTest, ATrustedDeviceCertificateVouchesForItselfAtItsOwnHostOnly)
{
    enum Pin { None, Certificate, Key };
    struct Case {
        const char* what;
        // The listed certificate is the one handed to trust(); a pin is a separate setting that
        // ties a fingerprint to one host name.
        QString listed;
        vn36bsim::Identity peer;
        Pin pin;
        QString pinnedHost;
        QString pinnedPem;
        const char* refusal; // a word of the check that fails, or null when the peer passes
    };
    const QString server = certs->server().certificate, self = certs->selfSigned().certificate,
                  other = certs->otherHost().certificate;
    // Being listed or pinned vouches for that one certificate and not for others it signs, hence
    // the "issuer" refusals. A listed certificate must still name the host. A pin, to the
    // certificate or its key, lifts that check, but only for the host it is stored under: the one
    // for "localhost" does not help at 127.0.0.1.
    const Case cases[] = {
        {"a listed device certificate marked a CA signs for its host", self, certs->signedBySelf(), None, {}, {},
         "issuer"},
        {"a listed certificate of another host at this one", other, certs->otherHost(), None, {}, {}, "host name"},
        {"a listed certificate at a host it names", self, certs->selfSigned(), None, {}, {}, nullptr},
        {"this host pinned to the certificate of another name", server, certs->otherHost(), Certificate, kHost, other,
         nullptr},
        {"this host pinned to its key", server, certs->otherHost(), Key, kHost, other, nullptr},
        {"another host pinned to the certificate", server, certs->otherHost(), Certificate, "localhost", other,
         "host name"},
        {"a pinned certificate marked a CA signs for the host", server, certs->signedBySelf(), Certificate, kHost, self,
         "issuer"},
    };
    ASSERT_TRUE(QDir(platform::logDirectory()).mkpath("Log"));
    const QString logPath = QDir(platform::logDirectory()).filePath("Log/Vireon36BDriverLog.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is searched for the refusal below, and a line from an earlier case must not
        // satisfy that.
        QFile::remove(logPath);
        trust(c.listed);
        // Pins outlive a case in the settings, so one from the case before could let this peer
        // through.
        platform::removeSettingsKey(CertificateTrust::kPinsKey, platform::Hive::LocalMachine);
        if (c.pin != None) {
            const QString fingerprint = opensslFingerprint(c.pinnedPem, c.pin == Key);
            // A SHA-256 digest is 32 bytes, which gives 64 hex digits and 31 colons, 95
            // characters. The check also stops the test here if openssl gave no fingerprint.
            ASSERT_EQ(fingerprint.size(), 95) << fingerprint.toStdString();
            platform::writeSetting(CertificateTrust::kPinsKey, c.pinnedHost, fingerprint, platform::Hive::LocalMachine);
        }
        serve(c.peer).setResponder([](const QByteArray& body) {
            Answer a;
            a.body = responseRecord(0, idOf(body), "ok");
            return a;
        });
        ASSERT_EQ(open(), 0);
        std::unique_ptr<ResponsePacket> r;
        const int result = send(6, {}, &r);
        EXPECT_EQ(manager().VN36BCloseAdapter(kHost), 0);
        ConnectionMgr::DestroyInstance();
        if (!c.refusal) {
            EXPECT_EQ(result, 0);
            continue;
        }
        // The connection and its manager are already gone, so the error detail read below has to
        // outlive them.
        EXPECT_EQ(result, VN36B_UNKNOWN_ERROR);
        // What failed and whose certificate it was, for the user who decides whether to pin it.
        const QString peerFingerprint = opensslFingerprint(c.peer.certificate, false);
        const QString detail = QString::fromStdString(Vireon36BLastErrorDetail());
        EXPECT_TRUE(detail.startsWith("The certificate of 127.0.0.1 was refused: ")) << detail.toStdString();
        EXPECT_TRUE(detail.contains(c.refusal)) << detail.toStdString();
        EXPECT_TRUE(detail.contains(peerFingerprint)) << detail.toStdString();
        QFile log(logPath);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().contains(detail.toUtf8()));
    }
    // Takes away the last case's pin, so that later tests start without one.
    platform::removeSettingsKey(CertificateTrust::kPinsKey, platform::Hive::LocalMachine);
}

TEST_F(VN36BTest, AnErrorStatusIsAFailedRequestLoggedWithItsStatus)
{
    ASSERT_TRUE(QDir(platform::logDirectory()).mkpath("Log"));
    QFile::remove(QDir(platform::logDirectory()).filePath("Log/Vireon36BDriverLog.txt"));
    serve(certs->server()).setResponder([](const QByteArray& body) {
        Answer a;
        a.httpStatus = 500;
        a.body = responseRecord(0, idOf(body), "not a response");
        return a;
    });
    ASSERT_EQ(open(), 0);
    std::unique_ptr<ResponsePacket> r;
    EXPECT_EQ(send(6, {}, &r), VN36B_UNKNOWN_ERROR);
    // The packet may be missing or present after the failure; what matters is that the body of an
    // error page never passes for a payload.
    EXPECT_FALSE(r && r->Payload() == "not a response");
    EXPECT_EQ(manager().VN36BCloseAdapter(kHost), 0);

    QFile log(QDir(platform::logDirectory()).filePath("Log/Vireon36BDriverLog.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // The line is logged under the name of the callback that handles the answer, not under that of
    // the sending call.
    EXPECT_TRUE(text.contains(" : Thread:AsyncCallback() : ")) << text.constData();
    EXPECT_TRUE(text.contains(" : HTTP status 500 Internal Server Error")) << text.constData();
}

TEST_F(VN36BTest, AControllerThatIsGoneRefusesAtOnce)
{
    serve(certs->server());
    ASSERT_EQ(open(), 0);
    std::unique_ptr<ResponsePacket> r;
    // One good exchange comes first, so the failure below is met by a connection that has already
    // worked.
    ASSERT_EQ(send(6, {}, &r), 0);
    server.reset();
    EXPECT_NE(send(6, {}, &r), 0);
    const int code = Vireon36BGetLastError();
    // Either code is right: the request may run into the link that was dropped or into a new
    // connection that is refused.
    EXPECT_TRUE(code == VN36B_CANNOT_CONNECT || code == VN36B_CONNECTION_RESET) << code;
}

TEST_F(VN36BTest, OpensAreCountedPerHostWithoutRegardToCase)
{
    // No server runs in this test, since opening and counting do not contact the controller.
    ASSERT_EQ(open("Vn36b.Site"), 0);
    ASSERT_EQ(open("vn36b.site"), 0);
    EXPECT_EQ(manager().OpenCount("VN36B.SITE"), 2);
    EXPECT_EQ(open("vn36b.site", "10.0.0.9:8080"), VN36B_INVALID_ARGUMENTS) << "another proxy";
    // The refused open must not count, or the two closes below would leave the connection in
    // place.
    EXPECT_EQ(manager().OpenCount("vn36b.site"), 2);
    EXPECT_EQ(manager().VN36BCloseAdapter("vn36b.site"), 0);
    std::shared_ptr<Connection> c;
    EXPECT_EQ(manager().GetConnection("vn36b.site", &c), 0) << "still used once";
    EXPECT_EQ(manager().VN36BCloseAdapter("VN36B.site"), 0);
    EXPECT_EQ(manager().GetConnection("vn36b.site", &c), VN36B_NO_CONNECTION);
    // A close without an open is refused, and the count does not go below zero.
    EXPECT_EQ(manager().VN36BCloseAdapter("vn36b.site"), VN36B_NO_CONNECTION);
    std::unique_ptr<ResponsePacket> r;
    EXPECT_EQ(send(6, {}, &r, "vn36b.site"), VN36B_NO_CONNECTION);
}

TEST_F(VN36BTest, AHostLockHeldElsewhereTimesTheOpenOutAndCreatesNothing)
{
    platform::VirtualClock clock;
    // The lock is taken under another spelling of the host than the one opened below. Both must
    // lead to the same file, or two processes could open one host at the same time.
    FileLock other(ConnectionMgr::LockFilePath("VN36B.site"));
    ASSERT_EQ(other.Acquire(0), FileLock::Held);
    const std::uint64_t start = clock.tickCount();
    EXPECT_EQ(open("vn36b.site"), VN36B_TIMEOUT);
    // The open waits at least 10 s for the lock, counted on the virtual clock, so the test itself
    // does not take that long.
    EXPECT_GE(clock.tickCount() - start, 10000u);
    std::shared_ptr<Connection> c;
    EXPECT_EQ(manager().GetConnection("vn36b.site", &c), VN36B_NO_CONNECTION);
    other.Release();
    // With the lock released the same open succeeds, which shows that the lock was the only
    // obstacle and the failed try left nothing behind.
    EXPECT_EQ(open("vn36b.site"), 0);
}

TEST_F(VN36BTest, ALinkInPlaceOfAHostLockIsNeverFollowed)
{
    const QString victim = QDir(platform::logDirectory()).filePath("victim");
    // The link points to a file that does not exist. Creating the lock in the ordinary way would
    // go through the link and make that file.
    ASSERT_TRUE(QFile::link(victim, ConnectionMgr::LockFilePath("vn36b.site")));
    EXPECT_EQ(open("vn36b.site"), VN36B_SYSTEM_ERROR);
    EXPECT_FALSE(QFileInfo::exists(victim)) << "the lock made a file where the link pointed";
    std::shared_ptr<Connection> c;
    EXPECT_EQ(manager().GetConnection("vn36b.site", &c), VN36B_NO_CONNECTION);
}

// The host lock is a file of the user's in the user's own run-time folder, or the open fails: another
// user's file in its place could be held to keep every open out, and without a run-time folder the
// lock would land in the working folder.
TEST_F(VN36BTest, AHostLockOfAnotherUserOrWithoutARunTimeFolderFailsTheOpen)
{
    const struct {
        const char* what;
        bool withoutFolder;
        std::function<bool()> arrange; // false: cannot be arranged here
    } cases[] = {
        {"another user's file in its place", false,
         [] {
             const QString lock = ConnectionMgr::LockFilePath("vn36b.site");
             // Opening for writing creates the file, which must exist before its owner can be
             // changed. Giving it to another user needs privileges, so without them this returns
             // false and the case is skipped.
             QFile file(lock);
             return file.open(QIODevice::WriteOnly) && ::chown(QFile::encodeName(lock).constData(), 65534, 65534) == 0;
         }},
        {"no run-time folder", true, [] { return true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Optional, so that the folder is missing only in the case that asks for it and only until
        // the end of that round.
        std::optional<testsupport::WithoutRunTimeFolder> withoutFolder;
        if (c.withoutFolder)
            withoutFolder.emplace();
        if (!c.arrange()) {
            std::printf("not arranged here: %s\n", c.what);
            continue;
        }
        EXPECT_EQ(open("vn36b.site"), VN36B_SYSTEM_ERROR);
        std::shared_ptr<Connection> connection;
        EXPECT_EQ(manager().GetConnection("vn36b.site", &connection), VN36B_NO_CONNECTION);
        if (withoutFolder) {
            // A lock path built without a folder would be relative, and the file would turn up
            // here.
            EXPECT_EQ(withoutFolder->workingFolderEntries(), QStringList());
        }
    }
}
