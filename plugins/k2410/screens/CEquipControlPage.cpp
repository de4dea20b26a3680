#include "CEquipControlPage.h"

#include "CK2410CSPropSheet.h"
#include "CNumericEdit.h"
#include "CSpinButtonCtrl.h"
#include "ComboUtilities.h"
#include "DataExchange.h"
#include "K2410Strings.h"
#include "PageControls.h"
#include "ScreenHelpers.h"
#include "SharedConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace k2410 {

namespace {

using pluginkit::Named;
using Page = CEquipControlPage;

// Edit, spin and unit label of one value.
struct Spin {
    int edit, spin, unit;
};
constexpr Spin kSpins[] = {
    {Page::IDC_HEAT_LOCKOUT, 2099, 2145}, {Page::IDC_HI_LIMIT, 2100, 2146}, {Page::IDC_COOL_LOCKOUT, 2094, 2147},
    {Page::IDC_LO_LIMIT, 2098, 2148},     {Page::IDC_HEAT_BAND, 2153, 2215}, {Page::IDC_COOL_BAND, 2155, 0},
    {Page::IDC_HEAT_INTEGRAL, 2096, 0},   {Page::IDC_COOL_INTEGRAL, 2097, 0}, {Page::IDC_HEAT_DERIV, 2154, 0},
    {Page::IDC_COOL_DERIV, 2156, 0},      {Page::IDC_ANTICIPATOR, 2152, 0},
};

QWidget* ValueWithSpin(QWidget* parent, int editId, int spinId, int unitId, bool minus)
{
    QLineEdit* edit = minus ? new pluginkit::CNumericEdit(0, parent) : new QLineEdit(parent);
    Named(edit, editId);
    edit->setMaximumWidth(70);
    return EditWithSpin(parent, edit, spinId, unitId, QStringLiteral("Deg F"));
}

} // namespace

CEquipControlPage::CEquipControlPage(CK2410CSPropSheet& sheet)
    : CK2410Page(sheet, IDD, QStringLiteral("Equip Control"), LoadString(IDS_EQUIP_HELP))
{
}

bool CEquipControlPage::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QGridLayout(page);
    const auto combo = [&](QWidget* parent, int id) { return Named(new QComboBox(parent), id); };
    const auto check = [&](QWidget* parent, int id, const char* text) {
        return Named(new QCheckBox(QLatin1String(text), parent), id);
    };

    auto* heating = new QGroupBox(QStringLiteral("Heating Selections"), page);
    auto* h = new QGridLayout(heating);
    h->addWidget(new QLabel(QStringLiteral("Fan On with Heat"), heating), 0, 0);
    h->addWidget(combo(heating, IDC_FAN_ON_HEAT), 0, 1);
    h->addWidget(new QLabel(QStringLiteral("Extended Fan Operation"), heating), 1, 0);
    h->addWidget(combo(heating, IDC_EXTEND_HEAT), 1, 1);
    h->addWidget(new QLabel(QStringLiteral("Heating Cycling Rate"), heating), 2, 0);
    h->addWidget(combo(heating, IDC_HEAT_RATE), 2, 1);
    h->addWidget(check(heating, IDC_HEAT_LOCKOUT_ON, "Enable Heating OAT Lockout"), 3, 0, 1, 2);
    h->addWidget(new QLabel(QStringLiteral("Heating OAT Lockout"), heating), 4, 0);
    h->addWidget(ValueWithSpin(heating, IDC_HEAT_LOCKOUT, 2099, 2145, true), 4, 1);
    h->addWidget(check(heating, IDC_HI_LIMIT_ON, "Enable Heating DAT Hi Limit"), 5, 0, 1, 2);
    h->addWidget(new QLabel(QStringLiteral("Heating DAT Hi Limit"), heating), 6, 0);
    h->addWidget(ValueWithSpin(heating, IDC_HI_LIMIT, 2100, 2146, false), 6, 1);
    layout->addWidget(heating, 0, 0);

    auto* cooling = new QGroupBox(QStringLiteral("Cooling Selections"), page);
    auto* c = new QGridLayout(cooling);
    c->addWidget(new QLabel(QStringLiteral("Extended Fan Operation"), cooling), 0, 0);
    c->addWidget(combo(cooling, IDC_EXTEND_COOL), 0, 1);
    c->addWidget(new QLabel(QStringLiteral("Cooling Cycling Rate"), cooling), 1, 0);
    c->addWidget(combo(cooling, IDC_COOL_RATE), 1, 1);
    c->addWidget(check(cooling, IDC_COOL_LOCKOUT_ON, "Enable Cooling OAT Lockout"), 2, 0, 1, 2);
    c->addWidget(new QLabel(QStringLiteral("Cooling OAT Lockout"), cooling), 3, 0);
    c->addWidget(ValueWithSpin(cooling, IDC_COOL_LOCKOUT, 2094, 2147, true), 3, 1);
    c->addWidget(check(cooling, IDC_LO_LIMIT_ON, "Enable Cooling DAT Low Limit"), 4, 0, 1, 2);
    c->addWidget(new QLabel(QStringLiteral("Cooling DAT Lo Limit"), cooling), 5, 0);
    c->addWidget(ValueWithSpin(cooling, IDC_LO_LIMIT, 2098, 2148, false), 5, 1);
    c->setRowStretch(6, 1);
    layout->addWidget(cooling, 0, 1);

    auto* tuning = new QGroupBox(QStringLiteral("Loop Tuning"), page);
    auto* t = new QGridLayout(tuning);
    t->addWidget(new QLabel(QStringLiteral("Heat"), tuning), 0, 1);
    t->addWidget(new QLabel(QStringLiteral("Cool"), tuning), 0, 2);
    t->addWidget(new QLabel(QStringLiteral("Throttling Range"), tuning), 1, 0);
    t->addWidget(ValueWithSpin(tuning, IDC_HEAT_BAND, 2153, 2215, false), 1, 1);
    t->addWidget(ValueWithSpin(tuning, IDC_COOL_BAND, 2155, 0, false), 1, 2);
    t->addWidget(new QLabel(QStringLiteral("Integral Time (Sec)"), tuning), 2, 0);
    t->addWidget(ValueWithSpin(tuning, IDC_HEAT_INTEGRAL, 2096, 0, false), 2, 1);
    t->addWidget(ValueWithSpin(tuning, IDC_COOL_INTEGRAL, 2097, 0, false), 2, 2);
    t->addWidget(new QLabel(QStringLiteral("Derivative Time (Sec)"), tuning), 3, 0);
    t->addWidget(ValueWithSpin(tuning, IDC_HEAT_DERIV, 2154, 0, false), 3, 1);
    t->addWidget(ValueWithSpin(tuning, IDC_COOL_DERIV, 2156, 0, false), 3, 2);
    t->addWidget(new QLabel(QStringLiteral("Anticipator Authority"), tuning), 4, 0);
    t->addWidget(ValueWithSpin(tuning, IDC_ANTICIPATOR, 2152, 0, false), 4, 1);
    t->addWidget(check(tuning, IDC_HEAT_ONLY, "Apply to Heat only"), 4, 2);
    layout->addWidget(tuning, 1, 0, 1, 2);
    layout->setRowStretch(2, 1);

    m_settings.Read(Context());
    const platform::StringTable& s = strings();
    pluginkit::FillComboFromStringIds(s, page, IDC_FAN_ON_HEAT, {IDS_OFF_WITH_HEAT, IDS_ON_WITH_HEAT});
    pluginkit::FillComboFromStringIds(s, page, IDC_EXTEND_HEAT, {IDS_NO_EXTEND, IDS_EXTEND_90});
    pluginkit::FillComboFromStringIds(s, page, IDC_HEAT_RATE,
                                      {IDS_SLOW_3_CPH, IDS_MED_6_CPH, IDS_FAST_9_CPH, IDS_FAST_20_CPH});
    pluginkit::FillComboFromStringIds(s, page, IDC_EXTEND_COOL, {IDS_NO_EXTEND, IDS_EXTEND_40});
    pluginkit::FillComboFromStringIds(s, page, IDC_COOL_RATE, {IDS_STD_3_CPH, IDS_FAST_4_CPH});
    const EquipLimits l = m_settings.Limits();
    const auto range = [&](int spin, int low, int high) {
        Control<pluginkit::CSpinButtonCtrl>(spin)->SetRange(low, high);
    };
    range(2099, l.lockoutMin, l.lockoutMax);
    range(2094, l.lockoutMin, l.lockoutMax);
    range(2100, l.hiLimitMin, l.hiLimitMax);
    range(2098, l.loLimitMin, l.loLimitMax);
    range(2153, l.bandMin, l.bandMax);
    range(2155, l.bandMin, l.bandMax);
    range(2096, 0, 5000);
    range(2097, 0, 5000);
    range(2154, 0, 3000);
    range(2156, 0, 3000);
    range(2152, 2, 15);
    // The loop times skip 1 to 99 (integral) and 1 to 9 (derivative).
    for (const auto& [spinId, integral] : {std::pair{2096, true}, {2097, true}, {2154, false}, {2156, false}}) {
        auto* spin = Control<pluginkit::CSpinButtonCtrl>(spinId);
        spin->OnDeltaPos = [spin, integral = integral](int position, int delta) {
            const int step = integral ? EquipControlSettings::IntegralStep(position, delta)
                                      : EquipControlSettings::DerivativeStep(position, delta);
            if (step == delta)
                return true;
            spin->SetPos(position + step);
            return false;
        };
    }
    if (Context().Metric())
        for (const Spin& spin : kSpins)
            if (spin.unit)
                Control<QLabel>(spin.unit)->setText(LoadString(IDS_DEG_C));
    return CK2410Page::OnInitDialog();
}

void CEquipControlPage::DoDataExchange(pluginkit::DataExchange& dx)
{
    EquipControlSettings& s = m_settings;
    dx.ComboText(IDC_FAN_ON_HEAT, s.fanOnHeat);
    dx.ComboText(IDC_EXTEND_HEAT, s.extendFanHeat);
    dx.ComboText(IDC_HEAT_RATE, s.heatResponse);
    dx.ComboText(IDC_EXTEND_COOL, s.extendFanCool);
    dx.ComboText(IDC_COOL_RATE, s.coolResponse);
    dx.Check(IDC_HEAT_LOCKOUT_ON, s.heatLockoutOn);
    dx.Check(IDC_HI_LIMIT_ON, s.hiLimitOn);
    dx.Check(IDC_COOL_LOCKOUT_ON, s.coolLockoutOn);
    dx.Check(IDC_LO_LIMIT_ON, s.loLimitOn);
    dx.Check(IDC_HEAT_ONLY, s.heatOnly);
    dx.Text(IDC_HEAT_LOCKOUT, s.heatLockout);
    dx.Text(IDC_HI_LIMIT, s.hiLimit);
    dx.Text(IDC_COOL_LOCKOUT, s.coolLockout);
    dx.Text(IDC_LO_LIMIT, s.loLimit);
    dx.Text(IDC_HEAT_BAND, s.heatBand);
    dx.Text(IDC_COOL_BAND, s.coolBand);
    dx.Text(IDC_HEAT_INTEGRAL, s.heatIntegral);
    dx.Text(IDC_COOL_INTEGRAL, s.coolIntegral);
    dx.Text(IDC_HEAT_DERIV, s.heatDeriv);
    dx.Text(IDC_COOL_DERIV, s.coolDeriv);
    dx.Text(IDC_ANTICIPATOR, s.anticAuthority);
}

void CEquipControlPage::UpdateControlStates()
{
    const EquipControlSettings::Controls c = m_settings.ApplyRules(Context());
    if (!HasWindow())
        return;
    const auto enable = [&](std::initializer_list<int> ids, bool on) { EnableControls(*this, ids, on); };
    enable({IDC_HEAT_LOCKOUT_ON, IDC_COOL_LOCKOUT_ON}, c.lockoutBoxes);
    enable({IDC_HEAT_LOCKOUT, 2099}, c.heatLockoutEdit);
    enable({IDC_COOL_LOCKOUT, 2094}, c.coolLockoutEdit);
    enable({IDC_HI_LIMIT_ON, IDC_LO_LIMIT_ON}, c.limitBoxes);
    enable({IDC_HI_LIMIT, 2100}, c.hiLimitEdit);
    enable({IDC_LO_LIMIT, 2098}, c.loLimitEdit);
    if (c.ratesRuled) {
        enable({IDC_HEAT_RATE}, c.heatRate);
        enable({IDC_COOL_RATE}, c.coolRate);
    }
}

bool CEquipControlPage::OnSetActive()
{
    m_settings.TakeShared(Context());
    UpdateControlStates();
    return CK2410Page::OnSetActive();
}

void CEquipControlPage::Clamp(int id)
{
    UpdateData(true);
    EquipControlSettings& s = m_settings;
    const EquipLimits l = s.Limits();
    switch (id) {
    case IDC_HEAT_LOCKOUT: s.heatLockout = s.ClampRange(s.heatLockout, l.lockoutMin, l.lockoutMax); break;
    case IDC_COOL_LOCKOUT: s.coolLockout = s.ClampRange(s.coolLockout, l.lockoutMin, l.lockoutMax); break;
    case IDC_HI_LIMIT: s.hiLimit = s.ClampRange(s.hiLimit, l.hiLimitMin, l.hiLimitMax); break;
    case IDC_LO_LIMIT: s.loLimit = s.ClampRange(s.loLimit, l.loLimitMin, l.loLimitMax); break;
    case IDC_HEAT_BAND: s.heatBand = s.ClampRange(s.heatBand, l.bandMin, l.bandMax); break;
    case IDC_COOL_BAND: s.coolBand = s.ClampRange(s.coolBand, l.bandMin, l.bandMax); break;
    case IDC_HEAT_INTEGRAL: s.heatIntegral = EquipControlSettings::ClampIntegral(s.heatIntegral); break;
    case IDC_COOL_INTEGRAL: s.coolIntegral = EquipControlSettings::ClampIntegral(s.coolIntegral); break;
    case IDC_HEAT_DERIV: s.heatDeriv = EquipControlSettings::ClampDerivative(s.heatDeriv); break;
    case IDC_COOL_DERIV: s.coolDeriv = EquipControlSettings::ClampDerivative(s.coolDeriv); break;
    case IDC_ANTICIPATOR: s.anticAuthority = s.ClampRange(s.anticAuthority, 2, 15); break;
    default: break;
    }
    UpdateData(false);
}

bool CEquipControlPage::OnCommand(int id, int code)
{
    if (HasWindow()) {
        if (code == pluginkit::BN_CLICKED &&
            (id == IDC_HEAT_LOCKOUT_ON || id == IDC_HI_LIMIT_ON || id == IDC_COOL_LOCKOUT_ON || id == IDC_LO_LIMIT_ON)) {
            UpdateData(true);
            UpdateControlStates();
            UpdateData(false);
        } else if (code == pluginkit::SEL_CHANGE && id == IDC_FAN_ON_HEAT) {
            UpdateData(true);
            Context().m_shared.FanOnHeatText = m_settings.fanOnHeat;
        } else if (code == pluginkit::EN_KILLFOCUS) {
            Clamp(id);
        }
    }
    return CK2410Page::OnCommand(id, code);
}

void CEquipControlPage::LeavePage()
{
    UpdateData(true);
    m_settings.ValidateAll();
    UpdateData(false);
    m_settings.Publish(Context());
    if (Context().m_shared.ConfigImage)
        m_settings.StoreConfigFields(*Context().m_shared.ConfigImage, Context());
}

void CEquipControlPage::StoreConfigFields()
{
    UpdateData(true);
    if (Context().m_shared.ConfigImage)
        m_settings.StoreConfigFields(*Context().m_shared.ConfigImage, Context());
}

bool CEquipControlPage::StorePage()
{
    return m_settings.Write(Context(), Images());
}

} // namespace k2410
