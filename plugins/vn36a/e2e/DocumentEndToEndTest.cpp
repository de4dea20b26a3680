// Document Project through the program with the shipped module: a building manager whose pages were
// set through the shipped sheet (the rest stored as the pages store it) is documented by the host's
// controller sections and matches the stored summary section by section.
#include "CQENSchedule.h"
#include "HmrSheetFixture.h"
#include "PointTexts.h"
#include "ProjectReport.h"
#include "SheetPages.h"
#include "TestSupport.h"

#include "CMsacal70.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

using pluginkit::ImageKind;
using pluginkit::PropertySheet;
namespace page = vn36a::page;

// The summary cut before each title, so that a difference names its section.
QList<QByteArray> Sections(const QByteArray& text)
{
    const QByteArray title = "\n\n" + QByteArray(70, '=') + "\n";
    QList<QByteArray> sections;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(title, 1); at >= 0; at = text.indexOf(title, at + title.size() * 2)) {
        sections << text.mid(from, at - from);
        from = at;
    }
    sections << text.mid(from);
    return sections;
}

class DocumentEndToEnd : public HmrSheetTest {
protected:
    void SetThroughTheSheet()
    {
        Show([](PropertySheet& sheet) {
            // Schedule 2: Monday's first event 07:30 occupied.
            auto* selector = On<QComboBox>(sheet, page::Schedules, 1137);
            selector->setCurrentIndex(1);
            sheet.GetPage(page::Schedules)->OnCommand(1137, pluginkit::SEL_CHANGE);
            pluginkit::CQENSchedule schedule;
            schedule.Attach(On<QWidget>(sheet, page::Schedules, 1051));
            QString image = schedule.GetWholeSchedule(0);
            image.replace(10 + 36, 6, "071e00");
            schedule.SetWholeSchedule(image, 0);
            sheet.GetPage(page::Schedules)->SetModified(true);

            Choose(sheet, page::AnalogInputs, 1094, "Voltage");
            Choose(sheet, page::AnalogInputs, 1363, "Hum_S4420C");
            OnShown<QRadioButton>(sheet, page::AnalogInputs, 1025)->click();
            Choose(sheet, page::AnalogOutputs, 1118, "Modulated");
            Type(sheet, page::AnalogOutputs, 1218, "5.5");
            auto* inputs = OnShown<QComboBox>(sheet, page::DigitalInputs, 1003);
            Choose(sheet, page::DigitalInputs, 1003, inputs->itemText(1));
            Choose(sheet, page::DigitalInputs, 1116, "Counter");
            OnShown<QRadioButton>(sheet, page::DigitalInputs, 1122)->click();
            auto* outputs = OnShown<QComboBox>(sheet, page::DigitalOutputs, 1003);
            Choose(sheet, page::DigitalOutputs, 1003, outputs->itemText(2));
            Choose(sheet, page::DigitalOutputs, 1117, "Pulse_Width_Modulated");
            Type(sheet, page::DigitalOutputs, 1107, "25.6");
            Type(sheet, page::DigitalOutputs, 1221, "0.7");

            // Start/stop loop 1: bypass time, override priority and demand-limit load.
            sheet.SetActivePage(page::StartStopLoops);
            Type(sheet, page::StartStopLoops, 1228, "120");
            Choose(sheet, page::StartStopLoops, 1007, "Last_One_Wins");
            Choose(sheet, page::StartStopLoops, 1027, "4");

            // Trend 1: a delta trend of 200 samples on the outdoor temperature.
            auto* trendPoint = OnShown<QComboBox>(sheet, page::Trends, 1339);
            const int outdoor = trendPoint->findText(vn36a::kNetworkOdAirTemp);
            trendPoint->setCurrentIndex(outdoor);
            emit trendPoint->activated(outdoor);
            OnShown<QAbstractButton>(sheet, page::Trends, 1041)->click();
            OnShown<QLineEdit>(sheet, page::Trends, 1342)->setText("200");
            OnShown<QLineEdit>(sheet, page::Trends, 1343)->setText("0.5");

            // Run time 1 on the first point its list offers.
            for (const int id : {1356, 1364}) {
                auto* runtime = OnShown<QComboBox>(sheet, page::RunTimes, id);
                const int index = id == 1356 ? 0 : 1;
                runtime->setCurrentIndex(index);
                emit runtime->activated(index);
            }

            // Exception 1: 24 to 26 December 2030, for schedules 1 and 2.
            On<QAbstractButton>(sheet, page::Exceptions, 1242)->click();
            const pluginkit::ModalDriver sheetDriver = pluginkit::SetModalDriver([](QDialog& dates) -> std::optional<int> {
                dates.findChild<pluginkit::CMsacal70*>("1109")->SetDate(24, 12, 2030);
                dates.findChild<pluginkit::CMsacal70*>("1111")->SetDate(26, 12, 2030);
                dates.findChild<QPushButton*>("1")->click();
                return dates.result();
            });
            On<QAbstractButton>(sheet, page::Exceptions, 1241)->click();
            pluginkit::SetModalDriver(sheetDriver);
            On<QAbstractButton>(sheet, page::Exceptions, 1251)->click();
            On<QAbstractButton>(sheet, page::Exceptions, 1252)->click();
            sheet.Button(pluginkit::IDOK_BUTTON)->click();
        });
        ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    }
    // The rest as the pages store it: the clock, the names and the start/stop loop's output.
    void StoreTheRest()
    {
        EditStored(Hmr(), ImageKind::NV, "nciRTCConfig", [](pluginkit::CConfigImage& clock) {
            clock.SetByte("TimeReference", 1);
            clock.SetByte("DST_startDay", 61);
        });
        EditStored(Hmr(), ImageKind::FV, "Dial_mysite_Config",
                   [](pluginkit::CConfigImage& site) { site.SetByte("UTC_offset", 0xEC); });
        EditStored(Hmr(), ImageKind::FV, "Object_Name_Table", [](pluginkit::CConfigImage& names) {
            names.SetText("SSLoopName_0", "Exhaust fan");
            names.SetText("SchedName_0", "Office");
            names.SetText("SchedName_1", "Night");
        });
        EditStored(Hmr(), ImageKind::FV, "Start_Stop_Config1",
                   [](pluginkit::CConfigImage& loop) { loop.SetWord("DigitalOutSS", 0x0215); });
        EditStored(Hmr(), ImageKind::FV, "Start_Stop_Runtime",
                   [](pluginkit::CConfigImage& runtime) { runtime.SetByte("MinOnTime_1", 3); });
        EditStored(Hmr(), ImageKind::FV, "Schedule_Assignment_Table",
                   [](pluginkit::CConfigImage& table) { table.SetWord("SSLoop_0", 16); });
    }
    QByteArray DocumentProject()
    {
        const QString network = m_network->GetName();
        DocumentSelection selection{{network, std::nullopt}};
        const QString path = m_dir.file(QStringLiteral("report.txt"));
        FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
        EXPECT_NE(file, nullptr);
        if (!file)
            return {};
        EXPECT_EQ(Current()->WriteControllerSections(file, selection), 1);
        std::fclose(file);
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
};

TEST_F(DocumentEndToEnd, DocumentProjectWritesTheStoredSummary)
{
    SetThroughTheSheet();
    StoreTheRest();
    // The host loads the shipped module for the documentation, not the sheet's stand-ins.
    m_plugins.reset();
    messages().clear();
    const QByteArray report = DocumentProject();
    EXPECT_EQ(messages().count(), 0) << messages().texts().join('\n').toStdString();

    QFile stored(testsupport::sourcePath(QStringLiteral("plugins/vn36a/e2e/expected/DocumentedVN36A.txt")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray expected = "\n\n " + m_network->GetName().toUtf8() + "\n" + stored.readAll();
    const QList<QByteArray> got = Sections(report), want = Sections(expected);
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        EXPECT_EQ(got[i].toStdString(), want[i].toStdString()) << "section " << i;
    EXPECT_EQ(got.size(), want.size());
}

} // namespace
