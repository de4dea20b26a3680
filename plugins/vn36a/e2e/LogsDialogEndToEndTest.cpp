// The program's logs viewer over the shipped module: run times and trends set through the shipped
// sheet, the building manager commissioned in process and its log files filled as the device fills
// them; the Read Alarms & Logs dialog lists the runtime and trend sections the device's set-ups hold
// and its log view shows the decoded values, a trend after a gap among the configured ones included;
// over UDP the runtime log reads the same through the dialog.
#include "CDeviceAccess.h"
#include "CLogViewDlg.h"
#include "CReadAlarmsLogsDlg.h"
#include "CSpreadSheet.h"
#include "CListBox.h"
#include "HmrSheetFixture.h"
#include "ModalRun.h"
#include "LogReader.h"
#include "PointTexts.h"
#include "PollingClock.h"
#include "SheetPages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstring>

namespace {

using pluginkit::PropertySheet;

QByteArray Word(unsigned v) { return QByteArray(1, char(v >> 8)) + char(v & 0xFF); }
QByteArray Long(std::uint32_t v) { return Word(v >> 16) + Word(v & 0xFFFF); }
QByteArray Float(float f)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return Long(bits);
}
// A periodic trend block from the end time back: count samples every interval x 10 s.
QByteArray PeriodicBlock(std::uint32_t start, std::uint32_t end, int interval, const QList<float>& values)
{
    QByteArray block = QByteArray(8, '\0') + char(1) + Word(unsigned(values.size())) + Long(start) + Long(0) +
                       Long(end) + Word(unsigned(interval));
    for (const float v : values)
        block += Float(v);
    return block;
}
QByteArray EmptyBlock() { return PeriodicBlock(0, 0, 0, {}); }

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; list && i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

class LogsDialogEndToEnd : public HmrSheetTest {
protected:
    plugintest::Site SiteKind() const override { return plugintest::Site::InProcess; }
    // The device on line in the plant's domain, where the commission puts it.
    // Its runtime log holds hours 100 + n of runtime n + 1.
    QByteArray SiteText() const override
    {
        QByteArray hours;
        for (int i = 0; i < 15; ++i)
            hours += Word(unsigned(100 + i));
        QByteArray site = DeviceSiteText().replace("neuron=", "state=4 domain=123456 subnet=1 node=10 neuron=");
        return site.replace("file 5 30", "file 5 30 " + hours.toHex());
    }
    void SetUp() override
    {
        HmrSheetTest::SetUp();
        ASSERT_NE(Add("FCU_7", ctype::FCU, 7), nullptr);
    }
    void TearDown() override
    {
        m_dialog.reset();
        HmrSheetTest::TearDown();
    }

    // Runtime 1 on the first own point of the runtime list, runtime 3 on a fan coil's in-use input;
    // trend 1 on the outdoor air temperature, trend 3 on the outdoor humidity, each every minute, trend
    // 2 left unconfigured.
    void EditThroughTheSheet()
    {
        Show([&](PropertySheet& sheet) {
            const auto pick = [&](int page, int id, int index) {
                auto* combo = OnShown<QComboBox>(sheet, page, id);
                combo->setCurrentIndex(index);
                emit combo->activated(index);
                return combo->currentText();
            };
            pick(vn36a::page::RunTimes, 1356, 0);
            m_runtimePoints << pick(vn36a::page::RunTimes, 1364, 1);
            pick(vn36a::page::RunTimes, 1356, 2);
            OnShown<QAbstractButton>(sheet, vn36a::page::RunTimes, 1357)->click();
            const pluginkit::ModalDriver sheetDriver = pluginkit::SetModalDriver([](QDialog& shown) -> std::optional<int> {
                for (const auto& [id, text] : {std::pair{"1360", "FCU_7"}, {"1007", "In Use"}}) {
                    auto* list = shown.findChild<pluginkit::CListBox*>(id);
                    list->SetCurSel(list->FindStringExact(-1, text));
                    emit list->UserSelectionChanged();
                }
                shown.findChild<QPushButton*>("1")->click();
                return shown.result();
            });
            OnShown<QAbstractButton>(sheet, vn36a::page::RunTimes, 1231)->click();
            pluginkit::SetModalDriver(sheetDriver);
            m_runtimePoints << OnShown<QLineEdit>(sheet, vn36a::page::RunTimes, 1365)->text();

            const auto trend = [&](int n, const QString& point) {
                pick(vn36a::page::Trends, 1003, n - 1);
                auto* points = OnShown<QComboBox>(sheet, vn36a::page::Trends, 1339);
                pick(vn36a::page::Trends, 1339, points->findText(point));
                OnShown<QAbstractButton>(sheet, vn36a::page::Trends, 1040)->click();
                auto* units = OnShown<QComboBox>(sheet, vn36a::page::Trends, 1010);
                units->setCurrentText("Min");
                emit units->activated(units->currentIndex());
                OnShown<QLineEdit>(sheet, vn36a::page::Trends, 1341)->setText("1");
            };
            trend(1, vn36a::kNetworkOdAirTemp);
            trend(3, vn36a::kNetworkOdHumidity);
            Press(sheet, pluginkit::IDOK_BUTTON);
        });
        ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
        // From here on the viewer loads the shipped module, not the sheet's stand-ins.
        m_plugins.reset();
        ASSERT_EQ(m_runtimePoints.size(), 2);
        ASSERT_NE(m_runtimePoints[0], m_runtimePoints[1]);
    }
    // The log's bytes at the catalogue's place in the device's file, as the device keeps it.
    void PutOnDevice(const QString& fv, const QByteArray& bytes)
    {
        pluginkit::CDeviceAccess access(Hmr());
        const auto place = access.PlaceOf(fv, QStringLiteral("2.4"));
        ASSERT_TRUE(place) << fv.toStdString();
        ASSERT_LE(bytes.size(), place->length);
        Devices().withDevices([&](auto&) {
            lonproto::Bytes& file = Devices().device(kName)->files[std::uint16_t(place->fileIndex)];
            ASSERT_GE(int(file.size()), place->offset + place->length);
            std::fill(file.begin() + place->offset, file.begin() + place->offset + place->length, 0);
            std::copy(bytes.begin(), bytes.end(), file.begin() + place->offset);
        });
    }

    qenlogs::CReadAlarmsLogsDlg& Open()
    {
        m_dialog = std::make_unique<qenlogs::CReadAlarmsLogsDlg>();
        m_dialog->m_nNetworkId = Hmr().Network_ID;
        m_dialog->m_strController = QLatin1String(kName);
        m_dialog->OnInitDialog();
        return *m_dialog;
    }
    template <class W> W* Find(int id) { return m_dialog->findChild<W*>(QString::number(id)); }
    void ChooseKind(const QString& kind)
    {
        auto* kinds = Find<QComboBox>(qenlogs::IDC_LOG_TYPE);
        kinds->setCurrentIndex(kinds->findText(kind));
        m_dialog->OnSelchangeLogType();
    }
    // The points listed for the kind, then the listed ones at those rows chosen and the log shown.
    QStringList ListAndShow(const QString& kind, const QList<int>& rows)
    {
        ChooseKind(kind);
        Find<QPushButton>(qenlogs::IDC_DISPLAY_POINTS)->click();
        auto* configured = Find<QListWidget>(qenlogs::IDC_CONFIGURED_POINTS);
        const QStringList listed = Items(configured);
        for (const int row : rows) {
            configured->setCurrentRow(row);
            Find<QPushButton>(qenlogs::IDC_ADD)->click();
        }
        Find<QPushButton>(qenlogs::IDC_SHOW_LOG)->click();
        return listed;
    }
    QStringList Row(int row)
    {
        QStringList cells;
        qenlogs::CLogViewDlg* view = m_dialog->LogView();
        if (!view)
            return cells;
        pluginkit::CSpreadSheet* sheet = view->Sheet();
        for (int c = 1; c <= sheet->ColumnCount(); ++c) {
            sheet->SetCol(c);
            sheet->SetRow(row);
            cells << sheet->Text();
        }
        return cells;
    }
    void ExpectTheRuntimeLog()
    {
        const QStringList listed = ListAndShow("Runtime", {1, 0});
        EXPECT_EQ(listed, m_runtimePoints);
        EXPECT_EQ(m_dialog->SectionNumbers(), QByteArray("\x00\x02", 2));
        ASSERT_NE(m_dialog->LogView(), nullptr) << messages().texts().join('\n').toStdString();
        EXPECT_EQ(m_dialog->LogView()->windowTitle(), QStringLiteral("Run Time History Log For - ") + kName);
        // A window of its own, owned by the dialog: it comes up in front of it, not behind.
        EXPECT_TRUE(m_dialog->LogView()->isWindow());
        EXPECT_EQ(m_dialog->LogView()->parentWidget(), m_dialog.get());
        EXPECT_EQ(Row(1), (QStringList{m_runtimePoints[1], "102"}));
        EXPECT_EQ(Row(2), (QStringList{m_runtimePoints[0], "100"}));
    }

    QStringList m_runtimePoints;
    std::unique_ptr<qenlogs::CReadAlarmsLogsDlg> m_dialog;
};

class LogsDialogOverUdp : public plugintest::AtSite<LogsDialogEndToEnd, plugintest::Site::Udp> {
protected:
    testsupport::PollingClock m_pollingClock{[this] { return LonsimAnswerAwaited(); }};
};

TEST_F(LogsDialogEndToEnd, TheDialogListsTheDevicesSectionsAndTheViewShowsTheirValues)
{
    EditThroughTheSheet();
    messages().clear();
    ASSERT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
    const std::uint32_t T = 1700000000;
    PutOnDevice("TrendHistoryLog", PeriodicBlock(T - 600, T, 6, {1, 2, 3}) + EmptyBlock() +
                                       PeriodicBlock(T - 600, T, 6, {45, 55}) + EmptyBlock().repeated(13));
    messages().clear();

    Open();
    ExpectTheRuntimeLog();

    // Trend 3 is listed second: chosen alone, the view shows its samples, not trend 2's.
    m_dialog->LogView()->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(m_dialog->LogView(), nullptr);
    const QStringList trends = ListAndShow("Trend", {1});
    ASSERT_EQ(trends.size(), 2) << trends.join('|').toStdString();
    EXPECT_EQ(m_dialog->SectionNumbers(), QByteArray("\x00\x02", 2));
    EXPECT_EQ(m_dialog->SelectedNumbers(), QByteArray("\x02", 1));
    ASSERT_NE(m_dialog->LogView(), nullptr) << messages().texts().join('\n').toStdString();
    EXPECT_EQ(Row(1), (QStringList{vn36a::TrendTimeText(T - 60), "45"}));
    EXPECT_EQ(Row(2), (QStringList{vn36a::TrendTimeText(T), "55"}));
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

TEST_F(LogsDialogOverUdp, TheRuntimeLogReadsTheSame)
{
    EditThroughTheSheet();
    messages().clear();
    ASSERT_EQ(m_hmr->Commission(1, 1), 1) << messages().texts().join('\n').toStdString();
    messages().clear();
    Open();
    ExpectTheRuntimeLog();
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
}

} // namespace
