/*
 * Builds devices from a line-based site description. Each line loses its comment and is split into
 * words, and the first word selects what it does: a device line creates a device, and the other
 * kinds change the device created last, so order in the text matters. The first bad line ends the
 * parse with its number in the error and no devices returned. Device names and the in-use value
 * wait until all lines are read, because they are written into NVs that later lines may add.
 */
#include "SiteFile.h"

#include "ControllerModels.h"
#include "Vav2Device.h"

#include <sstream>

namespace lonsim {

using namespace lonproto;

namespace {

// Reads a whole word as a number with the base taken from its prefix: "0x10" is 16, "010" is 8 and
// "12x" is refused. The empty word needs its own test, as strtol would stop at its end and return
// 0. A value too large for long comes back clamped, so the range checks of the callers still
// refuse it.
std::optional<long> number(const std::string& s)
{
    if (s.empty())
        return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 0);
    if (*end)
        return std::nullopt;
    return v;
}

// Fits given hex to the size, cutting it or filling with zeros: size 4 with 0102 gives 01 02 00
// 00. Without hex the bytes count up 0, 1, 2 and start again at 0 after 255, so a misplaced block
// shows in a transfer.
Bytes content(std::size_t size, const std::string* hexText)
{
    Bytes b;
    if (hexText) {
        b = parseHex(*hexText).value_or(Bytes{});
        b.resize(size, 0);
        return b;
    }
    b.resize(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::uint8_t>(i);
    return b;
}

// A "-" marks the domain entry as not in use. Otherwise the length is checked before the entry is
// touched, and the id is cleared first so that a short one leaves no old bytes behind it.
bool setDomain(DomainEntry& e, const std::string& value)
{
    if (value == "-") {
        e.length = 0;
        return true;
    }
    auto id = parseHex(value);
    if (!id || !domainLengthCode(static_cast<std::uint8_t>(id->size())))
        return false;
    e.length = static_cast<std::uint8_t>(id->size());
    e.id.fill(0);
    std::copy(id->begin(), id->end(), e.id.begin());
    return true;
}

// "T,X,R,L,M": the five error counters of a status response.
bool setCounters(NodeStatus& status, const std::string& value)
{
    std::uint16_t* counters[] = {&status.transmitErrors, &status.transactionTimeouts, &status.receiveTransactionsFull,
                                 &status.lostMessages, &status.missedMessages};
    std::istringstream parts(value);
    std::string part;
    std::size_t i = 0;
    // The index is tested before it is used, so a sixth value is refused rather than written past
    // the array. An empty part, as in "1,,3", is no number and fails too.
    for (; std::getline(parts, part, ','); ++i) {
        const auto n = number(part);
        if (i >= std::size(counters) || !n || *n < 0 || *n > 0xFFFF)
            return false;
        *counters[i] = static_cast<std::uint16_t>(*n);
    }
    // Too few values fail here: "1,2,3,4" ends with i at 4.
    return i == std::size(counters);
}

bool byteValue(const std::optional<long>& n)
{
    return n && *n >= 0 && *n < 256;
}

} // namespace

std::optional<std::vector<std::unique_ptr<Device>>> parseSite(const std::string& text, std::string* error,
                                                              const CatalogueSource& catalogue)
{
    std::vector<std::unique_ptr<Device>> devices;
    // Set once the device's nv lines are read: they may give it its nciDeviceName.
    struct PendingName {
        Device* device;
        std::string text;
        int line;
    };
    std::vector<PendingName> deviceNames;
    // The LonMark file of the device's last file line, which its bytes lines write into.
    int lastFile = -1;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    // Takes lineNo by reference, so the message names the line being read at the time of the call.
    auto fail = [&](const std::string& why) {
        if (error)
            *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        // The cut is made at the first # wherever it stands, so no name or value can contain one.
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        if (w.empty())
            continue;
        if (w[0] == "device") {
            if (w.size() < 2)
                return fail("device needs a name");
            // The type decides which model of device it is.
            int type = 0;
            // The type is looked up ahead of the other keys, since the device object must exist
            // before they can be stored in it. A type that is not a number counts as 0 here and is
            // refused in the second pass.
            for (std::size_t i = 2; i < w.size(); ++i)
                if (w[i].rfind("type=", 0) == 0)
                    type = static_cast<int>(number(w[i].substr(5)).value_or(0));
            std::unique_ptr<Device> d = makeDevice(type);
            d->name = w[1];
            // Without this, a bytes line after a new device would use the file index of the device
            // before.
            lastFile = -1;
            NeuronId id{};
            std::optional<std::array<std::uint8_t, 8>> program;
            std::optional<int> state;
            std::optional<std::string> deviceName;
            // Keys may come in any order, and a repeated key takes its last value. Each branch
            // tests its value along with the key, so a known key with a bad value falls through to
            // the same error as an unknown key. Some branches are empty because their condition
            // has already stored the value.
            for (std::size_t i = 2; i < w.size(); ++i) {
                const auto eq = w[i].find('=');
                if (eq == std::string::npos)
                    return fail("expected key=value: " + w[i]);
                const std::string key = w[i].substr(0, eq);
                const std::string value = w[i].substr(eq + 1);
                const auto n = number(value);
                if (key == "type" && n)
                    d->type = static_cast<int>(*n);
                else if (key == "neuron" && parseNeuronId(value))
                    id = *parseNeuronId(value);
                else if (key == "program" && parseProgramId(value))
                    program = parseProgramId(value);
                else if (key == "state" && n)
                    state = static_cast<int>(*n);
                else if ((key == "domain" || key == "domain1") && setDomain(d->domains[key == "domain1"], value))
                    ;
                else if ((key == "subnet" || key == "subnet1") && n && *n >= 0 && *n < 256)
                    d->domains[key == "subnet1"].subnet = static_cast<std::uint8_t>(*n);
                else if ((key == "node" || key == "node1") && n && *n >= 0 && *n < 128)
                    d->domains[key == "node1"].nodeByte = static_cast<std::uint8_t>(0x80 | *n);
                else if (key == "counters" && setCounters(d->status, value))
                    ;
                else if (key == "resetcause" && byteValue(n))
                    d->status.resetCause = static_cast<std::uint8_t>(*n);
                else if (key == "errorlog" && byteValue(n))
                    d->status.errorLog = static_cast<std::uint8_t>(*n);
                else if (key == "model" && byteValue(n))
                    d->status.model = static_cast<std::uint8_t>(*n);
                else if (key == "minormodel" && n && *n >= 0 && *n < 16)
                    d->minorModel = static_cast<std::uint8_t>(*n);
                else if (key == "version" && byteValue(n))
                    d->status.version = static_cast<std::uint8_t>(*n);
                else if (key == "aliases" && n && *n >= 0 && *n <= 255)
                    d->aliases.assign(static_cast<std::size_t>(*n), AliasEntry{});
                else if (key == "devicename")
                    deviceName = value;
                else if (key == "live" && n)
                    d->live = *n != 0;
                else
                    return fail("bad value: " + w[i]);
            }
            // Without a program key the last byte carries the low byte of the type: type 5 gives
            // 90 00 00 00 00 00 00 05. This waits for the end of the keys, when the type is
            // settled.
            if (!program) {
                program = std::array<std::uint8_t, 8>{0x90, 0, 0, 0, 0, 0, 0, 0};
                (*program)[7] = static_cast<std::uint8_t>(d->type);
            }
            d->setIdentity(id, *program);
            // Serial LON adapters and Tidewire devices are network interfaces: they take the modem
            // commands, and a change to configured leaves them on line.
            if (d->type == ctype::RUDE || d->type == ctype::Tidewire) {
                ModemSettings modem;
                modem.code = d->type == ctype::RUDE ? ModemSettings::kSerialAdapterCode
                                                    : ModemSettings::kTidewireDeviceCode;
                d->modem = modem;
                d->configuredIsOnline = true;
            }
            // The catalogue's NVs go in before any nv line of the site is read; an empty source
            // adds none.
            if (catalogue)
                for (const CatalogueNv& nv : catalogue(d->type))
                    d->addNv(nv.index, nv.name, nv.size, nv.value, nv.output);
            // A given state wins. Otherwise domain entry 0 decides: in use means configured and on
            // line, not in use means unconfigured, so this must follow the domain keys.
            d->state = static_cast<std::uint8_t>(state.value_or(d->domains[0].inUse() ? kConfiguredOnline : kUnconfigured));
            // The plain pointer stays good when the device moves into the list below, as the
            // object itself does not move. The line number is kept for an error found after the
            // loop.
            if (deviceName)
                deviceNames.push_back({d.get(), *deviceName, lineNo});
            devices.push_back(std::move(d));
            continue;
        }
        if (devices.empty())
            return fail(w[0] + " before any device");
        Device& d = *devices.back();
        if (w[0] == "nv") {
            if (w.size() < 4)
                return fail("nv INDEX NAME SIZE [HEX] [in|out]");
            const auto index = number(w[1]);
            const auto size = number(w[3]);
            // The upper limits keep the casts below from cutting the values to other numbers.
            if (!index || *index < 0 || *index > 0xFFFE || !size || *size < 0 || *size > 255)
                return fail("bad nv index or size");
            Bytes value;
            std::optional<bool> output;
            // Direction and hex may come in either order. Left out, the direction is passed on as
            // unset and the value as empty.
            for (std::size_t i = 4; i < w.size(); ++i) {
                if (w[i] == "in" || w[i] == "out")
                    output = w[i] == "out";
                else if (auto v = parseHex(w[i]))
                    value = *v;
                else
                    return fail("bad nv value: " + w[i]);
            }
            d.addNv(static_cast<std::uint16_t>(*index), w[2], static_cast<std::uint8_t>(*size), value, output);
        } else if (w[0] == "file" || w[0] == "memfile") {
            if (w.size() < 3)
                return fail(w[0] + " INDEX SIZE [HEX]");
            const auto index = number(w[1]);
            const auto size = number(w[2]);
            if (!index || *index < 0 || *index > 0xFFFF || !size || *size < 0 || *size > 0xFFFF)
                return fail("bad file index or size");
            // "defaults": the file as a new device holds it, its file variables' catalogue defaults.
            const bool defaults = w.size() > 3 && w[3] == "defaults";
            // Bad hex has to be caught here, because content would quietly turn it into zeros.
            if (w.size() > 3 && !defaults && !parseHex(w[3]))
                return fail("bad file content");
            Bytes c = defaults ? catalogueFileContent(d.type, static_cast<int>(*index), static_cast<std::size_t>(*size))
                               : content(static_cast<std::size_t>(*size), w.size() > 3 ? &w[3] : nullptr);
            // Only a file line sets this again. After a memfile line it stays at -1, so a bytes
            // line there is refused instead of changing an earlier file.
            lastFile = -1;
            if (w[0] == "file") {
                d.files[static_cast<std::uint16_t>(*index)] = c;
                lastFile = static_cast<int>(*index);
            } else if (!d.addMemoryFile(static_cast<std::uint16_t>(*index), c)) {
                return fail("memory file does not fit");
            }
        } else if (w[0] == "bytes") {
            if (lastFile < 0)
                return fail("bytes before any file line");
            // A wrong number of words leaves both values unset, which leads to the same usage
            // error as a bad offset or bad hex.
            const auto offset = w.size() == 3 ? number(w[1]) : std::nullopt;
            const auto value = w.size() == 3 ? parseHex(w[2]) : std::nullopt;
            if (!offset || *offset < 0 || !value)
                return fail("bytes OFFSET HEX");
            Bytes& file = d.files[static_cast<std::uint16_t>(lastFile)];
            // A bytes line changes content but does not grow the file: three bytes at offset 14
            // would need 17, so a 16-byte file refuses them.
            if (std::size_t(*offset) + value->size() > file.size())
                return fail("bytes past the end of file " + std::to_string(lastFile));
            std::copy(value->begin(), value->end(), file.begin() + *offset);
        } else if (w[0] == "fault") {
            if (w.size() < 2)
                return fail("fault KIND [ARG]");
            const std::string& k = w[1];
            const std::string arg = w.size() > 2 ? w[2] : "";
            // A known kind with a missing or unreadable argument matches no branch and ends as an
            // unknown fault. Several fault lines add up on one device; fail codes and refusals
            // collect, while the single settings take the last value.
            if (k == "no-answer")
                d.faults.noAnswer = true;
            else if (k == "fail" && arg == "all")
                d.faults.failAll = true;
            else if (k == "fail" && number(arg))
                d.faults.failCodes.insert(static_cast<std::uint8_t>(*number(arg)));
            else if (k == "duplicate-discovery")
                d.faults.duplicateDiscovery = true;
            else if (k == "drop-file-packet" && number(arg))
                d.faults.dropFilePacket = static_cast<int>(*number(arg));
            else if (k == "reorder-file-packets")
                d.faults.reorderFilePackets = true;
            else if (k == "refuse-close")
                d.faults.refuseClose = true;
            else if (k == "quiet-file-status")
                d.faults.quietFileStatus = true;
            else if (k == "refuse-file-position" && number(arg))
                d.faults.refuseFilePositions = static_cast<int>(*number(arg));
            else if (k == "drive-keeps-reading")
                d.faults.driveKeepsReading = true;
            else if (k == "silent-from" && number(arg)) {
                d.faults.silentFrom = static_cast<int>(*number(arg));
                // The count is optional; without it silentFor keeps its default. When present it
                // must be a number.
                if (w.size() > 3) {
                    if (!number(w[3]))
                        return fail("silent-from N [COUNT]");
                    d.faults.silentFor = static_cast<int>(*number(w[3]));
                }
            }
            else if (k == "refuse" && number(arg)) {
                // Only the code is required. FROM and INDEX are read by position, so an index can
                // be given only together with a FROM, and fields left out keep the defaults of
                // Refusal.
                Refusal r;
                r.code = static_cast<std::uint8_t>(*number(arg));
                if (w.size() > 3) {
                    if (!number(w[3]))
                        return fail("refuse CODE [FROM [INDEX]]");
                    r.from = static_cast<int>(*number(w[3]));
                }
                if (w.size() > 4) {
                    if (!number(w[4]))
                        return fail("refuse CODE [FROM [INDEX]]");
                    r.index = static_cast<std::uint16_t>(*number(w[4]));
                }
                d.faults.refusals.push_back(r);
            }
            else if (k == "busy-in-use") {
                // Without an argument the value is 0x0001. Otherwise the two bytes are joined high
                // byte first, so 1234 becomes 0x1234.
                auto v = arg.empty() ? std::optional<Bytes>(Bytes{0x00, 0x01}) : parseHex(arg);
                if (!v || v->size() != 2)
                    return fail("busy-in-use takes 4 hex digits");
                d.faults.busyInUse = static_cast<std::uint16_t>(((*v)[0] << 8) | (*v)[1]);
            } else
                return fail("unknown fault: " + k);
        } else {
            return fail("unknown line: " + w[0]);
        }
    }
    // Names are set now because the NV that holds one may come from an nv line below the device
    // line. On failure lineNo goes back to the device line, so the error points there and not at
    // the end of the text.
    for (const PendingName& pending : deviceNames)
        if (!pending.device->setDeviceName(pending.text)) {
            lineNo = pending.line;
            return fail("devicename: no nciDeviceName NV that holds " + pending.text);
        }
    // Written last so that no nv line can overwrite it, high byte first as it was read. A device
    // without this NV, or with fewer than two bytes in it, is passed over without an error.
    for (auto& d : devices)
        if (d->faults.busyInUse)
            if (NvEntry* nv = d->nvByName(kInUseNv); nv && nv->value.size() >= 2) {
                nv->value[0] = static_cast<std::uint8_t>(*d->faults.busyInUse >> 8);
                nv->value[1] = static_cast<std::uint8_t>(*d->faults.busyInUse);
            }
    return devices;
}

} // namespace lonsim
