// elf2bin: writes the bytes of an ELF firmware file between two addresses as a raw image.
//
//     elf2bin -b <address or symbol> -e <address or symbol> <elf file> -o <image file>
//
// The loadable contents come from "objcopy -O binary"; this program finds where that output starts,
// resolves the two symbols from the ELF symbol table and cuts the range [begin, end).
#include "ElfReader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

int fail(const char* text, const QByteArray& detail = {})
{
    std::fprintf(stderr, "elf2bin: %s%s%s\n", text, detail.isEmpty() ? "" : ": ", detail.constData());
    return 1;
}

} // namespace

using namespace elf2bin;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QByteArray begin, end, input, output;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if ((arg == "-b" || arg == "-e" || arg == "-o") && i + 1 < argc)
            (arg == "-b" ? begin : arg == "-e" ? end : output) = argv[++i];
        else if (input.isEmpty() && !arg.startsWith('-'))
            input = arg;
        else
            return fail("unexpected argument", arg);
    }
    if (begin.isEmpty() || end.isEmpty() || input.isEmpty() || output.isEmpty())
        return fail("usage: elf2bin -b <address or symbol> -e <address or symbol> <elf file> -o <image file>");

    QFile file(QFile::decodeName(input));
    if (!file.open(QIODevice::ReadOnly))
        return fail("cannot read", input);
    ElfReader elf(file.readAll());
    QByteArray error;
    if (!elf.parse(&error))
        return fail(error.constData(), input);
    const std::optional<std::uint64_t> from = resolve(elf, begin), to = resolve(elf, end);
    if (!from)
        return fail("unknown symbol", begin);
    if (!to)
        return fail("unknown symbol", end);
    const std::optional<std::uint64_t> start = elf.imageStart();
    if (!start)
        return fail("no loadable contents", input);

    const QString objcopy = QStandardPaths::findExecutable("objcopy");
    if (objcopy.isEmpty())
        return fail("objcopy (binutils) is not installed");
    QTemporaryDir work;
    const QString raw = work.filePath("image.bin");
    QProcess copy;
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(objcopy, {"-O", "binary", QFile::decodeName(input), raw});
    if (!copy.waitForFinished(30000) || copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
        return fail("objcopy failed", copy.readAll().trimmed());
    QFile image(raw);
    if (!image.open(QIODevice::ReadOnly))
        return fail("objcopy wrote no image");
    const QByteArray bytes = image.readAll();

    if (*from < *start || *to <= *from || *to - *start > std::uint64_t(bytes.size()))
        return fail("the range lies outside the image",
                    QByteArray("0x") + QByteArray::number(qulonglong(*from), 16) + "-0x"
                        + QByteArray::number(qulonglong(*to), 16));
    QFile out(QFile::decodeName(output));
    const QByteArray range = bytes.mid(qsizetype(*from - *start), qsizetype(*to - *from));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(range) != range.size())
        return fail("cannot write", output);
    return 0;
}
