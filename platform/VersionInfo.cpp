#include "VersionInfo.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <optional>

namespace platform {

namespace {

constexpr std::uint32_t kNoteSection = 7; // SHT_NOTE
constexpr std::uint32_t kVersionNoteType = 1;
const QByteArray kOwner("Lumetra", 8); // with its NUL, as the note names it
// A note section of more than this is not ours: the texts of one deliverable are a few dozen bytes.
constexpr qint64 kMaxNoteSection = 64 * 1024;

// The fields of the file's ELF class (32 or 64 bits) and byte order.
class ElfReader {
public:
    explicit ElfReader(QFile& file) : m_file(file) {}

    bool ReadHeader()
    {
        const QByteArray ident = m_file.read(16);
        if (ident.size() != 16 || !ident.startsWith("\x7f" "ELF"))
            return false;
        m_wide = ident[4] == 2;
        m_bigEndian = ident[5] == 2;
        if ((ident[4] != 1 && !m_wide) || (ident[5] != 1 && !m_bigEndian))
            return false;
        const QByteArray header = ReadAt(0, m_wide ? 64 : 52);
        if (header.isEmpty())
            return false;
        m_sectionTable = Field(header, m_wide ? 0x28 : 0x20, m_wide ? 8 : 4);
        m_sectionEntry = Field(header, m_wide ? 0x3A : 0x2E, 2);
        m_sections = Field(header, m_wide ? 0x3C : 0x30, 2);
        return m_sectionTable != 0 && m_sectionEntry >= (m_wide ? 64u : 40u);
    }

    struct Section {
        std::uint32_t type = 0;
        std::uint64_t offset = 0, size = 0, align = 0;
    };
    std::optional<Section> SectionAt(std::uint64_t index)
    {
        const QByteArray entry = ReadAt(m_sectionTable + index * m_sectionEntry, m_wide ? 64 : 40);
        if (entry.isEmpty())
            return std::nullopt;
        Section s;
        s.type = std::uint32_t(Field(entry, 4, 4));
        s.offset = Field(entry, m_wide ? 0x18 : 0x10, m_wide ? 8 : 4);
        s.size = Field(entry, m_wide ? 0x20 : 0x14, m_wide ? 8 : 4);
        s.align = Field(entry, m_wide ? 0x30 : 0x20, m_wide ? 8 : 4);
        return s;
    }
    std::uint64_t Sections() const { return m_sections; }

    QByteArray ReadAt(std::uint64_t offset, qint64 size)
    {
        if (offset > std::uint64_t(m_file.size()) || !m_file.seek(qint64(offset)))
            return {};
        QByteArray bytes = m_file.read(size);
        return bytes.size() == size ? bytes : QByteArray();
    }

    std::uint64_t Field(const QByteArray& bytes, qsizetype at, int size) const
    {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint64_t byte = std::uint8_t(bytes[at + (m_bigEndian ? i : size - 1 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }

private:
    QFile& m_file;
    bool m_wide = false;
    bool m_bigEndian = false;
    std::uint64_t m_sectionTable = 0;
    std::uint64_t m_sectionEntry = 0;
    std::uint64_t m_sections = 0;
};

std::uint64_t padded(std::uint64_t size, std::uint64_t align)
{
    return (size + align - 1) / align * align;
}

// The name and value pairs of the note's descriptor.
void takePairs(const QByteArray& descriptor, QMap<QString, QString>& texts)
{
    const QList<QByteArray> parts = descriptor.split('\0');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            texts.insert(QString::fromUtf8(parts[i]), QString::fromUtf8(parts[i + 1]));
}

void readNotes(const ElfReader& elf, const QByteArray& section, std::uint64_t align, QMap<QString, QString>& texts)
{
    std::uint64_t at = 0;
    const std::uint64_t size = std::uint64_t(section.size());
    while (at + 12 <= size) {
        const std::uint64_t nameSize = elf.Field(section, qsizetype(at), 4);
        const std::uint64_t descSize = elf.Field(section, qsizetype(at + 4), 4);
        const std::uint64_t type = elf.Field(section, qsizetype(at + 8), 4);
        const std::uint64_t name = at + 12;
        const std::uint64_t desc = name + padded(nameSize, align);
        if (desc > size || descSize > size - desc)
            return;
        if (type == kVersionNoteType && section.mid(qsizetype(name), qsizetype(nameSize)) == kOwner)
            takePairs(section.mid(qsizetype(desc), qsizetype(descSize)), texts);
        at = desc + padded(descSize, align);
    }
}

} // namespace

QMap<QString, QString> readVersionTexts(const QString& path)
{
    QMap<QString, QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    ElfReader elf(file);
    if (!elf.ReadHeader())
        return texts;
    for (std::uint64_t i = 0; i < elf.Sections(); ++i) {
        const std::optional<ElfReader::Section> section = elf.SectionAt(i);
        if (!section)
            break;
        if (section->type != kNoteSection || section->size == 0 || section->size > std::uint64_t(kMaxNoteSection))
            continue;
        // Notes are laid out on 4 bytes, or on 8 where the section says so.
        readNotes(elf, elf.ReadAt(section->offset, qint64(section->size)), section->align == 8 ? 8 : 4, texts);
    }
    return texts;
}

} // namespace platform
