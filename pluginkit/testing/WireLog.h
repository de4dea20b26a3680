#pragma once
// A simulated device's request log in words, for tests of the order on the wire: "fetch <nv>",
// "selector <nv>" (the NV's configuration queried), "update <nv>" (by its selector), "read memory"
// and "write memory" (a run of memory requests counts once), "status", else the request's code.
#include "Device.h"
#include "proto/NetworkManagement.h"

#include <QString>
#include <QStringList>

namespace plugintest {

inline QStringList WireWords(lonsim::Device& device, std::size_t from = 0)
{
    namespace code = lonproto::code;
    QStringList words;
    auto nameOf = [&](std::uint16_t index) {
        const lonproto::NvEntry* nv = device.nvByIndex(index);
        return nv ? QString::fromStdString(nv->name) : QStringLiteral("#%1").arg(index);
    };
    auto indexAt = [](const lonproto::Bytes& apdu) -> std::uint16_t {
        if (apdu.size() >= 4 && apdu[1] == 0xFF)
            return std::uint16_t((apdu[2] << 8) | apdu[3]);
        return apdu.size() >= 2 ? apdu[1] : 0;
    };
    for (std::size_t i = from; i < device.log.size(); ++i) {
        const lonproto::Bytes& apdu = device.log[i].apdu;
        if (apdu.empty())
            continue;
        QString word;
        if (apdu[0] & 0x80) {
            const auto selector = std::uint16_t(((apdu[0] & 0x3F) << 8) | (apdu.size() > 1 ? apdu[1] : 0));
            const lonproto::NvEntry* nv = device.nvBySelector(selector, false);
            word = QStringLiteral("update ") + (nv ? QString::fromStdString(nv->name) : QStringLiteral("?"));
        } else if (apdu[0] == code::kNvFetch) {
            word = QStringLiteral("fetch ") + nameOf(indexAt(apdu));
        } else if (apdu[0] == code::kQueryNvConfig) {
            word = QStringLiteral("selector ") + nameOf(indexAt(apdu));
        } else if (apdu[0] == code::kReadMemory) {
            word = QStringLiteral("read memory");
        } else if (apdu[0] == code::kWriteMemory) {
            word = QStringLiteral("write memory");
        } else if (apdu[0] == code::kQueryStatus) {
            word = QStringLiteral("status");
        } else {
            word = QStringLiteral("code %1").arg(apdu[0], 2, 16, QLatin1Char('0'));
        }
        if ((word == QLatin1String("read memory") || word == QLatin1String("write memory")) && !words.isEmpty() &&
            words.last() == word)
            continue;
        words << word;
    }
    return words;
}

} // namespace plugintest
