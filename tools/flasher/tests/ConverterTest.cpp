#include "DamagedElf.h"
#include "FirmwareImage.h"
#include "FlasherFixture.h"
#include "FlasherPaths.h"
#include "Settings.h"

#include <cstring>
#include <elf.h>

using namespace flasher;
using namespace flashertest;

namespace {

// An ELF header of either class and nothing else unless more bytes are asked for; the tables start
// right after it.
struct Tables {
    std::uint16_t phentsize = 0, phnum = 0, shentsize = 0, shnum = 0;
};
template <typename Header>
QByteArray elfHeader(unsigned char elfClass, const Tables& t, qsizetype size = sizeof(Header))
{
    Header h{};
    std::memcpy(h.e_ident, ELFMAG, SELFMAG);
    h.e_ident[EI_CLASS] = elfClass;
    h.e_ident[EI_DATA] = ELFDATA2LSB;
    h.e_ehsize = sizeof(Header);
    h.e_phoff = t.phnum ? sizeof(Header) : 0;
    h.e_shoff = t.shnum ? sizeof(Header) + t.phnum * t.phentsize : 0;
    h.e_phentsize = t.phentsize;
    h.e_phnum = t.phnum;
    h.e_shentsize = t.shentsize;
    h.e_shnum = t.shnum;
    QByteArray bytes(reinterpret_cast<const char*>(&h), sizeof h);
    return bytes.leftJustified(size, '\0');
}

// A converter of the test's own in a program folder of its own: it records its arguments, then
// copies "image.bin" to the output unless told to fail or to write nothing.
class FlasherFakeConverterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setInstallDirectory(program.path());
        QFile script(program.file("elf2bin"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "dir=$(dirname \"$0\")\n"
                     "printf '%s\\n' \"$@\" >> \"$dir/args.txt\"\n"
                     "echo -- >> \"$dir/args.txt\"\n"
                     "[ -f \"$dir/fail\" ] && { echo broken ELF; exit 3; }\n"
                     "[ -f \"$dir/empty\" ] && exit 0\n"
                     "[ -f \"$dir/slow\" ] && exec sleep 60\n"
                     "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=$2; shift; done\n"
                     "cp \"$dir/image.bin\" \"$out\"\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        touch("image.bin", "converted");
        elf = program.file("fw $(touch hacked); name.elf");
        touch(elf, "ELF");
        GetErrorReporter()->EnableTrace(tracePath(), 255);
    }
    void TearDown() override
    {
        platform::setInstallDirectory(testsupport::binDirectory());
        DeleteErrorReporter();
    }
    void touch(const QString& name, const QByteArray& content = {})
    {
        QFile file(name.startsWith('/') ? name : program.file(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
    }
    QStringList calls()
    {
        QFile file(program.file("args.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split("--\n", Qt::SkipEmptyParts);
    }
    testsupport::TempDir program;
    QString elf;
};

TEST_F(FlasherFakeConverterTest, TheConverterGetsItsArgumentsAsAList)
{
    ASSERT_TRUE(ConvertElfToBinary(kImageHeader, elf));
    ASSERT_TRUE(ConvertElfToBinary(kWholeImage, elf));
    const QString out = ImageFilePath();
    EXPECT_EQ(calls(), QStringList({"-b\n0x02020000\n-e\n0x02020080\n" + elf + "\n-o\n" + out + "\n",
                                    "-b\n__self_program_begin_marker\n-e\n__self_program_end_marker\n" + elf + "\n-o\n" +
                                        out + "\n"}));
    EXPECT_FALSE(QFile::exists(program.file("hacked")));
    QFile image(out);
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    EXPECT_EQ(image.readAll(), "converted");
    EXPECT_FALSE(ConvertElfToBinary(2, elf));
}

TEST_F(FlasherFakeConverterTest, AFailedConversionLeavesNoImageBehind)
{
    ASSERT_TRUE(ConvertElfToBinary(kWholeImage, elf));
    const struct {
        const char* marker;
        const char* trace;
    } cases[] = {
        {"fail", "Conversion failed...exit code 3: broken ELF\n"},
        {"empty", "Conversion failed...no binary file was written: \n"},
    };
    for (const auto& c : cases) {
        touch(c.marker);
        EXPECT_FALSE(ConvertElfToBinary(kWholeImage, elf)) << c.marker;
        EXPECT_FALSE(QFile::exists(ImageFilePath())) << c.marker;
        EXPECT_TRUE(traceText().contains(c.trace)) << c.marker;
        QFile::remove(program.file(c.marker));
    }
    QFile::remove(program.file("elf2bin"));
    EXPECT_FALSE(ConvertElfToBinary(kWholeImage, elf));
    EXPECT_TRUE(traceText().contains("Please ensure that elf2bin utility is present"));
}

TEST_F(FlasherFakeConverterTest, AConverterThatDoesNotEndIsStopped)
{
    touch("slow");
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(ConvertElfToBinary(kWholeImage, elf));
    EXPECT_LT(timer.elapsed(), kConverterWaitMs + 5000);
    EXPECT_TRUE(traceText().contains("the converter did not end within 10000 ms"));
}

TEST_F(FlasherFakeConverterTest, AMissingElfFileRunsNothing)
{
    EXPECT_FALSE(ConvertElfToBinary(kWholeImage, program.file("missing.elf")));
    EXPECT_FALSE(ConvertElfToBinary(kWholeImage, program.path()));
    EXPECT_FALSE(ConvertElfToBinary(kWholeImage, ""));
    EXPECT_TRUE(calls().isEmpty());
}

class FlasherImageTest : public ::testing::Test {
protected:
    void TearDown() override { DeleteErrorReporter(); }
    void writeImage(const QByteArray& bytes)
    {
        QFile file(ImageFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    testsupport::TempDir dir;
};

TEST_F(FlasherImageTest, TheRealConverterCutsTheHeaderAndTheProgram)
{
    const QString elf = makeFirmwareElf(dir.path());
    ASSERT_FALSE(elf.isEmpty()) << "binutils (as, ld) are needed";
    ASSERT_TRUE(ConvertElfToBinary(kImageHeader, elf));
    QFile header(ImageFilePath());
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QByteArray expectedHeader = "HDR0Velmora Inc" + QByteArray(1, '\0') + "Tidewire" + QByteArray(1, '\0');
    const QByteArray bytes = header.readAll();
    ASSERT_EQ(bytes.size(), 128);
    EXPECT_EQ(bytes.left(expectedHeader.size()), expectedHeader);
    EXPECT_EQ(bytes.right(1), QByteArray(1, char(0xAA)));
    header.close();
    EXPECT_TRUE(IsTidewireFirmwareImage());

    ASSERT_TRUE(ConvertElfToBinary(kWholeImage, elf));
    QFile whole(ImageFilePath());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray program = whole.readAll();
    EXPECT_EQ(program.size(), 1000);
    EXPECT_EQ(program.left(128), bytes);
    EXPECT_EQ(program.right(1), QByteArray(1, char(0x5C)));
}

TEST_F(FlasherImageTest, TheHeaderMustCarryBothIdentities)
{
    const QByteArray z(1, '\0');
    const struct {
        QByteArray header;
        bool firmware;
    } cases[] = {
        {"xx" + z + "Velmora Inc" + z + "Tidewire" + z, true},
        {"TidewireVelmora Inc" + z + "TIDEWIRE" + z + "x", true},
        {"VELMORA INC" + z + "TiDeWiRe" + z, true},
        {"Velmora Inc" + z + "tidewire" + z, false},
        {"Velmora Inc" + z + "Tidewire2" + z, false},
        {"Velmora Inc" + z, false},
        {QByteArray(120, 'x') + "Velmora Inc" + z + "Tidewire" + z, false},
        {"Velmora Inc" + z + QByteArray(107, 'x') + "Tidewire", true},
    };
    for (const auto& c : cases) {
        writeImage(c.header.leftJustified(std::max<qsizetype>(c.header.size(), 40), '\x11'));
        EXPECT_EQ(IsTidewireFirmwareImage(), c.firmware) << c.header.toStdString();
    }
    platform::writeSetting("SOFTWARE\\Velmora Inc\\TWireFlasher", "DeviceIdentity", "TW-2");
    writeImage("Velmora Inc" + z + "TW-2" + z);
    EXPECT_TRUE(IsTidewireFirmwareImage());
    QFile::remove(ImageFilePath());
    EXPECT_FALSE(IsTidewireFirmwareImage());
}

// A damaged firmware file is refused before any of its headers is read: entries smaller than their
// class's structure would make a few bytes stand for thousands of headers, each section compared with
// each segment, and a table past the end is no table.
TEST_F(FlasherImageTest, AnElfFileWithDamagedHeaderTablesIsRefusedAtOnce)
{
    QFile damaged(testsupport::sourcePath("tools/flasher/tests/fixtures/elf-zero-entry-sizes.elf"));
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    const QByteArray zeroEntrySizes = damaged.readAll();
    constexpr auto elf32 = ELFCLASS32, elf64 = ELFCLASS64;
    const struct {
        const char* what;
        QByteArray bytes;
        const char* error; // null: read
    } cases[] = {
        {"32,768 headers of each kind, of size 0", zeroEntrySizes, "program header entries too small for the ELF class"},
        {"ELF32 program headers one byte short", elfHeader<Elf32_Ehdr>(elf32, {31, 2, 40, 0}, 200),
         "program header entries too small for the ELF class"},
        {"ELF64 program headers of ELF32's size", elfHeader<Elf64_Ehdr>(elf64, {32, 2, 64, 0}, 200),
         "program header entries too small for the ELF class"},
        {"ELF32 section headers of size 0", elfHeader<Elf32_Ehdr>(elf32, {32, 0, 0, 32768}, 200),
         "section header entries too small for the ELF class"},
        {"ELF64 section headers of ELF32's size", elfHeader<Elf64_Ehdr>(elf64, {56, 0, 40, 2}, 200),
         "section header entries too small for the ELF class"},
        {"ELF32 program header table past the end", elfHeader<Elf32_Ehdr>(elf32, {32, 32768, 40, 0}, 200),
         "program header table past the end of the file"},
        {"ELF64 section header table one byte past the end",
         elfHeader<Elf64_Ehdr>(elf64, {56, 1, 64, 2}, 64 + 56 + 2 * 64 - 1),
         "section header table past the end of the file"},
        {"ELF64 tables that end with the file", elfHeader<Elf64_Ehdr>(elf64, {56, 1, 64, 2}, 64 + 56 + 2 * 64),
         nullptr},
        {"ELF32 without tables, their entry sizes 0", elfHeader<Elf32_Ehdr>(elf32, {}), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        elf2bin::ElfReader elf(c.bytes);
        EXPECT_EQ(elftest::refusal(elf), c.error ? c.error : "");
        if (c.error) {
            EXPECT_TRUE(elf.segments.empty());
            EXPECT_TRUE(elf.sections.empty());
        }
    }

    // The converter says so.
    const QString file = dir.file("damaged.elf");
    ASSERT_TRUE(QFile::copy(damaged.fileName(), file));
    GetErrorReporter()->EnableTrace(tracePath(), 255);
    EXPECT_FALSE(ConvertElfToBinary(kWholeImage, file));
    EXPECT_TRUE(traceText().contains("exit code 1: elf2bin: program header entries too small for the ELF class"))
        << traceText().toStdString();
    EXPECT_FALSE(QFile::exists(ImageFilePath()));
}

TEST(FlasherModemGate, VersionsAboveOnePointFour)
{
    const std::pair<const char*, bool> cases[] = {
        {"01.04.07", false}, {"01.04.00", false}, {"00.09.00", false}, {"01.05.00", true},
        {"02.00.00", true},  {"10.00.00", true},  {"ab.cd.ef", false}, {"02.00", false},
        {"", false},
    };
    for (auto [version, allowed] : cases)
        EXPECT_EQ(ModemSettingsSupported(version), allowed) << version;
}

} // namespace
