#pragma once
// The ELF file as elf2bin reads it: sections, segments and symbols of either width and byte order,
// every field read refused past the end of the file (which comes from outside: a firmware file).
#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace elf2bin {

struct Section {
    QByteArray name;
    std::uint32_t type = 0;
    std::uint64_t flags = 0, address = 0, offset = 0, size = 0, loadAddress = 0;
    std::uint32_t link = 0;
};

struct Segment {
    std::uint32_t type = 0;
    std::uint64_t offset = 0, virtualAddress = 0, physicalAddress = 0, fileSize = 0;
};

struct Symbol {
    QByteArray name;
    std::uint64_t value = 0;
};

// What the reader took from the file, kept so that its bounds can be seen: however the file's tables
// point into it, names copied stay within the file's size, symbol entries within what the file can
// hold, and placing sections in segments within a step or two per header.
struct ReadCounts {
    std::uint64_t nameBytes = 0;
    std::uint64_t symbolEntries = 0;
    std::uint64_t placementSteps = 0;
};

// Longer than any name a linker writes; a string without its end this soon is a damaged table.
constexpr std::uint64_t kMaxNameLength = 4096;

// Reads fields of either byte order and width from the file image, refusing reads past its end.
class ElfReader {
public:
    explicit ElfReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    bool parse(QByteArray* error)
    {
        if (m_bytes.size() < EI_NIDENT || !m_bytes.startsWith(QByteArray(ELFMAG, SELFMAG)))
            return *error = "not an ELF file", false;
        m_wide = std::uint8_t(m_bytes[EI_CLASS]) == ELFCLASS64;
        m_big = std::uint8_t(m_bytes[EI_DATA]) == ELFDATA2MSB;
        if (!m_wide && std::uint8_t(m_bytes[EI_CLASS]) != ELFCLASS32)
            return *error = "unknown ELF class", false;
        const std::uint64_t phoff = word(m_wide ? 32 : 28), shoff = word(m_wide ? 40 : 32);
        const int at = m_wide ? 54 : 42;
        const std::uint64_t phentsize = field(at, 2), phnum = field(at + 2, 2);
        const std::uint64_t shentsize = field(at + 4, 2), shnum = field(at + 6, 2), shstrndx = field(at + 8, 2);
        if (!m_ok)
            return *error = "truncated ELF file", false;
        // A damaged header is refused before any entry is read: with entries smaller than their
        // class's structure, or a table past the end, a few bytes would stand for thousands of headers
        // read from the same bytes, each section then compared with each segment.
        if (phnum > 0 && phentsize < (m_wide ? sizeof(Elf64_Phdr) : sizeof(Elf32_Phdr)))
            return *error = "program header entries too small for the ELF class", false;
        if (shnum > 0 && shentsize < (m_wide ? sizeof(Elf64_Shdr) : sizeof(Elf32_Shdr)))
            return *error = "section header entries too small for the ELF class", false;
        if (phnum > 0 && !fits(phoff, phnum * phentsize))
            return *error = "program header table past the end of the file", false;
        if (shnum > 0 && !fits(shoff, shnum * shentsize))
            return *error = "section header table past the end of the file", false;
        for (std::uint64_t i = 0; i < phnum && m_ok; ++i) {
            const std::uint64_t p = phoff + i * phentsize;
            Segment s;
            s.type = std::uint32_t(field(p, 4));
            s.offset = m_wide ? field(p + 8, 8) : field(p + 4, 4);
            s.virtualAddress = m_wide ? field(p + 16, 8) : field(p + 8, 4);
            s.physicalAddress = m_wide ? field(p + 24, 8) : field(p + 12, 4);
            s.fileSize = m_wide ? field(p + 32, 8) : field(p + 16, 4);
            segments.push_back(s);
        }
        for (std::uint64_t i = 0; i < shnum && m_ok; ++i) {
            const std::uint64_t p = shoff + i * shentsize;
            Section s;
            s.name = QByteArray::number(field(p, 4));
            s.type = std::uint32_t(field(p + 4, 4));
            s.flags = m_wide ? field(p + 8, 8) : field(p + 8, 4);
            s.address = m_wide ? field(p + 16, 8) : field(p + 12, 4);
            s.offset = m_wide ? field(p + 24, 8) : field(p + 16, 4);
            s.size = m_wide ? field(p + 32, 8) : field(p + 20, 4);
            s.link = std::uint32_t(m_wide ? field(p + 40, 4) : field(p + 24, 4));
            sections.push_back(s);
        }
        if (!m_ok)
            return *error = "truncated ELF file", false;
        if (shstrndx != SHN_UNDEF && shstrndx < sections.size()) {
            const Section table = sections[shstrndx];
            for (Section& s : sections)
                if (!name(table, s.name.toULongLong(), "section", &s.name, error))
                    return false;
        }
        placeSections();
        return readSymbols(error) && (m_ok || (*error = "truncated ELF file", false));
    }

    std::optional<std::uint64_t> symbol(const QByteArray& name) const
    {
        for (const Symbol& s : symbols)
            if (s.name == name)
                return loadAddressOfValue(s.value);
        return std::nullopt;
    }

    // Where "objcopy -O binary" starts: the lowest load address of a section with contents.
    std::optional<std::uint64_t> imageStart() const
    {
        std::optional<std::uint64_t> lowest;
        for (const Section& s : sections)
            if ((s.flags & SHF_ALLOC) && s.type != SHT_NOBITS && s.size > 0)
                lowest = std::min(lowest.value_or(s.loadAddress), s.loadAddress);
        return lowest;
    }

    const ReadCounts& counts() const { return m_counts; }

    std::vector<Section> sections;
    std::vector<Segment> segments;
    std::vector<Symbol> symbols;

private:
    // Compared without a sum: an offset near the top of the range must not wrap round.
    bool fits(std::uint64_t at, std::uint64_t size) const
    {
        const std::uint64_t length = std::uint64_t(m_bytes.size());
        return at <= length && size <= length - at;
    }

    std::uint64_t field(std::uint64_t at, int size)
    {
        if (!fits(at, std::uint64_t(size))) {
            m_ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint64_t byte = std::uint8_t(m_bytes[qsizetype(at) + (m_big ? i : size - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }
    std::uint64_t word(std::uint64_t at) { return field(at, m_wide ? 8 : 4); }

    // The string at index of a string table: it must end within the table, the file and
    // kMaxNameLength, and all names together may not outgrow the file, else the file is refused.
    bool name(const Section& table, std::uint64_t index, const char* what, QByteArray* out, QByteArray* error)
    {
        const std::uint64_t length = std::uint64_t(m_bytes.size());
        const std::uint64_t tableEnd = table.offset <= length ? table.offset + std::min(table.size, length - table.offset) : 0;
        if (index >= tableEnd - std::min(tableEnd, table.offset))
            return *error = QByteArray(what) + " name outside its string table", false;
        const std::uint64_t at = table.offset + index;
        const std::uint64_t room = std::min(tableEnd - at, kMaxNameLength + 1);
        const void* end = std::memchr(m_bytes.constData() + at, 0, std::size_t(room));
        if (!end)
            return *error = QByteArray(what)
                            + (room > kMaxNameLength ? " name longer than " + QByteArray::number(kMaxNameLength) + " bytes"
                                                     : QByteArray(" name runs past its string table")),
                   false;
        const std::uint64_t size = std::uint64_t(static_cast<const char*>(end) - (m_bytes.constData() + at));
        if (size > length - std::min(length, m_counts.nameBytes))
            return *error = "section and symbol names larger than the file", false;
        m_counts.nameBytes += size;
        *out = QByteArray(m_bytes.constData() + at, qsizetype(size));
        return true;
    }

    // Where each section with contents is loaded: through the first load segment, in header order,
    // whose bytes in the file hold its offset; else where it runs. Sections and segments are walked
    // once each in offset order, with the segments that hold the current offset kept by their order.
    void placeSections()
    {
        std::vector<std::size_t> loads, placed;
        for (std::size_t i = 0; i < segments.size(); ++i)
            if (segments[i].type == PT_LOAD && segments[i].fileSize > 0)
                loads.push_back(i);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            sections[i].loadAddress = sections[i].address;
            if (sections[i].type != SHT_NOBITS)
                placed.push_back(i);
        }
        const auto byOffset = [](const auto& list) {
            return [&list](std::size_t a, std::size_t b) { return list[a].offset < list[b].offset; };
        };
        std::stable_sort(loads.begin(), loads.end(), byOffset(segments));
        std::stable_sort(placed.begin(), placed.end(), byOffset(sections));
        const auto endOf = [](const Segment& g) {
            return g.fileSize > ~std::uint64_t(0) - g.offset ? ~std::uint64_t(0) : g.offset + g.fileSize;
        };
        std::set<std::size_t> holding;
        std::multimap<std::uint64_t, std::size_t> ends;
        std::size_t next = 0;
        for (const std::size_t i : placed) {
            Section& s = sections[i];
            for (; next < loads.size() && segments[loads[next]].offset <= s.offset; ++next, ++m_counts.placementSteps) {
                holding.insert(loads[next]);
                ends.emplace(endOf(segments[loads[next]]), loads[next]);
            }
            for (; !ends.empty() && ends.begin()->first <= s.offset; ++m_counts.placementSteps) {
                holding.erase(ends.begin()->second);
                ends.erase(ends.begin());
            }
            ++m_counts.placementSteps;
            if (!holding.empty()) {
                const Segment& g = segments[*holding.begin()];
                s.loadAddress = g.physicalAddress + (s.offset - g.offset);
            }
        }
    }

    // A symbol's address moved into the load addresses, for sections placed apart from where they run.
    std::uint64_t loadAddressOfValue(std::uint64_t value) const
    {
        for (const Section& s : sections)
            if ((s.flags & SHF_ALLOC) && value >= s.address && value <= s.address + s.size)
                return s.loadAddress + (value - s.address);
        return value;
    }

    // Only symbol tables that lie in the file, each apart from those before it in the file: tables
    // laid over the same bytes are read once, so no more entries are read than the file holds.
    bool readSymbols(QByteArray* error)
    {
        const std::uint64_t entry = m_wide ? sizeof(Elf64_Sym) : sizeof(Elf32_Sym);
        std::vector<std::size_t> tables;
        for (std::size_t i = 0; i < sections.size(); ++i)
            if (sections[i].type == SHT_SYMTAB && sections[i].link < sections.size()
                && fits(sections[i].offset, sections[i].size))
                tables.push_back(i);
        std::stable_sort(tables.begin(), tables.end(),
                         [this](std::size_t a, std::size_t b) { return sections[a].offset < sections[b].offset; });
        std::uint64_t readTo = 0;
        for (const std::size_t i : tables) {
            const Section& table = sections[i];
            if (table.offset < readTo)
                continue;
            readTo = table.offset + table.size;
            for (std::uint64_t p = table.offset; table.offset + table.size - p >= entry && m_ok; p += entry) {
                ++m_counts.symbolEntries;
                const std::uint64_t index = field(p, 4);
                Symbol s;
                s.value = m_wide ? field(p + 8, 8) : field(p + 4, 4);
                if (index != 0 && !name(sections[table.link], index, "symbol", &s.name, error))
                    return false;
                if (!s.name.isEmpty())
                    symbols.push_back(s);
            }
        }
        return true;
    }

    QByteArray m_bytes;
    bool m_wide = false;
    bool m_big = false;
    bool m_ok = true;
    ReadCounts m_counts;
};

inline std::optional<std::uint64_t> resolve(const ElfReader& elf, const QByteArray& text)
{
    bool number = false;
    const std::uint64_t value = text.toULongLong(&number, 0);
    if (number)
        return value;
    return elf.symbol(text);
}

} // namespace elf2bin
