// The building manager's logs and log set-ups as a device sends them, to the logs viewer's reads of the
// plug-in: the sections a log offers (its set-up's point records, the name tables, the general poll)
// and a log decoded into the buffer the viewer sized by the selected names. The device's files hold
// what the input gives, and its answers pass a link that mangles them (fuzz/MangledSite.h). A read
// ends, well or not, and writes nothing past the viewer's buffer.
// Input: [kind][what][selected count][selected numbers...][content offset, 2 bytes][content length,
// 2 bytes][content][bytes that mangle the device's answers...]
#include "FuzzProject.h"
#include "MangledSite.h"

#include "CHmrContext.h"
#include "ControllerModels.h"
#include "GuardedExport.h"
#include "LogReader.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

const char* kNeuron = "0A0B0C0D0E05";

// The building manager's files, as the plug-in's tests give the simulated device.
const char* kSite = R"(
device VN36A_1 type=5 state=4 domain=123456 subnet=2 node=10 neuron=0A0B0C0D0E05
  file 1 7935
  file 2 2952
  file 3 272
  file 4 560
  file 5 30
  file 6 3226
  file 8 3303
)";

fuzzproject::FuzzProject* project = nullptr;
fuzzsite::MangledSite* site = nullptr;
ControllerData manager;

struct Reader {
    const std::uint8_t* at;
    std::size_t left;
    std::uint8_t byte()
    {
        if (!left)
            return 0;
        --left;
        return *at++;
    }
    unsigned word() { return unsigned(byte()) << 8 | byte(); }
};

// The content into the device's files taken as one run of bytes (file 1, then 2, ...) from the offset.
void fill(lonsim::Device& device, std::size_t offset, Reader& input, std::size_t length)
{
    std::size_t total = 0;
    for (const auto& [index, bytes] : device.files)
        total += bytes.size();
    if (!total)
        return;
    offset %= total;
    for (auto& [index, bytes] : device.files) {
        for (std::size_t k = 0; k < bytes.size() && length; ++k) {
            if (offset) {
                --offset;
                continue;
            }
            bytes[k] = input.byte();
            --length;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    project = new fuzzproject::FuzzProject;
    manager = project->add(10, ctype::VN36A, QString::fromLatin1(kNeuron));
    project->add(11, ctype::FCU);
    site = new fuzzsite::MangledSite(kSite);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || size > 8192)
        return 0;
    Reader input{data, size};
    const int kind = input.byte() % 6; // 5: a log kind the plug-in does not have
    const bool sections = input.byte() & 1;
    const int count = input.byte() % 24;
    QByteArray selected;
    for (int i = 0; i < count; ++i)
        selected.append(char(input.byte()));
    const std::size_t offset = input.word();
    const std::size_t length = std::min<std::size_t>(input.word(), input.left);
    Reader content{input.at, length};
    site->begin(input.at + length, input.left - length);
    fill(*site->simulator().device("VN36A_1"), offset, content, length);

    LogViewRequest request;
    request.Controller = manager;
    request.LogType = std::int16_t(kind);
    if (sections) {
        QByteArray numbers;
        QStringList names;
        pluginkit::GuardedExport<vn36a::CHmrContext>({.record = manager}, 0, [&](vn36a::CHmrContext& context) {
            return vn36a::CHmrLogReader(context).ReadConfiguredSections(kind, &numbers, &names);
        });
        if (numbers.size() != names.size())
            std::abort();
    } else {
        // The viewer's buffer for the kind, sized by the selected names (one fewer than the numbers
        // when the count is odd: the two lists need not agree).
        QStringList names;
        for (int i = 0; i < count - (count & 1); ++i)
            names << (i % 3 == 0 ? QStringLiteral("C11:nvoSpaceTemp") : QStringLiteral("VN36A_1 point %1").arg(i));
        std::vector<std::uint16_t> words;
        std::vector<EnergyDayRecord> days;
        std::vector<TrendPointData> trends;
        void* buffer = nullptr;
        switch (kind) {
        case vn36a::logkind::Runtime:
            words.assign(std::size_t(names.size()), 0);
            buffer = words.data();
            break;
        case vn36a::logkind::Bypass:
            words.assign(4 * std::size_t(names.size()), 0);
            buffer = words.data();
            break;
        case vn36a::logkind::Energy:
            days.assign(EnergyLogDays, EnergyDayRecord());
            buffer = days.data();
            break;
        case vn36a::logkind::Trend:
            trends.assign(std::size_t(names.size()), TrendPointData());
            buffer = trends.data();
            break;
        default:
            buffer = &words; // a kind without a buffer: nothing may be written
            break;
        }
        request.pSelectedNames = &names;
        request.pSelectedNumbers = &selected;
        pluginkit::GuardedExport<vn36a::CHmrContext>({.record = manager}, 0, [&](vn36a::CHmrContext& context) {
            return vn36a::CHmrLogReader(context).ReadLogFields(request, &buffer);
        });
    }
    site->end();
    return 0;
}
