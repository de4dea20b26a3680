#include "CRioOutput.h"

#include "CNumericEdit.h"
#include "CRioPropSheet.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "RioInputs.h"
#include "RioKeys.h"
#include "RioStrings.h"
#include "ScreenHelpers.h"
#include "StoreUndo.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace remoteio {

namespace {

using pluginkit::Named;

int RowOf(const int (&ids)[8], int id)
{
    const auto* found = std::find(std::begin(ids), std::end(ids), id);
    return found == std::end(ids) ? -1 : int(found - std::begin(ids));
}

double Tenths(double value)
{
    return QString::number(value, 'f', 1).toDouble();
}

} // namespace

CRioOutput::CRioOutput(CRioPropSheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Outputs"), LoadString(IDS_HELP_OUTPUTS))
{
    m_speed.fill(90);
    m_period.fill(25.6);
    m_full.fill(25.5);
    m_zero.fill(0.1);
}

bool CRioOutput::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);
    auto* types = new QGroupBox(QStringLiteral("Digital Outputs"), page);
    auto* rows = new QGridLayout(types);
    const char* headings[] = {"Point Type", "Speed (sec)", "PWM Period (sec)", "PWM Full (sec)", "PWM Zero (sec)"};
    for (int c = 0; c < 5; ++c)
        rows->addWidget(new QLabel(QLatin1String(headings[c]), types), 0, c + 1);
    for (int r = 0; r < 8; ++r) {
        rows->addWidget(new QLabel(QString::number(r + 1), types), r + 1, 0);
        auto* list = Named(new QComboBox(types), kTypeLists[r]);
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->addItems(OutputTypes());
        rows->addWidget(list, r + 1, 1);
        auto* speed = Named(new QLineEdit(types), kSpeedEdits[r]);
        pluginkit::ApplyTextRule(speed, pluginkit::WholeNumberRule(3));
        rows->addWidget(speed, r + 1, 2);
        int column = 3;
        for (const int* ids : {kPeriodEdits, kFullEdits, kZeroEdits})
            rows->addWidget(Named(new pluginkit::CNumericEdit(1, types), ids[r]), r + 1, column++);
        // The hidden fields keep their place.
        for (int c = 2; c <= 5; ++c) {
            QSizePolicy policy = rows->itemAtPosition(r + 1, c)->widget()->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            rows->itemAtPosition(r + 1, c)->widget()->setSizePolicy(policy);
        }
    }
    layout->addWidget(types);
    auto* namesBox = new QGroupBox(QStringLiteral("Names"), page);
    auto* names = new QGridLayout(namesBox);
    for (int r = 0; r < 8; ++r) {
        const int row = r % 4, column = (r / 4) * 2;
        names->addWidget(new QLabel(QStringLiteral("DO%1 Name").arg(r + 1), namesBox), row, column);
        auto* edit = Named(new QLineEdit(namesBox), kNameEdits[r]);
        edit->setMaxLength(kInputNameLength);
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * (kInputNameLength + 2));
        names->addWidget(edit, row, column + 1);
    }
    layout->addWidget(namesBox);
    layout->addStretch(1);

    m_outputs.Load(Context().m_CurrentController);
    m_lists.items.fill(OutputTypes());
    m_lists.selected = m_outputs.types;
    const bool result = CPluginPage::OnInitDialog();
    ShowSettingFields();
    StoreSettings();
    RefreshTypeLists(m_lists);
    m_outputs.types = m_lists.selected;
    FillLists();
    SetModified(false);
    return result;
}

void CRioOutput::FillLists()
{
    for (int r = 0; r < 8; ++r) {
        QComboBox* list = Control<QComboBox>(kTypeLists[r]);
        if (!list)
            continue;
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(m_lists.items[size_t(r)]);
        // A stored type the lists do not hold leaves the list without a selection.
        list->setCurrentIndex(int(m_lists.items[size_t(r)].indexOf(m_lists.selected[size_t(r)])));
    }
}

void CRioOutput::DoDataExchange(pluginkit::DataExchange& dx)
{
    for (int r = 0; r < 8; ++r) {
        for (double* value : {&m_period[size_t(r)], &m_full[size_t(r)], &m_zero[size_t(r)]})
            *value = Tenths(*value);
    }
    for (int r = 0; r < 8; ++r) {
        dx.Text(kPeriodEdits[r], m_period[size_t(r)]);
        dx.MinMaxDouble(m_period[size_t(r)], 0, 3000);
        dx.Text(kFullEdits[r], m_full[size_t(r)]);
        dx.MinMaxDouble(m_full[size_t(r)], 0, 3000);
        dx.Text(kZeroEdits[r], m_zero[size_t(r)]);
        dx.MinMaxDouble(m_zero[size_t(r)], 0, 3000);
    }
    for (int r = 0; r < 8; ++r) {
        dx.Text(kSpeedEdits[r], m_speed[size_t(r)]);
        dx.MinMaxInt(m_speed[size_t(r)], 0, 900);
    }
    for (int r = 0; r < 8; ++r)
        dx.Text(kNameEdits[r], m_outputs.names[size_t(r)], kInputNameLength);
}

void CRioOutput::ShowSettingFields()
{
    for (int r = 0; r < 8; ++r) {
        const QString& type = m_lists.selected[size_t(r)];
        const int k = FunctionNumber(type);
        const bool floating = k && type == QStringLiteral("FLOAT%1_OPEN").arg(k);
        const bool modulating = k && type == QStringLiteral("MODULATE%1").arg(k);
        if (floating)
            m_speed[size_t(r)] = int(m_outputs.floatPeriod[size_t(k - 1)]);
        if (modulating) {
            m_period[size_t(r)] = m_outputs.pwmPeriod[size_t(k - 1)];
            m_full[size_t(r)] = m_outputs.pwmFull[size_t(k - 1)];
            m_zero[size_t(r)] = m_outputs.pwmZero[size_t(k - 1)];
        }
        if (QWidget* speed = GetDlgItem(kSpeedEdits[r]))
            speed->setVisible(floating);
        for (const int* ids : {kPeriodEdits, kFullEdits, kZeroEdits})
            if (QWidget* edit = GetDlgItem(ids[r]))
                edit->setVisible(modulating);
    }
    UpdateData(false);
}

void CRioOutput::StoreSettings()
{
    UpdateData(true);
    for (int r = 0; r < 8; ++r) {
        const QString& type = m_lists.selected[size_t(r)];
        const int k = FunctionNumber(type);
        if (k && type == QStringLiteral("FLOAT%1_OPEN").arg(k))
            m_outputs.floatPeriod[size_t(k - 1)] = unsigned(m_speed[size_t(r)]);
        if (k && type == QStringLiteral("MODULATE%1").arg(k)) {
            m_outputs.pwmPeriod[size_t(k - 1)] = m_period[size_t(r)];
            m_outputs.pwmFull[size_t(k - 1)] = m_full[size_t(r)];
            m_outputs.pwmZero[size_t(k - 1)] = m_zero[size_t(r)];
        }
    }
}

void CRioOutput::TypeChanged(int row)
{
    const QString old = m_lists.selected[size_t(row)];
    UpdateData(true);
    const QString now = Control<QComboBox>(kTypeLists[row])->currentText();
    m_lists.selected[size_t(row)] = now;
    OnTypeChanged(m_lists, row, old, now);
    m_outputs.types = m_lists.selected;
    FillLists();
    StoreSettings();
    ShowSettingFields();
}

bool CRioOutput::ValidateOutputName(int row)
{
    QLineEdit* edit = Control<QLineEdit>(kNameEdits[row]);
    if (!edit)
        return false;
    const QString typed = edit->text(), old = m_outputs.names[size_t(row)];
    if (typed.compare(old, Qt::CaseInsensitive) == 0)
        return false;
    int message = 0;
    if (typed.compare(Context().m_CurrentController.Controller_Name, Qt::CaseInsensitive) == 0)
        message = IDS_SAME_AS_CONTROLLER;
    for (int r = 0; r < 8 && !message; ++r)
        if (r != row && Control<QLineEdit>(kNameEdits[r])->text().compare(typed, Qt::CaseInsensitive) == 0)
            message = IDS_DUPLICATE_NAME;
    if (!message && PluginSheet().IsInputName(typed))
        message = IDS_DUPLICATE_NAME;
    if (!message)
        return false;
    edit->setText(old);
    platform::MessageBox(LoadString(message), platform::MB_OK);
    return true;
}

bool CRioOutput::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (code == pluginkit::SEL_CHANGE) {
        if (const int row = RowOf(kTypeLists, id); row >= 0) {
            TypeChanged(row);
            return true;
        }
    }
    if (code == pluginkit::EN_KILLFOCUS) {
        if (const int row = RowOf(kNameEdits, id); row >= 0 && ValidateOutputName(row))
            return true;
    }
    return handled;
}

bool CRioOutput::OnKillActive()
{
    QWidget* focus = QApplication::focusWidget();
    for (int r = 0; r < 8; ++r)
        if (focus && focus == GetDlgItem(kNameEdits[r]))
            ValidateOutputName(r);
    return CPluginPage::OnKillActive();
}

bool CRioOutput::OnApply()
{
    // Checked before the store begins: nothing is stored on a refusal, and the page keeps its changes
    // for the next try.
    if (!CheckFloatPairs(m_lists.selected)) {
        platform::MessageBox(LoadString(IDS_FLOAT_PAIR), platform::MB_OK);
        SetPageValid(false);
        SetModified(true);
        return false;
    }
    // Fixing the pair unblocks OK again.
    SetPageValid(true);
    return CPluginPageOf::OnApply();
}

bool CRioOutput::StorePage()
{
    // Never shown: nothing was read into the page.
    if (!HasWindow())
        return true;
    // What the store takes from the page comes back with a refused store, which is tried again.
    pluginkit::RestoreIfRefused(m_outputs);
    StoreSettings();
    m_outputs.types = m_lists.selected;
    const SaveResult saved = WriteOutputs(Context(), m_outputs, Images());
    if (!saved.stored) {
        SetModified(true);
        return false;
    }
    UpdateData(false);
    PluginSheet().TellWhenKept(saved, AppliedWithChanges());
    return true;
}

} // namespace remoteio
