#pragma once
// A picture divided into equal cells in one row; a control shows one cell at a time. The drive
// program's strips are drawn at start-up.
#include <QPixmap>
#include <functional>
#include <vector>

class QPainter;

namespace rotavel {

class PictureStrip {
public:
    PictureStrip() = default;
    // cells cells of size width x height, each drawn by draw(painter, cell).
    PictureStrip(int cells, int width, int height, const std::function<void(QPainter&, int)>& draw);
    int cells() const { return int(m_cells.size()); }
    QPixmap cell(int n) const;

    // The strips of the main window: the toolbar (cell n greyed, 10+n active) and the trend animation.
    static PictureStrip toolbar();
    static PictureStrip trendAnimation();
    // Cell 0 the run symbol (a green triangle), cell 1 the stop symbol (a red square).
    static PictureStrip runStop();

private:
    std::vector<QPixmap> m_cells;
};

} // namespace rotavel
