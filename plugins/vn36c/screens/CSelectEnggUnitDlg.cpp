/*
 * Lets the user pick a unit and hands back its code in m_nUnitCode. The point table given to the
 * constructor settles which of two layouts OnInitDialog shows; the controls of both exist
 * throughout, those of the other layout hidden. In the analog layout a change of measure puts the
 * default unit into the read-only unit text, the Units dialog may replace it, and OnOK turns that
 * text back into a code. In the digital layout the state list itself holds the choice until OnOK
 * reads it.
 */
#include "CSelectEnggUnitDlg.h"

#include "CComboBox.h"
#include "CDigitalEnggUnits.h"
#include "CPointIndexTables.h"
#include "CVN36CContext.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "UnitNames.h"
#include "VN36CStrings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36c {

namespace {
// The state unit a digital point starts with here, and the one ShowDigitalStates falls back on.
constexpr int kOnOff = 251;
} // namespace

pluginkit::UnitsDialogForm VN36CUnitsForm()
{
    return {.helpId = 246, .helpKeyword = LoadString(IDS_HELP_UNITS), .sorted = true, .noChoiceEmptiesUnit = true};
}

CSelectEnggUnitDlg::CSelectEnggUnitDlg(CVN36CContext& context, int pointTable, QWidget* parent)
    : CDialog(IDD, parent), m_nUnitCode(NoUnitCode()), m_context(context), m_pointTable(pointTable)
{
    setWindowTitle(QStringLiteral("Select Engineering Unit"));
    using pluginkit::Named;
    m_measuresLabel = Named(new QLabel(QStringLiteral("Measures:"), this), IDC_MEASURES_LABEL);
    m_measures = Named(new pluginkit::CComboBox(this), IDC_MEASURES);
    m_measures->SetSorted(true);
    m_unitLabel = Named(new QLabel(QStringLiteral("Units:"), this), IDC_UNIT_LABEL);
    m_unit = Named(new QLineEdit(this), IDC_UNIT);
    m_unit->setReadOnly(true);
    // Measured with the default mark in front, so that a marked unit of the sample's length still
    // fits.
    m_unit->setMinimumWidth(m_unit->fontMetrics().horizontalAdvance(kDefaultMark + QStringLiteral("Deg F/hr WWW")));
    m_advanced = Named(new QPushButton(QStringLiteral("Advanced..."), this), IDC_ADVANCED);
    m_stateLabel = Named(new QLabel(QStringLiteral("Engineering Unit:"), this), IDC_STATE_LABEL);
    m_states = Named(new pluginkit::CComboBox(this), IDC_STATE_UNITS);
    m_states->SetSorted(true);
    for (pluginkit::CComboBox* list : {m_measures, m_states}) {
        list->setMinimumContentsLength(24);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }

    auto* fields = new QGridLayout;
    fields->addWidget(m_measuresLabel, 0, 0);
    fields->addWidget(m_measures, 0, 1, 1, 2);
    fields->addWidget(m_unitLabel, 1, 0);
    fields->addWidget(m_unit, 1, 1);
    fields->addWidget(m_advanced, 1, 2);
    fields->addWidget(m_stateLabel, 2, 0);
    fields->addWidget(m_states, 2, 1, 1, 2);

    auto* close = Named(new QPushButton(QStringLiteral("&Close"), this), 1);
    auto* help = Named(new QPushButton(QStringLiteral("&Help"), this), IDC_HELP);
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(m_measures, &QComboBox::currentIndexChanged, this, [this] { OnMeasureChange(); });
    connect(m_advanced, &QPushButton::clicked, this, &CSelectEnggUnitDlg::OnAdvanced);
    connect(close, &QPushButton::clicked, this, &CSelectEnggUnitDlg::OnOK);
    connect(help, &QPushButton::clicked, this, [] { pluginkit::ShowHelp(LoadString(IDS_HELP_SELECT_UNIT)); });
}

bool CSelectEnggUnitDlg::Analog() const
{
    return m_pointTable == table::AnalogPoints;
}

bool CSelectEnggUnitDlg::OnInitDialog()
{
    const bool analog = Analog();
    m_measuresLabel->setVisible(analog);
    m_unitLabel->setVisible(analog);
    m_measures->setVisible(analog);
    m_unit->setVisible(analog);
    m_advanced->setVisible(analog);
    m_stateLabel->setVisible(!analog);
    m_states->setVisible(!analog);
    m_measures->setEnabled(analog);
    m_unit->setEnabled(analog);
    m_states->setEnabled(!analog);

    // Filling the list would otherwise run OnMeasureChange for passing selections; it is called
    // once by hand below, when the opening measure is set.
    const QSignalBlocker block(m_measures);
    m_measures->clear();
    m_states->clear();
    m_unit->clear();
    if (analog) {
        for (const QString& measure : ShownMeasures())
            m_measures->AddString(measure);
        m_measures->setCurrentIndex(m_measures->FindStringExact(-1, NotAssigned()));
        OnMeasureChange();
        // Only on opening is the no-unit marked when it is the project's default.
        m_unit->setText(MarkedDefaultUnit(NotAssigned(), m_context.IsMetric() != 0));
    } else {
        m_advanced->setEnabled(false);
        ShowDigitalStates(m_states, kOnOff);
    }
    adjustSize();
    return true;
}

// The states are added to what the list already holds, so a caller empties it first. The choice is
// made by text because a sorted list need not keep the table's order. The returned code can differ
// from the one passed, so a caller that stores the code must keep the returned one.
int ShowDigitalStates(pluginkit::CComboBox* list, int unitCode)
{
    QStringList states;
    CDigitalEnggUnits units;
    units.GetDigitalEUList(states);
    for (const QString& state : states)
        list->AddString(state);
    QString name;
    if (!units.GetString(unitCode, name)) {
        unitCode = kOnOff;
        units.GetString(kOnOff, name);
    }
    list->setCurrentIndex(list->FindStringExact(-1, name));
    return unitCode;
}

// The unit text is what OnOK later decodes, so it is set for the missing measure too.
// "Advanced..." opens only where there is something to choose: a measure with 1 unit leaves it
// disabled, one with 3 enables it.
void CSelectEnggUnitDlg::OnMeasureChange()
{
    const QString measure = m_measures->currentText();
    const bool none = measure.isEmpty() || measure == NotAssigned();
    m_advanced->setEnabled(!none && UnitCount(measure) != 1);
    m_unit->setText(none ? NotAssigned() : MarkedDefaultUnit(measure, m_context.IsMetric() != 0));
}

// The Units dialog starts from what is shown now, with the measure under its catalogue name.
// Unless it is accepted, the unit text stays as it was.
void CSelectEnggUnitDlg::OnAdvanced()
{
    pluginkit::CUnitsDlg units(VN36CUnitsForm(), m_context.IsMetric(), this);
    units.m_strMeasure = CatalogueMeasure(m_measures->currentText());
    units.m_strUnit = m_unit->text();
    if (units.DoModal() == QDialog::Accepted)
        m_unit->setText(units.m_strUnit);
}

void CSelectEnggUnitDlg::OnOK()
{
    if (Analog()) {
        m_nUnitCode = UnitCodeOfShownName(m_unit->text());
    } else {
        // Without a selected state there is no text to look up.
        m_nUnitCode = m_states->currentIndex() >= 0 ? CDigitalEnggUnits().GetIndex(m_states->currentText()) : -1;
    }
    accept();
}

} // namespace vn36c
