#pragma once
// The simulator's end of a pseudo-terminal: the library opens the terminal side as a serial port,
// a simulated interface reads and answers on the master side from a thread of its own.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

namespace simpty {

using Chunk = std::function<void(const QByteArray&)>;

// No echo, no line editing: the bytes go through as written.
void makeRaw(int fd);
// Writes every byte unless the descriptor fails; returns how many it wrote.
int writeAll(int fd, const QByteArray& bytes);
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
    void readUntilWoken(const Chunk& chunk) const;
    void wake() const { simpty::wake(m_wake[1]); }
    // Callers writing from more than one thread serialise the calls.
    void write(const QByteArray& bytes) const;

    // Whether an exchange is under way: bytes the simulator has not read yet, bytes it sent that the
    // library has not read yet (or that may still be on their way), or a chunk being answered. A
    // virtual clock holds still meanwhile (VirtualClock::setHold), whatever the machine's load.
    bool busy() const;
    // The bytes the simulator has written and read on its end so far. A caller that counts what the
    // library sent and took can tell, whatever the machine's load, that bytes are still on their way.
    std::int64_t bytesWritten() const { return m_written; }
    std::int64_t bytesRead() const { return m_read; }
    // While one lives, the reading thread waits on the clock (a late answer) and is not at work.
    class Waiting {
    public:
        explicit Waiting(const PseudoTerminal& terminal) : m_terminal(terminal) { --m_terminal.m_handling; }
        ~Waiting() { ++m_terminal.m_handling; }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

    private:
        const PseudoTerminal& m_terminal;
    };
    // Closes the simulator's end, so that the terminal side hangs up as an unplugged device does.
    // Only once the reading thread has returned.
    void hangUp();

private:
    int m_master = -1;
    int m_slaveKeeper = -1; // keeps the terminal from hanging up while the library has it closed
    int m_wake[2] = {-1, -1};
    QString m_devicePath;
    mutable std::atomic<int> m_handling{0};
    mutable std::atomic<std::int64_t> m_lastWriteMs{-1};
    mutable std::atomic<std::int64_t> m_written{0};
    mutable std::atomic<std::int64_t> m_read{0};
};

} // namespace simpty
