#include "CUnitsDlg.h"

#include "CComboBox.h"
#include "CEngineeringUnit.h"
#include "MessageBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "UnitView.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pluginkit {

namespace {
// The units catalogue's "every unit system".
constexpr unsigned kAllUnitSystems = 6;
} // namespace

QString CUnitsDlg::WithoutDefaultMark(const QString& unit)
{
    return unit.startsWith(kDefaultMark) ? unit.mid(kDefaultMark.size()) : unit;
}

CUnitsDlg::CUnitsDlg(UnitsDialogForm form, int unitsIndex, QWidget* parent)
    : CDialog(IDD_UNITS, parent), m_form(std::move(form)), m_unitsIndex(unitsIndex)
{
    setWindowTitle(QStringLiteral("Units"));
    m_measure = Named(new QLabel(this), IDC_MEASURE);
    m_units = Named(new CComboBox(this), IDC_UNIT_LIST);
    m_units->SetSorted(m_form.sorted);
    m_units->setMinimumContentsLength(24);
    m_units->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* group = new QGroupBox(this);
    auto* fields = new QFormLayout(group);
    fields->addRow(QStringLiteral("Measure :"), m_measure);
    fields->addRow(QStringLiteral("Units :"), m_units);

    const ButtonRow row = MakeButtonRow(this, 1, m_form.helpId, QDialogButtonBox::ActionRole, QStringLiteral("&Ok"),
                                        QStringLiteral("&Cancel"));
    row.help->setText(QStringLiteral("&Help"));
    ConnectButton(row.ok, [this] { OnOK(); });
    connect(row.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(row.help, &QPushButton::clicked, this, [this] { ShowHelp(m_form.helpKeyword); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(row.box);
}

bool CUnitsDlg::OnInitDialog()
{
    m_measure->setText(m_strMeasure);
    m_units->clear();
    CEngineeringUnit catalogue;
    QStringList names;
    catalogue.GetUnitsByGroup(kAllUnitSystems, catalogue.GetGroupIndex(m_strMeasure), names);
    if (names.isEmpty()) {
        platform::MessageBox(QStringLiteral("Engineering Units not defined in the database for this Measure"),
                             platform::MB_OK);
        return true;
    }
    int marked = -1;
    if (const std::optional<DefaultUnits> defaults = ProjectDefaultUnits(m_strMeasure)) {
        if (m_unitsIndex == 0)
            marked = defaults->british;
        else if (m_unitsIndex == 1)
            marked = defaults->metric;
    }
    for (const QString& name : names)
        m_units->AddString(marked >= 0 && catalogue.GetUnitIndex(name) == marked ? kDefaultMark + name : name);
    m_units->setCurrentIndex(m_units->FindStringExact(-1, m_strUnit));
    return true;
}

void CUnitsDlg::OnOK()
{
    if (m_units->currentIndex() >= 0)
        m_strUnit = m_units->currentText();
    else if (m_form.noChoiceEmptiesUnit)
        m_strUnit.clear();
    accept();
}

} // namespace pluginkit
