/*
 * Turns raw frame bytes into the caller's records. Replies hang on the request's response pointer
 * and carry their code at kCodeAt, while messages that nodes send unasked are read from the
 * message's own frame with the code at 20. A typical decoder checks its pointers, then the code,
 * and only then writes to the record. Data of variable length goes through copyData, which holds
 * the count against the record's size; fixed layouts are picked apart with shifts, masks and
 * big-endian words. The message is only read, and the decoders share no state.
 */
#include "TWireResponses.h"

#include "CErrorReporter.h"
#include "TWireRequests.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

constexpr int kCodeAt = twireframe::kResponseCode;
// In a reply the code sits at index 4, so the data starts at 5.
constexpr int kDataAt = kCodeAt + 1;
constexpr int kUnaskedCodeAt = 20;

const char* const kNoResponse = "No response received\n";
const char* const kNoResponseForMessage = "No response received for this message\n";

// Records the error and yields false in one expression, so that an argument check can end in a
// single return. A reply with the wrong code takes another way out and records nothing.
bool badPointer()
{
    TWireReport(TWIRE_INVALID_POINTER);
    return false;
}

// The response of message with one of the expected codes; null otherwise (traced when missing).
const TWireMessage* responseWith(const TWireMessage* message, int success, const char* missingTrace)
{
    if (!message->response) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", missingTrace);
        return nullptr;
    }
    // The result points into the message's own response and lives no longer than that. A reply
    // with another code is not traced.
    const TWireMessage* r = message->response.get();
    return r->frame[kCodeAt] == success ? r : nullptr;
}

// Bytes from..L of a frame; -1 when the frame is shorter.
int dataCount(const TWireMessage& m, int from)
{
    // L is also the index of the last data byte: with L = 6 and from = 5, bytes 5 and 6 give 2. L
    // = 4 gives 0, an empty but valid value.
    return m.Length() + 1 - from;
}

// Leaves length and data untouched when it fails. Callers set index before calling, so index may
// have changed even though the decoder returns false.
bool copyData(const TWireMessage& m, int from, TWireNVValue* value)
{
    const int count = dataCount(m, from);
    if (count < 0)
        return false;
    if (count > TWireNVValue::kDataSize) {
        // Never copied past the record.
        TWireReport(TWIRE_INVALID_MESSAGE);
        return false;
    }
    value->length = count;
    // Cleared first, so that nothing of an earlier, longer value stays behind the new one.
    std::memset(value->data, 0, sizeof value->data);
    std::memcpy(value->data, &m.frame[size_t(from)], size_t(count));
    return true;
}

// out must hold 18 bytes: six two-digit bytes with five separators make 17 characters, and the
// memset leaves the terminating zero.
void neuronText(const std::uint8_t* bytes, char* out)
{
    std::string text = BytesToDottedText(bytes, 6);
    std::memset(out, 0, 18);
    std::memcpy(out, text.data(), std::min<size_t>(text.size(), 17));
}

// A standard program ID (bit 7 of its first byte) as 16 digits in the colon form; else 8 characters.
void programText(const std::uint8_t* bytes, char* out)
{
    std::memset(out, 0, 22);
    if (bytes[0] & 0x80) {
        std::string digits = BytesToHex(bytes, 8);
        // Each position counts the colons already inserted, so the order must stay ascending. The
        // 16 digits fall into groups of 1, 5, 4, 4 and 2, which makes 20 characters and leaves
        // room for the terminator in 22 bytes.
        for (int at : {1, 7, 12, 17})
            digits.insert(size_t(at), 1, ':');
        std::memcpy(out, digits.data(), digits.size());
    } else {
        // The copy brings no terminator; the cleared bytes behind the eight characters end the
        // string.
        std::memcpy(out, bytes, 8);
    }
}

bool keptValue(int value, std::initializer_list<int> kept)
{
    return std::find(kept.begin(), kept.end(), value) != kept.end();
}

// Big-endian: 0x01 0x2C gives 300.
int word(const std::uint8_t* p)
{
    return (p[0] << 8) | p[1];
}

} // namespace

// 0x61 gives 0x01 and 0x51 gives 0x11. The results of the two ranges overlap, as 0x50 and 0x70
// both give 0x10, so a failure code alone does not identify its request.
int TWireFailureCode(int requestCode)
{
    if (requestCode >= 0x60 && requestCode <= 0x73)
        return requestCode - 0x60;
    if (requestCode >= 0x50 && requestCode <= 0x5F)
        return requestCode - 0x40;
    return -1;
}

// Accepts whatever code the reply has and hands it out as index, so a failure reply also yields
// true here.
bool TWireMsgRespIsAny(const TWireMessage* message, TWireNVValue* value)
{
    if (!message || !value)
        return badPointer();
    if (!message->response) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", kNoResponseForMessage);
        return false;
    }
    const TWireMessage& r = *message->response;
    value->index = r.frame[kCodeAt];
    return copyData(r, kDataAt, value);
}

bool TWireMsgRespIsNVFetch(const TWireMessage* message, TWireNVValue* value)
{
    if (!message || !value)
        return badPointer();
    const TWireMessage* r = responseWith(message, 0x33, kNoResponseForMessage);
    if (!r)
        return false;
    int from = kDataAt + 1;
    value->index = r->frame[kDataAt];
    // 0xFF announces a two-byte index: FF 01 2C in bytes 5 to 7 is index 300 with the value from 8
    // on, while a plain 05 is index 5 with the value from 6 on.
    if (value->index == 0xFF) {
        value->index = word(&r->frame[kDataAt + 1]);
        from += 2;
    }
    return copyData(*r, from, value);
}

bool TWireMsgRespIsQueryNVConfig(const TWireMessage* message, TWireNVConfig* c)
{
    if (!message || !c)
        return badPointer();
    const TWireMessage* r = responseWith(message, 0x28, kNoResponse);
    if (!r)
        return false;
    // Three packed bytes: C1 23 B5 gives priority 1, direction 1, selector 0x0123, then turnaround
    // 1, service type 1, authenticated 1 and address table index 5.
    const std::uint8_t* d = &r->frame[kDataAt];
    c->priority = (d[0] >> 7) & 1;
    c->direction = (d[0] >> 6) & 1;
    c->selector = ((d[0] & 0x3F) << 8) | d[1];
    c->turnaround = (d[2] >> 7) & 1;
    c->serviceType = (d[2] >> 5) & 0x03;
    c->authenticated = (d[2] >> 4) & 1;
    c->addressTableIndex = d[2] & 0x0F;
    return true;
}

bool TWireMsgRespIsQueryAddress(const TWireMessage* message, TWireAddressEntry* e)
{
    if (!message || !e)
        return badPointer();
    const TWireMessage* r = responseWith(message, 0x27, kNoResponse);
    if (!r)
        return false;
    const std::uint8_t* d = &r->frame[kDataAt];
    // Bit 7 marks a group entry, and the remaining bits are then its size: 0x85 is type 3 with a
    // group size of 5.
    if (d[0] & 0x80) {
        e->type = 3;
        e->groupSize = d[0] & 0x7F;
        e->domain = d[1] >> 7;
        e->member = d[1] & 0x7F;
        e->group = d[4];
    } else {
        // Fields that the type does not use keep what the caller had in them, so type must be
        // looked at before the others. A type without a case gets only its number and the timers
        // below.
        e->type = d[0];
        switch (d[0]) {
        case 1:
            e->domain = d[1] >> 7;
            e->node = d[1] & 0x7F;
            e->subnet = d[4];
            break;
        case 2:
            e->domain = d[1] >> 7;
            e->backlog = d[1] & 0x3F;
            e->subnet = d[4];
            break;
        case 4:
            e->rawByte = d[1] != 0; // turnaround
            break;
        default:
            break;
        }
    }
    // Two nibbles to a byte: d[2] = 0x53 hands 5 to the timer conversion and gives 3 retries.
    e->repeatTimer = TransmitTimerValue(d[2] >> 4);
    e->retry = d[2] & 0x0F;
    e->receiveTimer = ReceiveTimerValue(d[3] >> 4);
    e->transmitTimer = TransmitTimerValue(d[3] & 0x0F);
    return true;
}

bool TWireMsgRespIsQueryDomain(const TWireMessage* message, TWireDomainEntry* e)
{
    if (!message || !e)
        return badPointer();
    const TWireMessage* r = responseWith(message, 0x2A, kNoResponse);
    if (!r)
        return false;
    const auto& f = r->frame;
    neuronText(&f[5], e->domainId);
    e->subnet = f[11];
    e->node = f[12] & 0x7F;
    neuronText(&f[14], e->authenticationKey);
    return true;
}

bool TWireMsgRespIsQueryStatus(const TWireMessage* message, TWireStatus* s)
{
    if (!message || !s)
        return badPointer();
    const TWireMessage* r = responseWith(message, 0x31, kNoResponse);
    if (!r)
        return false;
    const auto& f = r->frame;
    s->transmissionErrors = std::uint16_t(word(&f[5]));
    s->transactionTimeouts = std::uint16_t(word(&f[7]));
    s->receiveTransactionFull = std::uint16_t(word(&f[9]));
    s->lostMessages = std::uint16_t(word(&f[11]));
    s->missedMessages = std::uint16_t(word(&f[13]));
    // Only the low five bits count: 0x34 gives 20, which is kept. An unlisted cause leaves the
    // field as the caller had it, whereas an unlisted node state becomes 2.
    if (keptValue(f[15] & 0x1F, {0, 1, 2, 12, 20}))
        s->resetCause = f[15] & 0x1F;
    s->nodeState = keptValue(f[16], {2, 3, 4, 6, 12, 140}) ? f[16] : 2;
    s->version = f[17];
    s->errorLog = f[18];
    s->model = f[19];
    return true;
}

bool TWireMsgRespIsReadMemory(const TWireMessage* message, int* length, std::uint8_t* data, int capacity)
{
    if (!message || !length || !data)
        return badPointer();
    const TWireMessage* r = responseWith(message, 0x2D, kNoResponse);
    if (!r)
        return false;
    const int count = dataCount(*r, kDataAt);
    if (count < 0)
        return false;
    // Checked before anything is written, so length and data are unchanged when the reply does not
    // fit.
    if (count > capacity) {
        TWireReport(TWIRE_INVALID_MESSAGE);
        return false;
    }
    *length = count;
    std::memcpy(data, &r->frame[kDataAt], size_t(count));
    return true;
}

bool TWireMsgRespIsQueryId(const TWireMessage* message, TWireNodeId* id)
{
    if (!message || !id)
        return badPointer();
    const TWireMessage* r = responseWith(message, 0x21, kNoResponse);
    if (!r)
        return false;
    neuronText(&r->frame[5], id->neuronId);
    programText(&r->frame[11], id->programId);
    return true;
}

bool TWireMsgRespIsApplication(const TWireMessage* message, TWireNVValue* value)
{
    if (!message || !value)
        return badPointer();
    if (!message->response) {
        TWireTrace(TWIRE_TRACE_ERROR, "%s", kNoResponse);
        return false;
    }
    const TWireMessage& r = *message->response;
    const int code = r.frame[kCodeAt];
    // Narrower than for unasked messages: 0 and 62 are refused here but accepted by
    // TWireMsgIsApplication.
    if (code < 1 || code > 61)
        return false;
    value->index = code;
    return copyData(r, kDataAt, value);
}

bool TWireMsgRespIsLocalId(const TWireMessage* message, std::uint8_t* neuronId)
{
    if (!message || !neuronId)
        return badPointer();
    const TWireMessage* r = responseWith(message, 0x01, "No response is received for this message\n");
    if (!r)
        return false;
    // Six raw bytes, not the dotted text of the other decoders: neuronId gets no terminator.
    std::memcpy(neuronId, &r->frame[5], 6);
    return true;
}

bool TWireMsgIsServicePin(const TWireMessage* message, TWireNodeId* id)
{
    if (!message || !id)
        return badPointer();
    const auto& f = message->frame;
    if (f[kUnaskedCodeAt] != 0x7F)
        return false;
    // The IDs follow the code directly: six bytes from 21, then eight from 27.
    neuronText(&f[21], id->neuronId);
    programText(&f[27], id->programId);
    std::memcpy(id->portName, message->address.portName, sizeof id->portName);
    return true;
}

bool TWireMsgIsApplication(const TWireMessage* message, TWireNVValue* value)
{
    if (!message || !value)
        return badPointer();
    if (message->frame[kUnaskedCodeAt] > 62)
        return false;
    value->index = message->frame[kUnaskedCodeAt];
    return copyData(*message, kUnaskedCodeAt + 1, value);
}

bool TWireMsgIsNVUpdate(const TWireMessage* message, TWireNVValue* value)
{
    if (!message || !value)
        return badPointer();
    const auto& f = message->frame;
    if (!(f[kUnaskedCodeAt] & 0x80))
        return false;
    // Fourteen bits over two bytes: 0x90 0x12 gives 0x1012. Bit 6 of the first byte is masked off,
    // and the data starts at 22.
    value->index = ((f[kUnaskedCodeAt] & 0x3F) << 8) | f[kUnaskedCodeAt + 1];
    return copyData(*message, kUnaskedCodeAt + 2, value);
}

bool TWireMsgIsAny(const TWireMessage* message, TWireNVValue* value)
{
    if (!message || !value)
        return badPointer();
    value->index = message->frame[kUnaskedCodeAt];
    return copyData(*message, kUnaskedCodeAt + 1, value);
}

bool TWireMsgGetAddress(const TWireMessage* message, TWireAddress* source, TWireAddress* destination)
{
    if (!message || !source || !destination)
        return badPointer();
    const auto& f = message->frame;
    // Reset before filling, because each form below sets only its own fields of the destination.
    source->Reset();
    destination->Reset();
    source->SetPortName(message->address.PortName());
    destination->SetPortName(message->address.PortName());
    // Byte 9 packs the domain index in bit 7, the flag in bit 6 and the destination's form in the
    // low six bits. 0x83 is domain 1, flag 0 and form 3: a subnet in byte 12 and a neuron ID in 13
    // to 18.
    const int domain = f[9] >> 7;
    source->addressingMode = 2;
    source->domainIndex = domain;
    source->flag = (f[9] >> 6) & 1;
    source->subnet = f[10];
    source->node = f[11] & 0x7F;
    destination->domainIndex = domain;
    switch (f[9] & 0x3F) {
    case 0:
        destination->addressingMode = 8;
        destination->subnet = f[12];
        break;
    case 1:
        destination->addressingMode = 9;
        destination->group = f[12];
        break;
    case 2:
        destination->addressingMode = 6;
        destination->subnet = f[12];
        destination->node = f[13];
        break;
    case 3:
        destination->addressingMode = 7;
        destination->subnet = f[12];
        neuronText(&f[13], destination->neuronId);
        break;
    default:
        // The port, domain and source are already filled in at this point, so after false the two
        // addresses are incomplete.
        TWireReport(TWIRE_UNSUPPORTED_MESSAGE);
        return false;
    }
    return true;
}
