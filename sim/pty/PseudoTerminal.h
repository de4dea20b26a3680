#pragma once
// The simulator's end of a pseudo-terminal: the library opens the terminal side as a serial port,
// a simulated interface reads and answers on the master side from a thread of its own.
#include <QByteArray>
#include <QString>
#include <functional>

namespace simpty {

using Chunk = std::function<void(const QByteArray&)>;

// No echo, no line editing: the bytes go through as written.
void makeRaw(int fd);
// Writes every byte unless the descriptor fails.
void writeAll(int fd, const QByteArray& bytes);
// Hands on what arrives on fd until a byte arrives on wakeFd (or polling fails).
void readUntilWoken(int fd, int wakeFd, const Chunk& chunk);
// Makes readUntilWoken return.
void wake(int wakeFd);

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool isOpen() const { return m_master >= 0; }
    // The terminal the library opens.
    QString devicePath() const { return m_devicePath; }

    // For the reading thread; returns once wake() is called.
    void readUntilWoken(const Chunk& chunk) const { simpty::readUntilWoken(m_master, m_wake[0], chunk); }
    void wake() const { simpty::wake(m_wake[1]); }
    // Callers writing from more than one thread serialise the calls.
    void write(const QByteArray& bytes) const { writeAll(m_master, bytes); }
    // Closes the simulator's end, so that the terminal side hangs up as an unplugged device does.
    // Only once the reading thread has returned.
    void hangUp();

private:
    int m_master = -1;
    int m_slaveKeeper = -1; // keeps the terminal from hanging up while the library has it closed
    int m_wake[2] = {-1, -1};
    QString m_devicePath;
};

} // namespace simpty
