/*
 * Runs the drag that adds a controller from the toolbar. The event filter on the palette buttons
 * passes presses, moves and releases to the three mouse handlers. A press records the model and
 * arms the drag if project, network and model limit allow it; moves and the release do nothing
 * unless it is armed. The release turns the position into a row, the row into a subnet id, and
 * that into the subnet name given to the New Controller dialog.
 */
#include "CControllerPalette.h"

#include "AppCommands.h"
#include "CCorvexProjectDatabase.h"
#include "CMainFrame.h"
#include "CNetwork.h"
#include "CNetworkPage.h"
#include "CNewControllerDlg.h"
#include "CProject.h"
#include "CSubnet.h"
#include "CTestView.h"
#include "ControllerModels.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace {

// The palette buttons of the project toolbar, in toolbar order.
std::vector<const models::ControllerModel*> paletteModels()
{
    std::vector<const models::ControllerModel*> buttons;
    // A command of 0 marks a model without a palette button.
    for (const models::ControllerModel& model : models::All())
        if (model.palette.command != 0)
            buttons.push_back(&model);
    // Stable, so models with equal positions keep the order in which models::All() gives them.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto* a, const auto* b) { return a->palette.position < b->palette.position; });
    return buttons;
}

constexpr int kImageSize = 64;

} // namespace

CControllerPalette::CControllerPalette(const QString& title, CMainFrame* frame) : QToolBar(title, frame), m_frame(frame)
{
}

int CControllerPalette::PaletteType(int commandId)
{
    for (const models::ControllerModel* model : paletteModels())
        if (model->palette.command == commandId)
            return model->type;
    // Callers test for a negative value, so -1 must never become a model type.
    return -1;
}

QList<int> CControllerPalette::PaletteCommands()
{
    QList<int> ids;
    for (const models::ControllerModel* model : paletteModels())
        ids << model->palette.command;
    return ids;
}

void CControllerPalette::AttachButtons()
{
    // An action has a widget only once it is on the toolbar, so this runs after the buttons are
    // added. Calling it again is harmless: Qt does not install the same filter twice on one
    // object.
    for (QAction* action : actions())
        if (PaletteType(action->data().toInt()) >= 0)
            if (QWidget* button = widgetForAction(action))
                button->installEventFilter(this);
}

bool CControllerPalette::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QWidget*>(watched);
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (button && mouse && mouse->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress) {
        int id = 0;
        // Finds the command from the widget. If no action matches, id stays 0, for which
        // PaletteType gives -1, and the press disarms the drag.
        for (QAction* action : actions())
            if (widgetForAction(action) == button)
                id = action->data().toInt();
        OnLButtonDown(id, mouse->globalPosition().toPoint());
    } else if (mouse && event->type() == QEvent::MouseMove) {
        // Qt keeps sending moves to the pressed button while it is held, so they arrive here even
        // with the pointer over the network view.
        OnMouseMove(mouse->globalPosition().toPoint());
    } else if (mouse && mouse->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonRelease) {
        OnLButtonUp(mouse->globalPosition().toPoint());
    }
    // The toolbar's own handling of the button goes on.
    return QToolBar::eventFilter(watched, event);
}

void CControllerPalette::OnLButtonDown(int commandId, const QPoint&)
{
    CProject* project = CMainFrame::CurrentProject();
    CNetwork* network = CMainFrame::CurrentNetwork();
    const bool allowed = project && network && !network->Subnets().empty();
    // The pointer clears itself when the view is destroyed, and the next permitted press looks the
    // view up again.
    if (allowed && !m_pView)
        m_pView = m_frame->NetworkView();
    const int type = PaletteType(commandId);
    if (type < 0) {
        m_bArmed = false;
        return;
    }
    // The model is recorded even when the drag is refused; only m_bArmed decides whether it goes
    // on.
    m_nDragType = type;
    m_strSelectedModel = models::Of(type).Name();
    m_nDragBitmapId = models::Of(type).bitmap;
    // The serial adapters count together, as the buttons' own rule does.
    m_bArmed = allowed && models::LimitAllows(type, [&](int counted) {
                   return project->ProjectDatabase()->GetNumberOfControllersOfType(network->GetNetworkID(), counted);
               });
}

bool CControllerPalette::PagePoint(const QPoint& globalPos, CNetworkPage*& page, QPoint& point) const
{
    // page may be set although the result is false, so callers must go by the return value.
    page = m_pView ? m_pView->GetActivePage() : nullptr;
    if (!page || !m_pView->TabWindow())
        return false;
    const CTab* tab = m_pView->TabWindow();
    // The test uses the tab window's coordinates, while the point handed back is in the page's.
    if (!tab->ClientRect().contains(tab->mapFromGlobal(globalPos)))
        return false;
    point = page->mapFromGlobal(globalPos);
    return true;
}

QRect CControllerPalette::DropRect(const CTestView& view, int row)
{
    const CTab* tab = view.TabWindow();
    if (!tab)
        return {};
    const int x = row == 1 ? tab->m_nRow1X : tab->m_nRow2X;
    const int y = row == 1 ? tab->m_nRow1Y : tab->m_nRow2Y;
    // Row 2 at the origin counts as absent and gets an empty rectangle, which contains no point.
    if (row == 2 && x == 0 && y == 0)
        return {};
    const int n = view.TabCount();
    const int left = x - 5;
    const int right = tab->ClientRect().width() - 20;
    int top = y - 35;
    int bottom = y + 35;
    // Below four networks the band is y - 35 to y + 35. From four on, integer division sets it: 4
    // gives y - 35 to y + 80, 6 gives y to y + 104.
    if (n >= 4) {
        // The rows move down with the number of networks loaded.
        top = y + (n / 3 - 2) * 35;
        bottom = y + (n * 35) / 3 + 34;
    }
    return QRect(QPoint(left, std::min(top, bottom)), QPoint(right, std::max(top, bottom)));
}

int CControllerPalette::DropRow(const QPoint& point) const
{
    // Uses m_pView unchecked, so call it only after PagePoint has returned true. Row 1 wins where
    // the rectangles overlap.
    for (int row : {1, 2})
        if (DropRect(*m_pView, row).contains(point))
            return row;
    return 0;
}

void CControllerPalette::OnMouseMove(const QPoint& globalPos)
{
    if (!m_bArmed)
        return;
    // Cleared before the position is tested, so leaving the page also ends the over-row state.
    m_bOverRow = false;
    CNetworkPage* page = nullptr;
    QPoint point;
    if (!PagePoint(globalPos, page, point))
        return;
    m_bOverRow = DropRow(point) != 0;
    m_pView->m_nDragX = point.x();
    m_pView->m_nDragY = point.y();
    SetCursor(m_bOverRow ? OverRowCursor : ElsewhereCursor);
    ShowDragImage(page, point);
}

void CControllerPalette::OnLButtonUp(const QPoint& globalPos)
{
    if (!m_bArmed)
        return;
    // Disarmed before the dialog opens, so mouse events arriving meanwhile cannot continue the
    // drag.
    m_bArmed = false;
    CNetworkPage* page = nullptr;
    QPoint point;
    int subnetId = -1;
    if (PagePoint(globalPos, page, point))
        if (const int row = DropRow(point))
            subnetId = page->RowSubnetID(row);
    // Image, coordinates and cursor are reset before the checks below, so a drop outside the rows
    // cleans up as well.
    HideDragImage();
    m_pView->m_nDragX = 0;
    m_pView->m_nDragY = 0;
    SetCursor(ArrowCursor);
    m_bOverRow = false;
    CProject* project = CMainFrame::CurrentProject();
    CNetwork* network = CMainFrame::CurrentNetwork();
    if (subnetId < 0 || !project || !network || !project->ProjectDatabase())
        return;
    // A row whose subnet is gone drops with an empty subnet name.
    QString subnetName;
    for (CSubnet* subnet : network->Subnets())
        if (subnet->GetSubnetID() == subnetId)
            subnetName = subnet->GetName();
    m_frame->RunGuarded(QStringLiteral("New Controller"), [&] {
        CNewControllerDlg dialog(*network, *project->ProjectDatabase(), m_frame, subnetName, m_strSelectedModel);
        m_frame->RunDialog(dialog, subnetName);
    });
}

void CControllerPalette::SetCursor(int cursor)
{
    // Qt stacks override cursors. Removing the previous one before setting the next keeps at most
    // one of ours on the stack, so going back to ArrowCursor restores the normal cursor.
    if (m_cursor != ArrowCursor)
        QApplication::restoreOverrideCursor();
    m_cursor = cursor;
    if (cursor == OverRowCursor)
        QApplication::setOverrideCursor(Qt::DragCopyCursor);
    else if (cursor == ElsewhereCursor)
        QApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

void CControllerPalette::ShowDragImage(CNetworkPage* page, const QPoint& point)
{
    // The label is a child of the page it moves over, so a change of page needs a new one;
    // otherwise it is reused.
    if (!m_dragImage || m_dragImage->parentWidget() != page) {
        delete m_dragImage;
        m_dragImage = new QLabel(page);
        m_dragImage->setObjectName(QStringLiteral("DragImage"));
        // Lets mouse events pass through the image to what lies beneath.
        m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (const QPixmap* picture = page->TypePicture(m_nDragType))
            m_dragImage->setPixmap(picture->scaled(kImageSize, kImageSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_dragImage->resize(kImageSize, kImageSize);
    }
    // The image's left edge 30 pixels left of the point, its top at the point.
    m_dragImage->move(point.x() - 30, point.y());
    m_dragImage->show();
    m_dragImage->raise();
}

void CControllerPalette::HideDragImage()
{
    // The QPointer becomes null with the deletion, so DragImage() then reports none and a second
    // call does nothing.
    delete m_dragImage;
}
