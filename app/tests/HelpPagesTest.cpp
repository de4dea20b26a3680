// The help pages beside the program: every keyword that a help call of the shell, of a plug-in or of
// a library names opens a page of its own. The keywords are gathered from the sources (the literals
// of help calls, the help constants and string-table rows), from the dialogs whose keyword follows
// their mode and from the model table's monitoring captions, so that a help call added without a
// page fails here. A new plug-in or library is one more folder of kModuleFolders; its pages and
// keyword map lie in its help/ folder (lumetra_help_pages).
#include "CCommissionControllersDlg.h"
#include "CCorvexFileDialog.h"
#include "ControllerModels.h"
#include "GuiServices.h"
#include "Help.h"
#include "HelpViewer.h"
#include "Paths.h"
#include "Screenshot.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

QString sourceTree()
{
    QFile file(QCoreApplication::applicationDirPath() + "/source-tree.txt");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The folders whose help calls name the program's help file: the shell, the toolkit, every plug-in
// and the libraries loaded from the plug-in folder.
constexpr const char* kModuleFolders[] = {"app",     "pluginkit",  "plugins", "monitoring",
                                          "netgroups", "logs",     "controls"};

// Keyword -> the file that names it.
QMap<QString, QString> KeywordsInSources(const QString& root)
{
    static const QRegularExpression call(QStringLiteral(R"((?:[Ss]howHelp|SetHelpKeyword|CNameChoiceDlg)\s*\()"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    // A help constant: HELP_RESET, kHelpTopic, kUvCalibrationHelp, kVfdConfigHelp.
    static const QRegularExpression constant(QStringLiteral(
        R"re(\b(?:HELP_\w+|\w*(?:HELP|Help)(?:Topic|Keyword)?)\s*=\s*(?:QStringLiteral\()?"([^"\\]+)")re"));
    // A string-table row of a help text: {IDS_HELP_X, "..."}, {IDS_X_HELP, "..."}, {S::HelpX, 61516, "..."}
    // (a tip of several lines is no keyword).
    static const QRegularExpression row(
        QStringLiteral(R"re(\{\s*(?:IDS_\w*HELP\w*|\w*::Help\w+)\s*,\s*(?:\d+\s*,\s*)?"([^"\\]+)"\s*\})re"));
    QMap<QString, QString> found;
    for (const char* folder : kModuleFolders) {
        QDirIterator it(root + '/' + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains("/tests/") || path.contains("/testing/"))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            const QString name = path.mid(root.size() + 1);
            for (auto m = call.globalMatch(text); m.hasNext();) {
                const qsizetype start = m.next().capturedEnd();
                // The call's arguments up to the end of the statement or the start of a body.
                QString arguments = text.mid(start, text.indexOf(';', start) - start);
                arguments = arguments.left(arguments.indexOf('{'));
                QStringList texts;
                for (auto l = literal.globalMatch(arguments); l.hasNext();)
                    if (const QString t = l.next().captured(1); !t.endsWith(".hlp"))
                        texts << t;
                if (!texts.isEmpty())
                    found.insert(texts.last(), name);
            }
            for (const QRegularExpression* pattern : {&constant, &row})
                for (auto m = pattern->globalMatch(text); m.hasNext();)
                    if (const QString t = m.next().captured(1); !t.endsWith(".hlp"))
                        found.insert(t, name);
        }
    }
    return found;
}

} // namespace

TEST(HelpPagesTest, EveryKeywordOfTheShellThePluginsAndTheLibrariesOpensAPageOfItsOwn)
{
    const QString root = sourceTree();
    ASSERT_FALSE(root.isEmpty());
    QMap<QString, QString> keywords = KeywordsInSources(root);
    for (std::uint8_t mode = CCommissionControllersDlg::UnAssignMode; mode <= 8; ++mode)
        keywords.insert(CCommissionControllersDlg::HelpKeyword(mode), "CCommissionControllersDlg");
    for (int purpose : {CCorvexFileDialog::Backup, CCorvexFileDialog::Restore, CCorvexFileDialog::Report,
                        CCorvexFileDialog::ReplicateReport})
        keywords.insert(CCorvexFileDialog::HelpTopic(purpose), "CCorvexFileDialog");
    // The monitoring sheet of a model opens its help by the sheet's caption.
    for (const models::ControllerModel& model : models::All())
        if (model.monitor.caption)
            keywords.insert(QLatin1String(model.monitor.caption), "the monitoring sheet");
    // The scan finds what it must: a help call's literal, a constant, a row of each string table.
    for (const char* known : {"Contents", "Delete Subnet Dialog Box", "Read Alarms & Logs Dialog Box", "Batch Restore",
                              "Assigning Global Schedules to Devices", "New Network Dialog Box",
                              "Configuring DEZAD Controller Outputs", "Configuring FCU2 Wiring", "K2410 Diagnostics",
                              "UV Calibration", "Monitor Point Group", "Reading Alarms and Logs"})
        EXPECT_TRUE(keywords.contains(known)) << known;

    const QString saved = platform::installDirectory();
    platform::setInstallDirectory(testsupport::binDirectory());
    const QString helpFile = testsupport::binDirectory() + "/Lumetra.hlp";
    const QString index = testsupport::binDirectory() + "/help/Lumetra/index.html";
    QSet<QString> pages;
    for (auto it = keywords.cbegin(); it != keywords.cend(); ++it) {
        const platform::HelpTopic topic = platform::helpTopic(helpFile, it.key());
        const QString page = topic.page;
        ASSERT_FALSE(page.isEmpty()) << it.key().toStdString() << " of " << it.value().toStdString();
        if (it.key() != "Contents") {
            EXPECT_TRUE(topic.own) << "only the contents fall back on the index: " << it.key().toStdString() << " of "
                                   << it.value().toStdString();
        }
        if (!topic.anchor.isEmpty()) {
            QFile file(page);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.readAll().contains(("id=\"" + topic.anchor + "\"").toUtf8()))
                << "the place the map names is in the page: " << it.key().toStdString();
        }
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains("<h1>")) << page.toStdString();
        pages << page;
    }
    // Each page the contents list is there.
    QFile contents(index);
    ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
    const QString list = QString::fromUtf8(contents.readAll());
    for (auto m = QRegularExpression(QStringLiteral(R"re(href="([^"]+)")re")).globalMatch(list); m.hasNext();)
        EXPECT_TRUE(QFile::exists(testsupport::binDirectory() + "/help/Lumetra/" + m.next().captured(1)));
    EXPECT_GE(pages.size(), 30) << "a page per window, menu and dialog group, not one for all";
    platform::setInstallDirectory(saved);
}

TEST(HelpPagesTest, AKeywordMapNamesOnlyPagesOfItsOwnFolder)
{
    testsupport::TempDir dir;
    QDir().mkpath(dir.path() + "/help/Tool");
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.path() + "/help/Tool/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("a.keywords", "First Topic\tgroup.html\nEscape\t../../secret.html\nMissing\tnone.html\n"
                        "Placed Topic\tgroup.html#second\n");
    write("group.html", "<h1>Group</h1>");
    write("Own Topic.html", "<h1>Own</h1>");
    write("index.html", "<h1>Index</h1>");
    write("../../secret.html", "x");
    const QString saved = platform::installDirectory();
    platform::setInstallDirectory(dir.path());
    const QString folder = dir.path() + "/help/Tool/";
    const std::pair<const char*, QString> cases[] = {
        {"Own Topic", folder + "Own Topic.html"},
        {"First Topic", folder + "group.html"},
        {"Escape", folder + "index.html"}, // a path out of the folder is not followed
        {"Missing", folder + "index.html"},
        {"first topic", folder + "index.html"},
        {"", QString()},
    };
    for (const auto& [keyword, page] : cases)
        EXPECT_EQ(platform::helpPage("/anywhere/Tool.hlp", keyword), page) << keyword;
    // A place in a page; own says whether the keyword found a page of its own or only the index.
    const struct {
        const char* keyword;
        QString page, anchor;
        bool own;
    } topics[] = {
        {"Placed Topic", folder + "group.html", "second", true},
        {"Own Topic", folder + "Own Topic.html", "", true},
        {"Missing", folder + "index.html", "", false},
        {"../../secret", folder + "index.html", "", false}, // a keyword is no path
        {"", folder + "index.html", "", false},
    };
    for (const auto& t : topics) {
        const platform::HelpTopic topic = platform::helpTopic("Tool.hlp", t.keyword);
        EXPECT_EQ(topic.page, t.page) << t.keyword;
        EXPECT_EQ(topic.anchor, t.anchor) << t.keyword;
        EXPECT_EQ(topic.own, t.own) << t.keyword;
    }
    EXPECT_TRUE(platform::helpTopic("Other.hlp", "First Topic").page.isEmpty()) << "no help for that file";
    platform::setInstallDirectory(saved);
}

TEST(HelpPagesTest, AKeywordOpensItsPageAtItsPlaceInTheProgramsWindow)
{
    const QString saved = platform::installDirectory();
    platform::setInstallDirectory(testsupport::binDirectory());
    const platform::HelpHandler recorder = platform::setHelpHandler({});
    platform::installGuiHelpHandler();
    platform::showHelp(testsupport::binDirectory() + "/Lumetra.hlp", "Configuring DEZAD Controller PID");
    platform::CHelpViewer* viewer = platform::CHelpViewer::Current();
    ASSERT_NE(viewer, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer->windowTitle(), "Help - DEZAD controller");
    EXPECT_TRUE(viewer->PagePath().endsWith("/help/Lumetra/dezad.html"));
    EXPECT_GT(viewer->Browser()->verticalScrollBar()->value(), 0) << "at the PID section, not the top";
    testsupport::screenshot(viewer, "help-dezad-pid");
    viewer->close();
    platform::setHelpHandler(recorder);
    platform::setInstallDirectory(saved);
}
