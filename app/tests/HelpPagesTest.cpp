// The help pages beside the program: every keyword that a help call of the shell or the VN36B
// plug-in names opens a page of its own. The keywords are gathered from the sources (the literals
// of help calls, the help constants and string-table rows) and from the dialogs whose keyword
// follows their mode, so that a help call added without a page fails here.
#include "CCommissionControllersDlg.h"
#include "CCorvexFileDialog.h"
#include "Help.h"
#include "Paths.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString sourceTree()
{
    QFile file(QCoreApplication::applicationDirPath() + "/source-tree.txt");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Keyword -> the file that names it.
QMap<QString, QString> KeywordsInSources(const QString& root)
{
    static const QRegularExpression call(QStringLiteral(R"((?:[Ss]howHelp|SetHelpKeyword|CNameChoiceDlg)\s*\()"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression constant(
        QStringLiteral(R"re(\b\w*(?:HELP|HelpTopic)\w*\s*=\s*(?:QStringLiteral\()?"([^"]+)")re"));
    static const QRegularExpression row(QStringLiteral(R"re(\{IDS_HELP_\w+,\s*"([^"]+)"\})re"));
    QMap<QString, QString> found;
    for (const char* folder : {"app", "plugins/vn36bconfig", "pluginkit"}) {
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
                    found.insert(m.next().captured(1), name);
        }
    }
    return found;
}

} // namespace

TEST(HelpPagesTest, EveryKeywordOfTheShellAndTheVN36BOpensAPageOfItsOwn)
{
    const QString root = sourceTree();
    ASSERT_FALSE(root.isEmpty());
    QMap<QString, QString> keywords = KeywordsInSources(root);
    for (std::uint8_t mode = CCommissionControllersDlg::UnAssignMode; mode <= 8; ++mode)
        keywords.insert(CCommissionControllersDlg::HelpKeyword(mode), "CCommissionControllersDlg");
    for (int purpose : {CCorvexFileDialog::Backup, CCorvexFileDialog::Restore, CCorvexFileDialog::Report,
                        CCorvexFileDialog::ReplicateReport})
        keywords.insert(CCorvexFileDialog::HelpTopic(purpose), "CCorvexFileDialog");
    // The scan finds what it must: a help call's literal, a constant, a row of each string table.
    for (const char* known : {"Contents", "Delete Subnet Dialog Box", "Read Alarms & Logs Dialog Box", "Batch Restore",
                              "Assigning Global Schedules to Devices", "New Network Dialog Box"})
        EXPECT_TRUE(keywords.contains(known)) << known;

    const QString saved = platform::installDirectory();
    platform::setInstallDirectory(testsupport::binDirectory());
    const QString helpFile = testsupport::binDirectory() + "/Lumetra.hlp";
    const QString index = testsupport::binDirectory() + "/help/Lumetra/index.html";
    QSet<QString> pages;
    for (auto it = keywords.cbegin(); it != keywords.cend(); ++it) {
        const QString page = platform::helpPage(helpFile, it.key());
        ASSERT_FALSE(page.isEmpty()) << it.key().toStdString() << " of " << it.value().toStdString();
        if (it.key() != "Contents") {
            EXPECT_NE(page, index) << "only the contents fall back on the index: " << it.key().toStdString() << " of "
                                   << it.value().toStdString();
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
    EXPECT_GE(pages.size(), 15) << "a page per window, menu and dialog group, not one for all";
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
    write("a.keywords", "First Topic\tgroup.html\nEscape\t../../secret.html\nMissing\tnone.html\n");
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
    platform::setInstallDirectory(saved);
}
