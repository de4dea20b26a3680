/*
 * Paints the block diagram of one logic loop, on the dialog itself or on a printer page. SetBlocks
 * hands over the blocks and the loop's name; paintEvent and OnPrint both go through DrawDiagram,
 * which lays the blocks out and draws them on a CPainterLogicCanvas. That canvas turns hundredths
 * of a millimetre with y up into device pixels, so screen and paper share one layout.
 * RunLogicLoopSummary runs the whole sequence and keeps the block list alive until the dialog has
 * closed.
 */
#include "CLogicLoopSummaryDlg.h"

#include "CSpreadSheet.h"
#include "LogicLoops.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "VN36CStrings.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QIcon>
#include <QPaintEvent>
#include <QPixmap>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace vn36c {

namespace {

// One inch is 25.4 mm, so 2540 units; at 96 dpi that is 96 pixels, and a label 400 units high
// comes out at about 15 pixels.
constexpr int kHundredthsPerInch = 2540;
constexpr int kLabelHeight = 400;
constexpr int kLabelWidth = 100;

// The blocks' drawing on a painter whose logical units are hundredths of a millimetre, y up. Texts
// are drawn upright: the flip applies to where they go, not to their glyphs.
class CPainterLogicCanvas : public CLogicCanvas {
public:
    // Changes the painter's transform and pen for as long as the canvas lives. The save here pairs
    // with the restore in the destructor, so the canvas has to go before the painter ends or is
    // used in plain device pixels again.
    explicit CPainterLogicCanvas(QPainter& painter) : m_painter(painter)
    {
        const QPaintDevice* device = painter.device();
        m_sx = double(device->logicalDpiX()) / kHundredthsPerInch;
        m_sy = double(device->logicalDpiY()) / kHundredthsPerInch;
        m_painter.save();
        // The negative y scale turns the axis upwards; combining with the painter's transform
        // keeps what was set before.
        m_painter.setTransform(QTransform::fromScale(m_sx, -m_sy), true);
        // A line of one device pixel, whatever the scale, as the drawing's default pen.
        QPen pen = m_painter.pen();
        pen.setCosmetic(true);
        m_painter.setPen(pen);
        m_font = QFont(QStringLiteral(" Courier New"));
        m_font.setStyleHint(QFont::TypeWriter);
        m_font.setPixelSize(kLabelHeight);
        m_font.setWeight(QFont::Normal);
        // Stretches the font so that its average character is kLabelWidth units wide. If the
        // font's own average is 240, the factor is 100 * 100 / 240, rounded to 42 percent. The
        // check before the division skips a font that reports no width.
        const double average = QFontMetricsF(m_font).averageCharWidth();
        if (average > 0)
            m_font.setStretch(std::clamp(int(std::lround(100.0 * kLabelWidth / average)), 1, 4000));
    }
    ~CPainterLogicCanvas() override { m_painter.restore(); }

    void Line(QPoint from, QPoint to) override { m_painter.drawLine(from, to); }
    void Rectangle(QPoint topLeft, QPoint bottomRight) override
    {
        // With y up the top left corner has the larger y, which gives a negative height until the
        // rectangle is normalized.
        m_painter.drawRect(QRectF(QPointF(topLeft), QPointF(bottomRight)).normalized());
    }
    // Draws the part of the ellipse from start to end, counter-clockwise as seen with y up. The
    // two points only give directions from the centre and need not lie on the curve.
    void Arc(QPoint topLeft, QPoint bottomRight, QPoint start, QPoint end) override
    {
        const QRectF bounds = QRectF(QPointF(topLeft), QPointF(bottomRight)).normalized();
        const QPointF c = bounds.center();
        const double rx = bounds.width() / 2, ry = bounds.height() / 2;
        // An ellipse without width or height would lead to a division by zero in the angles below.
        if (rx <= 0 || ry <= 0)
            return;
        // The ellipse's parameter where the ray from its centre through the point meets it.
        const auto angle = [&](QPoint p) { return std::atan2((p.y() - c.y()) / ry, (p.x() - c.x()) / rx); };
        const double from = angle(start);
        // Brings the sweep above zero. From 90 to 0 degrees the difference is -90, which becomes
        // 270; equal start and end give 360, the whole ellipse.
        double sweep = angle(end) - from;
        while (sweep <= 0)
            sweep += 2 * std::numbers::pi;
        // The painter counts angles with y down; here y is up.
        const double degrees = 180 / std::numbers::pi;
        QPainterPath path;
        path.arcMoveTo(bounds, -from * degrees);
        path.arcTo(bounds, -from * degrees, -sweep * degrees);
        m_painter.save();
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPath(path);
        m_painter.restore();
    }
    void FilledTriangle(QPoint a, QPoint b, QPoint c) override
    {
        // The black brush is confined to this save and restore, so that rectangles drawn later are
        // not filled with it.
        m_painter.save();
        m_painter.setBrush(Qt::black);
        const QPoint corners[] = {a, b, c};
        m_painter.drawPolygon(corners, 3);
        m_painter.restore();
    }
    void Label(QPoint topLeft, const QString& text) override
    {
        // The rectangle has no size: it only fixes the top left corner, and TextDontClip lets the
        // text run beyond it.
        Upright([&] {
            m_painter.drawText(QRectF(topLeft.x(), -topLeft.y(), 0, 0),
                               Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, text);
        });
    }
    void CentredText(QPoint topLeft, QPoint bottomRight, const QString& text) override
    {
        Upright([&] {
            const QRectF area = QRectF(QPointF(topLeft.x(), -topLeft.y()), QPointF(bottomRight.x(), -bottomRight.y()))
                                    .normalized();
            m_painter.drawText(area, Qt::AlignCenter | Qt::TextDontClip | Qt::TextSingleLine, text);
        });
    }

private:
    // Flips y back for the length of one drawing call, so glyphs are not mirrored. The callers
    // negate their y to match: a text meant for y = -2000 is drawn at 2000 here and lands in the
    // same place.
    template <class F> void Upright(F draw)
    {
        m_painter.save();
        m_painter.setTransform(QTransform::fromScale(1, -1), true);
        m_painter.setFont(m_font);
        m_painter.setBackgroundMode(Qt::TransparentMode);
        m_painter.setBackground(QColor(192, 192, 192));
        draw();
        m_painter.restore();
    }

    QPainter& m_painter;
    double m_sx = 1;
    double m_sy = 1;
    QFont m_font;
};

// The plug-in's icon, the dialog's big and small one: the plant controller's tile as the shell's
// palette shows it.
QIcon PlugInIcon()
{
    QIcon icon;
    // The sizes follow from the side: the pen is 1 and 2 pixels wide, the letters 7 and 14 pixels
    // high.
    for (int side : {16, 32}) {
        QPixmap tile(side, side);
        tile.fill(Qt::transparent);
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(30, 40, 60), side / 16.0));
        p.setBrush(QColor(40, 90, 170));
        p.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 6.0, side / 6.0);
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(side * 7 / 16);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("36C"));
        // The painter has to finish with the pixmap before the icon takes it.
        p.end();
        icon.addPixmap(tile);
    }
    return icon;
}

QString SummaryTitle(const QString& loopName)
{
    return QStringLiteral("Summary Diagram for the Loop: ") + loopName;
}

} // namespace

CLogicLoopSummaryDlg::CLogicLoopSummaryDlg(QWidget* parent) : CDialog(IDD, parent)
{
    setWindowIcon(PlugInIcon());
    // 540 x 239 dialog units; the diagram is 212.5 mm by 95 mm.
    resize(820, 420);
    // The diagram is painted on the dialog's own surface and DrawDiagram fills that with white.
    // The stretch at the top of the layout keeps the buttons below the drawing.
    setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = pluginkit::Named(new QPushButton(QStringLiteral("&Close"), this), IDC_CLOSE);
    auto* print = pluginkit::Named(new QPushButton(QStringLiteral("&Print"), this), IDC_PRINT);
    auto* help = pluginkit::Named(new QPushButton(QStringLiteral("&Help"), this), IDC_HELP);
    close->setDefault(true);
    for (QPushButton* button : {close, print, help})
        row->addWidget(button);
    layout->addLayout(row);
    connect(close, &QPushButton::clicked, this, [this] { done(IDC_CLOSE); });
    connect(print, &QPushButton::clicked, this, [this] { OnPrint(); });
    connect(help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(LoadString(IDS_HELP_LOGIC_SUMMARY)); });
}

// Only the pointer is kept, and each paint reads the list again, so the list must stay valid for
// as long as the dialog can paint or print.
void CLogicLoopSummaryDlg::SetBlocks(const std::vector<CLLObject>* blocks, const QString& loopName)
{
    m_blocks = blocks;
    m_loopName = loopName;
    setWindowTitle(SummaryTitle(loopName));
}

// Offsets of 0, 0 mean the screen. The title line needs both offsets to be non-zero, which the
// print constants are.
void CLogicLoopSummaryDlg::DrawDiagram(QPainter& painter, int ox, int oy)
{
    painter.fillRect(rect(), Qt::white);
    const QString title = SummaryTitle(m_loopName);
    setWindowTitle(title);
    {
        // The canvas has a scope of its own so that its destructor restores the painter before
        // this method returns.
        CPainterLogicCanvas canvas(painter);
        if (ox != 0 && oy != 0) {
            // The title line in the device's own font, across the top of the page.
            const QTransform toDevice = painter.transform();
            // The strip is 297 mm wide and 50 mm high, mapped to device pixels while the canvas's
            // scale is still in force. The text is then drawn without a transform, or it would be
            // scaled and upside down.
            const QRectF line = toDevice.mapRect(QRectF(QPointF(0, -5000), QPointF(29700, 0)));
            painter.save();
            painter.resetTransform();
            painter.drawText(line, Qt::AlignCenter | Qt::TextSingleLine, title);
            painter.restore();
        }
        // Stands in for the list until SetBlocks has been called, so that an early paint lays out
        // an empty diagram.
        static const std::vector<CLLObject> none;
        LayOutLogicDiagram(m_blocks ? *m_blocks : none, ox, oy).Draw(canvas);
    }
}

int CLogicLoopSummaryDlg::OnPrint()
{
    const QString document = QStringLiteral(" Logic Loop Page...");
    std::unique_ptr<QPrinter> printer = pluginkit::AskSpreadPrinter(this, document);
    if (!printer)
        return 0;
    printer->setDocName(document);
    QPainter painter;
    // A printer that cannot be started gives 0, the same as a cancelled choice.
    if (!painter.begin(printer.get()))
        return 0;
    DrawDiagram(painter, kPrintX, kPrintY);
    painter.end();
    return 1;
}

int RunLogicLoopSummary(const LogicLoops& logic, int loop)
{
    QString name;
    // Declared before the dialog and so destroyed after it, as the dialog holds a pointer to this
    // list.
    const std::vector<CLLObject> blocks = MakeLogicBlockObjects(logic.BuildLogicBlocks(loop, name));
    CLogicLoopSummaryDlg summary;
    summary.SetBlocks(&blocks, name);
    return summary.DoModal();
}

void CLogicLoopSummaryDlg::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    DrawDiagram(painter, 0, 0);
}

} // namespace vn36c
