#pragma once
// A full disk for the database engine, without a file system of its own: while a FullDisk lives, the
// connections opened meanwhile write through a layer over the engine's default file layer that takes
// no more than a budget of bytes; a write that would grow a file past it fails as a write to a full
// disk does (SQLITE_FULL), rollback journals included, and everything already written stays readable.
// As on a real disk, bytes a file already holds can be written again (a rollback puts pages back in
// place) whatever the budget. Header only.
//
//   testsupport::FullDisk disk;            // unlimited until told
//   ... open the project ...
//   disk.SetBudget(0);                     // from now on the disk is full
//   ... close the project: a connection must not outlive the layer it writes through ...
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace testsupport {

class FullDisk {
public:
    FullDisk()
    {
        m_default = sqlite3_vfs_find(nullptr);
        m_vfs = *m_default;
        m_vfs.zName = "lumetra-full-disk";
        m_vfs.szOsFile = int(sizeof(File)) + m_default->szOsFile;
        m_vfs.pAppData = this;
        m_vfs.xOpen = &Open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FullDisk()
    {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(m_default, 1);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Bytes that may still be written; negative: no limit.
    void SetBudget(long long bytes) { m_budget = bytes; }
    // Writes refused so far.
    int Refused() const { return m_refused; }
    // Bytes the files grew by so far (what a store needs is the difference across it).
    long long Written() const { return m_written; }

private:
    struct File {
        sqlite3_file base;
        FullDisk* disk;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static File* of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static sqlite3_file* inner(sqlite3_file* file) { return of(file)->real(); }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* disk = static_cast<FullDisk*>(vfs->pAppData);
        File* shim = of(file);
        std::memset(shim, 0, sizeof(File));
        shim->disk = disk;
        const int rc = disk->m_default->xOpen(disk->m_default, name, shim->real(), flags, outFlags);
        if (shim->real()->pMethods) {
            disk->Methods(shim->real()->pMethods);
            shim->base.pMethods = &disk->m_methods;
        }
        return rc;
    }

    void Methods(const sqlite3_io_methods* methods)
    {
        if (m_methods.iVersion)
            return;
        m_methods = *methods;
        m_methods.xClose = [](sqlite3_file* f) {
            const int rc = inner(f)->pMethods->xClose(inner(f));
            f->pMethods = nullptr;
            return rc;
        };
        m_methods.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return inner(f)->pMethods->xRead(inner(f), data, amount, offset);
        };
        m_methods.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            FullDisk* disk = of(f)->disk;
            sqlite3_int64 size = 0;
            if (inner(f)->pMethods->xFileSize(inner(f), &size) != SQLITE_OK)
                size = 0;
            const long long grows = std::max<long long>(0, offset + amount - size);
            const long long budget = disk->m_budget;
            if (budget >= 0) {
                if (grows > budget) {
                    ++disk->m_refused;
                    return SQLITE_FULL;
                }
                disk->m_budget = budget - grows;
            }
            disk->m_written += grows;
            return inner(f)->pMethods->xWrite(inner(f), data, amount, offset);
        };
        m_methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); };
        m_methods.xSync = [](sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); };
        m_methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); };
        m_methods.xLock = [](sqlite3_file* f, int level) { return inner(f)->pMethods->xLock(inner(f), level); };
        m_methods.xUnlock = [](sqlite3_file* f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); };
        m_methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
        };
        m_methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return inner(f)->pMethods->xFileControl(inner(f), op, arg);
        };
        m_methods.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
        m_methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
        };
        if (methods->iVersion >= 2) {
            m_methods.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, out);
            };
            m_methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
            };
            m_methods.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
            m_methods.xShmUnmap = [](sqlite3_file* f, int remove) { return inner(f)->pMethods->xShmUnmap(inner(f), remove); };
        }
        if (methods->iVersion >= 3) {
            m_methods.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return inner(f)->pMethods->xFetch(inner(f), offset, amount, out);
            };
            m_methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
            };
        }
    }

    sqlite3_vfs* m_default = nullptr;
    sqlite3_vfs m_vfs{};
    sqlite3_io_methods m_methods{};
    std::atomic<long long> m_budget{-1};
    std::atomic<int> m_refused{0};
    std::atomic<long long> m_written{0};
};

} // namespace testsupport
