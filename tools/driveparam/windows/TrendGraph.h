#pragma once
// The trend window's graph picture: a picture that keeps what is drawn on it until it is cleared,
// with a user scale of x 0 to 100 across and y 0 at the top edge down to the scale height (negative,
// so y grows upward). It draws the grid of four lines and the curve of a channel's graph points, and
// keeps what it last drew so that tests read the graph's data rather than its pixels.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace rotavel {

class TrendGraph : public QWidget {
    Q_OBJECT
public:
    explicit TrendGraph(QWidget* parent = nullptr);

    // The picture is cleared (everything drawn on it goes).
    void Cls();
    double ScaleHeight() const { return m_scaleHeight; }
    void setScaleHeight(double height) { m_scaleHeight = height; }
    // Four lines across at y −10, −20, −30 and −40 of a −50 scale, in the window-text colour; the scale
    // height is restored afterwards.
    void DrawGrid();
    // 99 blue segments from (i, samples[i] − m) to (i + 1, samples[i + 1] − m), i = 0 to 98.
    void DrawCurve(const std::array<float, 101>& samples, double scaleMaximum);
    // Clear, grid, curve.
    void FullRedraw(const std::array<float, 101>& samples, double scaleMaximum);

    // What was drawn: counts since the picture was made, and the last curve's y values (samples − m).
    int clears = 0;
    int grids = 0;
    int curves = 0;
    int fullRedraws = 0;
    std::vector<double> lastCurve;
    double lastCurveMaximum = 0;

    // A mouse button pressed, or the mouse moved, at x of the user scale (0 to 100); buttons: 1 the
    // left button, 2 the right, 4 the middle, added up.
    std::function<void(int buttons, double x)> onMouseDown;
    std::function<void(int buttons, double x)> onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QTransform userScale(double scaleHeight) const;
    double userX(double pixelX) const;
    void ensureImage();

    QImage m_image;
    double m_scaleHeight = 420;
};

} // namespace rotavel
