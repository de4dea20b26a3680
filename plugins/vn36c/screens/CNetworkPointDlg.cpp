/*
 * Lets the user pick a source and one of its points, and turns the pair into a point index with
 * its text or, for network math, into a controller and NV name. Selecting a source runs
 * OnSelectSource, which fills the point list and, through the list methods, sets m_mode. OnOK
 * switches on m_mode to take the index from the list or to assign a general-poll slot or a remote
 * output. m_resultFlag says whether there is a result; the caller reads it after the dialog has
 * closed, through GetSelectedPoint or GetSelection.
 */
#include "CNetworkPointDlg.h"

#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CIndexData.h"
#include "CPointListBox.h"
#include "CSelectEnggUnitDlg.h"
#include "CVN36CContext.h"
#include "CVN36CPropertySheet.h"
#include "CWaitCursor.h"
#include "ControllerModels.h"
#include "GeneralPollTable.h"
#include "MessageBox.h"
#include "NetworkPointTable.h"
#include "PluginHelp.h"
#include "RemoteAssociation.h"
#include "RemoteInputTable.h"
#include "RemoteOutputTable.h"
#include "RemotePointChoice.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"
#include "StoreScope.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36c {

namespace {

constexpr int kNoUnit = 95;
constexpr std::uint8_t kDigitalOutputUnit = 95;
constexpr std::uint8_t kAnalogOutputUnit = 98;

// Other tables give an empty kind. The kind is handed to RemoteNVCandidates when a controller's
// NVs are listed.
QString KindOfTable(short tableId)
{
    switch (tableId) {
    case table::AnalogPoints: return QStringLiteral("AI");
    case table::AnalogOutputs: return QStringLiteral("AO");
    case table::DigitalPoints: return QStringLiteral("DI");
    case table::DigitalOutputs: return QStringLiteral("DO");
    default: return {};
    }
}

void Tell(const char* text)
{
    platform::MessageBox(QLatin1String(text), platform::MB_OK);
}

} // namespace

CNetworkPointDlg::CNetworkPointDlg(CVN36CContext& context, short tableId, short currentPoint, QWidget* parent)
    : CDialog(IDD, parent), m_context(context), m_tableId(tableId), m_initialPoint(currentPoint),
      m_pointKind(KindOfTable(tableId))
{
    setWindowTitle(QStringLiteral("Remote"));
    // The tables belong to the sheet and are only borrowed. When the context has no sheet of this
    // type the pointers stay null, which is why the methods that use them test them first.
    if (auto* sheet = dynamic_cast<CVN36CPropertySheet*>(context.GetPropertySheet())) {
        m_generalPoll = &sheet->GeneralPollPoints();
        m_remoteInputs = &sheet->RemoteInputs();
        m_digitalOutputs = &sheet->RemoteDigitalOutputs();
        m_analogOutputs = &sheet->RemoteAnalogOutputs();
        m_networkPoints = &sheet->NetworkPoints();
    }
    m_sources = pluginkit::Named(new QListWidget(this), IDC_SOURCES);
    m_points = pluginkit::Named(new CPointListBox(context, this), IDC_POINTS);
    m_sources->setMinimumSize(200, 220);
    m_points->setMinimumSize(260, 220);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Select Source:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Select Point:"), this), 0, 1);
    grid->addWidget(m_sources, 1, 0);
    grid->addWidget(m_points, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = pluginkit::Named(new QPushButton(QStringLiteral("&OK"), this), IDC_OK);
    auto* cancel = pluginkit::Named(new QPushButton(QStringLiteral("&Cancel"), this), IDC_CANCEL);
    auto* help = pluginkit::Named(new QPushButton(QStringLiteral("&Help"), this), IDC_HELP);
    ok->setDefault(true);
    for (QPushButton* button : {ok, cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    // Qt reports row -1 when there is no current row, for instance after the list is cleared;
    // there is no source to read then.
    connect(m_sources, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            OnSelectSource();
    });
    connect(ok, &QPushButton::clicked, this, &CNetworkPointDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, [this] { done(IDC_CANCEL); });
    connect(help, &QPushButton::clicked, this, &CNetworkPointDlg::OnHelp);
}

// Runs the other constructor first, then replaces the kind and mode it set. The source list is
// filled later, in OnInitDialog, and so already sees the math mode.
CNetworkPointDlg::CNetworkPointDlg(CVN36CContext& context, const QString& pointKind, QWidget* parent)
    : CNetworkPointDlg(context, table::AnalogPoints, 0, parent)
{
    m_pointKind = pointKind;
    m_mode = remotemode::NetworkMath;
}

// Has to be called before the dialog is run, because the source list is filled once, in
// OnInitDialog, without the names collected here. Calls add up.
void CNetworkPointDlg::AddControllerNames(const QStringList* names)
{
    if (names)
        m_excluded << *names;
}

// Leaves both outputs alone and returns 0 when there is no result; the index may be null.
int CNetworkPointDlg::GetSelectedPoint(short* index, QString& text) const
{
    if (!m_resultFlag)
        return 0;
    if (index)
        *index = m_resultIndex;
    text = m_resultText;
    return 1;
}

// The two names are set by OnOK in the network math mode alone.
int CNetworkPointDlg::GetSelection(QString& controller, QString& nv) const
{
    if (!m_resultFlag)
        return 0;
    controller = m_mathController;
    nv = m_mathNV;
    return 1;
}

bool CNetworkPointDlg::OnInitDialog()
{
    FillSourceList();
    // The math mode's list holds catalogue NVs only, but has to hold them too.
    m_points->Init(m_tableId, pointkind::Remote, -1, -1, 0);
    return true;
}

void CNetworkPointDlg::FillSourceList()
{
    m_sources->clear();
    m_sources->addItems(RemoteSources(m_context, m_tableId, m_mode == remotemode::NetworkMath, m_excluded));
}

// A source counts only when it is both current and selected. The point text is cleared first, so
// it cannot keep an earlier choice; the code is dropped, and OnOK asks for it again in the modes
// that need it.
void CNetworkPointDlg::ReadData()
{
    const QListWidgetItem* source = m_sources->currentItem();
    m_source = source && source->isSelected() ? source->text() : QString();
    std::uint16_t code = 0;
    m_pointText.clear();
    m_points->GetSelection(&code, m_pointText);
}

void CNetworkPointDlg::OnSelectSource()
{
    pluginkit::CWaitCursor wait;
    ReadData();
    // The network entry is no controller, so it is dealt with before the database is asked for one
    // by that name. A name the database does not know leaves the point list as it was.
    if (m_source == kNetworkSource) {
        ListNetworkPoints();
        return;
    }
    ControllerData source;
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db || !db->GetControllerDetailsFromName(m_context.GetControllerData()->Network_ID, m_source, source))
        return;
    if (m_mode != remotemode::NetworkMath && source.Controller_Type == ctype::RIO)
        SelectRioSource(source);
    else
        ListRemoteNVs(source);
}

// Only a module associated with this controller gets as far as its I/O points. One that is
// associated elsewhere, that the user does not want to associate, or that finds no slot is listed
// by its NVs like any other controller.
void CNetworkPointDlg::SelectRioSource(const ControllerData& source)
{
    switch (StandingOf(m_context, source)) {
    case RioStanding::Elsewhere:
        Tell(remotetext::AssociatedElsewhere);
        ListRemoteNVs(source);
        return;
    case RioStanding::Free: {
        // The question comes first; even after a yes, the association is not tried without the
        // sheet's tables.
        if (platform::MessageBox(QLatin1String(remotetext::AskAssociate), platform::MB_YESNO) != platform::IDYES ||
            !m_analogOutputs || !m_remoteInputs) {
            ListRemoteNVs(source);
            return;
        }
        CRemoteAssociation association(m_context, *m_context.GetControllerData(), source, *m_analogOutputs);
        // The association and the module's names it brings into the attribute table are one store of
        // the plant controller: refused, it is told once and nothing of it is kept.
        int associated = 0;
        if (!pluginkit::StoreProject(m_context.GetControllerData()->Controller_Name, [&] {
                associated = association.Associate();
                // Finding no slot is not a failed store: the store ends normally and the user is
                // told about it after it.
                if (associated == -1)
                    return true;
                // Any result but 1 and -1 refuses the store, and the method then returns without
                // touching the point list.
                if (associated != 1)
                    return pluginkit::RefuseStore(QStringLiteral("the association of ") + source.Controller_Name,
                                                  QLatin1String(remotetext::AssociateFailed));
                m_remoteInputs->ImportRioPointNames(association.Slot(), std::uint8_t(source.Subnet_ID),
                                                    std::uint8_t(source.Controller_ID));
                return true;
            }))
            return;
        if (associated == -1) {
            Tell(remotetext::NoRioSlot);
            ListRemoteNVs(source);
            return;
        }
        const int slot = association.Slot();
        // The table takes over the name and the I/O selection only after the store has gone
        // through.
        m_remoteInputs->SetControllerName(slot, source.Controller_Name);
        m_remoteInputs->ApplyRioIoSelection(slot, source.Controller_Name);
        break;
    }
    case RioStanding::Ours: break;
    }
    // Reached for a module associated just now and for one that already was, so the slot is looked
    // up for both here.
    ListRioPoints(AssociatedRioSlot(m_context, source));
}

void CNetworkPointDlg::ListRioPoints(int slot)
{
    // OnOK will take the point index straight from the list in this mode, as it does for network
    // points.
    m_mode = remotemode::RioPoint;
    m_points->Fill(6, slot);
    if (m_points->count() == 0)
        Tell(remotetext::NoPoints);
}

void CNetworkPointDlg::ListNetworkPoints()
{
    m_mode = remotemode::Network;
    m_points->Fill(-1, -1);
}

void CNetworkPointDlg::ListRemoteNVs(const ControllerData& source)
{
    pluginkit::CWaitCursor wait;
    // The mode follows from the table and the mode so far. An output table is passed along only in
    // the two output modes; otherwise the pointer is null.
    m_mode = RemoteNVMode(m_tableId, m_mode);
    const CRemoteOutputTable* outputs = m_mode == remotemode::DigitalOutput  ? m_digitalOutputs
                                        : m_mode == remotemode::AnalogOutput ? m_analogOutputs
                                                                             : nullptr;
    m_points->ResetContent();
    // These items carry kNoItemCode instead of a point index: no point exists yet, and OnOK works
    // from the item's text.
    for (const QString& nv : RemoteNVCandidates(m_context, source, m_pointKind, m_mode, outputs))
        m_points->AddItem(kNoItemCode, nv);
    if (m_points->count() == 0)
        Tell(remotetext::NoPoints);
}

// Finishes the choice according to the mode the last listing left. With source PUMP and point
// nvoTemp the full name is PUMP:nvoTemp, the form the poll and output tables are searched by. An
// incomplete choice keeps the dialog open.
void CNetworkPointDlg::OnOK()
{
    pluginkit::CWaitCursor wait;
    ReadData();
    if (m_source.isEmpty() || m_pointText.isEmpty()) {
        Tell(remotetext::Insufficient);
        return;
    }
    const QString named = m_source + QLatin1Char(':') + m_pointText;
    switch (m_mode) {
    case remotemode::RioPoint:
    case remotemode::Network: {
        std::uint16_t code = 0;
        QString text;
        m_resultFlag = m_points->GetSelection(&code, text);
        if (!m_resultFlag)
            break;
        m_resultIndex = short(code);
        if (m_mode == remotemode::RioPoint) {
            // The point is renamed only when it differs from the one the dialog was opened with.
            m_resultText = named;
            if (m_resultIndex != m_initialPoint)
                CIndexData(m_context, m_tableId).SetPointName(code, named);
        } else {
            // A network point keeps the list's text, without the source in front. Its unit is
            // asked for only if the table says it can be selected.
            m_resultText = text;
            if (m_networkPoints && m_networkPoints->HasSelectableUnit(text)) {
                int unit = kNoUnit;
                AskEngineeringUnit(kNetworkSource, text, &unit, m_resultIndex);
                m_networkPoints->SetUnit(std::uint8_t(unit), text);
            }
        }
        break;
    }
    case remotemode::GeneralPoll:
        // A failed poll assignment still closes the dialog, but without a result; a failed output
        // assignment below keeps it open for another try.
        if (!AssignGeneralPollPoint())
            m_resultFlag = 0;
        break;
    case remotemode::NetworkMath:
        m_resultFlag = 1;
        m_mathController = m_source;
        m_mathNV = m_pointText;
        break;
    case remotemode::DigitalOutput:
    case remotemode::AnalogOutput:
        if (!AssignRemoteOutput())
            return;
        break;
    default: return;
    }
    done(IDC_OK);
}

// Reuses the poll slot that already has this name or takes a free one, fills it in and makes its
// index the result. Returns false without the table or a slot.
bool CNetworkPointDlg::AssignGeneralPollPoint()
{
    if (!m_generalPoll)
        return false;
    // Released before the search, so that slots nothing refers to any more can be handed out
    // again.
    m_generalPoll->ReleaseUnreferenced();
    const QString named = m_source + QLatin1Char(':') + m_pointText;
    short slot = m_generalPoll->FindPoint(named);
    // A slot found by name counts only while it is in use. If the name is in slot 3 but 3 is
    // unused, the search for a free slot decides instead.
    if (slot < 0 || !m_generalPoll->IsPointUsed(slot))
        slot = m_generalPoll->FindFreePoint();
    if (slot < 0) {
        Tell(remotetext::NoPollSlot);
        return false;
    }
    const bool analog = m_tableId == table::AnalogPoints;
    const int kind = analog ? 1 : 2;
    const short category = analog ? category::PolledAnalogPoints : category::PolledDigitalPoints;
    CIndexData points(m_context, analog ? table::AnalogPoints : table::DigitalPoints);
    m_resultIndex = short(points.GetPointIndex(category, slot));
    m_resultFlag = 1;
    // Both units start as the digital one, which is what a digital point keeps; an analog point
    // gets its own two below.
    GeneralPollPoint point{slot, m_source, m_pointText, kind, CGeneralPollTable::kDigitalUnit,
                           CGeneralPollTable::kDigitalUnit};
    if (analog) {
        int unit = kNoUnit;
        // The two can differ: the display unit is what the call leaves in unit, the stored one is
        // what it returns.
        const int stored = AskEngineeringUnit(m_source, m_pointText, &unit, m_resultIndex);
        point.displayUnit = std::uint8_t(unit);
        point.storedUnit = std::uint8_t(stored);
        points.SetNativeEngUnitIndex(std::uint16_t(m_resultIndex), std::uint8_t(unit));
    }
    m_generalPoll->SetEntry(point);
    m_generalPoll->SetPointUsed(slot, 1);
    m_resultText = named;
    return true;
}

// Gives the chosen NV an output of its own and makes that output's index the result. False means
// that nothing was assigned.
bool CNetworkPointDlg::AssignRemoteOutput()
{
    const bool digital = m_mode == remotemode::DigitalOutput;
    CRemoteOutputTable* outputs = digital ? m_digitalOutputs : m_analogOutputs;
    if (!outputs)
        return false;
    const short category = outputs->Category();
    const CIndexData points(m_context, outputs->TableId());
    // The output the dialog was opened with is given up before the two searches below, but only if
    // it is of this table's category.
    if (m_initialPoint != 0 && points.GetCategoryOfIndex(std::uint16_t(m_initialPoint)) == category)
        outputs->SetConfigured(points.GetOffsetOfIndex(std::uint16_t(m_initialPoint)), 0);
    const QString named = m_source + QLatin1Char(':') + m_pointText;
    // One NV can have one output: a name that is already in the table is refused rather than
    // shared.
    if (outputs->FindOutput(named) >= 0) {
        Tell(remotetext::AlreadyAssigned);
        return false;
    }
    const int output = outputs->FindFreeOutput();
    if (output < 0) {
        Tell(remotetext::AllOutputsUsed);
        return false;
    }
    m_resultIndex = short(points.GetPointIndex(category, output));
    m_resultFlag = 1;
    outputs->SetEntry({short(output), m_source, m_pointText, digital ? kDigitalOutputUnit : kAnalogOutputUnit});
    outputs->SetConfigured(output, 1);
    m_resultText = named;
    return true;
}

// Gives two answers: unit gets the proposed or chosen unit, the return value is the current or
// chosen one. With a proposal of 20 and a current unit of 95, answering no leaves 20 in unit and
// returns 95; choosing 12 gives 12 in both.
int CNetworkPointDlg::AskEngineeringUnit(const QString& source, const QString& alias, int* unit, short pointIndex)
{
    // Without the sheet's tables there is nothing to start from but "Not Assigned".
    UnitProposal proposal;
    if (m_networkPoints)
        proposal = ProposeUnit(m_context, m_tableId, source, alias, std::uint16_t(pointIndex), *m_networkPoints);
    if (unit)
        *unit = proposal.unit;
    // A settled proposal needs no question.
    if (proposal.settled)
        return proposal.result;
    // With no unit so far the user is asked to assign one; otherwise the question names the
    // current unit and asks about changing it.
    const QString question =
        proposal.current == kNoUnit
            ? QLatin1String(remotetext::AskUnit)
            : QString::fromLatin1(remotetext::AskChangeUnit).arg(CEngineeringUnit().GetUnitName(proposal.current));
    if (platform::MessageBox(question, platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return proposal.current;
    CSelectEnggUnitDlg select(m_context, m_tableId, this);
    // Cancelling the selection, or leaving it without a unit, counts as answering no.
    if (select.DoModal() != QDialog::Accepted || select.m_nUnitCode < 0)
        return proposal.current;
    if (unit)
        *unit = select.m_nUnitCode;
    return select.m_nUnitCode;
}

void CNetworkPointDlg::OnHelp()
{
    pluginkit::ShowHelp(QLatin1String(kHelpKeyword));
}

} // namespace vn36c
