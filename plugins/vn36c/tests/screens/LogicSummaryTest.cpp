// The summary diagram of a logic loop drawn on a recording device of 2540 dots per inch, where a
// device unit is a hundredth of a millimetre: the columns and rows of the blocks, their bodies and
// pins, the labels, and the page that printing gives.
#include "CLLObject.h"
#include "CLogicLoopSummaryDlg.h"
#include "CConfigImage.h"
#include "CSpreadSheet.h"
#include "CVN36CLogicLoopPage.h"
#include "CVN36CPropertySheet.h"
#include "SheetPages.h"
#include "LogicLoops.h"
#include "Screenshot.h"
#include "TestSupport.h"
#include "VN36CFixture.h"

#include <QComboBox>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextItem>

#include <algorithm>
#include <climits>

using namespace vn36c;

namespace {

// Draws the summary diagram on a paint device that stores shapes instead of showing them, then
// compares exact coordinates. Draw() fills a dialog with blocks and paints it on a
// RecordingDevice; its RecordingEngine maps each shape into a Drawn, which the tests query through
// HasBox, HasAnd and HasOrPin around a block's centre. The y axis points up, so the diagram lies
// at negative y. The later tests build a loop's blocks from real points and print them to a PDF,
// and open the dialog from the loops page through its summary button.
struct Drawn {
    std::vector<std::pair<QPoint, QPoint>> lines;
    std::vector<QRect> outlines;        // left, top (the larger y), right, bottom as x, y, width, height
    std::vector<std::vector<QPoint>> triangles;
    std::vector<std::pair<QPoint, QString>> texts; // the text's baseline start
    int arcs = 0;

    // The match is exact and has a direction: a line drawn from b to a is not found. Tests
    // therefore give the ends in the order the dialog draws them.
    bool HasLine(QPoint a, QPoint b) const
    {
        return std::find(lines.begin(), lines.end(), std::pair{a, b}) != lines.end();
    }
    // The height is negative, because bottom is the smaller y; drawRects stores its rectangles the
    // same way. A box centred at (3750, -2750) is QRect(3000, -2000, 1500, -1500).
    bool HasOutline(int left, int top, int right, int bottom) const
    {
        return std::find(outlines.begin(), outlines.end(), QRect(left, top, right - left, bottom - top)) !=
               outlines.end();
    }
    std::vector<QString> Texts() const
    {
        std::vector<QString> all;
        for (const auto& text : texts)
            all.push_back(text.second);
        return all;
    }
};

// Keeps what is drawn in the drawing's own units: y up, one unit a device dot.
class RecordingEngine : public QPaintEngine {
public:
    // AllFeatures makes QPainter hand over shapes untransformed and arcs as paths instead of
    // emulating them, so the engine has to apply the transform itself. The Drawn is held by
    // reference and must outlive the engine.
    explicit RecordingEngine(Drawn& drawn) : QPaintEngine(AllFeatures), m_drawn(drawn) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Only the parts flagged as changed are read; the transform and pen from earlier updates stay
    // in force for the shapes that follow.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyPen)
            m_pen = state.pen().style() != Qt::NoPen;
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_drawn.lines.emplace_back(Map(lines[i].p1()), Map(lines[i].p2()));
    }
    void drawRects(const QRectF* rects, int count) override
    {
        if (!m_pen)
            return; // a fill
        for (int i = 0; i < count; ++i) {
            // Map turns the y axis over, so the corners are sorted again. A device rectangle from
            // (3000, 2000) to (4500, 3500) becomes left 3000, top -2000, width 1500, height -1500.
            const QPoint a = Map(rects[i].topLeft()), b = Map(rects[i].bottomRight());
            const int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
            const int top = std::max(a.y(), b.y()), bottom = std::min(a.y(), b.y());
            m_drawn.outlines.emplace_back(left, top, right - left, bottom - top);
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        std::vector<QPoint> corners;
        for (int i = 0; i < count; ++i)
            corners.push_back(Map(points[i]));
        m_drawn.triangles.push_back(corners);
    }
    // Paths are counted without their shape: the tests tell an OR body from an AND body by three
    // arcs against one.
    void drawPath(const QPainterPath&) override { ++m_drawn.arcs; }
    void drawTextItem(const QPointF& p, const QTextItem& item) override { m_drawn.texts.emplace_back(Map(p), item.text()); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    // Applies the painter's current transform, rounds to whole device dots and turns y to point
    // up: device point (10750, 4333) is kept as (10750, -4333). Rounding is what lets the tests
    // compare points for equality.
    QPoint Map(QPointF p) const
    {
        const QPointF device = m_transform.map(p);
        return QPoint(qRound(device.x()), -qRound(device.y()));
    }
    Drawn& m_drawn;
    QTransform m_transform;
    // A painter starts with a solid pen, so rectangles count as outlines until a state update
    // brings Qt::NoPen.
    bool m_pen = true;
};

class RecordingDevice : public QPaintDevice {
public:
    // The engine keeps a reference to this device's drawn, which is declared before m_engine and
    // so is built first and destroyed last.
    RecordingDevice() : m_engine(drawn) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    Drawn drawn;

protected:
    // The sizes agree with each other: 2540 dots per inch is 100 per millimetre, so 30000 dots are
    // 300 mm and 12000 are 120 mm. Changing one alone would scale a drawing that works in
    // millimetres.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 30000;
        case PdmHeight: return 12000;
        case PdmWidthMM: return 300;
        case PdmHeightMM: return 120;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 2540;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    // QPaintDevice::paintEngine() is const but returns a pointer through which painting changes
    // the engine.
    mutable RecordingEngine m_engine;
};

CLLObject Block(short type, const QString& name, const QStringList& inputs, const QString& output = "Out")
{
    CLLObject block;
    block.SetType(type);
    block.SetName(name);
    for (const QString& input : inputs)
        block.AddInput(input);
    block.SetOutputName(output);
    *block.GetDrawnFlag() = 1;
    return block;
}

// The dialog gets the address of the blocks, so the caller's vector must live until Draw returns,
// which a temporary argument does. The offsets ox and oy are added to the coordinates: 3135 and
// -4382 move a lone block's centre from (10750, -5000) to (13885, -9382). The record is returned
// as a copy, since the device ends here.
Drawn Draw(const std::vector<CLLObject>& blocks, int ox = 0, int oy = 0)
{
    CLogicLoopSummaryDlg dialog;
    dialog.SetBlocks(&blocks, "Heat");
    RecordingDevice device;
    {
        // The painter lives in its own block so that painting has ended before the record is read.
        QPainter painter(&device);
        dialog.DrawDiagram(painter, ox, oy);
    }
    EXPECT_EQ(dialog.windowTitle(), "Summary Diagram for the Loop: Heat");
    return device.drawn;
}

class LogicSummary : public VN36CTest {
protected:
    // Registers a named point and returns its index, the number by which a loop's inputs refer to
    // it.
    std::uint16_t Point(short table, short category, int offset, const QString& name)
    {
        m_names.push_back(std::make_unique<QString>(name));
        Table(table).SetPoint(category, offset, m_names.back().get(), 1, nullptr, nullptr);
        return Table(table).GetPointIndex(category, offset);
    }
    // SetPoint is given the address of the name. Holding each string through its own unique_ptr
    // keeps that address fixed while the vector grows.
    std::vector<std::unique_ptr<QString>> m_names;
};

// The body of an ACDO or DCAO block centred there.
bool HasBox(const Drawn& drawn, int x, int y) { return drawn.HasOutline(x - 750, y + 750, x + 750, y - 750); }
// An AND block's flat top from its arc to its back.
bool HasAnd(const Drawn& drawn, int x, int y) { return drawn.HasLine({x + 500, y + 750}, {x - 500, y + 750}); }
// An OR block's straight pin ending at its back at that height.
bool HasOrPin(const Drawn& drawn, int x, int h) { return drawn.HasLine({x - 3900, h}, {x - 1000, h}); }

TEST_F(LogicSummary, BlocksTakeTheirColumnsAndRows)
{
    const CLLObject acdo = Block(blocktype::Acdo, "ACDO 1", {"Supply", "Return"});
    const CLLObject gate = Block(blocktype::And, "AND 1", {"ACDO1 Output"});
    const CLLObject either = Block(blocktype::Or, "OR", {"A", "B", "C"});
    const CLLObject dcao = Block(blocktype::Dcao, "DCAO", {"D", "E", "F"});
    // Expected centres follow from even slots. Rows share 9000 from -500 down: two blocks sit at
    // -2750 and -7250, three at -2000, -5000 and -8000, one at -5000. Columns lie evenly about x
    // 10750: one at 10750, two at 5500 and 16000, three at 3750, 10750 and 17750.
    const struct {
        const char* what;
        std::vector<CLLObject> blocks;
        std::function<bool(const Drawn&)> placed;
    } cases[] = {
        {"a three-input OR alone: one column",
         {either},
         [](const Drawn& d) {
             // Three inputs lie 666 apart in whole units, at 667, 1 and -665 from the centre, so
             // the middle pin is at -4999 and not at -5000. The output does leave at the centre's
             // height.
             return HasOrPin(d, 10750, -4333) && HasOrPin(d, 10750, -4999) && HasOrPin(d, 10750, -5665) &&
                    d.HasLine({11876, -5000}, {14376, -5000});
         }},
        {"two ACDO, an AND and a DCAO: three columns of 7000",
         {acdo, acdo, gate, dcao},
         [](const Drawn& d) {
             return HasBox(d, 3750, -2750) && HasBox(d, 3750, -7250) && HasAnd(d, 10750, -5000) &&
                    HasBox(d, 17750, -5000);
         }},
        {"three AND blocks spread over 9000",
         {gate, gate, gate},
         [](const Drawn& d) { return HasAnd(d, 10750, -2000) && HasAnd(d, 10750, -5000) && HasAnd(d, 10750, -8000); }},
        {"OR and DCAO share the outputs column, OR above",
         {acdo, either, dcao},
         [](const Drawn& d) {
             // The OR is centred at -2750, and its middle pin is 1 higher, at -2749. With two
             // columns instead of three, the ACDO moves from x 3750 to 5500.
             return HasBox(d, 5500, -5000) && HasOrPin(d, 16000, -2749) && HasBox(d, 16000, -7250);
         }},
        {"a second OR block is left out",
         {either, Block(blocktype::Or, "OR", {"X"})},
         [](const Drawn& d) { return HasOrPin(d, 10750, -4333) && !HasOrPin(d, 10750, -5000); }},
        {"blocks beyond a kind's slots and of no kind are left out",
         {acdo, acdo, acdo, acdo, Block(7, "?", {"Y"})},
         [](const Drawn& d) {
             // Three outlines remain of four ACDO blocks, and the block of type 7 takes no column
             // either: the boxes stay in the single column at 10750.
             return d.outlines.size() == 3 && HasBox(d, 10750, -2000) && HasBox(d, 10750, -8000);
         }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.placed(Draw(c.blocks))) << c.what;

    // Printing moves the whole diagram by its offsets.
    EXPECT_TRUE(HasOrPin(Draw({either}, 3135, -4382), 13885, -9382 + 667));
}

TEST_F(LogicSummary, PinsLabelsAndBodies)
{
    // An ACDO block: inputs above and below the centre, the operator between them, every pin labelled
    // above its start and headed by a filled arrow.
    CLLObject acdo = Block(blocktype::Acdo, "ACDO 2", {"Supply", "Return"}, "ACDO2 Output");
    acdo.SetOperatorText(">");
    Drawn d = Draw({acdo});
    // A block drawn alone is centred here, so the expected points below are offsets from its
    // centre.
    const int x = 10750, y = -5000;
    EXPECT_TRUE(d.HasLine({x - 3650, y + 450}, {x - 750, y + 450}));
    EXPECT_TRUE(d.HasLine({x - 3650, y - 450}, {x - 750, y - 450}));
    EXPECT_TRUE(d.HasLine({x + 750, y}, {x + 2750, y}));
    EXPECT_EQ(d.triangles.size(), 3u);
    // The output's arrow is drawn last. Its tip is the end of the pin and its base lies 250 back
    // and 200 wide; the corners have to come in this order.
    EXPECT_EQ(d.triangles.back(), (std::vector<QPoint>{{x + 2500, y + 100}, {x + 2750, y}, {x + 2500, y - 100}}));
    const std::vector<QString> texts = d.Texts();
    for (const char* text : {"ACDO 2", "Supply", "Return", ">", "ACDO2 Output"})
        EXPECT_NE(std::ranges::find(texts, QString(text)), texts.end()) << text;
    const auto supply = std::ranges::find_if(d.texts, [](const auto& t) { return t.second == "Supply"; });
    // Stops the test if the label is missing, because the lines below dereference the iterator.
    ASSERT_NE(supply, d.texts.end());
    EXPECT_EQ(supply->first.x(), x - 3650);
    // The baseline lies below the top of the text by the font's ascent, which depends on the font,
    // so a range is tested: between -4550, the pin, and -4130, 420 above it.
    EXPECT_LT(supply->first.y(), y + 450 + 420) << "the label hangs from 420 above its pin";
    EXPECT_GT(supply->first.y(), y + 450);

    // AND and OR bodies are outlines with arcs; the OR's five inputs bend in, its middle one straight.
    d = Draw({Block(blocktype::Or, "OR", {"1", "2", "3", "4", "5"})});
    EXPECT_EQ(d.arcs, 3);
    EXPECT_TRUE(HasOrPin(d, x, y)) << "the middle input";
    // Input 1 is drawn in three segments, each starting where the last one ended: (6850, -3400) to
    // (8950, -3400), down to (9250, -4000), then to the back at (9750, -4000).
    EXPECT_TRUE(d.HasLine({x - 3900, y + 1600}, {x - 1800, y + 1600})) << "input 1 starts 600 higher";
    EXPECT_TRUE(d.HasLine({x - 1800, y + 1600}, {x - 1500, y + 1000}));
    EXPECT_TRUE(d.HasLine({x - 1500, y + 1000}, {x - 1000, y + 1000}));
    EXPECT_TRUE(d.HasLine({x - 3900, y - 1600}, {x - 1800, y - 1600})) << "input 5 ends 1000 lower";
    // Five inputs and one output give six: a bent input has one arrow, not one for each segment.
    EXPECT_EQ(d.triangles.size(), 6u) << "an arrow on each input's last line and on the output";
    d = Draw({Block(blocktype::And, "AND 1", {"a", "b", "c"})});
    EXPECT_EQ(d.arcs, 1);
    // The AND inputs are 561 apart in whole units, which leaves the middle one 2 above the centre.
    for (int h : {563, 2, -559})
        EXPECT_TRUE(d.HasLine({x - 3400, y + h}, {x - 500, y + h})) << h;

    // No block: the white area alone.
    d = Draw({});
    // A rectangle filled without a pen is dropped by drawRects, so the background adds nothing to
    // the outlines.
    EXPECT_TRUE(d.lines.empty() && d.outlines.empty() && d.texts.empty());
}

TEST_F(LogicSummary, PrintingGivesAPageAndTheButtons)
{
    const std::uint16_t supply = Point(table::AnalogPoints, category::AnalogInputs, 0, "Supply_Temp");
    const std::uint16_t outdoor = Point(table::AnalogPoints, category::AnalogInputs, 1, "Outdoor_Temp");
    const std::uint16_t door = Point(table::DigitalPoints, category::DigitalInputs, 0, "Door_Switch");
    const std::uint16_t fan = Point(table::DigitalPoints, category::DigitalInputs, 1, "Fan_Status");
    LogicLoops logic(context());
    // The block outputs become points of the digital table here, before their indexes are looked
    // up: acdo1 then feeds the AND gate and and1 feeds the OR block.
    logic.RegisterOutputPoints();
    const std::uint16_t acdo1 = Table(table::DigitalPoints).GetPointIndex(category::LogicBlockOutputs, 12);
    const std::uint16_t and1 = Table(table::DigitalPoints).GetPointIndex(category::LogicBlockOutputs, 15);
    LogicLoop& loop = logic.m_loops[2];
    loop.name = "Boiler_Enable";
    // Unused inputs are 0. The second input, the door switch, is the negated one.
    loop.orBlock.inputs = {and1, door, fan, 0, 0, 0};
    loop.orBlock.negated = {0, 1, 0, 0, 0, 0};
    loop.orBlock.output = kOwnOutputIndex;
    loop.acdo[0].inputs = {supply, outdoor};
    loop.acdo[0].op = acdoop::Less;
    loop.gates[0].inputs = {acdo1, 0, 0};
    loop.dcao = {door, {supply, outdoor}, kOwnOutputIndex, 0, 0};
    QString name;
    // BuildLogicBlocks also fills name, which becomes the dialog's title. The blocks are declared
    // before the dialog that keeps their address, so they outlive it.
    const std::vector<CLLObject> blocks = MakeLogicBlockObjects(logic.BuildLogicBlocks(2, name));
    // One ACDO, one gate, the OR and the DCAO: the loop's unused ACDO and gate slots give no
    // block.
    ASSERT_EQ(blocks.size(), 4u);

    CLogicLoopSummaryDlg dialog;
    dialog.SetBlocks(&blocks, name);
    testsupport::TempDir dir;
    const QString pdf = dir.file("summary.pdf");
    QString document;
    // Replaces the printer choice with a printer that writes a PDF file. The lambda refers to
    // locals of this test, so the previous provider has to be put back before they end.
    pluginkit::SpreadPrinterProvider previous = pluginkit::SetSpreadPrinterProvider([&](QWidget*, const QString& job) {
        document = job;
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    // The click runs the whole print before it returns, so the document name and the file can be
    // checked straight after it.
    dialog.findChild<QPushButton*>("1000")->click();
    pluginkit::SetSpreadPrinterProvider(previous);
    EXPECT_EQ(document, " Logic Loop Page...");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after "/Page" matters: it keeps the page tree's "/Type /Pages" out of the
    // count.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);

    // The printer's title line, centred across the top of the page in the device's font.
    RecordingDevice device;
    {
        QPainter painter(&device);
        dialog.DrawDiagram(painter, CLogicLoopSummaryDlg::kPrintX, CLogicLoopSummaryDlg::kPrintY);
    }
    const auto title = std::ranges::find_if(device.drawn.texts, [](const auto& t) {
        return t.second == "Summary Diagram for the Loop: Boiler_Enable";
    });
    ASSERT_NE(title, device.drawn.texts.end());
    // The title's baseline lies within the top 5000 units of the page, that is 50 mm; its exact
    // height depends on the font.
    EXPECT_GT(title->first.y(), -5000);
    EXPECT_LT(title->first.y(), 0);

    // Cancelling the printer choice prints nothing.
    previous = pluginkit::SetSpreadPrinterProvider([](QWidget*, const QString&) { return std::unique_ptr<QPrinter>(); });
    EXPECT_EQ(dialog.OnPrint(), 0);
    pluginkit::SetSpreadPrinterProvider(previous);

    dialog.findChild<QPushButton*>("250")->click();
    EXPECT_EQ(HelpKeywords(), QStringList{"Configure Vireon 36C Logic Loops"});
    testsupport::screenshot(&dialog, "vn36c-logic-summary");
    dialog.findChild<QPushButton*>("1")->click();
    EXPECT_EQ(dialog.result(), CLogicLoopSummaryDlg::IDC_CLOSE);
}

TEST_F(LogicSummary, TheLoopsPageShowsTheCurrentLoop)
{
    // The stored loop is changed before the sheet opens, since the page shows what was stored.
    EditStored(VN36C(), pluginkit::ImageKind::FV, QStringLiteral("Logic_Configuration2"), [](pluginkit::CConfigImage& image) {
        image.SetWord("OR_DI1", 259);
        image.SetWord("OR_DI2", 260);
        image.SetByte("OR_DO", 255);
    });
    int summaries = 0;
    QString title;
    std::vector<std::pair<QPoint, QPoint>> lines;
    // The handler is entered twice, one call inside the other: first for the sheet, then, from the
    // click on the summary button, for the summary dialog. The results are kept in locals outside
    // it because the dialogs are gone when the checks below run.
    Drive([&](QDialog& shown) {
        if (auto* summary = dynamic_cast<CLogicLoopSummaryDlg*>(&shown)) {
            ++summaries;
            // Titled before it is drawn, its icon the plug-in's, big and small.
            EXPECT_EQ(summary->windowTitle(), "Summary Diagram for the Loop: Logic_Loop_2");
            EXPECT_FALSE(summary->windowIcon().isNull());
            EXPECT_EQ(summary->windowIcon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
            RecordingDevice device;
            {
                QPainter painter(&device);
                summary->DrawDiagram(painter, 0, 0);
            }
            title = summary->windowTitle();
            lines = device.drawn.lines;
            // The cast makes this return an int like the handler's other returns, which a lambda
            // with a deduced return type needs.
            return int(CLogicLoopSummaryDlg::IDC_CLOSE);
        }
        auto* sheet = dynamic_cast<CVN36CPropertySheet*>(&shown);
        if (!sheet)
            return shown.result();
        auto* page = static_cast<CVN36CLogicLoopPage*>(sheet->Page(page::LogicLoops));
        EXPECT_TRUE(sheet->SetActivePage(page));
        QComboBox* names = page->Control<QComboBox>(CVN36CLogicLoopPage::IDC_LOOP_NAMES);
        names->setCurrentIndex(1);
        // Setting the index from code does not emit activated, which Qt sends only for a user's
        // choice, so the test sends it to make the page change loops.
        emit names->activated(1);
        EXPECT_EQ(page->CurrentLoop(), 1);
        page->Control<QPushButton>(CVN36CLogicLoopPage::IDC_SUMMARY)->click();
        return sheet->result();
    });
    EXPECT_EQ(RunConfigurationScreen(context()), 0);
    // The driver refers to this test's locals and must not stay set after them.
    pluginkit::SetModalDriver({});
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(title, "Summary Diagram for the Loop: Logic_Loop_2");
    // The pin runs from 10750 - 3900 = 6850 to 10750 - 1000 = 9750, at -5000 + 500 = -4500.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::pair{QPoint(6850, -4500), QPoint(9750, -4500)}), lines.end())
        << "the two-input OR alone, its first input 500 above the centre";
}

} // namespace
