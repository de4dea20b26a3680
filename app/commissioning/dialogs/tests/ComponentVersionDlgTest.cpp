// The component versions of the build and of a delivery folder made up of copies, read from the
// files without loading them; the caption-less connection notice.
#include "CComponentVersionDlg.h"
#include "CConnectionProgressDlg.h"
#include "CListCtrl.h"
#include "CWorkspace.h"
#include "CommunicationStrings.h"
#include "DatabaseUtility.h"
#include "Screenshot.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Checks the component version list against real libraries on disk, and the connection notice
// against its text. The listing tests run OnInitDialog to fill the list and read it back through
// Rows as a vector of Row, so one comparison covers order, count and cell texts. CopyAs builds
// delivery folders out of the build's own files and can spoil the name of a version text, so that
// a copy no longer qualifies. A folder other than the build's goes into m_strFolder before
// OnInitDialog, because the list is filled there.
struct Row {
    QString name, version, folder, description;
    bool operator==(const Row&) const = default;
};

// Lets GoogleTest print a Row when a comparison fails. It sits in the same namespace as Row so
// that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << (QStringList{row.name, row.version, row.folder, row.description}.join(" | ")).toStdString();
}

// The columns 0 to 3 are read in the order of Row's fields, so a swapped column shows up as a
// mismatch.
std::vector<Row> Rows(CComponentVersionDlg& dialog)
{
    std::vector<Row> rows;
    pluginkit::CListCtrl* list = dialog.List();
    for (int i = 0; i < list->GetItemCount(); ++i)
        rows.push_back({list->GetItemText(i, 0), list->GetItemText(i, 1), list->GetItemText(i, 2), list->GetItemText(i, 3)});
    return rows;
}

// A copy of a built file under another name; with patch, one of its version texts' names spoilt.
void CopyAs(const QString& from, const QString& to, const QByteArray& spoil = {})
{
    QFile in(from);
    // A failed ASSERT leaves this helper but not the calling test, which then goes on without the
    // copy and is still marked as failed.
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << from.toStdString();
    QByteArray bytes = in.readAll();
    if (!spoil.isEmpty()) {
        // The closing zero byte makes the match end where the name ends. Without this check a name
        // absent from the file would leave the copy unchanged, and the test would no longer show
        // why a file is left out.
        ASSERT_TRUE(bytes.contains(spoil + '\0'));
        QByteArray spoilt = spoil;
        // The last letter is replaced, not removed: "ProductVersion" becomes "ProductVersioX". The
        // length stays the same, so no offset inside the library moves.
        spoilt.back() = 'X';
        bytes.replace(spoil + '\0', spoilt + '\0');
    }
    // Creates the plug-in folder along with the first copy that goes into it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
    QFile out(to);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The destructor closes the file at the end of the function, so the bytes are on disk before a
    // dialog reads them.
    out.write(bytes);
}

} // namespace

TEST(ComponentVersionDlg, TheBuildsFilesAreListedInTableOrderWithTheirVersionAndDescription)
{
    const QString bin = GetModuleDirectory();
    CComponentVersionDlg dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.windowTitle(), commdlgstr::VERSIONS_CAPTION);
    EXPECT_EQ(dialog.objectName(), "1560");
    const QStringList headings{"File Name", "Version", "Location", "Description"};
    const QList<int> widths{150, 100, 150, 200};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(dialog.List()->headerItem()->text(column), headings[column]);
        EXPECT_EQ(dialog.List()->header()->sectionSize(column), widths[column]);
    }
    testsupport::screenshot(&dialog, QStringLiteral("component-versions"));

    // Every file of the table that the build made, and only those, in the table's order.
    const std::vector<Row> rows = Rows(dialog);
    QStringList expected;
    for (QString path : CComponentVersionDlg::ComponentPaths(bin)) {
        // The table's paths use backslashes. QDir needs forward slashes here to find the folder.
        QString folder = path.left(path.lastIndexOf('\\')).replace('\\', '/');
        // Maps the table's names to those of this build: "engineering.dll" becomes
        // "engineering.so" and "Lumetra.exe" becomes "Lumetra".
        QString name = path.mid(path.lastIndexOf('\\') + 1).replace(".dll", ".so").replace(".exe", "");
        for (const QString& file : QDir(folder).entryList(QDir::Files))
            if (file.compare(name, Qt::CaseInsensitive) == 0)
                expected << file;
    }
    QStringList listed;
    for (const Row& row : rows)
        listed << row.name;
    EXPECT_EQ(listed, expected);
    // The expected list comes from the same table as the dialog's, so an entry missing from both
    // would go unnoticed. These fixed names catch that.
    for (const char* delivered : {"Lumetra", "binding.so", "engineering.so", "Datawell.so", "DOROZERA32.so",
                                  "CORVEXCOMM.so", "QENLOGS.so", "QENNetworkGroup.so"})
        EXPECT_TRUE(listed.contains(delivered)) << delivered;
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (Row{"Lumetra", CWorkspace::ApplicationVersion(), QDir::toNativeSeparators(bin),
                            "Lumetra engineering tool for LonTalk networks"}))
        << "the program carries the release its title names";
    for (const Row& row : rows) {
        EXPECT_EQ(row.version, CWorkspace::ApplicationVersion()) << row;
        EXPECT_FALSE(row.description.isEmpty()) << row;
    }
}

TEST(ComponentVersionDlg, OnlyFilesCarryingBothTextsAreListedWhereverTheyAre)
{
    const QString bin = GetModuleDirectory();
    testsupport::TempDir delivery;
    const QString plugins = delivery.path() + "/CONTROLLERDLLS";
    // Small libraries stand in for the big ones: what counts is the name and the texts.
    CopyAs(bin + "/engineering.so", delivery.path() + "/Lumetra");
    CopyAs(bin + "/binding.so", delivery.path() + "/BINDING.so"); // any letter case
    CopyAs(bin + "/engineering.so", delivery.path() + "/datawell.so");
    // Left out of the list because its ProductVersion name is spoilt; its description is
    // untouched.
    CopyAs(bin + "/binding.so", delivery.path() + "/corvexcomm.so", "ProductVersion");
    CopyAs(bin + "/engineering.so", plugins + "/Airhandler.so");
    CopyAs(bin + "/engineering.so", plugins + "/hmrdll.so", "FileDescription");
    CopyAs(bin + "/binding.so", plugins + "/K2410CSdll.so");
    // Has a name from the table but no library content, so reading it must fail quietly and give
    // no row.
    QFile notElf(plugins + "/Keypane2.so");
    ASSERT_TRUE(notElf.open(QIODevice::WriteOnly));
    notElf.write("not a library");
    // Closed here, as the object lives on to the end of the test and the text could otherwise
    // still sit in its buffer.
    notElf.close();

    const QString native = QDir::toNativeSeparators(delivery.path());
    const QString nativePlugins = QDir::toNativeSeparators(plugins);
    const QString version = CWorkspace::ApplicationVersion();
    // Five of the eight files remain: corvexcomm.so, hmrdll.so and Keypane2.so drop out. Names are
    // spelt as on disk, while descriptions come from the content, so the copy called Lumetra shows
    // the text of engineering.so.
    const std::vector<Row> all{
        {"Lumetra", version, native, "Engineering units library"},
        {"BINDING.so", version, native, "Network variable binding library"},
        {"datawell.so", version, native, "Engineering units library"},
        {"Airhandler.so", version, nativePlugins, "Engineering units library"},
        {"K2410CSdll.so", version, nativePlugins, "Network variable binding library"},
    };
    {
        CComponentVersionDlg dialog;
        dialog.m_strFolder = delivery.path();
        ASSERT_TRUE(dialog.OnInitDialog());
        EXPECT_EQ(Rows(dialog), all);
    }

    // Without the plug-in folder only the files beside the database library are left.
    ASSERT_TRUE(QDir(plugins).removeRecursively());
    CComponentVersionDlg dialog;
    dialog.m_strFolder = delivery.path();
    ASSERT_TRUE(dialog.OnInitDialog());
    // The first three rows are those of the delivery folder itself; the two plug-in rows are gone.
    EXPECT_EQ(Rows(dialog), (std::vector<Row>(all.begin(), all.begin() + 3)));

    // A folder of any length: the paths are never cut.
    testsupport::TempDir deep;
    const QString longFolder = deep.path() + "/" + QString(120, 'd');
    CopyAs(bin + "/binding.so", longFolder + "/binding.so");
    CComponentVersionDlg far;
    far.m_strFolder = longFolder;
    ASSERT_TRUE(far.OnInitDialog());
    ASSERT_EQ(Rows(far).size(), 1u);
    EXPECT_EQ(Rows(far)[0].folder, QDir::toNativeSeparators(longFolder));
}

TEST(ConnectionProgressDlg, HasNoCaptionAndShowsTheTextItIsGiven)
{
    QWidget frame;
    // The frame is the parent and deletes the dialog when the test ends, so there is no delete
    // here.
    auto* dialog = new CConnectionProgressDlg(&frame);
    EXPECT_EQ(dialog->objectName(), "376");
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog->windowTitle().isEmpty());
    EXPECT_FALSE(dialog->isModal());
    ASSERT_TRUE(dialog->OnInitDialog());
    auto* text = dialog->findChild<QLabel*>("1395");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), commdlgstr::CONNECTION_OPENING);
    EXPECT_EQ(dialog->m_strText, commdlgstr::CONNECTION_OPENING);
    dialog->SetText(commdlgstr::CONNECTION_IN_PROGRESS);
    EXPECT_EQ(text->text(), commdlgstr::CONNECTION_IN_PROGRESS);
    EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
    testsupport::screenshot(dialog, QStringLiteral("connection-progress"));
    // The label must be at least as wide as its present text in its own font, or the notice would
    // be cut.
    EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(text->text()));
}
