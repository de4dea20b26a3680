// Responses of a VN36B controller (HTTPS bodies from its proxy page): every read request of the driver
// decodes what the controller answered, whatever its header, length and payload say and in whatever
// pieces the body arrives; none may crash or read outside what came.
// Input: [request][records of [pieces][length, 2 bytes][body], one per transfer in turn]; pieces 0 is
// a transfer that fails. The header's transaction byte is set to the request's, as a controller does.
#include "ConnectionMgr.h"
#include "Paths.h"
#include "Settings.h"
#include "Vireon36BEntryPoints.h"
#include "Vireon36BRequests.h"
#include "WinHttpDriver.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

struct Answer {
    int pieces = 1;
    QByteArray body;
};

std::mutex answersMutex;
std::deque<Answer> answers;
QTemporaryDir* work = nullptr;

std::optional<QList<QByteArray>> respond(const QByteArray& request)
{
    Answer answer;
    {
        std::lock_guard lock(answersMutex);
        if (answers.empty()) {
            // Past the input: a refusal, so that every request ends at once.
            QByteArray refusal(10, '\0');
            refusal[0] = char(5);
            answer.body = refusal;
        } else {
            answer = answers.front();
            answers.pop_front();
        }
    }
    if (answer.pieces == 0)
        return std::nullopt;
    if (answer.body.size() >= 2 && request.size() >= 2)
        answer.body[1] = request[1];
    QList<QByteArray> pieces;
    const qsizetype step = std::max<qsizetype>(1, answer.body.size() / answer.pieces);
    for (qsizetype at = 0; at < answer.body.size(); at += step)
        pieces << answer.body.mid(at, step);
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    work = new QTemporaryDir;
    platform::setSettingsFilePath(work->filePath("registry.ini"));
    platform::setLogDirectory(work->filePath("logs"));
    platform::setRuntimeDirectory(work->filePath("run"));
    platform::setDataDirectory(work->filePath("data"));
    WinHttpDriver::SetResponderForTests(respond);
    // The login answered with success.
    answers.push_back({1, QByteArray(10, '\0')});
    Vireon36BOpenAdapter("fuzz.invalid", "", "", "admin=secret");
    // Closed at exit, while the application object still stands (it was made first, so it goes
    // after): the driver's worker and its TLS set-up go with the connection, not into a leak report.
    std::atexit([] { Vireon36BCloseAdapter("fuzz.invalid"); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    {
        std::lock_guard lock(answersMutex);
        answers.clear();
        size_t at = 1;
        while (at + 3 <= size) {
            Answer answer;
            answer.pieces = data[at] % 8;
            const size_t length = std::min<size_t>(size - at - 3, size_t(data[at + 1]) | size_t(data[at + 2]) << 8);
            answer.body = QByteArray(reinterpret_cast<const char*>(data + at + 3), qsizetype(length));
            answers.push_back(answer);
            at += 3 + length;
        }
    }
    // The payload of the schedules request on its own, as the decoder of its counts sees it.
    Vireon36BScheduleConfig decoded;
    vn36b::DecodeScheduleSet(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &decoded);

    Vireon36BAddress address;
    std::strcpy(address.szHost, "fuzz.invalid");
    std::strcpy(address.szNeuronId, "0a0b0c0d0e0f");
    // One request for each input: each one's transfers go through the driver's thread.
    Vireon36BAnyMsg raw;
    switch (data[0] % 16) {
    case 0: {
        Vireon36BQueryStatusResp status;
        Vireon36BMsgQueryStatus(address, &status, &raw);
        break;
    }
    case 1: {
        Vireon36BQueryAddressResp entry;
        Vireon36BMsgQueryAddress(1, address, &entry, &raw);
        break;
    }
    case 2: {
        Vireon36BQueryNVConfigResp config;
        Vireon36BMsgQueryNVConfig(3, address, &config, &raw);
        break;
    }
    case 3: {
        Vireon36BQueryDomainResp domain;
        Vireon36BMsgQueryDomain(0, address, &domain, &raw);
        break;
    }
    case 4: {
        Vireon36BReadMemoryMsg read{};
        read.nCount = 16;
        Vireon36BReadMemoryResp bytes;
        Vireon36BMsgReadMemory(address, &read, &raw, &bytes);
        break;
    }
    case 5: {
        Vireon36BNVFetchResp value;
        Vireon36BMsgNVFetch(12, address, &value, &raw);
        break;
    }
    case 6: {
        Vireon36BDiscoveryList devices;
        Vireon36BMsgDevDiscovery(address, &devices);
        break;
    }
    case 7: {
        Vireon36BFileTransferReq file{};
        file.uchFileIndex = 2;
        file.nLength = 64;
        std::uint8_t fileData[256] = {};
        Vireon36BMsgReadFile(address, &file, fileData);
        break;
    }
    case 8: {
        Vireon36BVersionResp version;
        Vireon36BVersionValidate(address, &version);
        break;
    }
    case 9: {
        VN36BDlcImage image;
        Vireon36BGetDLCInfo(address, &image);
        break;
    }
    case 10: {
        _Vireon36BAppsLastModifiedDates dates;
        Vireon36BModifiedDateValidate(address, &dates);
        break;
    }
    case 11: {
        auto alarms = std::make_unique<Vireon36BAlarmList>();
        Vireon36BGetAlarmsConfig(address, alarms.get());
        break;
    }
    case 12: {
        auto trends = std::make_unique<Vireon36BTrendList>();
        Vireon36BGetTrendsConfig(address, trends.get());
        break;
    }
    case 13: {
        auto schedules = std::make_unique<Vireon36BScheduleConfig>();
        Vireon36BGetSchedulesConfig(address, schedules.get());
        break;
    }
    default: {
        const QByteArray database = work->filePath("fetched.db").toLocal8Bit();
        Vireon36BUpLoadFile(address, database.constData());
        break;
    }
    }
    return 0;
}
