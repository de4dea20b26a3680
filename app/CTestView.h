#pragma once
// The frame's view: one tab per open network, each carrying a network page. The view owns the pages
// and reads the model; it changes nothing in it but the project's current network.
#include <QList>
#include <QPixmap>
#include <QString>
#include <QTabBar>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class CController;
class CNetwork;
class CNetworkPage;

// The tab window: per-tab caption, integer id, height and picture, a selected tab that the per-tab
// calls apply to, a notice before the active tab changes (a non-zero answer refuses a change the user
// asked for) and one after it, delivered through the event queue.
class CTab : public QWidget {
    Q_OBJECT
public:
    explicit CTab(QWidget* parent);

    void SetBeforeChange(std::function<int()> notice) { m_beforeChange = std::move(notice); }
    void SetAfterChange(std::function<void(int)> notice) { m_afterChange = std::move(notice); }
    // Sent after the window changed size.
    void SetSizeNotice(std::function<void()> notice) { m_sizeNotice = std::move(notice); }

    void TabSetTabCount(int count);
    int TabGetTabCount() const;
    void TabSetTab(int index) { m_selected = index; }
    int TabGetTab() const { return m_selected; }
    void TabSetTabCaption(const QString& caption);
    QString TabGetTabCaption() const;
    void TabSetTabID(int id);
    int TabGetTabID() const;
    void TabSetTabHeight(int height);
    int TabGetTabHeight() const;
    void TabSetTabPicture(const QPixmap* picture);
    bool TabHasTabPicture() const;
    void TabSetActiveTabBold(int bold);
    bool TabActiveTabBold() const { return m_bold; }
    int TabGetActiveTab() const;
    void TabSetActiveTab(int index);
    // Deletes the selected tab (the kit's action 1).
    void TabSetAction(int action);

    QRect ClientRect() const;
    QTabBar* Bar() const { return m_bar; }

    // Reference points of the active page's two device rows, written when the rows are painted.
    int m_nRow1X = 0;
    int m_nRow1Y = 0;
    int m_nRow2X = 0;
    int m_nRow2Y = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TabRecord {
        int id = 0;
        int height = 20;
        bool picture = false;
    };
    bool Valid(int index) const { return index >= 0 && index < int(m_records.size()); }
    void OnCurrentChanged(int index);

    QTabBar* m_bar;
    std::vector<TabRecord> m_records;
    int m_selected = 0;
    bool m_bold = false;
    bool m_changing = false;
    std::function<int()> m_beforeChange;
    std::function<void(int)> m_afterChange;
    std::function<void()> m_sizeNotice;
};

class CTestView : public QWidget {
    Q_OBJECT
public:
    explicit CTestView(QWidget* parent = nullptr);
    ~CTestView() override;

    void AddNetworkTab(CNetwork* network);
    void RemoveNetworkTab(const QString& networkName);
    int RenameNetworkTab(const QString& oldName, const QString& newName);
    CNetworkPage* GetActivePage() const;
    int AddSubnet(const std::uint8_t* subnetId);
    int DeleteSubnet(const std::uint8_t* subnetId);
    int AddController(int subnetId);
    int DeleteController(int subnetId, std::uint8_t nodeId);
    int UpdateSubnetNames();
    int RedrawRows();
    int ShowController(const std::uint8_t* subnetId, const QString& controllerName);

    // The notices of the tab window.
    int OnTabLeaving();
    int OnTabEntered(int index);
    int OnRelayout();

    CTab* TabWindow() const { return m_pTab; }
    const QList<CNetworkPage*>& Pages() const { return m_pages; }
    int TabCount() const { return m_nTabs; }

    // The current controller: the one of the device button last found under the mouse. Kept by its
    // name and looked up again in the open network, so a deleted controller is never handed out.
    CController* CurrentController() const;
    void SetCurrentController(CController* controller);
    int m_nDragX = 0;
    int m_nDragY = 0;

    // The picture of the active tab.
    static const QPixmap& ActiveTabPicture();

protected:
    // The tab window follows the size of the view.
    void resizeEvent(QResizeEvent* event) override;
    // F1 opens the help on the view (before the window's own F1 takes it).
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateTabWindow();
    CNetworkPage* FindPage(int networkId) const;
    void PlacePage(CNetworkPage* page);

    int m_bTabNotCreated = 1;
    CTab* m_pTab = nullptr;
    QList<CNetworkPage*> m_pages; // owned
    int m_nTabs = 0;
    QString m_currentControllerName;
};

// True while the Connect command runs, and when there is no main window.
bool IsConnectionInProgress();
