#pragma once
// Firmware files of the tests' own whose tables all lie inside the file yet point at the same bytes
// many times over: names without an end, symbol tables laid over each other, and sections matched
// against as many segments. The sizes are the callers': the tests read them at the header counts'
// limit; the fuzz corpus holds them at 64 KB, where the fuzzer still runs at a few hundred inputs a
// second.
#include "ElfReader.h"

#include <QByteArray>
#include <cstdint>
#include <string>
#include <cstring>
#include <elf.h>
#include <vector>

namespace elftest {

// An ELF32 file, little-endian: the header, the data, then the program and the section headers.
// Offsets into the data count from kDataAt.
struct Elf32File {
    static constexpr std::uint32_t kDataAt = sizeof(Elf32_Ehdr);
    QByteArray data;
    std::vector<Elf32_Phdr> segments;
    std::vector<Elf32_Shdr> sections;
    std::uint16_t names = SHN_UNDEF; // the section that holds the section names

    QByteArray bytes() const
    {
        Elf32_Ehdr h{};
        std::memcpy(h.e_ident, ELFMAG, SELFMAG);
        h.e_ident[EI_CLASS] = ELFCLASS32;
        h.e_ident[EI_DATA] = ELFDATA2LSB;
        h.e_ident[EI_VERSION] = EV_CURRENT;
        h.e_type = ET_EXEC;
        h.e_version = EV_CURRENT;
        h.e_ehsize = sizeof h;
        h.e_phoff = segments.empty() ? 0 : std::uint32_t(kDataAt + data.size());
        h.e_phentsize = sizeof(Elf32_Phdr);
        h.e_phnum = std::uint16_t(segments.size());
        h.e_shoff = sections.empty() ? 0 : std::uint32_t(kDataAt + data.size() + segments.size() * sizeof(Elf32_Phdr));
        h.e_shentsize = sizeof(Elf32_Shdr);
        h.e_shnum = std::uint16_t(sections.size());
        h.e_shstrndx = names;
        QByteArray out(reinterpret_cast<const char*>(&h), sizeof h);
        out += data;
        out.append(reinterpret_cast<const char*>(segments.data()), qsizetype(segments.size() * sizeof(Elf32_Phdr)));
        out.append(reinterpret_cast<const char*>(sections.data()), qsizetype(sections.size() * sizeof(Elf32_Shdr)));
        return out;
    }
};

// Why the reader refused the file, empty when it read it.
inline std::string refusal(elf2bin::ElfReader& elf)
{
    QByteArray error;
    if (elf.parse(&error))
        return error.isEmpty() ? std::string() : "read, yet with the message " + error.toStdString();
    return error.isEmpty() ? "refused without a message" : error.toStdString();
}

inline Elf32_Shdr section(std::uint32_t type, std::uint32_t offset, std::uint32_t size, std::uint32_t name = 0)
{
    Elf32_Shdr s{};
    s.sh_name = name;
    s.sh_type = type;
    s.sh_offset = offset;
    s.sh_size = size;
    return s;
}

// count sections, each named from the start of one string table of tableSize bytes of 'a', a zero
// after every nameLength of them (none when nameLength is 0). The run of 'a' goes on for runSize
// bytes, past the table's end when longer.
inline QByteArray namesOverOneRun(int count, std::uint32_t tableSize, std::uint32_t runSize, std::uint32_t nameLength = 0)
{
    Elf32File f;
    f.data = QByteArray(qsizetype(runSize), 'a');
    for (std::uint32_t at = nameLength; nameLength && at < runSize; at += nameLength + 1)
        f.data[qsizetype(at)] = '\0';
    f.sections.push_back(section(SHT_NULL, 0, 0));
    f.sections.push_back(section(SHT_STRTAB, Elf32File::kDataAt, tableSize));
    f.names = 1;
    while (int(f.sections.size()) < count)
        f.sections.push_back(section(SHT_PROGBITS, Elf32File::kDataAt, 0));
    return f.bytes();
}

// A section named at nameAt in strings, the table of section names, itself named at tableNameAt.
inline QByteArray namedSection(const QByteArray& strings, std::uint32_t tableNameAt, std::uint32_t nameAt)
{
    Elf32File f;
    f.data = strings;
    f.sections = {section(SHT_NULL, 0, 0), section(SHT_STRTAB, Elf32File::kDataAt, std::uint32_t(strings.size()), tableNameAt),
                  section(SHT_PROGBITS, 0, 0, nameAt)};
    f.names = 1;
    return f.bytes();
}

// tables symbol tables over the same tableSize bytes of symbols named "marker" (each table starting
// shift bytes after the one before), linked to one string table.
inline QByteArray symbolTablesOverOneRun(int tables, std::uint32_t tableSize, std::uint32_t shift = 0)
{
    Elf32File f;
    const QByteArray strings("\0marker\0", 8);
    f.data = strings;
    Elf32_Sym symbol{};
    symbol.st_name = 1;
    symbol.st_value = 0x02020000;
    while (std::uint32_t(f.data.size()) < strings.size() + tableSize + std::uint32_t(tables - 1) * shift)
        f.data.append(reinterpret_cast<const char*>(&symbol), sizeof symbol);
    f.sections.push_back(section(SHT_NULL, 0, 0));
    f.sections.push_back(section(SHT_STRTAB, Elf32File::kDataAt, strings.size()));
    for (int i = 0; i < tables; ++i) {
        Elf32_Shdr table = section(SHT_SYMTAB, Elf32File::kDataAt + strings.size() + std::uint32_t(i) * shift, tableSize);
        table.sh_link = 1;
        f.sections.push_back(table);
    }
    return f.bytes();
}

// count load segments of 16 bytes each, one after the other, and count sections, the first in the
// last segment, the last in the first: before its segment, each section passes every segment that
// does not hold it. A section j lies 8 bytes into segment count - 1 - j, loaded at
// segmentLoadAddress(count - 1 - j) + 8.
inline std::uint32_t segmentLoadAddress(std::uint32_t segment)
{
    return 0x08000000 + segment * 0x100;
}
inline QByteArray sectionsAgainstSegments(std::uint32_t count)
{
    Elf32File f;
    for (std::uint32_t i = 0; i < count; ++i) {
        Elf32_Phdr g{};
        g.p_type = PT_LOAD;
        g.p_offset = i * 16;
        g.p_vaddr = g.p_paddr = segmentLoadAddress(i);
        g.p_filesz = g.p_memsz = 16;
        f.segments.push_back(g);
    }
    for (std::uint32_t j = 0; j < count; ++j) {
        Elf32_Shdr s = section(SHT_PROGBITS, (count - 1 - j) * 16 + 8, 8);
        s.sh_flags = SHF_ALLOC;
        f.sections.push_back(s);
    }
    return f.bytes();
}

} // namespace elftest
