// The firmware converter's reader on damaged files whose tables all lie inside the file, at the
// header counts' limit: one string run named by every section, symbol tables over the same bytes,
// and as many sections as segments to match. Reports the file's size and the peak memory of a read.
#include "BenchProjects.h"
#include "DamagedElf.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::uint32_t kMegabyte = 1 << 20;

void readEach(benchmark::State& state, const QByteArray& bytes)
{
    bench::PeakMemory peak(state);
    for (auto _ : state) {
        elf2bin::ElfReader elf(bytes);
        QByteArray error;
        benchmark::DoNotOptimize(elf.parse(&error));
        benchmark::DoNotOptimize(elf2bin::resolve(elf, "marker"));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["file_MB"] = double(bytes.size()) / kMegabyte;
}

void BM_SectionNamesOverOneRun(benchmark::State& state)
{
    readEach(state, elftest::namesOverOneRun(65535, 8 * kMegabyte, 8 * kMegabyte));
}

void BM_SymbolTablesOverOneRun(benchmark::State& state)
{
    readEach(state, elftest::symbolTablesOverOneRun(25000, kMegabyte));
}

void BM_SectionsAgainstSegments(benchmark::State& state)
{
    readEach(state, elftest::sectionsAgainstSegments(65535));
}

} // namespace

BENCHMARK(BM_SectionNamesOverOneRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymbolTablesOverOneRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionsAgainstSegments)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
