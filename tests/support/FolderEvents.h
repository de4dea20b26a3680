#pragma once
// What happened to the names of one folder, as the kernel tells it (inotify): to see that a file is
// replaced in one step, by a rename over it, and never removed or moved away first. Header only.
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

class FolderEvents {
public:
    explicit FolderEvents(const QString& folder)
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~FolderEvents()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    bool isWatching() const { return m_fd >= 0; }
    // What befell name since the watch began, in order: "created", "removed", "moved away",
    // "moved in". The kernel queues an event as the change is made, so all are there once the
    // change has returned.
    QStringList of(const QString& name)
    {
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                m_events.append({QFile::decodeName(event->len ? event->name : ""), event->mask});
                at += sizeof(inotify_event) + event->len;
            }
        QStringList what;
        for (const auto& [file, mask] : m_events) {
            if (file != name)
                continue;
            if (mask & IN_CREATE)
                what << "created";
            if (mask & IN_DELETE)
                what << "removed";
            if (mask & IN_MOVED_FROM)
                what << "moved away";
            if (mask & IN_MOVED_TO)
                what << "moved in";
        }
        return what;
    }

private:
    int m_fd = -1;
    QList<std::pair<QString, std::uint32_t>> m_events;
};

} // namespace testsupport
