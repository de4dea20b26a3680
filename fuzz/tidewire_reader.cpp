// The byte stream of the serial line: the frame reader must take any bytes (a corrupted length, a
// frame cut short, noise between frames) and hand on only whole frames that fit the receive buffer;
// what it hands on goes through the decoders of unasked messages.
#include "CErrorReporter.h"
#include "CSerialDriver.h"
#include "Paths.h"
#include "TWireMessage.h"
#include "TWireResponses.h"
#include "TWireStopEvent.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir logs;
    platform::setLogDirectory(logs.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The whole input waits in a pipe whose writer is closed: the reader never blocks.
    if (size > 60000)
        return 0;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        std::abort();
    for (size_t done = 0; done < size;) {
        ssize_t n = write(fds[1], data + done, size - done);
        if (n <= 0)
            std::abort();
        done += size_t(n);
    }
    close(fds[1]);

    TWireStopEvent stop;
    {
        CSerialDriver driver(&stop);
        if (driver.ParseParameters("COM1=" + std::to_string(fds[0]) + " 115200") != TWIRE_NO_ERROR)
            std::abort();
        std::uint8_t buffer[twireframe::kBufferSize];
        for (int frames = 0; frames < 256; ++frames) {
            int count = 0;
            if (driver.ReadFrame(buffer, &count) != TWIRE_NO_ERROR)
                break;
            if (count < 0 || count > twireframe::kBufferSize)
                std::abort();
            if (count == 0)
                continue;
            TWireMessage message;
            message.SetFrame(buffer, count);
            TWireNVValue value;
            TWireNodeId id;
            TWireAddress source, destination;
            TWireMsgIsServicePin(&message, &id);
            TWireMsgIsApplication(&message, &value);
            TWireMsgIsNVUpdate(&message, &value);
            TWireMsgIsAny(&message, &value);
            TWireMsgGetAddress(&message, &source, &destination);
            twireframe::HasValidChecksum(message.frame.data());
        }
    }
    close(fds[0]);
    return 0;
}
