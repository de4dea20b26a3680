/*
 * Draws the blocks of a logic loop as a diagram of shapes, pins and labels. MakeLogicBlockObjects
 * turns block descriptions into objects, LayOutLogicDiagram copies them into eight fixed places
 * and gives these their positions, and LogicDiagram::Draw then paints the places marked as drawn.
 * Each block draws itself around its centre m_x, m_y, with y growing upwards, so the layout must
 * have run before anything is painted.
 */
#include "CLLObject.h"

#include "ConfigReport.h"
#include "LogicLoops.h"

#include <algorithm>
#include <cmath>

namespace vn36c {

namespace {

constexpr int kLabelRise = 420;
constexpr int kArrowLength = 250;
constexpr int kArrowHalfWidth = 100;

// The heights of one, two or three inputs of an AND or DCAO block, above (+) or below the centre.
constexpr std::array<std::array<int, 3>, 3> kThreeInputHeights{{{0, 0, 0}, {450, -450, 0}, {563, 2, -559}}};
// An OR block's straight inputs, for one to four of them.
constexpr std::array<std::array<int, 4>, 4> kOrInputHeights{
    {{0, 0, 0, 0}, {500, -500, 0, 0}, {667, 1, -665, 0}, {1000, 334, -332, -998}}};

QPoint P(int x, int y) { return QPoint(x, y); }

} // namespace

QString CLLObject::GetInputName(int i) const
{
    if (i < 0 || i >= m_inputCount)
        return QStringLiteral("TEMP");
    return m_inputNames[std::size_t(i)];
}

void CLLObject::AddInput(const QString& text)
{
    // Inputs past kMaxInputs are dropped silently, which keeps m_inputCount a valid bound for
    // m_inputNames.
    if (m_inputCount >= kMaxInputs)
        return;
    m_inputNames[std::size_t(m_inputCount)] = text;
    ++m_inputCount;
}

// The target keeps its own position; LayOutLogicDiagram sets it after the copy.
void CLLObject::CopyFrom(const CLLObject& other)
{
    m_type = other.m_type;
    m_inputCount = other.m_inputCount;
    m_inputNames = other.m_inputNames;
    m_outputName = other.m_outputName;
    m_drawn = other.m_drawn;
    m_name = other.m_name;
    m_operatorText = other.m_operatorText;
}

// The label stands above the line's start. The arrow head points right with its tip at the line's
// end: for an end at (1000, 0) its back corners are (750, 100) and (750, -100), so lines with an
// arrow must run from left to right.
void CLLObject::DrawPinLine(CLogicCanvas& canvas, int x1, int y1, int x2, int y2, const QString& label, bool arrow)
{
    canvas.Line(P(x1, y1), P(x2, y2));
    if (!label.isEmpty())
        canvas.Label(P(x1, y1 + kLabelRise), label);
    if (arrow)
        canvas.FilledTriangle(P(x2 - kArrowLength, y2 + kArrowHalfWidth), P(x2, y2),
                              P(x2 - kArrowLength, y2 - kArrowHalfWidth));
}

void CLLObject::Draw(CLogicCanvas& canvas) const
{
    switch (m_type) {
    case blocktype::Acdo: DrawAcdo(canvas); break;
    case blocktype::And: DrawAnd(canvas); break;
    case blocktype::Or: DrawOr(canvas); break;
    case blocktype::Dcao: DrawDcao(canvas); break;
    default: break;
    }
}

void CLLObject::DrawThreeInputs(CLogicCanvas& canvas, int x1, int x2) const
{
    // Inputs past the third are not drawn. With no inputs the loop does not run, so row n - 1 of
    // the height table is never read with n at 0.
    const int n = std::min<int>(m_inputCount, 3);
    for (int i = 0; i < n; ++i) {
        const int y = m_y + kThreeInputHeights[std::size_t(n - 1)][std::size_t(i)];
        DrawPinLine(canvas, x1, y, x2, y, m_inputNames[std::size_t(i)], true);
    }
}

void CLLObject::DrawAcdo(CLogicCanvas& canvas) const
{
    const int x = m_x, y = m_y;
    canvas.Rectangle(P(x - 750, y + 750), P(x + 750, y - 750));
    canvas.CentredText(P(x - 750, y + 750), P(x + 750, y - 750), m_name);
    if (m_inputCount == 1) {
        DrawPinLine(canvas, x - 3650, y, x - 750, y, m_inputNames[0], true);
    } else if (m_inputCount >= 2) {
        DrawPinLine(canvas, x - 3650, y + 450, x - 750, y + 450, m_inputNames[0], true);
        DrawPinLine(canvas, x - 3650, y - 450, x - 750, y - 450, m_inputNames[1], true);
        // The operator stands between the two inputs: below the upper line at y + 450 and above
        // the lower input's label, which lies at y - 450 + 420 = y - 30.
        canvas.Label(P(x - 3650, y + 300), m_operatorText);
    }
    DrawPinLine(canvas, x + 750, y, x + 2750, y, m_outputName, true);
}

void CLLObject::DrawAnd(CLogicCanvas& canvas) const
{
    const int x = m_x, y = m_y;
    canvas.Line(P(x + 500, y + 750), P(x - 500, y + 750));
    canvas.Line(P(x - 500, y + 750), P(x - 500, y - 750));
    canvas.Line(P(x - 500, y - 750), P(x + 500, y - 750));
    // Only the right half of the ellipse is drawn, from bottom to top. It joins the straight edges
    // at x + 500 and reaches x + 1000, where the output line starts.
    canvas.Arc(P(x, y + 750), P(x + 1000, y - 750), P(x + 500, y - 750), P(x + 500, y + 750));
    canvas.CentredText(P(x - 500, y + 750), P(x + 1000, y - 750), m_name);
    DrawThreeInputs(canvas, x - 3400, x - 500);
    DrawPinLine(canvas, x + 1000, y, x + 2600, y, m_outputName, true);
}

void CLLObject::DrawOr(CLogicCanvas& canvas) const
{
    const int x = m_x, y = m_y;
    // The tip lies where the two front arcs meet: (x - 750) + 3000 * sqrt(4000^2 - 500^2) / 4000.
    const int tip = x + 2226;
    canvas.Arc(P(x - 2750, y + 2000), P(x + 1250, y - 1000), P(x - 750, y - 1000), P(tip, y));
    canvas.Arc(P(x - 2750, y + 1000), P(x + 1250, y - 2000), P(tip, y), P(x - 750, y + 1000));
    canvas.Line(P(x - 1250, y + 1000), P(x - 750, y + 1000));
    canvas.Line(P(x - 1250, y - 1000), P(x - 750, y - 1000));
    // The back curves inwards as far as x - 1000, which is where the input arrows end.
    canvas.Arc(P(x - 1500, y + 1000), P(x - 1000, y - 1000), P(x - 1250, y - 1000), P(x - 1250, y + 1000));
    canvas.CentredText(P(x - 1250, y + 1000), P(x + 1126, y - 1000), m_name);

    const int n = m_inputCount;
    for (int i = 0; i < n; ++i) {
        const QString& name = m_inputNames[std::size_t(i)];
        // Up to four inputs lie far enough apart to run straight, at heights from the table.
        if (n <= 4) {
            const int h = y + kOrInputHeights[std::size_t(n - 1)][std::size_t(i)];
            DrawPinLine(canvas, x - 3900, h, x - 1000, h, name, true);
        } else if (n == 5 && i == 2) {
            DrawPinLine(canvas, x - 3900, y, x - 1000, y, name, true);
        } else {
            // Five or six inputs bend in towards the back of the block.
            const int a = y + 1000 - i * (2000 / (n - 1));
            // The outer ends are spread so that labels, raised by 420, clear the line above. Six
            // inputs meet the block only 400 apart, at 1000, 600, 200 and so on, but start 700
            // apart, at 1900, 1200, 500, -200, -900 and -1600. Five start 800 apart, from 1600
            // down to -1600.
            const int r = a + (n / 2 - i) * 300;
            DrawPinLine(canvas, x - 3900, r, x - 1800, r, name, false);
            // The slanted piece and the last one carry no label, and the arrow goes on the last
            // piece alone, so the three read as one pin.
            DrawPinLine(canvas, x - 1800, r, x - 1500, a, QString(), false);
            DrawPinLine(canvas, x - 1500, a, x - 1000, a, QString(), true);
        }
    }
    DrawPinLine(canvas, x + 1126, y, x + 3626, y, m_outputName, true);
}

void CLLObject::DrawDcao(CLogicCanvas& canvas) const
{
    const int x = m_x, y = m_y;
    canvas.Rectangle(P(x - 750, y + 750), P(x + 750, y - 750));
    canvas.CentredText(P(x - 750, y + 750), P(x + 750, y - 750), m_name);
    DrawThreeInputs(canvas, x - 3650, x - 750);
    DrawPinLine(canvas, x + 750, y, x + 2750, y, m_outputName, true);
}

std::vector<CLLObject> MakeLogicBlockObjects(const std::vector<LogicBlockDrawing>& blocks)
{
    std::vector<CLLObject> objects;
    for (const LogicBlockDrawing& block : blocks) {
        // The reference is valid until the next emplace_back, which may move the objects, so it is
        // used within this pass only.
        CLLObject& object = objects.emplace_back();
        object.SetType(short(block.type));
        object.SetName(block.name);
        for (const QString& input : block.inputs)
            object.AddInput(input);
        object.SetOutputName(block.outputName);
        object.SetOperatorText(block.operatorText);
        object.SetDeadBandText(block.deadBandText);
        object.SetDelayOnText(block.delayOnText);
        object.SetDelayOffText(block.delayOffText);
        *object.GetDrawnFlag() = 1;
    }
    return objects;
}

LogicDiagram LayOutLogicDiagram(const std::vector<CLLObject>& blocks, int ox, int oy)
{
    LogicDiagram diagram;
    // Places 0 to 2 take ACDO blocks, 3 to 5 AND blocks, 6 the OR and 7 the DCAO block. These
    // starts hold only while kLogicBlocks is at most 3. Blocks beyond a kind's room are left out,
    // and the rest keep their order.
    int acdo = 0, gates = 0, either = 0, dcao = 0;
    for (const CLLObject& block : blocks) {
        switch (block.GetType()) {
        case blocktype::Acdo:
            if (acdo < kLogicBlocks)
                diagram.places[std::size_t(acdo++)].CopyFrom(block);
            break;
        case blocktype::And:
            if (gates < kLogicBlocks)
                diagram.places[std::size_t(3 + gates++)].CopyFrom(block);
            break;
        case blocktype::Or:
            if (either < 1)
                diagram.places[std::size_t(6 + either++)].CopyFrom(block);
            break;
        case blocktype::Dcao:
            if (dcao < 1)
                diagram.places[std::size_t(7 + dcao++)].CopyFrom(block);
            break;
        default: break;
        }
    }
    const bool outputs = either > 0 || dcao > 0;
    const int columns = (acdo > 0) + (gates > 0) + (outputs ? 1 : 0);
    // Returning here also keeps the width below from being divided by zero.
    if (columns == 0)
        return diagram;
    const int w = 21000 / columns;
    const int x0 = ox + 250;
    const int y0 = oy - 500;
    // Columns without blocks take no room. With all three kinds w is 7000 and column 1 is centred
    // at x0 + 10500; without ACDO blocks the AND blocks move to column 0.
    const auto column = [&](int c) { return int(std::trunc(x0 + (c + 0.5) * w)); };
    // Rows share a height of 9000 and go downwards: two blocks lie at y0 - 2250 and y0 - 6750,
    // three at y0 - 1500, y0 - 4500 and y0 - 7500. n must not be 0, which the loops below ensure.
    const auto row = [&](int i, int n) { return int(std::trunc(y0 - (i + 0.5) * (9000 / n))); };
    for (int i = 0; i < acdo; ++i)
        diagram.places[std::size_t(i)].SetPosition(x0 + w / 2, row(i, acdo));
    for (int i = 0; i < gates; ++i)
        diagram.places[std::size_t(3 + i)].SetPosition(column(acdo > 0 ? 1 : 0), row(i, gates));
    if (outputs) {
        const int x = column((acdo > 0) + (gates > 0));
        const bool both = either > 0 && dcao > 0;
        // Both places get a position even when one block is absent. A single block is centred at
        // half the height; two take the heights that row gives for n = 2.
        diagram.places[6].SetPosition(x, both ? y0 - 2250 : y0 - 4500);
        diagram.places[7].SetPosition(x, both ? y0 - 6750 : y0 - 4500);
    }
    return diagram;
}

void LogicDiagram::Draw(CLogicCanvas& canvas) const
{
    for (std::size_t i = 0; i < 8; ++i)
        if (places[i].IsDrawn())
            places[i].Draw(canvas);
}

} // namespace vn36c
