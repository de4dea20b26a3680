// Damaged firmware files whose tables all lie inside the file: whatever they point at, the converter's
// reader refuses them with a message or reads them, taking no more from them than their size allows.
#include "DamagedElf.h"

#include <gtest/gtest.h>

namespace {

using namespace elftest;

constexpr std::uint32_t kMegabyte = 1 << 20;

// A section name is read up to its end only within its string table and kMaxNameLength, and all
// names together never outgrow the file: 65,535 sections naming one run of 8 MB without an end once
// took gigabytes.
TEST(ElfReader, SectionNamesAreBoundByTheirStringTableAndTheFile)
{
    const struct {
        const char* what;
        QByteArray bytes;
        const char* error; // null: read
    } cases[] = {
        {"65,535 names of one 8 MB run without an end", namesOverOneRun(65535, 8 * kMegabyte, 8 * kMegabyte),
         "section name longer than 4096 bytes"},
        {"a table of 100 bytes without an end, the run going on past it",
         namesOverOneRun(65535, 100, 8 * kMegabyte), "section name runs past its string table"},
        {"65,535 names of 4,000 bytes each, all the same one", namesOverOneRun(65535, 4001, 4001, 4000),
         "section and symbol names larger than the file"},
        {"a name past its table's end", namedSection(QByteArray("\0.text\0", 7), 1, 7),
         "section name outside its string table"},
        {"names that end within their table", namedSection(QByteArray("\0.text\0.shstrtab\0", 17), 7, 1), nullptr},
        {"sections without a table of names", [] {
             Elf32File f;
             f.data = QByteArray(64, 'a');
             f.sections = {section(SHT_NULL, 0, 0), section(SHT_PROGBITS, Elf32File::kDataAt, 64, 3)};
             return f.bytes();
         }(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        elf2bin::ElfReader elf(c.bytes);
        EXPECT_EQ(refusal(elf), c.error ? c.error : "");
        EXPECT_LE(elf.counts().nameBytes, std::uint64_t(c.bytes.size()));
    }
    elf2bin::ElfReader named(cases[4].bytes);
    ASSERT_EQ(refusal(named), "");
    ASSERT_EQ(named.sections.size(), 3u);
    EXPECT_EQ(named.sections[1].name, ".shstrtab");
    EXPECT_EQ(named.sections[2].name, ".text");
}

// Symbol tables laid over the same bytes are read once, so no more entries are read than the file can
// hold: 25,000 tables over the same megabyte once ran out of memory at 2.3 GB.
TEST(ElfReader, SymbolTablesLaidOverTheSameBytesAreReadOnce)
{
    const std::uint64_t entriesOfOneTable = kMegabyte / sizeof(Elf32_Sym);
    const struct {
        const char* what;
        QByteArray bytes;
        std::uint64_t entries;
    } cases[] = {
        {"25,000 tables over the same megabyte", symbolTablesOverOneRun(25000, kMegabyte), entriesOfOneTable},
        {"25,000 tables over one megabyte, each a symbol after the one before",
         symbolTablesOverOneRun(25000, kMegabyte, sizeof(Elf32_Sym)), entriesOfOneTable},
        {"two tables one after the other", symbolTablesOverOneRun(2, kMegabyte, kMegabyte), 2 * entriesOfOneTable},
        {"a table past the end of the file", [] {
             QByteArray bytes = symbolTablesOverOneRun(2, kMegabyte, kMegabyte);
             const qsizetype last = bytes.size() - qsizetype(sizeof(Elf32_Shdr));
             Elf32_Shdr table;
             std::memcpy(&table, bytes.constData() + last, sizeof table);
             table.sh_size = std::uint32_t(bytes.size());
             bytes.replace(last, sizeof table, reinterpret_cast<const char*>(&table), sizeof table);
             return bytes;
         }(), entriesOfOneTable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        elf2bin::ElfReader elf(c.bytes);
        ASSERT_EQ(refusal(elf), "");
        EXPECT_EQ(elf.counts().symbolEntries, c.entries);
        EXPECT_LE(elf.counts().symbolEntries, std::uint64_t(c.bytes.size()) / sizeof(Elf32_Sym));
        EXPECT_EQ(elf.symbols.size(), c.entries);
        EXPECT_LE(elf.counts().nameBytes, std::uint64_t(c.bytes.size()));
        EXPECT_EQ(elf2bin::resolve(elf, "marker"), 0x02020000u);
    }
}

// Each section is matched to the segment that loads it in one pass over both, in offset order: 65,535
// of each, every section passing the segments that do not hold it, once took 19 s.
TEST(ElfReader, SectionsAreMatchedToTheirSegmentsInOnePass)
{
    constexpr std::uint32_t count = 65535;
    elf2bin::ElfReader elf(sectionsAgainstSegments(count));
    ASSERT_EQ(refusal(elf), "");
    ASSERT_EQ(elf.sections.size(), count);
    ASSERT_EQ(elf.segments.size(), count);
    EXPECT_LE(elf.counts().placementSteps, 2u * (count + count));
    int misplaced = 0;
    for (std::uint32_t j = 0; j < count; ++j)
        misplaced += elf.sections[j].loadAddress != segmentLoadAddress(count - 1 - j) + 8;
    EXPECT_EQ(misplaced, 0);

    // Where segments overlap, the first in header order loads the section; a segment's end is not in
    // it; a section without contents, or outside every load segment, stays where it runs.
    const auto load = [](std::uint32_t type, std::uint32_t offset, std::uint32_t size, std::uint32_t address) {
        Elf32_Phdr g{};
        g.p_type = type;
        g.p_offset = offset;
        g.p_filesz = g.p_memsz = size;
        g.p_vaddr = g.p_paddr = address;
        return g;
    };
    Elf32File f;
    f.segments = {load(PT_LOAD, 0x100, 0x100, 0x5000), load(PT_LOAD, 0, 0x1000, 0x9000), load(PT_NOTE, 0x300, 0x10, 0x7000),
                  load(PT_LOAD, 0x300, 0x10, 0x6000), load(PT_LOAD, 0x400, 0, 0x4000)};
    const struct {
        std::uint32_t type, offset, address, loadAddress;
    } sections[] = {
        {SHT_PROGBITS, 0x180, 0x1, 0x5080},  // in the first and the second: the first
        {SHT_PROGBITS, 0x080, 0x2, 0x9080},  // in the second only
        {SHT_PROGBITS, 0x200, 0x3, 0x9200},  // at the first's end: the second
        {SHT_PROGBITS, 0x300, 0x4, 0x9300},  // the note holds no load; the second comes before the fourth
        {SHT_NOBITS, 0x180, 0x5, 0x5},       // no contents
        {SHT_PROGBITS, 0x2000, 0x6, 0x6},    // past every segment
        {SHT_PROGBITS, 0x400, 0x7, 0x9400},  // an empty segment holds nothing
    };
    for (const auto& s : sections) {
        Elf32_Shdr header = section(s.type, s.offset, 0x10);
        header.sh_addr = s.address;
        f.sections.push_back(header);
    }
    elf2bin::ElfReader small(f.bytes());
    ASSERT_EQ(refusal(small), "");
    for (std::size_t i = 0; i < std::size(sections); ++i)
        EXPECT_EQ(small.sections[i].loadAddress, sections[i].loadAddress) << "section " << i;
}

} // namespace
