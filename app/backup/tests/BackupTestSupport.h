#pragma once
// What the backup and restore tests share besides the model's test steps: a file's bytes, diskettes
// in a drive, a fixed drive of the test's free space.
#include "CCorvexDatabase.h"
#include "DriveInfo.h"
#include "MessageBox.h"
#include "ModelTestSupport.h"
#include "strings.h"

#include <QMap>

#include <cstdint>
#include <vector>

namespace backuptest {

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A database file that opens and whose first tables read well, with the first page of a table
// further on garbled: only a read of that table, or the engine's check of every page, finds it.
inline bool DamageTablePage(const QString& path, const QString& table)
{
    int root = 0;
    {
        CCorvexDatabase db;
        db.OpenFile(path, true);
        root = db.Scalar(QStringLiteral("SELECT \"rootpage\" FROM \"sqlite_master\" WHERE \"name\" = ?"), {table}).toInt();
        db.CloseConnection();
    }
    QFile file(path);
    if (root < 2 || !file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return false;
    const int stored = std::uint8_t(header[16]) << 8 | std::uint8_t(header[17]);
    const qint64 page = stored == 1 ? 65536 : stored;
    QByteArray noise(int(page), '\0');
    std::uint32_t x = 2463534242u;
    for (char& b : noise) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = char(x);
    }
    return file.seek((root - 1) * page) && file.write(noise) == noise.size();
}

// Diskettes in one drive: the drive is a folder; inserting another diskette puts the folder's files
// away and brings back those of the one inserted. Each diskette has its own capacity; what the
// drive holds counts against it. Inserting happens when the backup or the restore asks for a diskette
// by number.
class SimulatedDiskettes {
public:
    SimulatedDiskettes(const testsupport::TempDir& dir, std::vector<qint64> capacities)
        : m_drive(dir.file("floppy")), m_store(dir.file("diskettes")), m_capacities(std::move(capacities))
    {
        QDir().mkpath(m_drive);
        for (size_t i = 0; i < m_capacities.size(); ++i)
            QDir().mkpath(Diskette(int(i) + 1));
        m_previousProbe = SetDriveProbe([this](const QString& path) {
            if (!path.startsWith(m_drive))
                return SystemDriveInfo(path);
            const qint64 capacity = m_inserted > 0 && m_inserted <= int(m_capacities.size()) ? m_capacities[m_inserted - 1] : 0;
            return DriveInfo{DriveKind::Removable, capacity - Used(), m_drive};
        });
        m_previousHandler = platform::setMessageHandler([this](const platform::MessageRequest& request) {
            // The backup's prompt and the restore's.
            for (const QString& insert : {LoadString(IDS_INSERT_FLOPPY), QStringLiteral("Please insert Floppy No : ")})
                if (request.text.startsWith(insert)) {
                    const int asked = request.text.mid(insert.size()).toInt();
                    Insert(m_swaps.contains(asked) ? m_swaps.take(asked) : asked);
                }
            return m_previousHandler(request);
        });
    }
    ~SimulatedDiskettes()
    {
        Insert(0);
        SetDriveProbe(m_previousProbe);
        platform::setMessageHandler(m_previousHandler);
    }

    QString Drive() const { return m_drive; }
    // Takes the diskette out of the drive.
    void Eject() { Insert(0); }
    // What a diskette holds once it is out of the drive.
    QString Diskette(int number) const { return m_store + '/' + QString::number(number); }
    int Inserted() const { return m_inserted; }
    // The next time diskette asked is asked for, diskette instead goes in.
    void InsertInstead(int asked, int instead) { m_swaps[asked] = instead; }
    // Files put on a diskette before the backup.
    void Put(int number, const QString& name, const QByteArray& bytes)
    {
        QFile file(Diskette(number) + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    qint64 Used() const
    {
        qint64 used = 0;
        for (const QFileInfo& f : QDir(m_drive).entryInfoList(QDir::Files))
            used += f.size();
        return used;
    }
    void Move(const QString& from, const QString& to)
    {
        for (const QString& name : QDir(from).entryList(QDir::Files))
            QFile::rename(from + '/' + name, to + '/' + name);
    }
    void Insert(int number)
    {
        if (m_inserted > 0)
            Move(m_drive, Diskette(m_inserted));
        m_inserted = number;
        if (number > 0 && number <= int(m_capacities.size()))
            Move(Diskette(number), m_drive);
    }

    QString m_drive;
    QString m_store;
    std::vector<qint64> m_capacities;
    int m_inserted = 0;
    QMap<int, int> m_swaps;
    DriveProbe m_previousProbe;
    platform::MessageHandler m_previousHandler;
};

// A fixed drive with room for anything, whatever the test machine's folders are mounted on.
class FixedDrive {
public:
    explicit FixedDrive(qint64 free = qint64(1) << 40, DriveKind kind = DriveKind::Fixed)
    {
        m_previous = SetDriveProbe([free, kind](const QString& path) {
            return DriveInfo{kind, free, QFileInfo(path).absolutePath()};
        });
    }
    ~FixedDrive() { SetDriveProbe(m_previous); }

private:
    DriveProbe m_previous;
};


} // namespace backuptest
