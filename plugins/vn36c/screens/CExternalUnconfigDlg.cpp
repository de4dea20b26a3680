/*
 * Lists each use of a point that was taken away and lets the user give that use another point or
 * none. OnInitDialog marks the points configured again, builds m_rows from them and fills the
 * list; a change of list row goes through SelectRow to SetUpLocation, which loads the combo box
 * for that row's field. A choice in the box arrives in OnPointChosen, which writes straight into
 * the field and sets the box up again. m_current ties the parts together: it is the row that the
 * box works on, -1 before there is one.
 */
#include "CExternalUnconfigDlg.h"

#include "CIndexData.h"
#include "CListCtrl.h"
#include "CPointComboBox.h"
#include "CRoleNameTable.h"
#include "CVN36CContext.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "VN36CStrings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36c {

// Keeps a reference to the list of points, not a copy, so the caller's list must outlive the
// dialog.
CExternalUnconfigDlg::CExternalUnconfigDlg(CVN36CContext& context, const DependentPointList& points,
                                           QWidget* parent)
    : CDialog(IDD, parent), m_context(context), m_points(points)
{
    setWindowTitle(QStringLiteral("Externally Unconfigured Remote Point Assignment Details"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(
        QStringLiteral("\nThe below given remote points are being unconfigured externally from the remote controllers. "
                       "Assign new points by selecting each location from the list. Otherwise the assignment will be "
                       "removed and dependent points will become unconfigured."),
        this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* details = new QGroupBox(QStringLiteral("Assignment Details"), this);
    auto* detailsLayout = new QVBoxLayout(details);
    m_list = pluginkit::Named(new pluginkit::CListCtrl(details), IDC_LIST);
    m_list->setRootIsDecorated(false);
    // Wide enough for both columns: 2 * 200 + 20 = 420 pixels.
    m_list->setMinimumSize(2 * kColumnWidth + 20, 140);
    detailsLayout->addWidget(m_list);
    layout->addWidget(details, 1);

    auto* change = new QGroupBox(QStringLiteral("Change Location Assignment"), this);
    auto* changeLayout = new QVBoxLayout(change);
    m_location = pluginkit::Named(new CPointComboBox(context, change), IDC_LOCATION);
    changeLayout->addWidget(m_location);
    layout->addWidget(change);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = pluginkit::Named(new QPushButton(QStringLiteral("&Close"), this), IDC_CLOSE);
    auto* help = pluginkit::Named(new QPushButton(QStringLiteral("&Help"), this), IDC_HELP);
    close->setDefault(true);
    buttons->addWidget(close);
    buttons->addWidget(help);
    layout->addLayout(buttons);

    // Closing has nothing left to save, as OnPointChosen has written every accepted choice into
    // its field already.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this,
            [] { pluginkit::ShowHelp(LoadString(IDS_HELP_EXTERNAL_UNCONFIGURED)); });
    connect(m_location, &CPointComboBox::PointChosen, this, &CExternalUnconfigDlg::OnPointChosen);
    m_list->OnItemChanging = [](int, int) { return true; };
    connect(m_list, &pluginkit::CListCtrl::ItemChanged, this, [this](int row, bool) { SelectRow(row); });
}

bool CExternalUnconfigDlg::OnInitDialog()
{
    m_list->SetFullRowSelect(true);
    m_list->InsertColumn(0, QStringLiteral("Assigned Loop Name"), kColumnWidth, Qt::AlignLeft);
    m_list->InsertColumn(1, QStringLiteral("Assigned Location"), kColumnWidth, Qt::AlignLeft);
    // Configured again while they are shown, so that the box can offer and select them.
    for (const DependentPoint& collected : m_points)
        collected.point->configured = true;
    // The list gets its items in the order of m_rows, so a list row's number is also its index
    // there. SelectRow checks against m_rows, which is why the first row is made current after
    // this.
    m_rows = ReferenceRows(m_context, m_points);
    for (int row = 0; row < int(m_rows.size()); ++row) {
        m_list->InsertItem(row, m_rows[std::size_t(row)].ownerName);
        m_list->SetItemText(row, 1, m_rows[std::size_t(row)].roleName);
    }
    if (!m_rows.empty())
        m_list->SetCurrentRow(0);
    return true;
}

// A repeated change for the current row is dropped here, so the box is not reloaded for it. With 3
// rows, 0 to 2 are accepted, -1 and 3 are not.
void CExternalUnconfigDlg::SelectRow(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || row == m_current)
        return;
    m_current = row;
    SetUpLocation();
}

// Empties the box and loads it from the current row's field, so it can be called again at any time
// to bring the box back in line with the field.
void CExternalUnconfigDlg::SetUpLocation()
{
    if (m_current < 0)
        return;
    ReferenceRow& row = m_rows[std::size_t(m_current)];
    m_location->Reset();
    m_location->ResetContent();
    m_location->Init(row.table, row.field, GetRoleOwnerKind(row.role));
    m_location->FillAndSelect(row.field, -1, -1, -1);
    // A point outside the fixed categories is added to the box on its own first, so that the
    // selection below has an item to find.
    if (!m_location->Table().IsFixedCategoryIndex(*row.field))
        m_location->AddPoint(*row.field);
    m_location->SelectPoint(*row.field);
}

// Sorts the choice into four cases: nothing to change, another point, no main sensor, and no point
// for any other use. In the last case the old point itself is unconfigured through the table, and
// the field is cleared unless that was declined.
void CExternalUnconfigDlg::OnPointChosen(int, quint16 code)
{
    if (m_current < 0)
        return;
    ReferenceRow& row = m_rows[std::size_t(m_current)];
    CIndexData table(m_context, row.table);
    // The old index is needed after the field has been overwritten, to put it back when the sheet
    // declines.
    const std::uint16_t old = *row.field;
    if (code >= 10000 || code == old) {
        // A special item only refreshes the box.
    } else if (code != 0) {
        // The reference is taken off while the field still holds the old point and added once it
        // holds the new one. A field going from 300 to 305 gives up its reference at 300 and gets
        // one at 305.
        table.RemoveReference(row.field);
        *row.field = code;
        table.AddReference(row.field, row.owner, row.role);
    } else if (row.role == role::MainSensor) {
        // Without its main sensor the loop's outputs go; the page asks about what that takes.
        *row.field = 0;
        // The field is already 0 when the sheet works out the loop's outputs. Without a sheet
        // there is no question and the field stays 0.
        CVN36CSheetLink* sheet = m_context.GetPropertySheet();
        if (sheet && sheet->ApplyLoopOutputState(row.owner) == status::Declined)
            *row.field = old;
    } else if (table.SetConfigured(table.GetCategoryOfIndex(old), table.GetOffsetOfIndex(old), 0, 1) !=
               status::Declined) {
        *row.field = 0;
    }
    // Done in every case, so after a declined change the box shows the point the field still has.
    SetUpLocation();
}

} // namespace vn36c
