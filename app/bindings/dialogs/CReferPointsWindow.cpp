#include "CReferPointsWindow.h"

#include "BindingLookups.h"
#include "CBinderDLL.h"
#include "CController.h"
#include "CListCtrl.h"
#include "CNVBindHelper.h"
#include "CSubnet.h"
#include "CWaitCursor.h"
#include "DatabaseUtility.h"
#include "DialogUnits.h"
#include "Help.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

using namespace bindinglookups;

namespace {

const QString kSelectSource = QStringLiteral("Please select Source Network Variable.");
const QString kSelectDestination = QStringLiteral("Please select destination Network variable.");
const QString kBindingFailed = QStringLiteral("Unable to do the binding operation");
const QString kRecommission =
    QStringLiteral("Controllers for which Bindings are done or removed should be recommissioned");
constexpr int kUserBinding = 1;

struct Column {
    const char* heading;
    int width;
};
constexpr Column kColumns[] = {{"Source Controller", 130},      {"Source Point", 130}, {"Destination Controller", 130},
                               {"Destination Point", 130},      {"Can Delete", 109}};

QLabel* label(QWidget* parent, const QString& text, const QRect& units)
{
    auto* l = new QLabel(text, parent);
    pluginkit::PlaceInDialogUnits(l, units);
    return l;
}

QListWidget* list(QWidget* parent, int id, const QRect& units, QAbstractItemView::SelectionMode mode)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::number(id));
    l->setSelectionMode(mode);
    l->setSortingEnabled(true);
    pluginkit::PlaceInDialogUnits(l, units);
    return l;
}

QPushButton* button(QWidget* parent, int id, const QString& text, int x)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::number(id));
    pluginkit::PlaceInDialogUnits(b, QRect(x, 281, 50, 14));
    return b;
}

std::optional<NetworkVariableDetails> nvByAlias(int type, const QString& alias)
{
    NetworkVariableDetails details;
    details.Controller_TypeID = static_cast<unsigned char>(type);
    details.AliasNVName = alias;
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingAlias(details))
        return std::nullopt;
    return details;
}

QString selectedText(const QListWidget* list)
{
    const auto items = list->selectedItems();
    return items.isEmpty() ? QString() : items.front()->text();
}

} // namespace

CReferPointsWindow::CReferPointsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("140"));
    setWindowTitle(QStringLiteral("Refer Points"));
    setFixedSize(pluginkit::DialogUnitsToPixels(font(), QSize(436, 302)));

    label(this, QStringLiteral("Source Controller :"), QRect(226, 9, 66, 8));
    m_pSourceCombo = new QComboBox(this);
    m_pSourceCombo->setObjectName(QStringLiteral("1392"));
    pluginkit::PlaceInDialogUnits(m_pSourceCombo, QRect(294, 7, 135, 14));

    label(this, QStringLiteral("Source Controller points :"), QRect(7, 24, 120, 8));
    m_pSourcePoints = list(this, 1012, QRect(7, 34, 422, 62), QAbstractItemView::SingleSelection);
    label(this, QStringLiteral("Destination Controllers :"), QRect(7, 101, 120, 8));
    m_pDestinationControllers = list(this, 1010, QRect(7, 111, 208, 70), QAbstractItemView::MultiSelection);
    label(this, QStringLiteral("Destination Controller points :"), QRect(221, 101, 150, 8));
    m_pDestinationPoints = list(this, 1011, QRect(221, 111, 208, 70), QAbstractItemView::SingleSelection);

    label(this, QStringLiteral("Bound Points :"), QRect(7, 186, 100, 8));
    m_pBoundPoints = new pluginkit::CListCtrl(this);
    m_pBoundPoints->setObjectName(QStringLiteral("1013"));
    m_pBoundPoints->SetFullRowSelect(true);
    m_pBoundPoints->setSelectionMode(QAbstractItemView::SingleSelection);
    pluginkit::PlaceInDialogUnits(m_pBoundPoints, QRect(7, 196, 422, 78));

    QPushButton* add = button(this, 1094, QStringLiteral("&Add"), 94);
    add->setDefault(true);
    QPushButton* remove = button(this, 1095, QStringLiteral("&Delete"), 159);
    QPushButton* close = button(this, 2, QStringLiteral("Close"), 224);
    QPushButton* help = button(this, 4, QStringLiteral("Help"), 289);

    connect(m_pSourceCombo, &QComboBox::activated, this, [this] { OnSelchangeSourceController(); });
    connect(m_pSourcePoints, &QListWidget::itemClicked, this, [this] { OnSelchangeSourcePoints(); });
    connect(m_pDestinationControllers, &QListWidget::itemClicked, this,
            [this] { OnSelchangeDestinationControllers(); });
    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });

    OnInitDialog();
}

void CReferPointsWindow::OnInitDialog()
{
    m_bChanged = false;
    SetSourceController(nullptr);
    SetDestinationController(nullptr);
    FillControllerLists();
    if (m_pSourceCombo->count() > 0) {
        m_pSourceCombo->setCurrentIndex(0);
        OnSelchangeSourceController();
    }
    InsertBoundPointsColumns();
    FillBoundPoints();
}

void CReferPointsWindow::FillControllerLists()
{
    QStringList names;
    for (CController* controller : OfferedControllers())
        names << controller->GetName();
    names.sort();
    m_pSourceCombo->clear();
    m_pSourceCombo->addItems(names);
    m_pDestinationControllers->clear();
    m_pDestinationControllers->addItems(names);
}

void CReferPointsWindow::InsertBoundPointsColumns()
{
    // The widths are pixels of the 8-point dialog font, two dialog units to three pixels: scaled to this
    // window's font, so that the headings fit as they did there.
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        m_pBoundPoints->InsertColumn(
            i, QString::fromLatin1(kColumns[i].heading),
            pluginkit::DialogUnitsToPixels(font(), QSize(kColumns[i].width * 2 / 3, 0)).width());
}

void CReferPointsWindow::AddBoundPointsRow(const QString& sourceController, const QString& sourcePoint,
                                           const QString& destinationController, const QString& destinationPoint,
                                           bool deletable)
{
    m_pBoundPoints->InsertItem(0, sourceController);
    m_pBoundPoints->SetItemText(0, 1, sourcePoint);
    m_pBoundPoints->SetItemText(0, 2, destinationController);
    m_pBoundPoints->SetItemText(0, 3, destinationPoint);
    m_pBoundPoints->SetItemText(0, 4, deletable ? QStringLiteral("YES") : QStringLiteral("NO"));
}

void CReferPointsWindow::FillBoundPoints()
{
    CCorvexProjectDatabase* db = projectDatabase();
    CNetwork* network = openNetwork();
    if (!db || !network)
        return;
    const int networkId = network->GetNetworkID();
    std::vector<unsigned short> pairs;
    db->GetBoundNVPairs(networkId, pairs);
    if (pairs.size() % 6 != 0)
        return;
    pluginkit::CWaitCursor wait;
    for (std::size_t i = 0; i < pairs.size(); i += 6) {
        ControllerData source, destination;
        if (!controllerByNode(*db, networkId, pairs[i + 1], pairs[i], source) ||
            !controllerByNode(*db, networkId, pairs[i + 4], pairs[i + 3], destination))
            continue;
        const bool deletable = db->IsBindingExplicit(networkId, source.Controller_ID, destination.Controller_ID,
                                                     static_cast<short>(pairs[i + 2]), static_cast<short>(pairs[i + 5]),
                                                     source.Subnet_ID, destination.Subnet_ID) != 0;
        AddBoundPointsRow(source.Controller_Name, pointText(source.Controller_Type, pairs[i + 2]),
                          destination.Controller_Name, pointText(destination.Controller_Type, pairs[i + 5]), deletable);
    }
}

CController* CReferPointsWindow::GetControllerFromName(const QString& name)
{
    CNetwork* network = openNetwork();
    if (!network)
        return nullptr;
    for (CSubnet* subnet : network->Subnets())
        for (CController* controller : subnet->Controllers())
            if (controller->GetName() == name)
                return controller;
    return nullptr;
}

void CReferPointsWindow::OnSelchangeSourceController()
{
    pluginkit::CWaitCursor wait;
    SetSourceController(GetControllerFromName(m_pSourceCombo->currentText()));
    m_pSourcePoints->clear();
    if (SourceController())
        m_pSourcePoints->addItems(SourcePoints(*SourceController()));
}

void CReferPointsWindow::OnSelchangeSourcePoints()
{
    if (m_chosenDestinations.isEmpty())
        return;
    if (CController* first = GetControllerFromName(m_chosenDestinations.front()))
        FillCompatibleDestinationPoints(first->GetControllerType());
}

void CReferPointsWindow::FillCompatibleDestinationPoints(int destinationType)
{
    m_pDestinationPoints->clear();
    CController* destination = nullptr;
    for (const QString& name : m_chosenDestinations)
        if (CController* candidate = GetControllerFromName(name);
            candidate && candidate->GetControllerType() == destinationType) {
            destination = candidate;
            break;
        }
    if (!destination || !SourceController())
        return;
    m_pDestinationPoints->addItems(
        DestinationPoints(*SourceController(), selectedText(m_pSourcePoints), *destination));
}

void CReferPointsWindow::OnSelchangeDestinationControllers()
{
    QListWidgetItem* item = m_pDestinationControllers->currentItem();
    if (!item)
        return;
    pluginkit::CWaitCursor wait;
    const QString name = item->text();
    CController* controller = GetControllerFromName(name);
    if (!item->isSelected()) {
        m_chosenDestinations.removeAll(name);
        if (m_pDestinationControllers->selectedItems().isEmpty()) {
            m_chosenDestinations.clear();
            m_pDestinationPoints->clear();
        }
        return;
    }
    if (!controller)
        return;
    if (m_chosenDestinations.isEmpty()) {
        m_chosenDestinations << name;
        SetDestinationController(controller);
        FillCompatibleDestinationPoints(controller->GetControllerType());
        return;
    }
    CController* previous = GetControllerFromName(m_chosenDestinations.back());
    if (!CheckSameDestinationType(previous ? previous->GetControllerType() : -1, *controller)) {
        item->setSelected(false);
        return;
    }
    m_chosenDestinations << name;
    SetDestinationController(controller);
}

void CReferPointsWindow::OnAdd()
{
    CController* source = SourceController();
    if (!source || !DestinationController())
        return;
    pluginkit::CWaitCursor wait;
    const QString sourcePoint = selectedText(m_pSourcePoints);
    if (sourcePoint.isEmpty()) {
        platform::MessageBox(kSelectSource);
        return;
    }
    const auto sourceNV = nvByAlias(source->GetControllerType(), sourcePoint);
    if (!sourceNV)
        return;
    const QString destinationPoint = selectedText(m_pDestinationPoints);
    if (destinationPoint.isEmpty()) {
        platform::MessageBox(kSelectDestination);
        return;
    }
    const auto destinationNV = nvByAlias(DestinationController()->GetControllerType(), destinationPoint);
    if (!destinationNV)
        return;
    if (!CheckM5100Time(*source, sourceNV->NV_Index, DestinationController()->GetControllerType()))
        return;

    pluginkit::CNVBindHelper helper(static_cast<short>(source->GetNetworkID()));
    if (CheckNVsCompatible(sourceNV->NV_Name, destinationNV->NV_Name)) {
        bool lastBound = false;
        const bool ask = true;
        for (const QString& name : m_chosenDestinations) {
            CController* destination = GetControllerFromName(name);
            if (!destination)
                continue;
            if (!ConfirmPowerChainChange(sourceNV->NV_Name, destinationNV->NV_Name, &ask))
                return;
            lastBound = helper.BindNVsMarkingControllers(*source, *destination, sourceNV->NV_Name,
                                                         destinationNV->NV_Name, 0, CBinderDLL::kUnacknowledged,
                                                         kUserBinding) == 1;
            if (lastBound) {
                AddBoundPointsRow(source->GetName(), sourcePoint, destination->GetName(), destinationPoint, true);
                m_bChanged = true;
                UpdateScheduleAndShedMarks(*sourceNV, *destinationNV, destination, 0);
            } else {
                platform::MessageBox(kBindingFailed);
            }
        }
        if (lastBound)
            NotifyKeypaneOfSourceController(*sourceNV);
    }
    m_pSourcePoints->clearSelection();
    m_pDestinationPoints->clearSelection();
    ReportBindingEffects(*sourceNV, *destinationNV, m_chosenDestinations, sourceNV->NV_Name, destinationNV->NV_Name);
}

int CReferPointsWindow::SelectedRow() const
{
    const auto selected = m_pBoundPoints->selectedItems();
    return selected.isEmpty() ? -1 : m_pBoundPoints->indexOfTopLevelItem(selected.front());
}

void CReferPointsWindow::OnDelete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    pluginkit::CWaitCursor wait;
    const QString sourceName = m_pBoundPoints->GetItemText(row, 0);
    const QString sourcePoint = m_pBoundPoints->GetItemText(row, 1);
    const QString destinationName = m_pBoundPoints->GetItemText(row, 2);
    const QString destinationPoint = m_pBoundPoints->GetItemText(row, 3);
    if (sourceName.isEmpty() || sourcePoint.isEmpty() || destinationName.isEmpty())
        return;
    CController* source = GetControllerFromName(sourceName);
    CController* destination = GetControllerFromName(destinationName);
    if (!source || !destination)
        return;
    // An NV the catalogue does not know counts as index 0: no binding matches and Delete refuses.
    NetworkVariableDetails sourceNV = nvByAlias(source->GetControllerType(), sourcePoint).value_or(NetworkVariableDetails{});
    NetworkVariableDetails destinationNV =
        nvByAlias(destination->GetControllerType(), destinationPoint).value_or(NetworkVariableDetails{});
    NVBindDetails binding;
    binding.Output_Controller_ID = source->GetNodeID();
    binding.Output_Subnet_ID = source->GetSubnetID();
    binding.Output_NV_Index = sourceNV.NV_Index;
    binding.Input_Controller_ID = destination->GetNodeID();
    binding.Input_Subnet_ID = destination->GetSubnetID();
    binding.Input_NV_Index = destinationNV.NV_Index;
    if (!CanDeleteBinding(source->GetNetworkID(), binding, true))
        return;
    const bool ask = true;
    if (!ConfirmPowerChainChange(sourceNV.NV_Name, destinationNV.NV_Name, &ask))
        return;
    pluginkit::CNVBindHelper helper(static_cast<short>(source->GetNetworkID()));
    SetSourceController(source);
    if (!helper.UnbindNVsMarkingControllers(*source, *destination, sourceNV.NV_Index, destinationNV.NV_Index))
        return;
    m_pBoundPoints->DeleteItem(row);
    m_pBoundPoints->clearSelection();
    m_bChanged = true;
    UpdateScheduleAndShedMarks(sourceNV, destinationNV, destination, 1);
}

void CReferPointsWindow::OnHelp()
{
    platform::showHelp(GetModuleDirectory() + QStringLiteral("/Lumetra.hlp"), QStringLiteral("Refer Points Dialog Box"));
}

void CReferPointsWindow::OnCancel()
{
    if (m_bChanged)
        platform::MessageBox(kRecommission);
    QDialog::reject();
}

void CReferPointsWindow::done(int result)
{
    QDialog::done(result);
    if (!m_bClosing) {
        m_bClosing = true;
        OnDestroy();
    }
}

void CReferPointsWindow::OnDestroy()
{
    if (!m_bChanged)
        return;
    if (CNetwork* network = openNetwork(); network && !network->Subnets().empty())
        network->Subnets().front()->RefreshCommissionedStates();
}
