#pragma once
// One tab of the network view: up to two subnets of its network as rows of device buttons, with the
// controllers' names, state dots, the lines of each row and a colour legend.
#include <QColor>
#include <QRect>
#include <vector>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class CNetwork;
class CSubnet;
class CTab;
class CTestView;
class QPushButton;

class CNetworkPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlots = 12;
    static constexpr int kEntries = 16;

    explicit CNetworkPage(CNetwork* network);
    ~CNetworkPage() override;

    // Creates the page as a child of the tab window and initialises it.
    int Create(int templateId, CTab* parent, const QColor& background);

    void LayoutRow(CSubnet* subnet, int row);
    void HideRow(int row);
    void ScrollRow(int row, int direction);
    void Redraw();

    int AddSubnet(std::uint8_t subnetId);
    int DeleteSubnet(std::uint8_t subnetId);
    int AddController(std::uint8_t subnetId);
    int DeleteController(std::uint8_t subnetId, std::uint8_t nodeId);
    int UpdateSubnetNames();
    int RedrawRows();
    int ShowController(std::uint8_t subnetId, const QString& controllerName);

    // --- Clicks, tips and pop-ups ---
    // 1 when a shown device button lies under the screen point, whose controller is then selected.
    int HitTestButton(const QPoint& globalPos);
    // Makes the controller named on button k of the row the view's and the project's current one.
    void SelectButtonController(int k, int row);
    // The application selection of the current controller for the type of the row's button at
    // position (1 to 12); 0.
    int OpenButtonController(int subnetId, int position);
    void OnDeviceButton(int row, int k);
    // The pop-up for a right click at the screen point (a hit test first) and the entries taken out
    // of it; OnContextMenu shows it.
    int ContextMenuFor(const QPoint& globalPos, QList<int>& removed);
    void OnContextMenu(const QPoint& globalPos);
    // The tip of a child at the screen point: false for no tip (the arrows).
    bool OnTipTextRequest(const QWidget* child, const QPoint& globalPos, QString& text);

    CNetwork* Network() const { return m_pNetwork; }
    int RowInUse(int row) const { return Row(row).inUse; }
    int RowSubnetID(int row) const { return Row(row).subnetId; }
    int ShownCount(int row) const { return Row(row).shown; }
    std::uint8_t FirstID(int row) const { return Row(row).firstId; }
    std::uint8_t LastID(int row) const { return Row(row).lastId; }
    QString EntryName(int row, int k) const { return Row(row).names[std::size_t(k)]; }
    std::uint8_t EntryNodeID(int row, int k) const { return Row(row).nodeIds[std::size_t(k)]; }
    int EntryType(int row, int k) const { return Row(row).types[std::size_t(k)]; }
    QString RowSubnetName(int row) const { return Row(row).subnetName; }
    int RowDrawn(int row) const { return Row(row).drawn; }
    QPushButton* DeviceButton(int row, int k) const;
    QPushButton* BackButton(int row) const;
    QPushButton* ForwardButton(int row) const;

    // The picture of a controller type, or null for a type without one.
    const QPixmap* TypePicture(int type) const;
    // The bitmap resource of a controller type's picture; 0 when the type has none.
    static int PictureResource(int type);
    // The short name the picture carries; empty for a type without one.
    static QString PictureLabel(int type);
    static QColor StateColour(int state);
    // Where the painting puts its marks: the rows' texts, dots, lines and boxes and the shown
    // buttons; and the legend's rectangle (empty while no legend is drawn).
    std::vector<QRect> DrawingRects();
    QRect LegendRect();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowData {
        int inUse = 0;
        int subnetId = 0;
        int shown = 0;
        std::array<std::uint8_t, kEntries> nodeIds{};
        std::array<int, kEntries> types{};
        std::array<int, kEntries> states{};
        std::array<QString, kEntries> names;
        QString subnetName;
        std::uint8_t firstId = 0;
        std::uint8_t lastId = 0;
        int drawn = 0;
    };
    RowData& Row(int row) { return m_rows[row == 2 ? 1 : 0]; }
    const RowData& Row(int row) const { return m_rows[row == 2 ? 1 : 0]; }
    CSubnet* SubnetOfRow(int row) const;
    CSubnet* FindSubnet(std::uint8_t subnetId) const;
    CTab* Tab() const;
    CTestView* View() const;
    void OnInitDialog();
    void OnArrow(int row, int direction);
    void ClearEntries(RowData& data, int from);
    void Paint(class QPainter& painter, std::vector<QRect>* drawing, std::vector<QRect>* legend);
    struct Canvas;
    void PaintRow(Canvas& canvas, int row);
    void PaintLegend(Canvas& canvas);

    std::array<RowData, 2> m_rows;
    QColor m_background;
    // The drawn pictures by bitmap resource.
    QHash<int, QPixmap> m_pictures;
    QPixmap m_forward;
    QPixmap m_back;
    CNetwork* m_pNetwork;
    std::array<std::array<QPushButton*, kSlots>, 2> m_buttons{};
    std::array<QPushButton*, 2> m_backButtons{};
    std::array<QPushButton*, 2> m_forwardButtons{};
    QString m_legend[3];
};
