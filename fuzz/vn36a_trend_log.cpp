// The building manager's trend log image as a device sends it: sixteen blocks of samples, each with
// its kind, count, start, order word, end and interval, decoded as the logs viewer shows them (time
// stamps and value texts). Whatever the counts and kinds say, nothing is read outside the image.
#include "LogReader.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray image(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<std::vector<vn36a::TrendBlock>> trends = vn36a::DecodeTrendImage(image);
    if (!trends)
        return 0;
    if (trends->size() != std::size_t(vn36a::kTrendCount))
        std::abort();
    for (const vn36a::TrendBlock& block : *trends)
        for (const vn36a::TrendSample& sample : block.samples) {
            vn36a::TrendTimeText(sample.time);
            vn36a::TrendValueText(sample.value);
        }
    return 0;
}
