#include "Clock.h"
#include "WaitPump.h"
#include "CVariantArray.h"
#include "ControlRegistry.h"
#include "GuiServices.h"
#include "Help.h"
#include "HelpViewer.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "Paths.h"
#include "PluginLibrary.h"
#include "Settings.h"
#include "StringTable.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "TraceLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QLabel>
#include <QDialog>
#include <QMessageBox>
#include <QHelpEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

TEST(MessageRecorder, KeepsTextsAndAnswersScriptedThenDefaultButtons)
{
    platform::MessageRecorder recorder;
    recorder.answer({platform::IDNO});
    EXPECT_EQ(platform::MessageBox("Delete the network?", platform::MB_YESNO), platform::IDNO);
    EXPECT_EQ(platform::MessageBox("Again?", platform::MB_YESNO), platform::IDYES);
    EXPECT_EQ(platform::MessageBox("Sure?", platform::MB_YESNO | platform::MB_DEFBUTTON2), platform::IDNO);
    EXPECT_EQ(platform::MessageBox("Done"), platform::IDOK);
    EXPECT_EQ(recorder.texts(), QStringList({"Delete the network?", "Again?", "Sure?", "Done"}));
}

TEST(MessageRecorder, RestoresThePreviousHandler)
{
    {
        platform::MessageRecorder inner;
        platform::MessageBox("inner");
        EXPECT_EQ(inner.count(), 1);
    }
    platform::MessageBox("outer");
    EXPECT_EQ(testsupport::messages().lastText(), QString("outer"));
}

TEST(VirtualClock, SleepsAndTimersRunOnVirtualTime)
{
    platform::VirtualClock clock;
    EXPECT_EQ(&platform::clock(), &clock);
    std::vector<std::pair<int, std::uint64_t>> fired;
    clock.startTimer(500, [&] { fired.push_back({1, clock.tickCount()}); });
    clock.startTimer(100, [&] { fired.push_back({2, clock.tickCount()}); });
    int cancelled = clock.startTimer(200, [&] { fired.push_back({3, clock.tickCount()}); });
    clock.cancelTimer(cancelled);
    QDateTime start = clock.now();
    platform::clock().sleep(45000);
    EXPECT_EQ(clock.tickCount(), 45000u);
    EXPECT_EQ(start.msecsTo(clock.now()), 45000);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0], (std::pair<int, std::uint64_t>{2, 100}));
    EXPECT_EQ(fired[1], (std::pair<int, std::uint64_t>{1, 500}));
}

TEST(VirtualClock, LongTimeoutEndsQuicklyAndPromptAnswerWins)
{
    platform::VirtualClock clock;
    clock.setQuantum(1000);
    std::mutex m;
    std::condition_variable cv;
    bool ready = false;
    std::unique_lock lock(m);
    auto realStart = std::chrono::steady_clock::now();
    EXPECT_FALSE(clock.waitFor(cv, lock, 80000, [&] { return ready; }));
    EXPECT_EQ(clock.tickCount(), 80000u);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(5));

    // The answer is under way from the start: time holds still until it comes, however slow the
    // machine is to run its thread.
    std::atomic<bool> underWay{true};
    clock.setHold([&] { return underWay.load(); });
    const std::uint64_t asked = clock.tickCount();
    std::thread answer([&] {
        std::lock_guard g(m);
        ready = true;
        underWay = false;
        cv.notify_all();
    });
    EXPECT_TRUE(clock.waitFor(cv, lock, 80000, [&] { return ready; }));
    EXPECT_LT(clock.tickCount() - asked, 80000u);
    lock.unlock();
    answer.join();
}

// A hold that never ends lets time go on after its limit. Threads that follow the clock never move it.
TEST(VirtualClock, AHoldEndsAtItsLimitAndFollowersNeverMoveTime)
{
    platform::VirtualClock clock;
    clock.setQuantum(1000);
    std::mutex m;
    std::condition_variable cv;
    std::unique_lock lock(m);
    clock.setHold([] { return true; }, 50);
    EXPECT_FALSE(clock.waitFor(cv, lock, 60000, [] { return false; })) << "a hold nobody ends";
    lock.unlock();
    clock.setHold({});

    const std::uint64_t start = clock.tickCount();
    std::atomic<bool> followerDone{false};
    std::atomic<int> slices{0};
    std::thread follower([&] {
        platform::followClockOnThisThread();
        std::mutex fm;
        std::condition_variable fcv;
        std::unique_lock fl(fm);
        clock.waitFor(fcv, fl, 5000, [&] {
            ++slices;
            return false;
        });
        followerDone = true;
    });
    // The follower's own waiting moves nothing; a sleep of the system's moves it past the deadline.
    while (slices < 20)
        std::this_thread::yield();
    EXPECT_EQ(clock.tickCount(), start);
    EXPECT_FALSE(followerDone);
    clock.sleep(5000);
    follower.join();
    EXPECT_TRUE(followerDone);
}

TEST(VirtualClock, AWaiterNeverMovesTimeBack)
{
    platform::VirtualClock clock;
    std::mutex m;
    std::condition_variable cv;
    std::atomic<bool> advanced{false};
    std::thread sleeper([&] {
        clock.sleep(4000);
        advanced = true;
    });
    std::unique_lock lock(m);
    // A short wait whose deadline the sleeper's advance overtakes.
    clock.waitFor(cv, lock, 100, [&] { return advanced.load(); });
    lock.unlock();
    sleeper.join();
    EXPECT_GE(clock.tickCount(), 4000u);
}

// A wait on the system clock runs the pump of its thread now and then, outside the waiter's lock and
// never inside the pump itself; other threads wait plainly.
TEST(SystemClock, WaitsRunThePumpOfTheirThreadOnly)
{
    platform::SystemClock clock;
    std::mutex mutex;
    std::condition_variable cv;
    bool answered = false;
    int pumped = 0;
    bool insideSeen = false;
    bool lockFree = true;
    platform::setWaitPump([&] {
        ++pumped;
        insideSeen = platform::insideWait();
        lockFree = lockFree && mutex.try_lock();
        if (lockFree)
            mutex.unlock();
        clock.sleep(30); // a wait inside the pump does not pump again
    });

    EXPECT_FALSE(platform::insideWait());
    // Once per slice of a longer sleep, however slow the machine makes each slice.
    for (int i = 0; i < 100 && pumped < 2; ++i)
        clock.sleep(120);
    EXPECT_GE(pumped, 2);
    EXPECT_TRUE(insideSeen);
    EXPECT_FALSE(platform::insideWait());

    pumped = 0;
    std::thread answer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::lock_guard lock(mutex);
        answered = true;
        cv.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(clock.waitFor(cv, lock, 5000, [&] { return answered; }));
        EXPECT_TRUE(lock.owns_lock());
    }
    answer.join();
    EXPECT_GE(pumped, 1);
    EXPECT_TRUE(lockFree);
    {
        std::unique_lock lock(mutex);
        EXPECT_FALSE(clock.waitFor(cv, lock, 60, [] { return false; }));
    }

    pumped = 0;
    std::thread other([&] { clock.sleep(60); });
    other.join();
    EXPECT_EQ(pumped, 0);
    platform::setWaitPump({});
}

TEST(Settings, RoundTripAtKeyPathsAndHives)
{
    // A key no test program fills before its tests (their serial ports sit under "Comm").
    const QString key = "SOFTWARE\\Velmora Inc\\Trellan\\Comm\\Modem";
    EXPECT_FALSE(platform::settingsKeyExists(key));
    EXPECT_EQ(platform::readSetting(key, "Baud", 38400).toInt(), 38400);
    EXPECT_TRUE(platform::writeSetting(key, "Baud", 115200));
    EXPECT_TRUE(platform::writeSetting(key, "PCCName", "LON 1"));
    EXPECT_EQ(platform::readSetting(key, "Baud").toInt(), 115200);
    EXPECT_EQ(platform::readSetting(key, "Baud", {}, platform::Hive::LocalMachine), QVariant());
    EXPECT_TRUE(platform::settingsKeyExists(key));
    EXPECT_EQ(platform::settingNames(key).size(), 2);
    EXPECT_TRUE(platform::removeSettingsKey(key));
    EXPECT_FALSE(platform::settingsKeyExists(key));
}

TEST(Paths, PlainFileNamesAndContainment)
{
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {{"restore.log", true}, {"", false}, {"..", false}, {".", false},
                 {"a/b", false},        {"a\\b", false}, {"../x", false}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::isPlainFileName(c.name), c.plain) << c.name;
    testsupport::TempDir dir;
    EXPECT_TRUE(platform::isPathInside(dir.file("a/b.so"), dir.path()));
    EXPECT_FALSE(platform::isPathInside(dir.file("../b.so"), dir.path()));
    EXPECT_FALSE(platform::isPathInside(dir.path() + "x/b.so", dir.path()));
}

TEST(Paths, LogFolderIsOverridableAndCreated)
{
    testsupport::TempDir dir;
    platform::setLogDirectory(dir.file("logs"));
    EXPECT_TRUE(platform::appendTraceLine(platform::logFilePath("t.log"), "50% done %s"));
    QFile f(dir.file("logs/t.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("50% done %s\n"));
    // A trace line makes the folder it goes to when the folder is missing.
    platform::setLogDirectory(dir.file("later/logs"));
    EXPECT_TRUE(platform::appendTraceLine(platform::traceFilePath("u.log"), "first"));
    EXPECT_TRUE(platform::appendTraceLine(platform::traceFilePath("u.log"), "second", platform::LineEnd::CrLf));
    QFile later(dir.file("later/logs/u.log"));
    ASSERT_TRUE(later.open(QIODevice::ReadOnly));
    EXPECT_EQ(later.readAll(), QByteArray("first\nsecond\r\n"));
}

// Test programs run side by side: outside a test's own folders, the per-user folders, the settings
// file and the temporary folder still belong to this program alone.
TEST(Paths, ATestProgramKeepsItsFoldersToItself)
{
    platform::setSettingsFilePath({});
    platform::setLogDirectory({});
    platform::setDataDirectory({});
    platform::setRuntimeDirectory({});
    const QString root = QFileInfo(QDir::tempPath()).absolutePath();
    EXPECT_TRUE(QFileInfo(root).fileName().startsWith(QCoreApplication::applicationName() + '-'))
        << root.toStdString();
    for (const QString& path : {platform::settingsFilePath(), platform::logDirectory(), platform::dataDirectory(),
                                platform::runtimeDirectory()})
        EXPECT_TRUE(platform::isPathInside(path, root)) << path.toStdString();
}

// When the wanted run-time folder is not the user's alone, the one of the state folder is taken: a
// folder of the user's that is no link is made private again whatever mode it was left with, and what
// another user put in it while it was open to others goes; every folder above it must be no link, the
// user's, and written by the user alone. Anything else is refused by name and why, and no folder is
// given, so that no lock or socket lands in the working folder.
TEST(Paths, TheStateFoldersRunTimeFolderIsMadePrivateOrNamed)
{
    testsupport::TempDir dir;
    testsupport::ScopedEnvironment environment;
    environment.set("XDG_STATE_HOME", dir.file("state"));
    const QString fallback = dir.file("state/Lumetra/run");
    const QString parent = dir.file("state/Lumetra");
    const QString elsewhere = dir.file("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0755), 0);
    // Another user's folder, where the program must make nothing.
    const QString others = dir.file("others");
    ASSERT_TRUE(QDir().mkpath(others));
    const bool canHandOver = ::chown(QFile::encodeName(others).constData(), 65534, 65534) == 0;
    // The wanted folder, planted: a link to a folder that is not private.
    ASSERT_TRUE(QFile::link(elsewhere, dir.file("wanted")));
    platform::setRuntimeDirectory(dir.file("wanted"));

    auto folderOfMode = [&](const QString& folder, mode_t mode) {
        return QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), mode) == 0;
    };
    auto runOfMode = [&](mode_t mode) { return [&, mode] { return folderOfMode(fallback, mode); }; };
    auto othersFile = [&](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
    };
    struct Case {
        const char* what;
        std::function<bool()> arrange; // false: cannot be arranged here
        QString reason;                // empty: taken
        QString named = {};            // the folder refused when not the run-time folder itself
        QStringList left = {};         // what the folder holds once taken
    };
    const Case cases[] = {
        {"none yet", [] { return true; }, {}},
        {"a folder of ours that others may read", runOfMode(0755), {}},
        {"a folder of ours that anyone may write", runOfMode(0777), {}},
        {"a folder of ours that we may not enter", runOfMode(0000), {}},
        {"a link to a folder of ours",
         [&] { return QDir().mkpath(parent) && QFile::link(elsewhere, fallback); }, "it is a link"},
        {"a file",
         [&] {
             QDir().mkpath(parent);
             QFile file(fallback);
             return file.open(QIODevice::WriteOnly);
         },
         "it is no folder"},
        {"a file where its parent should be",
         [&] {
             QDir().mkpath(dir.file("state"));
             QFile file(parent);
             return file.open(QIODevice::WriteOnly);
         },
         "it is no folder", parent},
        {"a folder of another user's",
         [&] { return runOfMode(0700)() && ::chown(QFile::encodeName(fallback).constData(), 65534, 65534) == 0; },
         "it belongs to another user"},
        {"a parent that is a link into another user's folder",
         [&] { return QDir().mkpath(dir.file("state")) && QFile::link(others, parent); }, "it is a link", parent},
        {"a parent another user can write", [&] { return folderOfMode(parent, 0777); }, "others may write in it",
         parent},
        {"a parent of another user's",
         [&] { return folderOfMode(parent, 0755) && ::chown(QFile::encodeName(parent).constData(), 65534, 65534) == 0; },
         "it belongs to another user", parent},
        {"a formerly 0777 folder holding another user's lock file",
         [&] {
             QFile mine(fallback + "/mine");
             return runOfMode(0777)() && mine.open(QIODevice::WriteOnly)
                 && othersFile(fallback + "/Velmora.PZRA.DMWT.Tidewire.Driver.Mutex.COM3");
         },
         {}, {}, {"mine"}},
        {"a formerly 0777 folder holding another user's folder that is not empty",
         [&] {
             return runOfMode(0777)() && QDir().mkpath(fallback + "/planted")
                 && othersFile(fallback + "/planted/lock")
                 && ::chown(QFile::encodeName(fallback + "/planted").constData(), 65534, 65534) == 0;
         },
         "it holds planted of another user's, which cannot be removed: " + qt_error_string(ENOTEMPTY)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir.file("state")).removeRecursively();
        QFile::remove(parent);
        QFile::remove(dir.file("state"));
        if (!c.arrange()) {
            std::printf("not arranged here: %s\n", c.what);
            continue;
        }
        platform::RefusedFolder refused;
        const QString chosen = platform::runtimeDirectory(&refused);
        if (c.reason.isEmpty()) {
            EXPECT_EQ(chosen, fallback);
            EXPECT_TRUE(refused.folder.isEmpty());
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &info), 0);
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            EXPECT_EQ(info.st_uid, getuid());
            EXPECT_EQ(info.st_mode & 07777, 0700u);
            EXPECT_EQ(QDir(fallback).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      c.left);
        } else {
            EXPECT_EQ(chosen, QString());
            EXPECT_EQ(refused.folder, c.named.isEmpty() ? fallback : c.named);
            EXPECT_EQ(refused.reason, c.reason);
            platform::RefusedFolder again;
            EXPECT_EQ(platform::runtimeDirectory(&again), QString()) << "refused on every call";
            EXPECT_EQ(again.reason, c.reason);
        }
        struct stat target {};
        ASSERT_EQ(::stat(QFile::encodeName(elsewhere).constData(), &target), 0);
        EXPECT_EQ(target.st_mode & 07777, 0755u) << "what a link leads to is left as it is";
        EXPECT_TRUE(QDir(others).isEmpty()) << "nothing is made in another user's folder";
    }
    if (!canHandOver)
        std::printf("not arranged here: another user's folder\n");

    // The home folder and what lies above it are the system's: reached through a link, it is used.
    environment.set("XDG_STATE_HOME", {});
    ASSERT_TRUE(QDir().mkpath(dir.file("home")));
    ASSERT_TRUE(QFile::link(dir.file("home"), dir.file("home-link")));
    environment.set("HOME", dir.file("home-link"));
    platform::RefusedFolder refused;
    EXPECT_EQ(platform::runtimeDirectory(&refused), dir.file("home-link/.local/state/Lumetra/run"))
        << refused.folder.toStdString() << ": " << refused.reason.toStdString();
}

TEST(StringTable, TextsById)
{
    platform::StringTable table{{61495, "You must be an administrator"}, {1, "One"}};
    EXPECT_EQ(table.text(61495), QString("You must be an administrator"));
    EXPECT_EQ(table.text(2), QString());
    EXPECT_TRUE(table.contains(1));
}

TEST(PluginLibrary, RefusesPathsOutsideTheInstallFolderAndMissingFiles)
{
    testsupport::TempDir install;
    platform::setInstallDirectory(install.path());
    platform::PluginLibrary outside("/usr/lib/x86_64-linux-gnu/libc.so.6");
    EXPECT_FALSE(outside.load());
    EXPECT_TRUE(outside.errorString().contains("outside the install folder"));
    platform::PluginLibrary relative("CONTROLLERDLLS/Flowbox.so");
    EXPECT_FALSE(relative.load());
    platform::PluginLibrary missing(install.file("CONTROLLERDLLS/Flowbox.so"));
    EXPECT_FALSE(missing.load());
    EXPECT_EQ(missing.resolve("ShowConfigurationScreen"), nullptr);
    platform::setInstallDirectory(testsupport::binDirectory());
}

// Code that someone else could have put in the install tree is never run: a link out of it (for
// the hosted controls too), or a file or folder that others may write or that another user owns.
TEST(PluginLibrary, RefusesCodeThatSomeoneElseCouldHavePlaced)
{
    const QString library = QFileInfo("/usr/lib/x86_64-linux-gnu/libz.so.1").canonicalFilePath();
    if (library.isEmpty())
        GTEST_SKIP() << "no library to load here";
    testsupport::TempDir install, outside;
    platform::setInstallDirectory(install.path());
    const QString folder = install.file("CONTROLLERDLLS");
    QString module; // one per case: a refusal is told once a file
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* reason; // null: loaded
    };
    const Case cases[] = {
        {"a module of ours", [] {}, nullptr},
        {"a module others may write", [&] { ::chmod(QFile::encodeName(module).constData(), 0666); },
         "may be written by others than its owner"},
        {"its folder writable by the group", [&] { ::chmod(QFile::encodeName(folder).constData(), 0775); },
         "may be written by others than its owner"},
        {"a module of another user", [&] { ASSERT_EQ(::chown(QFile::encodeName(module).constData(), 65534, 65534), 0); },
         "belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        module = folder + "/Module" + QString::number(&c - cases) + ".so";
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        ASSERT_TRUE(QFile::copy(library, module));
        ::chmod(QFile::encodeName(module).constData(), 0755);
        c.arrange();
        testsupport::messages().clear();
        platform::PluginLibrary plugin(module);
        EXPECT_EQ(plugin.load(), !c.reason) << plugin.errorString().toStdString();
        if (c.reason) {
            EXPECT_TRUE(plugin.errorString().contains(c.reason)) << plugin.errorString().toStdString();
            ASSERT_EQ(testsupport::messages().count(), 1);
            EXPECT_TRUE(testsupport::messages().lastText().contains(module)) << "the message names the file";
        }
    }
    // The hosted controls are loaded by file name from the install folder: a link there that leads
    // out of it is refused as the plug-ins' is.
    ASSERT_TRUE(QFile::copy(library, outside.file("Control.so")));
    ASSERT_TRUE(QFile::link(outside.file("Control.so"), install.file("Control.so")));
    EXPECT_FALSE(platform::loadControlLibrary("Control.so"));
    platform::setInstallDirectory(testsupport::binDirectory());
}

// A backup's project name or a device's text in a box or a label: shown as it stands, never as a
// link to follow or a picture loaded from the disk.
TEST(GuiServices, NamesFromFilesAndDevicesAreShownAsTheyStand)
{
    const QString name = QStringLiteral("<a href=\"file:///etc/passwd\">PLANT</a><img src=\"/etc/x.png\">");
    const platform::MessageHandler recorder = platform::setMessageHandler({});
    platform::installGuiMessageHandler();
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            format = box->textFormat();
            box->done(QMessageBox::Ok);
        }
    });
    platform::MessageBox("Restore finished: project " + name);
    platform::setMessageHandler(recorder);
    EXPECT_EQ(format, Qt::PlainText);

    platform::installPlainTextLabels();
    QLabel label(name);
    label.ensurePolished();
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    label.setText(name + QStringLiteral(" again"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

// A tool tip may carry a point or controller name from a project or a device: the window that shows it
// is a label, and the rule of the labels shows it as it stands, on a widget and on a list's row alike.
TEST(GuiServices, ToolTipsShowNamesAsTheyStand)
{
    platform::installPlainTextLabels();
    const QString name = QStringLiteral("<b>AHU</b><img src=\"/etc/x.png\"><a href=\"file:///etc\">:1</a>");
    const auto shownTip = []() -> QLabel* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* label = qobject_cast<QLabel*>(top); label && label->isVisible() && top->inherits("QTipLabel"))
                return label;
        return nullptr;
    };
    QWidget field;
    field.setToolTip(name);
    field.resize(100, 30);
    field.show();
    QHelpEvent onField(QEvent::ToolTip, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &onField);
    QLabel* tip = shownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->textFormat(), Qt::PlainText);
    EXPECT_EQ(tip->text(), name);
    QToolTip::hideText();

    QTableWidget table(1, 1);
    auto* row = new QTableWidgetItem(QStringLiteral("row"));
    row->setToolTip(name + QStringLiteral(" again"));
    table.setItem(0, 0, row);
    table.resize(200, 100);
    table.show();
    const QPoint at = table.visualItemRect(row).center();
    QHelpEvent onRow(QEvent::ToolTip, at, table.viewport()->mapToGlobal(at));
    QApplication::sendEvent(table.viewport(), &onRow);
    tip = shownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->textFormat(), Qt::PlainText);
    EXPECT_EQ(tip->text(), name + QStringLiteral(" again"));
    QToolTip::hideText();
}

// A box comes up in front of the window it is about: the modal dialog that runs, whichever window
// the system takes for the active one (offscreen: none).
TEST(GuiServices, ABoxIsOwnedByTheModalDialogThatRuns)
{
    const platform::MessageHandler recorder = platform::setMessageHandler({});
    platform::installGuiMessageHandler();
    QWidget main;
    main.show();
    QDialog dialog(&main);
    dialog.open();
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            owner = box->parentWidget();
            box->done(QMessageBox::Ok);
        }
    });
    platform::MessageBox("Unable to read the log");
    platform::setMessageHandler(recorder);
    EXPECT_EQ(owner, &dialog);
}

TEST(GuiServices, HelpShowsInTheProgramsOwnWindowAndSaysWhenATopicHasNoPage)
{
    testsupport::TempDir dir;
    QDir().mkpath(dir.file("help/Tool"));
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.file("help/Tool/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("index.html", "<html><head><title>Tool help</title></head><body><h1>Contents</h1>"
                        "<a href=\"page.html\">Page</a></body></html>");
    write("page.html", "<html><head><title>The page</title></head><body><h1>Page</h1><p>top</p>"
                       "<h2 id=\"second\">Second</h2><p>the second part</p></body></html>");
    write("tool.keywords", "Second Topic\tpage.html#second\n");
    const QString savedInstall = platform::installDirectory();
    platform::setInstallDirectory(dir.path());
    const platform::HelpHandler recorder = platform::setHelpHandler({});
    platform::installGuiHelpHandler();
    testsupport::messages().clear();

    // A keyword with its page: the page at its place, nothing else said.
    platform::showHelp(QStringLiteral("Tool.hlp"), QStringLiteral("Second Topic"));
    platform::CHelpViewer* viewer = platform::CHelpViewer::Current();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->PagePath(), dir.file("help/Tool/page.html"));
    EXPECT_EQ(viewer->windowTitle(), "Help - The page");
    EXPECT_EQ(viewer->Notice(), QString());
    EXPECT_TRUE(viewer->Browser()->toPlainText().contains("the second part"));
    testsupport::screenshot(viewer, "help-viewer");

    // A keyword without one: the contents, and the window says so.
    platform::showHelp(QStringLiteral("Tool.hlp"), QStringLiteral("Unknown Topic"));
    EXPECT_EQ(platform::CHelpViewer::Current(), viewer) << "one window";
    EXPECT_EQ(viewer->PagePath(), dir.file("help/Tool/index.html"));
    EXPECT_EQ(viewer->Notice(), "There is no help page for \"Unknown Topic\"; the contents of the help are shown.");
    // Following a link drops the notice; Back goes back.
    viewer->Browser()->setSource(QUrl::fromLocalFile(dir.file("help/Tool/page.html")));
    EXPECT_EQ(viewer->Notice(), QString());
    viewer->Browser()->backward();
    EXPECT_EQ(viewer->PagePath(), dir.file("help/Tool/index.html"));
    EXPECT_TRUE(testsupport::messages().texts().isEmpty());

    // No help installed for the file at all: said in a box.
    platform::showHelp(QStringLiteral("Other.hlp"), QStringLiteral("Any"));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"No help is installed for the topic \"Any\"."});

    // From a modal dialog the window belongs to the dialog, so that it can be read while the dialog is open.
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    platform::showHelp(QStringLiteral("Tool.hlp"), QStringLiteral("Second Topic"));
    ASSERT_NE(platform::CHelpViewer::Current(), nullptr);
    EXPECT_EQ(platform::CHelpViewer::Current()->parentWidget(), &modal);
    platform::CHelpViewer::Current()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::CHelpViewer::Current(), nullptr);
    modal.hide();

    platform::setHelpHandler(recorder);
    platform::setInstallDirectory(savedInstall);
}

TEST(ControlRegistry, CreatesByClassIdentifier)
{
    platform::registerControl("{1A2B3C4D-0000-0000-0000-000000000001}",
                              [](QObject* parent) -> QObject* { return new QWidget(qobject_cast<QWidget*>(parent)); });
    EXPECT_TRUE(platform::isControlRegistered("1a2b3c4d-0000-0000-0000-000000000001"));
    std::unique_ptr<QObject> control(platform::createControl("{1a2b3c4d-0000-0000-0000-000000000001}"));
    EXPECT_NE(qobject_cast<QWidget*>(control.get()), nullptr);
    EXPECT_EQ(platform::createControl("{00000000-0000-0000-0000-000000000000}"), nullptr);
    platform::unregisterControl("{1A2B3C4D-0000-0000-0000-000000000001}");
}

} // namespace

namespace {

TEST(VariantArray, ReadsPositionIndexPlusBaseMinusOne)
{
    platform::CVariantArray built(1);
    ASSERT_TRUE(built.IsValid());
    EXPECT_EQ(built.GetCount(), 0);
    for (const char* text : {"a", "b", "c"})
        EXPECT_EQ(built.AddString(text), 1);
    const platform::CVariantArray read(built.GetVariant());
    ASSERT_TRUE(read.IsValid());
    ASSERT_EQ(read.GetCount(), 3);
    // The receivers' reading: indexes 0 to count - 1 with base 1.
    EXPECT_EQ(read.GetAt(0, 1), QVariant("a"));
    EXPECT_EQ(read.GetAt(1, 1), QVariant("b"));
    EXPECT_EQ(read.GetAt(2, 1), QVariant("c"));
    EXPECT_FALSE(read.GetAt(3, 1).isValid()) << "past the end";
    EXPECT_FALSE(read.GetAt(-1, 1).isValid()) << "below the lower bound";
    EXPECT_EQ(read.GetAt(1, 0), QVariant("a")) << "base 0 reads one position lower";
    EXPECT_FALSE(read.GetAt(0, 0).isValid());
    EXPECT_EQ(read.GetAt(3, 0), QVariant("c")) << "index count is still inside the bounds";
    EXPECT_FALSE(read.GetAt(4, 0).isValid());
}

TEST(VariantArray, WrapsTheCallersArrayAndNothingElse)
{
    QVariantList elements{QVariant("x"), QVariant("y")};
    const QVariant given(elements);
    const platform::CVariantArray wrapped(given);
    EXPECT_TRUE(platform::CVariantArray::HoldsArray(given));
    EXPECT_EQ(wrapped.GetCount(), 2);
    // The same array comes back: no element was copied.
    EXPECT_EQ(wrapped.GetVariant().toList().constData(), given.toList().constData());

    for (const QVariant& other : {QVariant(), QVariant("a"), QVariant(QStringList{"a"})}) {
        EXPECT_FALSE(platform::CVariantArray::HoldsArray(other));
        const platform::CVariantArray empty(other);
        EXPECT_TRUE(empty.IsValid());
        EXPECT_EQ(empty.GetCount(), 0);
        EXPECT_FALSE(empty.GetAt(0, 1).isValid());
    }

    platform::CVariantArray invalid(0);
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.AddString("a"), 0);
    EXPECT_FALSE(invalid.GetAt(0, 1).isValid());

    platform::CVariantArray freed(1);
    freed.AddString("a");
    freed.DestroyData();
    EXPECT_EQ(freed.GetCount(), 1);
    EXPECT_FALSE(freed.GetAt(0, 1).isValid());
}

} // namespace
