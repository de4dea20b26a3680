#pragma once
// One response of a VN36B controller as it arrives: the ten header bytes, then the payload in the
// pieces in which it came. Owned by the connection while it arrives, then by the manager's queue,
// then by the request routine that receives it.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

struct ResponsePacket {
    static constexpr int kHeaderSize = 10;

    std::uint8_t header[kHeaderSize] = {}; // status, transaction ID, a u32, payload length
    int headerBytes = 0;                   // how many of them have arrived
    bool complete = false;
    std::vector<QByteArray> pieces;        // in arrival order; together they are the payload
    QString host;
    // Set when no usable response came for the request (a transport failure, a short or
    // inconsistent body): the driver code that the sender returns in place of a response.
    int failure = 0;

    std::uint8_t Status() const { return header[0]; }
    std::uint8_t TransactionId() const { return header[1]; }
    std::uint32_t PayloadLength() const
    {
        return std::uint32_t(header[6]) | std::uint32_t(header[7]) << 8 | std::uint32_t(header[8]) << 16 |
               std::uint32_t(header[9]) << 24;
    }
    qsizetype ReceivedPayload() const
    {
        qsizetype n = 0;
        for (const QByteArray& piece : pieces)
            n += piece.size();
        return n;
    }
    // The pieces joined, in arrival order.
    QByteArray Payload() const
    {
        QByteArray all;
        all.reserve(ReceivedPayload());
        for (const QByteArray& piece : pieces)
            all += piece;
        return all;
    }
    // Appends body bytes: the first ten of the body fill the header wherever the reads split it.
    void AddBodyBytes(const char* data, qsizetype length)
    {
        const qsizetype toHeader = std::min<qsizetype>(length, kHeaderSize - headerBytes);
        for (qsizetype i = 0; i < toHeader; ++i)
            header[headerBytes++] = std::uint8_t(data[i]);
        if (length > toHeader)
            pieces.emplace_back(data + toHeader, length - toHeader);
    }
};
