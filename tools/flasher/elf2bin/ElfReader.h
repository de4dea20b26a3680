#pragma once
// The ELF file as elf2bin reads it: sections, segments and symbols of either width and byte order,
// every field read refused past the end of the file (which comes from outside: a firmware file).
#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <elf.h>
#include <optional>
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
        for (Section& s : sections) {
            if (shstrndx < sections.size())
                s.name = text(sections[shstrndx], s.name.toULongLong());
            s.loadAddress = loadAddressOf(s);
        }
        readSymbols();
        return m_ok || (*error = "truncated ELF file", false);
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

    QByteArray text(const Section& table, std::uint64_t index) const
    {
        const std::uint64_t length = std::uint64_t(m_bytes.size());
        if (table.offset >= length || index >= length - table.offset)
            return {};
        return QByteArray(m_bytes.constData() + table.offset + index);
    }

    std::uint64_t loadAddressOf(const Section& s) const
    {
        for (const Segment& g : segments)
            if (g.type == PT_LOAD && s.offset >= g.offset && s.offset < g.offset + g.fileSize && s.type != SHT_NOBITS)
                return g.physicalAddress + (s.offset - g.offset);
        return s.address;
    }

    // A symbol's address moved into the load addresses, for sections placed apart from where they run.
    std::uint64_t loadAddressOfValue(std::uint64_t value) const
    {
        for (const Section& s : sections)
            if ((s.flags & SHF_ALLOC) && value >= s.address && value <= s.address + s.size)
                return s.loadAddress + (value - s.address);
        return value;
    }

    void readSymbols()
    {
        for (const Section& table : sections) {
            if (table.type != SHT_SYMTAB || table.link >= sections.size())
                continue;
            const std::uint64_t entry = m_wide ? 24 : 16;
            for (std::uint64_t p = table.offset; p + entry <= table.offset + table.size && m_ok; p += entry) {
                Symbol s;
                s.name = text(sections[table.link], field(p, 4));
                s.value = m_wide ? field(p + 8, 8) : field(p + 4, 4);
                if (!s.name.isEmpty())
                    symbols.push_back(s);
            }
        }
    }

    QByteArray m_bytes;
    bool m_wide = false;
    bool m_big = false;
    bool m_ok = true;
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
