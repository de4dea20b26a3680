/*
 * Edits the analog outputs one at a time, with the members holding the output at m_shown.
 * ShowOutput loads them from the point tables and m_setup, and StoreOutput puts them back before
 * another output is shown, when the page is left and when it is stored. ApplyFieldRule then fixes
 * the currents for kinds that take none. Nothing goes into the image before StorePage writes
 * m_setup, and m_switching keeps OnCommand from answering selections made while outputs are being
 * switched.
 */
#include "CHmrAnalogOutputs.h"

#include "CExactMatchComboBox.h"
#include "CHmrContext.h"
#include "CNumericEdit.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "HmrPageUtilities.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace vn36a {

namespace {

constexpr const char* kFV = "Analog_Output_Config";
// Room for two digits, the point and two decimals, as in 20.00.
constexpr int kCurrentLength = 5;

} // namespace

CHmrAnalogOutputs::CHmrAnalogOutputs(CHmrPropSheet& sheet) : CHmrPointPage(sheet, page::AnalogOutputs, IDC_NAME, IDC_POINT) {}

bool CHmrAnalogOutputs::OnInitDialog()
{
    using pluginkit::Named;
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    auto* selector = AddPointRows(layout, QStringLiteral("Select  Output :"), QStringLiteral("Output Name :"), QStringLiteral("Output 1 of 2"));
    auto* kind = Named(new QComboBox(page), IDC_KIND);
    kind->addItems(ao::Kinds());
    AddLabelled(layout, 2, QStringLiteral("Output   State :"), kind);

    auto* currents = new QGroupBox(QStringLiteral("Output Current"), page);
    auto* grid = new QGridLayout(currents);
    for (const auto& [row, id, text] : {std::tuple{0, IDC_AT_ZERO, "0    Percent :"}, {1, IDC_AT_HUNDRED, " 100 Percent :"}}) {
        auto* edit = Named(new pluginkit::CNumericEdit(2, currents), id);
        edit->setMaxLength(kCurrentLength);
        auto* label = new QLabel(QLatin1String(text), currents);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("mA"), currents), row, 2);
    }
    layout->addWidget(currents, 3, 0, 1, 3);
    // The engineering unit of an output is not used: hidden and disabled, with its label.
    auto* unitsLabel = new QLabel(QStringLiteral("Eng. Units :"), page);
    auto* units = Named(new QComboBox(page), IDC_UNITS);
    for (QWidget* w : {static_cast<QWidget*>(unitsLabel), static_cast<QWidget*>(units)}) {
        w->setEnabled(false);
        w->hide();
    }
    layout->addWidget(unitsLabel, 4, 0);
    layout->addWidget(units, 4, 1);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(5, 1);

    ao::ReadOutputConfig(Image(QLatin1String(kFV)), m_setup);
    for (const QString& outputName : Context().m_points.m_strAOName)
        selector->addItem(outputName);
    ShowOutput(0);
    // Both currents as the page shows them, to 2 decimals.
    m_atZero = QString::asprintf("%.2f", double(m_atZero)).toFloat();
    // Both asprintf and toFloat use the C locale, so the system's decimal sign does not matter;
    // 4.126 becomes 4.13.
    m_atHundred = QString::asprintf("%.2f", double(m_atHundred)).toFloat();
    const bool result = CHmrPage::OnInitDialog();
    // Runs after the base page's initialisation because it writes to the edits directly, and
    // before the modified mark is cleared.
    ApplyFieldRule();
    SetModified(false);
    return result;
}

// A limit check follows the exchange of its own field, so it tests the value just read. The two
// currents are not compared with each other: 20.00 at 0 percent with 4.00 at 100 percent passes.
void CHmrAnalogOutputs::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_SELECTOR, m_strSelect);
    dx.ComboText(IDC_KIND, m_strKind);
    dx.Text(IDC_AT_HUNDRED, m_atHundred);
    dx.MinMaxFloat(m_atHundred, ao::kLowestCurrent, ao::kHighestCurrent);
    dx.Text(IDC_AT_ZERO, m_atZero);
    dx.MinMaxFloat(m_atZero, ao::kLowestCurrent, ao::kHighestCurrent);
    dx.Text(IDC_NAME, m_strName, kNameLength);
}

// Fills the members and the point label. The caller brings the fields up to date with
// UpdateData(false) and then applies the field rule for the new kind.
void CHmrAnalogOutputs::ShowOutput(int i)
{
    m_shown = i;
    const PointTables& p = Context().m_points;
    m_strName = m_strSelect = p.m_strAOName[std::size_t(i)];
    m_strKind = ShownKind(p.m_strAOKind[std::size_t(i)], ao::Kinds().front());
    m_atZero = m_setup.maAtZero[std::size_t(i)];
    m_atHundred = m_setup.maAtHund[std::size_t(i)];
    if (auto* point = Control<QLabel>(IDC_POINT))
        point->setText(QStringLiteral("AO%1").arg(i + 1));
}

// Does nothing before an output has been shown. The kind goes to the context's table, the currents
// to m_setup.
void CHmrAnalogOutputs::StoreOutput()
{
    if (m_shown < 0)
        return;
    QString& kind = Context().m_points.m_strAOKind[std::size_t(m_shown)];
    kind = KindAfterEdit(kind, m_strKind);
    m_setup.maAtZero[std::size_t(m_shown)] = m_atZero;
    m_setup.maAtHund[std::size_t(m_shown)] = m_atHundred;
}

// A kind without currents gets the lowest and highest current in members and edits alike, so those
// are what StoreOutput keeps. Currents typed earlier are gone and do not return when the kind is
// changed back.
void CHmrAnalogOutputs::ApplyFieldRule()
{
    const bool takes = ao::TakesCurrents(m_strKind);
    if (!takes) {
        m_atZero = ao::kLowestCurrent;
        m_atHundred = ao::kHighestCurrent;
        // Written directly, so typed values still waiting in other fields are left alone. The
        // texts must agree with the two constants above.
        Control<QLineEdit>(IDC_AT_ZERO)->setText(QStringLiteral("4.00"));
        Control<QLineEdit>(IDC_AT_HUNDRED)->setText(QStringLiteral("20.00"));
    }
    Enable(IDC_AT_ZERO, takes);
    Enable(IDC_AT_HUNDRED, takes);
}

void CHmrAnalogOutputs::OnSelectOutput()
{
    auto* selector = Control<QComboBox>(IDC_SELECTOR);
    m_switching = true;
    if (!UpdateData(true)) {
        // The fields still hold the old output, so the selector goes back to it. The flag is still
        // set, which keeps this move from starting another switch.
        selector->setCurrentIndex(m_shown);
        m_switching = false;
        return;
    }
    StoreOutput();
    if (const int i = selector->currentIndex(); i >= 0) {
        ShowOutput(i);
        UpdateData(false);
    }
    // After UpdateData(false), since it may replace the currents just written to the edits.
    ApplyFieldRule();
    m_switching = false;
}

// Reads the kind list alone instead of calling UpdateData(true), so a current that is out of range
// does not stop the change of kind. The table takes the new kind at once.
void CHmrAnalogOutputs::OnKindChanged()
{
    m_strKind = Control<QComboBox>(IDC_KIND)->currentText();
    if (m_shown >= 0) {
        QString& kind = Context().m_points.m_strAOKind[std::size_t(m_shown)];
        kind = KindAfterEdit(kind, m_strKind);
    }
    ApplyFieldRule();
}

void CHmrAnalogOutputs::LeavePage()
{
    if (PageValid())
        StoreOutput();
}

bool CHmrAnalogOutputs::StorePage()
{
    // Reads the controls again, so a value typed last is included. A refused value marks the page
    // invalid and ends the store before m_setup or the image is touched.
    if (!UpdateData(true)) {
        SetPageValid(false);
        return false;
    }
    StoreOutput();
    return ao::WriteOutputConfig(Context(), Image(QLatin1String(kFV)), m_setup);
}

void CHmrAnalogOutputs::PrintConfiguration(platform::CReportWriter& writer)
{
    ao::PrintConfiguration(Context(), writer);
}

bool CHmrAnalogOutputs::OnCommand(int id, int code)
{
    // The base page handles the command first, whether or not the page is switching outputs.
    const bool handled = CHmrPointPage::OnCommand(id, code);
    if (id == IDC_SELECTOR && code == pluginkit::SEL_CHANGE && !m_switching)
        OnSelectOutput();
    else if (id == IDC_KIND && code == pluginkit::SEL_CHANGE && !m_switching)
        OnKindChanged();
    return handled;
}

} // namespace vn36a
