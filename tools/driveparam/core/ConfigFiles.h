#pragma once
// Where the drive program's files are. The files the program ships ("FCLANG.INI", "AS2_BIN.INI",
// the definition data) stand beside the program; the user's writable ones ("Rotavel.ini",
// "APPDPATH.INI", "ROTV2DL.INI") live in one per-user folder, by default ~/.config/Rotavel, so that
// the program runs from a read-only install. Tests point both folders elsewhere.
#include <QString>

namespace rotavel {

QString configDirectory();
void setConfigDirectory(const QString& dir);

// The program's own folder: set explicitly (tests), else the install folder.
QString programDirectory();
void setProgramDirectory(const QString& dir);

QString settingsFile();      // "Rotavel.ini"
QString pathFile();          // "APPDPATH.INI"
QString languageRequestFile(); // "ROTV2DL.INI"
QString languageFile();      // "FCLANG.INI"
QString firmwareBinFile();   // "AS2_BIN.INI"

// dir and name joined by one separator, whether or not dir ends with one.
QString joinPath(const QString& dir, const QString& name);
// The part of a path after its last "/" or "\".
QString fileNamePart(const QString& path);

// A first run has no per-user files yet: they are made from the copies shipped beside the program,
// with the definition folders pointing at the shipped data and the parameter folder in the user's
// data folder. Files that exist are left alone.
void prepareUserFiles();
// Writes "APPDPATH.INI" from the shipped model with the definition folders below dataDirectory and
// the parameter files in parameterDirectory.
void writePathFile(const QString& dataDirectory, const QString& parameterDirectory);

} // namespace rotavel
