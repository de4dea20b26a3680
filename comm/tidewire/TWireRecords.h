#pragma once
// Parameter records of the driver's requests and decoded responses, and the text forms of the
// identities they carry.
#include <cstdint>
#include <string>

struct TWireNVValue {
    static constexpr int kDataSize = 228;
    static constexpr int kRequestDataSize = 32;
    int index = 0; // or the message code
    int length = 0;
    std::uint8_t data[kDataSize] = {};
    void Reset() { *this = TWireNVValue(); }
    bool operator==(const TWireNVValue&) const = default;
};

struct TWireNVUpdate {
    static constexpr int kDataSize = 32;
    int selector = 0; // 14 bits
    int length = 0;
    std::uint8_t data[kDataSize] = {};
    void Reset() { *this = TWireNVUpdate(); }
    bool operator==(const TWireNVUpdate&) const = default;
};

struct TWireNVConfig {
    int nvIndex = 0;
    std::uint8_t priority = 0;
    std::uint8_t direction = 0;
    int selector = 0; // below 0x4000
    std::uint8_t turnaround = 0;
    int serviceType = 0; // 2 bits
    int authenticated = 0;
    int addressTableIndex = 0; // 4 bits
    void Reset() { *this = TWireNVConfig(); }
    bool operator==(const TWireNVConfig&) const = default;
};

struct TWireAddressEntry {
    int tableIndex = 0; // below 15
    int type = 0;
    int domain = 0;
    int subnet = 0;
    int node = 0;
    int rawByte = 0;
    int backlog = 0;
    int group = 0;
    int groupSize = 0;
    int member = 0;
    int retry = 0;
    int repeatTimer = 0; // ms
    int receiveTimer = 0;
    int transmitTimer = 0;
    void Reset() { *this = TWireAddressEntry(); }
    bool operator==(const TWireAddressEntry&) const = default;
};

struct TWireDomainEntry {
    int tableIndex = 0; // 0 or 1
    char domainId[18] = {};
    int subnet = 0;
    int node = 0;
    char authenticationKey[18] = {};
    // Validate and store the text forms; false (field cleared, error 4) when they do not parse.
    bool SetDomainId(const char* text);
    bool SetAuthenticationKey(const char* text);
    void Reset() { *this = TWireDomainEntry(); }
    bool operator==(const TWireDomainEntry&) const = default;
};

struct TWireStatus {
    std::uint16_t transmissionErrors = 0;
    std::uint16_t transactionTimeouts = 0;
    std::uint16_t receiveTransactionFull = 0;
    std::uint16_t lostMessages = 0;
    std::uint16_t missedMessages = 0;
    int resetCause = 0;
    int nodeState = 2;
    int version = 0;
    int errorLog = 0;
    int model = 0;
    void Reset() { *this = TWireStatus(); }
    bool operator==(const TWireStatus&) const = default;
};

struct TWireNodeId {
    char neuronId[18] = {};
    char programId[22] = {};
    char portName[9] = {};
    void Reset() { *this = TWireNodeId(); }
    bool operator==(const TWireNodeId&) const = default;
};

struct TWireMemoryRequest {
    static constexpr int kDataSize = 228;
    int mode = 0;
    std::uint16_t address = 0;
    std::uint8_t count = 0;
    std::uint8_t form = 0; // writes only
    std::uint8_t data[kDataSize] = {};
    void Reset() { *this = TWireMemoryRequest(); }
    bool operator==(const TWireMemoryRequest&) const = default;
};

struct TWireSettingString {
    static constexpr int kTextSize = 50;
    std::uint8_t length = 0;
    std::uint8_t index = 0;
    char text[kTextSize] = {};
    void Reset() { *this = TWireSettingString(); }
    bool operator==(const TWireSettingString&) const = default;
};

struct TWireWink {
    int kind = 0;
    std::uint8_t extra = 0; // sent when kind is 1
    bool operator==(const TWireWink&) const = default;
};

// Text forms: each writes NUL-terminated text into out (18 or 22 bytes) and returns false (out
// cleared) when text does not parse.
bool NeuronIdToText(const char* text, char* out);
bool DomainIdToText(const char* text, char* out, int* byteCount = nullptr);
bool ProgramIdToText(const char* text, char* out);
// Pairs of digits into at most size bytes, skipping separators; returns the byte count or -1.
int HexTextToBytes(const char* text, std::uint8_t* out, int size);
// Six bytes as pairs joined by points.
std::string BytesToDottedText(const std::uint8_t* bytes, int count);
