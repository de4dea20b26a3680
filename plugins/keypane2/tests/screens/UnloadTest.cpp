// The module as the host calls it: freed after each call, so once the sheet has closed (Cancel or
// OK) nothing of it is mapped, nothing the process keeps points where it was, and the next call loads
// it afresh.
#include "core/KeypaneFixture.h"

#include "OwnedText.h"
#include "PluginHost.h"
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMetaType>
#include <QPushButton>

#include <algorithm>
#include <fstream>
#include <link.h>
#include <sstream>
#include <string>
#include <sys/uio.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

struct Mapping {
    quintptr begin = 0;
    quintptr end = 0;
    std::string perms;
    std::string path;
};

std::vector<Mapping> Mappings()
{
    std::vector<Mapping> mappings;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        Mapping m;
        std::string range, offset, device, inode;
        fields >> range >> m.perms >> offset >> device >> inode;
        std::getline(fields >> std::ws, m.path);
        const std::size_t dash = range.find('-');
        m.begin = std::stoull(range.substr(0, dash), nullptr, 16);
        m.end = std::stoull(range.substr(dash + 1), nullptr, 16);
        mappings.push_back(m);
    }
    return mappings;
}

bool Names(const Mapping& m, const char* file)
{
    const std::size_t slash = m.path.rfind('/');
    return slash != std::string::npos && m.path.compare(slash + 1, std::string::npos, file) == 0;
}

QStringList MappedFiles(const char* file)
{
    QStringList found;
    for (const Mapping& m : Mappings())
        if (Names(m, file))
            found << QString::fromStdString(m.path);
    return found;
}

// Address ranges, kept complemented so that the scan does not take the test's own note of them for a
// pointer.
class Span {
public:
    void Add(quintptr begin, quintptr end) { m_parts.push_back({~begin, ~end}); }
    bool IsEmpty() const { return m_parts.empty(); }
    quintptr Begin() const { return m_parts.empty() ? 0 : ~m_parts.front().first; }
    bool Contains(quintptr value) const
    {
        return std::any_of(m_parts.begin(), m_parts.end(),
                           [value](const auto& part) { return value >= ~part.first && value < ~part.second; });
    }
    // The parts at which nothing is mapped now. Where something else has been mapped since, a pointer
    // there is that mapping's.
    Span Unmapped() const
    {
        Span unmapped;
        const std::vector<Mapping> mappings = Mappings();
        for (const auto& part : m_parts) {
            quintptr from = ~part.first;
            for (const Mapping& m : mappings) {
                if (m.end <= from || m.begin >= ~part.second)
                    continue;
                if (m.begin > from)
                    unmapped.Add(from, m.begin);
                from = std::max(from, m.end);
            }
            if (from < ~part.second)
                unmapped.Add(from, ~part.second);
        }
        return unmapped;
    }

private:
    std::vector<std::pair<quintptr, quintptr>> m_parts;
};

Span ModuleSpan(const char* file)
{
    Span span;
    for (const Mapping& m : Mappings())
        if (Names(m, file))
            span.Add(m.begin, m.end);
    return span;
}

// The loader's and the C runtime's own books keep what they freed of a library (its link map, its
// atexit entries marked done, the unwinder's cache); the sanitizer's runtime keeps its stacks.
bool RuntimeBookkeeping(const std::string& path)
{
    for (const char* runtime : {"/ld-linux", "/libc.so", "/libgcc_s.so", "/libasan.so", "/libubsan.so"})
        if (path.find(runtime) != std::string::npos)
            return true;
    return false;
}

struct Region {
    quintptr begin = 0;
    quintptr end = 0;
    std::string owner; // empty: anonymous memory
};

// The writable data of every loaded library and of the program, bss included.
std::vector<Region> LibraryData()
{
    std::vector<Region> regions;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W))
                    continue;
                const quintptr begin = info->dlpi_addr + segment.p_vaddr;
                static_cast<std::vector<Region>*>(out)->push_back(
                    {begin & ~quintptr(7), begin + segment.p_memsz,
                     *info->dlpi_name ? std::string(info->dlpi_name) : std::string("the program")});
            }
            return 0;
        },
        &regions);
    return regions;
}

#if defined(__SANITIZE_ADDRESS__)
// Whether the word at that address lies inside a live heap block that the program allocated (not the
// loader or the C runtime, whose books keep what they freed). The sanitizer is asked about heap
// addresses only: its description of any other address walks its list of globals, which keeps the
// freed module's entries.
bool InLiveBlockOfTheProgram(quintptr at, QString& allocatedIn)
{
    void* const address = reinterpret_cast<void*>(at);
    void* trace[8] = {};
    int thread = 0;
    const std::size_t frames = __asan_get_alloc_stack(address, trace, 8, &thread);
    if (frames < 2 || __asan_address_is_poisoned(address))
        return false;
    // The block itself: the sanitizer also finds one for an address a little past its end.
    char name[8];
    void* block = nullptr;
    std::size_t size = 0;
    if (std::string(__asan_locate_address(address, name, sizeof name, &block, &size)) != "heap" ||
        at < quintptr(block) || at >= quintptr(block) + size)
        return false;
    // Past the sanitizer's allocation function.
    char caller[512] = {};
    __sanitizer_symbolize_pc(trace[1], "%m %F %L", caller, sizeof caller);
    allocatedIn = QString::fromLocal8Bit(caller);
    return !RuntimeBookkeeping(caller);
}
#endif

// Every word in memory the process keeps that holds an address inside the span where nothing is mapped
// now: the writable data of every library and of the program, and (in the sanitizer's build, which
// tells live from freed blocks) every live heap block. Stacks are left out: no frame of the module is
// left, and what lies below the live frames is old.
QStringList PointersInto(const Span& span)
{
    const Span gone = span.Unmapped();
    std::vector<Region> regions;
    for (const Region& data : LibraryData())
        if (!RuntimeBookkeeping(data.owner))
            regions.push_back(data);
#if defined(__SANITIZE_ADDRESS__)
    // Anonymous memory holds the heap; the sanitizer's shadow is terabytes of mostly untouched memory.
    for (const Mapping& m : Mappings())
        if (m.perms.starts_with("rw") && m.path.empty() && m.end - m.begin < (quintptr(1) << 32))
            regions.push_back({m.begin, m.end, {}});
#endif
    std::vector<quintptr> words(1 << 16);
    // The scan's own lists: a region may end where the module began.
    const auto scansOwn = [&](quintptr at) {
        return (at >= quintptr(words.data()) && at < quintptr(words.data() + words.size())) ||
               (at >= quintptr(regions.data()) && at < quintptr(regions.data() + regions.size()));
    };
    QStringList found;
    for (const Region& region : regions)
        for (quintptr part = region.begin; part < region.end; part += words.size() * sizeof(quintptr)) {
            const std::size_t count = std::min<quintptr>(words.size(), (region.end - part) / sizeof(quintptr));
            iovec local{words.data(), count * sizeof(quintptr)};
            iovec remote{reinterpret_cast<void*>(part), local.iov_len};
            if (process_vm_readv(getpid(), &local, 1, &remote, 1, 0) != ssize_t(local.iov_len)) {
                // Anonymous memory may have been given back since the list was read.
                if (!region.owner.empty())
                    found << QStringLiteral("%1 cannot be read").arg(QString::fromStdString(region.owner));
                break;
            }
            for (std::size_t i = 0; i < count; ++i) {
                const quintptr at = part + i * sizeof(quintptr);
                if (!gone.Contains(words[i]) || scansOwn(at))
                    continue;
                QString where = QString::fromStdString(region.owner);
#if defined(__SANITIZE_ADDRESS__)
                QString allocatedIn;
                if (region.owner.empty() && !InLiveBlockOfTheProgram(at, allocatedIn))
                    continue;
                if (region.owner.empty())
                    where = QStringLiteral("a heap block allocated in ") + allocatedIn;
#endif
                found << QStringLiteral("%1 (%2) holds module+%3")
                             .arg(at, 0, 16)
                             .arg(where)
                             .arg(words[i] - span.Begin(), 0, 16);
            }
        }
    return found;
}

// The name of every type registered with the meta-type system beyond Qt's own: one whose description
// lay in a freed module would crash here.
QStringList RegisteredTypeNames()
{
    QStringList names;
    for (int id = QMetaType::User; QMetaType::isRegistered(id); ++id)
        names << QString::fromLatin1(QMetaType(id).name());
    return names;
}

// As a screen reader meets a window: each widget's accessible name and role, the interfaces kept in
// Qt's cache.
QStringList AccessibleTexts(QWidget& window)
{
    QStringList texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets)
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget))
            texts << accessible->text(QAccessible::Name) + QLatin1Char('|') +
                         QString::fromLatin1(qAccessibleRoleString(accessible->role()));
    return texts;
}

// Every edit's text of the window copied in turn, as a user may; the last stays on the clipboard, which
// outlives the call. That text, in the test's own memory.
QString CopyEachText(QWidget& window)
{
    QString last;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        // A masked edit (the pass codes) copies nothing.
        if (edit->echoMode() != QLineEdit::Normal)
            continue;
        edit->selectAll();
        edit->copy();
        last = platform::ownedCopy(edit->text());
    }
    return last;
}

class Unload : public KeypaneTest {
protected:
    void SetUp() override
    {
        KeypaneTest::SetUp();
        for (CController* each : Subnet(1)->Controllers())
            if (each->GetName() == QLatin1String(kKeypane))
                Current()->SetCurrentController(each);
        ASSERT_NE(Current()->CurrentController(), nullptr);
    }

    // Application Selection on the Keypane, as the host's command runs it; the steps work the sheet.
    void ShowSheet(const std::function<void(pluginkit::PropertySheet&)>& steps)
    {
        Drive([&](QDialog& shown) {
            auto& sheet = static_cast<pluginkit::PropertySheet&>(shown);
            m_module = ModuleSpan("Keypane2.so");
            steps(sheet);
            return sheet.result();
        });
        ShowApplicationSelection(ctype::Keypane2);
        pluginkit::SetModalDriver({});
    }

    Span m_module; // where the module lay while the sheet showed
};

TEST_F(Unload, AfterTheSheetClosesNothingOfTheModuleStaysAndTheNextCallLoadsItAgain)
{
    const struct {
        const char* way;
        bool change;
        int button;
    } closings[] = {
        {"Cancel at once", false, pluginkit::IDCANCEL_BUTTON},
        {"OK after a change", true, pluginkit::IDOK_BUTTON},
    };
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.way);
        QString caption, copied;
        ShowSheet([&](pluginkit::PropertySheet& sheet) {
            sheet.show();
            caption = platform::ownedCopy(sheet.windowTitle());
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                EXPECT_TRUE(sheet.SetActivePage(i));
            EXPECT_FALSE(AccessibleTexts(sheet).isEmpty());
            copied = CopyEachText(sheet);
            if (closing.change)
                sheet.GetPage(0)->SetModified(true);
            sheet.Button(closing.button)->click();
            EXPECT_TRUE(sheet.HasEnded());
        });
        EXPECT_EQ(caption, "Configuration Screen For KP2_1") << "the module was loaded afresh and works";
        ASSERT_FALSE(m_module.IsEmpty()) << "the sheet came from the module";
        EXPECT_EQ(MappedFiles("Keypane2.so"), QStringList());
        EXPECT_EQ(PointersInto(m_module), QStringList());
        // The rest of the process goes on: what was posted runs, the widgets left are deleted, the
        // clipboard and every registered type are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
        for (const QString& name : RegisteredTypeNames())
            EXPECT_FALSE(name.contains("keypane2::")) << name.toStdString();
    }
    EXPECT_EQ(messages().count(), 0);

    // Another export of it afterwards, by the host's restore chain, which frees it again.
    EXPECT_EQ(Current()->UpdateKP2Devices(), 1);
    EXPECT_EQ(MappedFiles("Keypane2.so"), QStringList());

    // A text of the module that the host keeps (the test screen's message) is the host's own copy.
    ShowScreenThroughModule(QStringLiteral("Keypane2"), pluginexports::ShowTestScreen, Keypane(), 0, {});
    EXPECT_EQ(MappedFiles("Keypane2.so"), QStringList());
    EXPECT_EQ(messages().texts(), QStringList("Test screen not supported for Keypane 2.0"));
}

} // namespace
