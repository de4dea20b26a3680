/*
 * The main window is driven through its menu and button handlers against a simulated drive, and
 * the report is read back as a list of text lines. Those lines are the common source: preview,
 * file, printer and clipboard are all compared with them or with the texts they hold. A page is
 * eight header lines followed by content, and a "-Page-" line stands between pages, which is why
 * many checks are index sums. Modal dialogs are operated from the onModal callback, which has to
 * be in place before the call that opens the dialog. Off line the values come from the stored
 * application data; on line the report also has sections filled from the drive.
 */
#include "ConfigFiles.h"
#include "FRM_Actual.h"
#include "FRM_Operating.h"
#include "FRM_PrintTo.h"
#include "FRM_Report.h"
#include "FRM_Trend.h"
#include "IniFile.h"
#include "MainWindowFixture.h"
#include "ParameterReport.h"
#include "Printing.h"
#include "TestSupport.h"
#include "Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace rotavel {
namespace {

using SUGLOBAL::Text;

// Starts each test on line, with the application uploaded from the simulated drive and the
// parameter window open. The helpers below rely on that state, because they edit the uploaded
// tables in place.
class ReportWindows : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        test::MainWindowTest::SetUp();
        setDriveApplications();
        // The on-line report prints these as 50.00 Hz and 25.0 %: 5000 with two decimals and 250
        // with one. The two monitored values give the button lines True and False.
        drive.setArea(1, 8, 5000);
        drive.setArea(1, 9, 250);
        drive.setMonitoredValue(0x2001, 1);
        drive.setMonitoredValue(0x2016, 0);
        // The answer has to be queued before the upload, which may ask its question while the
        // click handler is still running.
        testsupport::messages().answer(platform::IDYES);
        window->MNU_DriveUpload_Click();
        ASSERT_EQ(state().App.AppIdentity, "STANDRD1");
        window->MNU_WindowParameters_Click();
        pump(1200);
    }
    // One press after SetUp leads off line. Call it before preview(), since the report is built
    // from the mode in force at that moment.
    void goOffline() { window->forms().parameter().BTN_Change_Click(); }
    // Group 2 with so many entries: the authored eight, then rows 0 to 6 of the application again.
    void growGroupTwo(int entries)
    {
        auto& app = state().App;
        // Column 1 of a group row holds the number of entries and entry k sits in column k + 1, so
        // the table must be widened before the count is raised. The copy runs over the old table's
        // columns; entries must therefore be large enough that the new table is no narrower than
        // the old one.
        Table16 groups(app.GroupItems.lastRow(), entries + 2);
        for (int r = 0; r < app.GroupItems.rows(); ++r)
            for (int c = 0; c < app.GroupItems.columns(); ++c)
                groups(r, c) = app.GroupItems(r, c);
        groups(2, 1) = std::int16_t(entries);
        // Entry 9 becomes 0x9000 + 9 % 7 = 0x9002, which the cast stores as the negative number
        // -28670; entry 14 starts again at 0x9000.
        for (int k = 9; k <= entries; ++k)
            groups(2, k + 1) = std::int16_t(0x9000 + (k % 7));
        app.GroupItems = groups;
    }
    // Builds the report anew and returns a copy of its lines. The copy does not follow later
    // changes, so a test that alters the comment afterwards has to ask the report window for its
    // lines again.
    QStringList preview()
    {
        state().ActiveWindowName = "Parameter";
        window->MNU_FilePrintPreview_Click();
        return window->forms().report().lines();
    }
    // Returns the indexes of the page separators. The page after a mark at index m has its header
    // at m + 1 to m + 8 and its content from m + 9.
    std::vector<int> pageMarks(const QStringList& lines) const
    {
        std::vector<int> marks;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i] == "-Page-")
                marks.push_back(i);
        return marks;
    }
    void printToPdf(const QString& pdf)
    {
        // The provider runs only when something is printed, so the path is captured by value.
        // SetPrinterProvider hands back the provider it replaces, which is kept for TearDown; call
        // this once per test, as a second call would save the PDF provider over the earlier one.
        m_previousPrinter = SetPrinterProvider([pdf] {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        });
    }
    void TearDown() override
    {
        // The provider outlives the test unless it is put back here, and later tests would then
        // print to this test's file.
        if (m_previousPrinter)
            SetPrinterProvider(m_previousPrinter);
        test::MainWindowTest::TearDown();
    }
    // sendEvent delivers the key at once and does not take ownership, so the event can live on the
    // stack and the clipboard can be checked right after the call.
    void copyKey(QWidget* target)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
        QApplication::sendEvent(target, &press);
    }

    PrinterProvider m_previousPrinter;
};

TEST_F(ReportWindows, APreviewOffLineHasItsHeaderOnEveryPageAndEndsAfterTheGroups)
{
    goOffline();
    growGroupTwo(60);
    state().ParameterComment = "Pump room 2";
    // Off line these stored values are what the report prints. 1000 with two decimals is 10.00 Hz,
    // and -1 is shown unsigned, 65535 with two decimals, hence 655.35 %.
    for (auto [index, value] : std::vector<std::pair<int, std::int16_t>>{{0, 1}, {1, 1000}, {6, 50}, {7, -1}})
        state().App.Area1Values[size_t(index)] = value;
    const QStringList lines = preview();
    ASSERT_TRUE(window->forms().reportLoaded());
    const auto marks = pageMarks(lines);
    ASSERT_EQ(marks.size(), 1u);
    // 8 header lines and 51 content lines: the line that brings the count to 59 stays on the page.
    EXPECT_EQ(marks[0], 59);
    // Sixty entries carry group 2 across the page break. Index 58 is the last content line of page
    // 1; page 2 starts at 60, so its first content line is 60 + 8.
    EXPECT_TRUE(lines[58].startsWith("        2.41.\t"));
    EXPECT_TRUE(lines[60 + 8].startsWith("        2.42.\t"));
    for (int start : {0, 60}) {
        const QString separator = lines[start];
        EXPECT_TRUE(separator.startsWith("     ____")) << separator.toStdString();
        EXPECT_EQ(lines[start + 1], "");
        EXPECT_EQ(lines[start + 2].size(), separator.size()) << "the date and time end at the right edge";
        EXPECT_TRUE(lines[start + 2].startsWith("     " + window->CMB_FreqConvPower->currentText() + " "));
        EXPECT_TRUE(lines[start + 2].endsWith(QLocale().toString(clock.now(), "dd.MMMM.yyyy  ").left(8)) ||
                    lines[start + 2].contains(QLocale().toString(clock.now().date(), "dd.MMMM.yyyy")));
        EXPECT_EQ(lines[start + 3], "     Standard(" + state().App.AppFilePath + ")");
        EXPECT_EQ(lines[start + 4].size(), separator.size());
        EXPECT_TRUE(lines[start + 4].endsWith(start == 0 ? " 1/2" : " 2/2")) << lines[start + 4].toStdString();
        EXPECT_EQ(lines[start + 5], "     Pump room 2");
        EXPECT_EQ(lines[start + 6], separator);
        EXPECT_EQ(lines[start + 7], "");
    }
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "      1.Basic parameters");
    for (const QString& expected : {QString("        2.1.\tRef source      \t1 / Analog in 1"),
                                    QString("        2.2.\tPreset speed 1  \t10.00 Hz"),
                                    QString("        2.6.\tPID gain        \t50 %"), // an application's code 1: no decimals
                                    QString("        2.7.\tPID setpoint    \t655.35 %")})
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString();
    EXPECT_FALSE(lines.contains("      REFERENCES")) << "off line the report ends after the last group";
    EXPECT_TRUE(lines.last().startsWith("        3.7.\t"));

    // Pictures are written only when the environment variable names a directory; an ordinary run
    // leaves none behind.
    const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window->grab().save(QDir(shots).filePath("rotavel-report.png"));
}

TEST_F(ReportWindows, OnLineTheReportAddsReferencesFromTheDriveAndButtonsFromMonitoring)
{
    growGroupTwo(30); // the groups end near the foot of page 1
    const QStringList lines = preview();
    const int references = int(lines.indexOf("      REFERENCES"));
    ASSERT_GT(references, 0);
    // Counted back from the title: three content lines, eight header lines and the mark itself.
    // The index is taken from the title, so the check does not depend on how many lines page 1
    // holds.
    EXPECT_EQ(lines[references - 3 - 8 - 1], "-Page-") << "the section starts a new page";
    const int first = int(lines.indexOf("        1.Speed ref 50.00 Hz"));
    EXPECT_EQ(first, references + 1);
    EXPECT_EQ(lines[references + 2], "        2.Torque ref 25.0 %");
    const int buttons = int(lines.indexOf("      BUTTONS"));
    ASSERT_GT(buttons, references);
    EXPECT_EQ(lines[buttons + 1], "        1.Start/Stop : True");
    EXPECT_EQ(lines[buttons + 2], "        2.Jog : False");
    EXPECT_EQ(lines.last(), lines[0]) << "the section ends with an empty line and the separator";
    int headers = 0;
    // The fifth header line ends in page/total. A total worked out from the groups alone would end
    // in 1/1, and neither ending would then match.
    for (const QString& line : lines)
        if (line.endsWith(" 1/2") || line.endsWith(" 2/2"))
            ++headers;
    EXPECT_EQ(headers, 2) << "the page total counts the sections' pages too";
}

TEST_F(ReportWindows, AReferenceEntryReadsItsItemValueFromTheDrive)
{
    drive.setArea(2, 0x15, 1234);
    // Forgets the requests made by the upload, so that the last read of service 2 belongs to the
    // call under test.
    drive.clearPayloads();
    const ReferenceEntry speed = SUGLOBAL::ReadReferenceEntry(state().App.AppParameters, 1);
    EXPECT_EQ(speed.name, "Speed ref");
    EXPECT_EQ(speed.itemValue, 1234) << "the item that field 4 of the reference row names";
    const auto reads = drive.payloadsOfService(2);
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.back().mid(2), QByteArray::fromHex("001501")) << "area 2, item 0x15, one value";

    // Negative: unsigned only when the definition's decimals code is 162.
    auto& app = state().App;
    // The top hex digit is the area and the rest the item: 0x1009 is area 1, item 9.
    app.OperatingDefs(1, 4) = 0x1009;
    drive.setArea(1, 9, -5);
    EXPECT_EQ(SUGLOBAL::ReadReferenceEntry(app.AppParameters, 1).itemValue, -5);
    // The low twelve bits of field 1 give the row in AppParameters, whose column 2 holds the
    // decimals code. With code 162 the stored -5 is read as 65536 - 5 = 65531.
    const int r = app.OperatingDefs(1, 1) & 0xFFF;
    app.AppParameters(r, 2) = 162;
    EXPECT_EQ(SUGLOBAL::ReadReferenceEntry(app.AppParameters, 1).itemValue, 65531);
}

TEST_F(ReportWindows, PrintToFileWritesTheListLinesWithCrLf)
{
    testsupport::TempDir dir;
    // Runs the dialog once with the given file name and tells whether it was accepted. A dialog
    // that OK leaves open has no Accepted result yet, so it counts as false.
    auto run = [&](const QString& name) {
        bool accepted = false;
        onModal = [&](QDialog& dialog) {
            // The cast to a reference throws when another dialog comes up, so a wrong dialog
            // cannot be operated by mistake.
            auto& d = dynamic_cast<FRM_PrintTo&>(dialog);
            EXPECT_TRUE(d.OPT_File->isChecked());
            EXPECT_EQ(d.windowTitle(), Text(20));
            d.DIR_DirectoryList_Change(dir.path());
            d.TXT_FileName->setText(name);
            if (const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR"); !shots.isEmpty()) {
                d.show();
                pump(300);
                d.grab().save(QDir(shots).filePath("rotavel-printto.png"));
            }
            d.BTN_OK_Click();
            accepted = d.result() == QDialog::Accepted;
        };
        window->MNU_FilePrintTo_Click();
        // The callback refers to the local variable accepted, which is gone once run() returns, so
        // it must not stay installed.
        onModal = nullptr;
        return accepted;
    };
    EXPECT_TRUE(run("report"));
    const QString path = dir.file("report.rpt");
    const QStringList lines = window->forms().report().lines();
    // The last line gets its CR LF too, and the text is written in the local 8-bit encoding.
    EXPECT_EQ(test::readFile(path), (lines.join("\r\n") + "\r\n").toLocal8Bit());
    EXPECT_TRUE(lines.contains("        1.Speed ref 50.00 Hz"));

    test::writeFile(path, "kept");
    // The answer is for the question whether the existing file may be replaced: Cancel leaves the
    // content alone, OK writes over it.
    testsupport::messages().answer(platform::IDCANCEL);
    EXPECT_FALSE(run("report.rpt")) << "a refused overwrite keeps the dialog open";
    EXPECT_EQ(testsupport::messages().lastText(), Text(66));
    EXPECT_EQ(test::readFile(path), "kept");
    testsupport::messages().answer(platform::IDOK);
    EXPECT_TRUE(run("report.rpt"));
    EXPECT_NE(test::readFile(path), "kept");

    EXPECT_FALSE(run("missing/report"));
    EXPECT_EQ(testsupport::messages().lastText(), Text(65));
    // A directory that bears the file's name makes opening it for writing fail. WriteReportFile is
    // called directly here, which leaves out the dialog and its own checks.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.rpt"));
    testsupport::messages().clear();
    EXPECT_FALSE(SUGLOBAL::WriteReportFile(dir.file("taken.rpt")));
    EXPECT_EQ(testsupport::messages().texts(), QStringList{"Path/File access error"}) << "the file-error message";
    EXPECT_FALSE(run("")) << "an empty name does nothing";
    EXPECT_TRUE(exits.empty());
}

TEST(ReportFileNames, EndingsAndShortPaths)
{
    // The dots of a leading ./ or ../ do not count as an ending: "../report" still gets .rpt,
    // while a name that has an ending keeps it.
    for (auto [typed, completed] : std::vector<std::pair<QString, QString>>{{"report", "report.rpt"},
                                                                          {"report.txt", "report.txt"},
                                                                          {"../report", "../report.rpt"},
                                                                          {"../out.txt", "../out.txt"},
                                                                          {"./x", "./x.rpt"}})
        EXPECT_EQ(CompleteReportFileName(typed), completed) << typed.toStdString();
    // Eighteen characters still fit; one more and the middle of the path gives way to "... " with
    // the last part kept.
    EXPECT_EQ(ShortReportPath("/home/user/reports", "/"), "/home/user/reports") << "18 characters";
    EXPECT_EQ(ShortReportPath("/home/user/reports2", "/"), "/... /reports2");
}

TEST_F(ReportWindows, ThePrinterGetsTheReportAsText)
{
    testsupport::TempDir dir;
    const QString pdf = dir.file("report.pdf");
    printToPdf(pdf);
    state().ActiveWindowName = "Parameter";
    window->BT3_Printer_Click();
    EXPECT_FALSE(window->forms().reportLoaded()) << "printing closes the report window";
    QProcess text;
    // Needs the pdftotext tool on the search path; without it waitForFinished returns false and
    // the test stops here. The final "-" sends the text to standard output.
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("Standard(")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Preset speed 1")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("REFERENCES"));

    // A provider that returns no printer must end in a message. The provider it replaces here is
    // the PDF one, which needs no keeping: TearDown uses the one printToPdf saved.
    SetPrinterProvider([] { return std::unique_ptr<QPrinter>(); });
    window->BT3_Printer_Click();
    EXPECT_EQ(testsupport::messages().lastText(), Text(55));
}

TEST_F(ReportWindows, CopyAndControlC)
{
    const QStringList lines = preview();
    FRM_Report& report = window->forms().report();
    EXPECT_EQ(report.windowTitle(), Text(24));
    EXPECT_EQ(report.BTN_CopyToClipboard->text(), Text(167));
    report.BTN_CopyToClipboard->click();
    EXPECT_EQ(QApplication::clipboard()->text(), lines.join("\r\n") + "\r\n");

    for (int row : {3, 4, 5})
        report.LST_ParameterList->item(row)->setSelected(true);
    // Ctrl+C has two outcomes. On a button it copies the selected lines, or the whole list when
    // none is selected, with LF endings; on the list itself it gives the same text as the Copy
    // button, with CR LF, even though three lines are selected.
    copyKey(report.BTN_Print);
    EXPECT_EQ(QApplication::clipboard()->text(), lines[3] + "\n" + lines[4] + "\n" + lines[5] + "\n");
    copyKey(report.LST_ParameterList);
    EXPECT_EQ(QApplication::clipboard()->text(), lines.join("\r\n") + "\r\n") << "in the list the Copy text wins";
    report.LST_ParameterList->clearSelection();
    copyKey(report.BTN_Close);
    EXPECT_EQ(QApplication::clipboard()->text(), lines.join("\n") + "\n");

    // The window keeps its width; its height follows the user.
    QMdiSubWindow* frame = window->forms().frameOf(&report);
    frame->resize(frame->width() + 80, frame->height() + 60);
    // 9600 twips are 6.67 inches, or 640 pixels at 96 dpi. The 80 pixels added to the width must
    // be gone again, and the list keeps its own 9135 twips.
    EXPECT_EQ(frame->width(), twipsToPixelsX(9600, &report));
    EXPECT_EQ(report.LST_ParameterList->width(), twipsToPixelsX(9135, &report));
}

TEST_F(ReportWindows, TheCommentDialogTrimsAndPutsTheCommentOnEveryPage)
{
    goOffline();
    growGroupTwo(60);
    preview();
    // Types a comment over whatever the dialog shows, ends it with OK or Cancel and returns what
    // the field accepted. insert() replaces the selection, so the old comment does not take up
    // part of the permitted width.
    auto comment = [this](const QString& typed, bool ok) {
        QString kept;
        onModal = [&](QDialog& dialog) {
            auto& d = dynamic_cast<FRM_Comment&>(dialog);
            EXPECT_EQ(d.windowTitle(), Text(101));
            d.TXT_Comment->setFocus();
            d.TXT_Comment->selectAll();
            d.TXT_Comment->insert(typed);
            kept = d.TXT_Comment->text();
            if (const QString shots = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR"); !shots.isEmpty()) {
                d.show();
                d.grab().save(QDir(shots).filePath("rotavel-comment.png"));
            }
            ok ? d.BTN_OK_Click() : d.BTN_Cancel_Click();
        };
        window->forms().report().BTN_Comment->click();
        onModal = nullptr;
        return kept;
    };
    const QString wide(120, 'W');
    const QString kept = comment(wide, true);
    EXPECT_LT(kept.size(), wide.size());
    EXPECT_GT(kept.size(), 40);
    const QFontMetricsF metrics(FRM_Comment::dialogFont());
    // The limit is a width, not a number of characters: the pixels are turned into twips, and 6100
    // twips are about 406 pixels at 96 dpi.
    EXPECT_LE(metrics.horizontalAdvance(kept) * 1440 / window->logicalDpiX(), 6100);
    EXPECT_EQ(state().ParameterComment, kept);
    // The lines are fetched again because OK changes the header of the report that is already
    // open. Index 5 of each header is the comment line.
    const QStringList lines = window->forms().report().lines();
    EXPECT_EQ(lines[5], "     " + kept);
    EXPECT_EQ(lines[60 + 5], "     " + kept) << "on every page";
    // The field took the text, so the unchanged stored comment is due to Cancel and not to the
    // width limit.
    EXPECT_EQ(comment("Short", false), "Short");
    EXPECT_EQ(state().ParameterComment, kept) << "Cancel changes nothing";
}

TEST_F(ReportWindows, AStoredCommentWiderThanTheLimitIsKeptWhole)
{
    goOffline();
    const QString stored(120, 'W');
    state().ParameterComment = stored;
    QString shown, typed, shortened;
    onModal = [&](QDialog& dialog) {
        auto& d = dynamic_cast<FRM_Comment&>(dialog);
        shown = d.TXT_Comment->text();
        d.TXT_Comment->setFocus();
        d.TXT_Comment->end(false);
        d.TXT_Comment->insert("X");
        typed = d.TXT_Comment->text();
        // One character fewer is still wider than the limit, yet it is taken: text that is too
        // wide may shrink but not grow.
        d.TXT_Comment->backspace();
        shortened = d.TXT_Comment->text();
        d.BTN_OK_Click();
    };
    window->forms().report().BTN_Comment->click();
    onModal = nullptr;
    EXPECT_EQ(shown, stored) << "loading cuts nothing";
    EXPECT_EQ(typed, stored) << "a character that makes it wider still is refused";
    EXPECT_EQ(shortened, stored.chopped(1));
    EXPECT_EQ(state().ParameterComment, stored.chopped(1));
}

TEST_F(ReportWindows, ChoosingTheApplicationLanguageInstallsItsTextsEverywhere)
{
    auto& s = state();
    // The other windows are opened first so that they already hold the English texts and must be
    // refreshed by the change of language.
    window->MNU_WindowOperating_Click();
    window->MNU_WindowTrend_Click();
    window->MNU_WindowActual_Click();
    FRM_Trend& trend = window->forms().trend();
    // A position other than the first, so that a list refilled without restoring the choice would
    // be noticed.
    trend.CMB_Signal->setCurrentIndex(1);
    FRM_Parameter& parameter = window->forms().parameter();
    ASSERT_EQ(parameter.CMB_ApplicationLanguage->items(), (QStringList{"English", "German"}));
    EXPECT_EQ(parameter.CMB_ApplicationLanguage->currentIndex(), 0);

    parameter.CMB_ApplicationLanguage->setCurrentIndex(1);
    EXPECT_EQ(s.App.AppLanguageIndex, 1);
    EXPECT_EQ(IniFile::readString(settingsFile(), "MAIN", "LangRequest", {}), "J");
    EXPECT_TRUE(window->windowTitle().endsWith(" - Standard DE (STANDRD)")) << window->windowTitle().toStdString();
    EXPECT_TRUE(parameter.LST_ParameterName->item(0)->text().contains("Min Frequenz"));
    EXPECT_EQ(parameter.CMB_ParameterGroup->itemText(0), "1 Grundparameter");
    EXPECT_EQ(trend.CMB_Signal->itemText(1), "Ausgangsfreq.");
    EXPECT_EQ(trend.CMB_Signal->currentIndex(), 1) << "the choice is kept";
    EXPECT_EQ(window->forms().actual().CMB_Actual[0]->itemText(0), "1 Ausgangsfreq.");
    EXPECT_EQ(window->forms().operating().FR3_Reference[0]->title(), "Drehzahlsollw.");
    EXPECT_TRUE(window->forms().actual().TIM_Actual.isEnabled());

    // A row without a name text adds no entry, and the entries still stand for their own rows.
    s.App.LanguageTable = {{" ", "5"}, {"J", "20481"}, {"K", "20480"}};
    s.App.LanguageRows = 2;
    s.App.AppLanguageIndex = 0;
    SUGLOBAL::Show_CMB_ApplicationLanguage(parameter);
    ASSERT_EQ(parameter.CMB_ApplicationLanguage->count(), 2);
    EXPECT_FALSE(parameter.CMB_ApplicationLanguage->isHidden());
    EXPECT_EQ(s.App.AppLanguageIndex, 1) << "position 0 stands for row 1, German";
    // A language the firmware table lacks falls back to the default.
    parameter.CMB_ApplicationLanguage->setCurrentIndex(1);
    EXPECT_EQ(s.App.AppLanguageIndex, 0);
    EXPECT_EQ(s.ProgramSettings.LangRequest, " ");
    // The default "none" does not come back, so the key is in the file; its single blank is
    // trimmed on reading. The program's own setting keeps the blank.
    EXPECT_EQ(IniFile::readString(settingsFile(), "MAIN", "LangRequest", "none"), "") << "a blank, read back trimmed";
    EXPECT_EQ(trend.CMB_Signal->itemText(1), "Output freq");
}

} // namespace
} // namespace rotavel
