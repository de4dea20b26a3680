#pragma once
// Stand-in for the version resources of the delivered files: every deliverable of the build carries
// its texts in an ELF note of owner "Lumetra" (type 1: NUL-ended name and value pairs, written by
// lumetra_version_info() in cmake/Lumetra.cmake). They are read from the file's section headers and
// notes, without loading it.
#include <QMap>
#include <QString>

namespace platform {

// The version texts of the file ("ProductVersion", "FileDescription", ...); empty when the file is
// missing, is no ELF file or carries no such note.
QMap<QString, QString> readVersionTexts(const QString& path);

} // namespace platform
