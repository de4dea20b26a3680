#include "SUGLOBAL.h"

#include "TextNumbers.h"

namespace rotavel::SUGLOBAL {

namespace {
// The pair record that stands for a power code: a code above the last record stands for the last.
std::optional<int> pairRecordFor(int code)
{
    const Table16& index = state().Firmware.FirmwarePairIndex;
    if (index.empty() || code < 0)
        return std::nullopt;
    return std::min(code, index.lastRow());
}

template <typename Action>
void forEachPair(int record, Action action)
{
    const FirmwareTable& fw = state().Firmware;
    int first = fw.FirmwarePairIndex(record, 0);
    int last = fw.FirmwarePairIndex(record, 1);
    for (int k = 0; k <= last; ++k) {
        if (first + k < 0 || first + k >= int(fw.FirmwarePairs.size()))
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        action(fw.FirmwarePairs[size_t(first + k)]);
    }
}
} // namespace

void RestorePowerDefaults()
{
    auto& s = state();
    auto record = pairRecordFor(s.PowerCodeForRatings);
    if (!record)
        return;
    try {
        forEachPair(*record, [&](const auto& pair) {
            at(s.App.Area3Values, pair.first) = at(s.Firmware.Area3Defaults, pair.first);
        });
    } catch (const RuntimeError&) {
        // An entry outside the tables ends the restore; what was written stays.
    }
}

void ApplyPowerDefaults(std::int16_t code)
{
    auto& s = state();
    auto record = pairRecordFor(code);
    if (!record)
        return;
    try {
        forEachPair(*record, [&](const auto& pair) { at(s.App.Area3Values, pair.first) = pair.second; });
    } catch (const RuntimeError&) {
    }
}

void ApplyDriveRatings()
{
    auto& s = state();
    if (s.ChosenVoltageCode < 0 || s.ChosenVoltageCode > 7 || s.PowerCodeForRatings < 0 || s.PowerCodeForRatings > 44)
        return;
    const double rating = s.DriveRatingTable[size_t(s.ChosenVoltageCode)][size_t(s.PowerCodeForRatings)];
    auto nearest = [](double x) { return roundHalfEven(x); };
    auto capped = [&](double x) { return x > 32767 ? 32767.0 : nearest(x); };
    try {
        List16& area3 = s.App.Area3Values;
        at(area3, 2) = std::int16_t(rating);
        at(area3, 266) = std::int16_t(capped(rating / 2 * 5));
        at(area3, 265) = std::int16_t(nearest(rating / 10));
        at(area3, 50) = std::int16_t(nearest(rating / 2));
        at(area3, 26) = std::int16_t(capped(rating * 3 / 2));
        const double n = at(area3, 2);
        const double x = n > 6000 ? 30000 : n < 20 ? 100 : 5 * n;
        const double a = nearest((x / 40 + 40) / 2);
        const double b = nearest((x / a + a) / 2);
        const double c = nearest((x / b + b) / 2);
        const double d = nearest(x / 5);
        at(area3, 39) = std::int16_t(nearest(150000 / ((c / 33) * d) + 35000 / d));
    } catch (const RuntimeError&) {
    }
}

} // namespace rotavel::SUGLOBAL
