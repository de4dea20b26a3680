#pragma once
// One block of a logic loop as text and picture: its name, inputs, output and the texts of its
// settings, and its drawing at its position. Positions and lengths are hundredths of a millimetre with
// y growing upwards; the block draws on a CLogicCanvas, which the screens put on a painter.
//
//     QString name;
//     std::vector<CLLObject> blocks = MakeLogicBlockObjects(logic.BuildLogicBlocks(loop, name));
//     blocks[0].SetPosition(3750, -2750);
//     blocks[0].Draw(canvas);
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace vn36c {

struct LogicBlockDrawing;

// What a logic block draws with. Lines and outlines use the canvas's current pen and brush.
class CLogicCanvas {
public:
    virtual ~CLogicCanvas() = default;
    virtual void Line(QPoint from, QPoint to) = 0;
    virtual void Rectangle(QPoint topLeft, QPoint bottomRight) = 0;
    // Counter-clockwise (y up) along the ellipse bounded by the two corners, from the ray through
    // `start` to the ray through `end` (both from the ellipse's centre).
    virtual void Arc(QPoint topLeft, QPoint bottomRight, QPoint start, QPoint end) = 0;
    virtual void FilledTriangle(QPoint a, QPoint b, QPoint c) = 0;
    // A label's text with its top-left corner at the point.
    virtual void Label(QPoint topLeft, const QString& text) = 0;
    // On one line, centred both ways in the rectangle.
    virtual void CentredText(QPoint topLeft, QPoint bottomRight, const QString& text) = 0;
};

class CLLObject {
public:
    static constexpr int kMaxInputs = 6;

    short* GetTypeField() { return &m_type; }
    short GetType() const { return m_type; }
    void SetType(short type) { m_type = type; }
    QString GetName() const { return m_name; }
    short GetInputCount() const { return m_inputCount; }
    // "TEMP" for an input the block does not have.
    QString GetInputName(int i) const;
    QString GetOutputName() const { return m_outputName; }
    QString GetOperatorText() const { return m_operatorText; }
    QString GetDeadBandText() const { return m_deadBandText; }
    QString GetDelayOnText() const { return m_delayOnText; }
    QString GetDelayOffText() const { return m_delayOffText; }
    int* GetDrawnFlag() { return &m_drawn; }
    bool IsDrawn() const { return m_drawn != 0; }
    int X() const { return m_x; }
    int Y() const { return m_y; }

    void SetName(const QString& text) { m_name = text; }
    void SetOutputName(const QString& text) { m_outputName = text; }
    void SetOperatorText(const QString& text) { m_operatorText = text; }
    void SetDeadBandText(const QString& text) { m_deadBandText = text; }
    void SetDelayOnText(const QString& text) { m_delayOnText = text; }
    void SetDelayOffText(const QString& text) { m_delayOffText = text; }
    // Kept as input number (input count); a seventh input is not kept.
    void AddInput(const QString& text);
    void SetPosition(int x, int y)
    {
        m_x = x;
        m_y = y;
    }
    // Type, inputs, output, drawn flag, name and operator; not the setting texts nor the position.
    void CopyFrom(const CLLObject& other);

    void Draw(CLogicCanvas& canvas) const;
    // A pin with the label above its start and, when asked, an arrow head at its end.
    static void DrawPinLine(CLogicCanvas& canvas, int x1, int y1, int x2, int y2, const QString& label, bool arrow);

private:
    void DrawAcdo(CLogicCanvas& canvas) const;
    void DrawAnd(CLogicCanvas& canvas) const;
    void DrawOr(CLogicCanvas& canvas) const;
    void DrawDcao(CLogicCanvas& canvas) const;
    // Inputs from x1 to x2 at the heights of one, two or three inputs.
    void DrawThreeInputs(CLogicCanvas& canvas, int x1, int x2) const;

    int m_x = 0;
    int m_y = 0;
    short m_type = 0;
    QString m_name;
    short m_inputCount = 0;
    std::array<QString, kMaxInputs> m_inputNames;
    QString m_outputName;
    int m_drawn = 0;
    QString m_operatorText;
    QString m_deadBandText;
    QString m_delayOnText;
    QString m_delayOffText;
};

// The blocks a loop has in use (LogicLoops::BuildLogicBlocks), each to be drawn.
std::vector<CLLObject> MakeLogicBlockObjects(const std::vector<LogicBlockDrawing>& blocks);

// A loop's blocks in the places of its summary diagram: ACDO blocks in slots 0-2, AND blocks in 3-5,
// the OR block in 6 and the DCAO block in 7, each kind up to its slots, in list order; columns for the
// ACDO blocks, the AND blocks and the two outputs, as many as have blocks, across 21000 from ox + 250
// and the blocks of a column spread over 9000 down from oy - 500.
struct LogicDiagram {
    std::array<CLLObject, 10> places;

    // The slots 0 to 7 that are to be drawn, in order.
    void Draw(CLogicCanvas& canvas) const;
};
LogicDiagram LayOutLogicDiagram(const std::vector<CLLObject>& blocks, int ox, int oy);

} // namespace vn36c
