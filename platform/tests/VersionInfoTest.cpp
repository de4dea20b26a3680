// The version texts of a file, read from its ELF notes: both classes and byte orders, other owners'
// notes passed over, and files that are no ELF file or are cut short.
#include "TestSupport.h"
#include "VersionInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Appends value as size bytes in the byte order.
void put(QByteArray& out, std::uint64_t value, int size, bool big)
{
    // Takes the highest byte first for big-endian and the lowest first otherwise: 3 in two bytes
    // becomes 00 03 or 03 00. A size above 8 would shift past the 64 bits of value.
    for (int i = 0; i < size; ++i)
        out.append(char((value >> (8 * (big ? size - 1 - i : i))) & 0xFF));
}

// Builds one ELF note: three 4-byte words, then the owner and the descriptor, each filled up to a
// multiple of 4. The length words hold the sizes without the fill, so a reader has to round up by
// itself to find the next note.
QByteArray note(const QByteArray& owner, std::uint32_t type, const QByteArray& descriptor, bool big)
{
    QByteArray out;
    put(out, std::uint64_t(owner.size()), 4, big);
    put(out, std::uint64_t(descriptor.size()), 4, big);
    put(out, type, 4, big);
    out += owner;
    // The outer remainder turns a fill of 4 into 0: an owner of 8 bytes gets none, one of 6 bytes
    // gets 2.
    out.append((4 - owner.size() % 4) % 4, '\0');
    out += descriptor;
    out.append((4 - descriptor.size() % 4) % 4, '\0');
    return out;
}

// An ELF file of the class and byte order with an empty section and one note section of these notes.
QByteArray elfFile(bool wide, bool big, const QByteArray& notes)
{
    // The layout is header, notes, section table. Only these three sizes differ between the 64-bit
    // and the 32-bit class, so the same sequence of puts serves both.
    const int headerSize = wide ? 64 : 52, entrySize = wide ? 64 : 40, word = wide ? 8 : 4;
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    QByteArray out("\x7f" "ELF", 4);
    out.append(char(wide ? 2 : 1));
    out.append(char(big ? 2 : 1));
    out.append(char(1));
    // Fills the identification bytes to 16: 4 for the magic, 3 single bytes and these 9.
    out.append(9, '\0');
    put(out, 3, 2, big);  // e_type: shared object
    put(out, 62, 2, big); // e_machine
    put(out, 1, 4, big);  // e_version
    put(out, 0, word, big); // e_entry
    put(out, 0, word, big); // e_phoff
    const std::uint64_t notesAt = std::uint64_t(headerSize);
    const std::uint64_t tableAt = notesAt + std::uint64_t(notes.size());
    put(out, tableAt, word, big); // e_shoff
    put(out, 0, 4, big);          // e_flags
    put(out, std::uint64_t(headerSize), 2, big);
    put(out, 0, 2, big); // e_phentsize
    put(out, 0, 2, big); // e_phnum
    put(out, std::uint64_t(entrySize), 2, big);
    put(out, 2, 2, big); // e_shnum
    // There is no section name table and the note section has no name, so a reader must find it by
    // its type.
    put(out, 0, 2, big); // e_shstrndx
    out += notes;
    // Entry 0 of a section table is the reserved empty one, so the notes are described by entry 1.
    out.append(entrySize, '\0');
    const qsizetype entry = out.size();
    put(out, 0, 4, big); // sh_name
    put(out, 7, 4, big); // sh_type: note
    put(out, 2, word, big); // sh_flags
    put(out, 0, word, big); // sh_addr
    put(out, notesAt, word, big);
    put(out, std::uint64_t(notes.size()), word, big);
    put(out, 0, 4, big); // sh_link
    put(out, 0, 4, big); // sh_info
    put(out, 4, word, big); // sh_addralign
    put(out, 0, word, big); // sh_entsize
    // Catches a field of the wrong size in the entry. EXPECT is used because an ASSERT cannot
    // return from a function that has a result.
    EXPECT_EQ(out.size() - entry, entrySize);
    return out;
}

// The length 8 includes the closing zero byte, which ELF counts as part of the owner's name.
const QByteArray kOwner("Lumetra", 8);
// Keys and values alternate, separated by zero bytes. The explicit length 15 + 4 + 16 + 15 = 50
// keeps the inner zeros and drops the closing one, so the last text ends with the descriptor. The
// literal is split after the first \0 because a following 1 would be read as part of the octal
// escape.
const QByteArray kTexts("ProductVersion\0" "1.0\0FileDescription\0" "Binding library", 50);

} // namespace

TEST(VersionInfo, TheTextsOfTheNoteAreReadInEveryClassAndByteOrder)
{
    QTemporaryDir dir;
    const QByteArray others = note(QByteArray("GNU", 4), 3, QByteArray(20, '\x11'), false);
    const struct {
        bool wide, big;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wide * 2 + c.big);
        // Our note comes last, so the reader must step correctly over both others, including the
        // fill after the 6-byte owner and the 18-byte descriptor. The note of "Other" has the same
        // type and key as ours, so only the owner tells them apart.
        const QByteArray notes = (c.big ? note(QByteArray("GNU", 4), 3, QByteArray(20, '\x11'), true) : others) +
                                 note(QByteArray("Other", 6), 1, QByteArray("ProductVersion\0" "9.9", 18), c.big) +
                                 note(kOwner, 1, kTexts, c.big);
        const QString path = dir.filePath("component.so");
        QFile file(path);
        // The cases share one path, so the previous content has to be cut off.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(elfFile(c.wide, c.big, notes));
        // Closing writes out the buffered bytes before the file is read by its path.
        file.close();
        const QMap<QString, QString> texts = platform::readVersionTexts(path);
        EXPECT_EQ(texts.value("ProductVersion"), "1.0") << "another owner's note is not ours";
        EXPECT_EQ(texts.value("FileDescription"), "Binding library");
        EXPECT_EQ(texts.size(), 2);
    }
}

TEST(VersionInfo, FilesWithoutTheNoteGiveNoTexts)
{
    QTemporaryDir dir;
    // 64 bytes of header, 72 of notes and 128 of section table, 264 in all. Cutting 20 bytes
    // therefore damages the second entry, the one that describes the notes, and keeping 64 leaves
    // a header that points to a missing table.
    const QByteArray whole = elfFile(true, false, note(kOwner, 1, kTexts, false));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"not an ELF file", QByteArray("MZ\x90\0 a program of another system", 32)},
        {"empty", QByteArray()},
        {"only the header", whole.left(64)},
        {"cut inside the section table", whole.left(whole.size() - 20)},
        {"another type of our owner", elfFile(true, false, note(kOwner, 2, kTexts, false))},
        {"a note longer than its section", elfFile(true, false, note(kOwner, 1, kTexts, false).left(40))},
    };
    // The note cut to 40 bytes keeps 20 of its 50 descriptor bytes. The section table follows it,
    // so the declared length still lies inside the file and only the section's size shows the
    // overrun. The first key and value are complete in those 20 bytes, yet nothing may be
    // returned.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("component.so");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_TRUE(platform::readVersionTexts(path).isEmpty());
    }
    EXPECT_TRUE(platform::readVersionTexts(dir.filePath("missing.so")).isEmpty());
}

TEST(VersionInfo, EveryDeliverableOfTheBuildCarriesItsTexts)
{
    // This test reads the built files, so they must exist in the directory before it runs.
    const QString bin = testsupport::binDirectory();
    for (const char* file : {"Lumetra", "Datawell.so", "binding.so", "CORVEXCOMM.so", "DOROZERA32.so",
                             "engineering.so", "CONTROLLERDLLS/QENLOGS.so"}) {
        SCOPED_TRACE(file);
        const QMap<QString, QString> texts = platform::readVersionTexts(bin + "/" + file);
        // A missing file, note or key each gives an empty text here, so this one check covers them
        // all.
        EXPECT_FALSE(texts.value("ProductVersion").isEmpty());
        EXPECT_FALSE(texts.value("FileDescription").isEmpty());
    }
}
