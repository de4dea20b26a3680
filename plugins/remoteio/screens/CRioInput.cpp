#include "CRioInput.h"

#include "CRioPropSheet.h"
#include "CWaitCursor.h"
#include "DataExchange.h"
#include "MessageBox.h"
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
#include <QVBoxLayout>

namespace remoteio {

namespace {

using pluginkit::Named;

QComboBox* MakeList(QWidget* parent, int id, const QStringList& items)
{
    auto* combo = Named(new QComboBox(parent), id);
    combo->addItems(items);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QLineEdit* MakeName(QWidget* parent, int id)
{
    auto* edit = Named(new QLineEdit(parent), id);
    edit->setMaxLength(kInputNameLength);
    // Room for a whole name of average letters.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * (kInputNameLength + 2));
    return edit;
}

void Select(QComboBox* list, const QString& text)
{
    if (list)
        list->setCurrentIndex(FindByPrefix([list] {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            return items;
        }(), text));
}

} // namespace

CRioInput::CRioInput(CRioPropSheet& sheet)
    : CPluginPageOf(sheet, kDialogId, QStringLiteral("Inputs"), LoadString(IDS_HELP_INPUTS))
{
}

QComboBox* CRioInput::List(int id) const
{
    return Control<QComboBox>(id);
}

QLineEdit* CRioInput::NameEdit(int index) const
{
    return Control<QLineEdit>(kNameEdits[index]);
}

bool CRioInput::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);

    auto analogGroup = [&](const QString& caption, int first, int last, const QStringList& items) {
        auto* group = new QGroupBox(caption, page);
        auto* rows = new QGridLayout(group);
        rows->addWidget(new QLabel(QStringLiteral("Type"), group), 0, 1);
        rows->addWidget(new QLabel(QStringLiteral("Name"), group), 0, 2);
        for (int i = first; i <= last; ++i) {
            const int row = i - first + 1;
            rows->addWidget(new QLabel(QStringLiteral("AI%1").arg(i + 1), group), row, 0);
            rows->addWidget(MakeList(group, kAnalogLists[i], items), row, 1);
            rows->addWidget(MakeName(group, kNameEdits[i]), row, 2);
        }
        rows->setColumnStretch(1, 1);
        layout->addWidget(group);
    };
    analogGroup(QStringLiteral("Analog Inputs - Resistive"), 0, 3, ResistiveTypes());
    analogGroup(QStringLiteral("Analog Inputs - Voltage"), 4, 5, VoltageTypes());

    auto* digital = new QGroupBox(QStringLiteral("Digital Inputs"), page);
    auto* rows = new QGridLayout(digital);
    rows->addWidget(new QLabel(QStringLiteral("Active State"), digital), 0, 1);
    rows->addWidget(new QLabel(QStringLiteral("Maintained/Momentary"), digital), 0, 2);
    rows->addWidget(new QLabel(QStringLiteral("Name"), digital), 0, 3);
    for (int j = 0; j < 4; ++j) {
        rows->addWidget(new QLabel(QStringLiteral("DI%1").arg(j + 1), digital), j + 1, 0);
        rows->addWidget(MakeList(digital, kStateLists[j], DigitalStates()), j + 1, 1);
        rows->addWidget(MakeList(digital, kModeLists[j], DigitalModes()), j + 1, 2);
        rows->addWidget(MakeName(digital, kNameEdits[6 + j]), j + 1, 3);
    }
    layout->addWidget(digital);
    layout->addStretch(1);

    m_inputs.Load(Context().m_CurrentController);
    const bool result = CPluginPage::OnInitDialog();
    for (int i = 0; i < 6; ++i)
        Select(List(kAnalogLists[i]), m_inputs.analogTypes[size_t(i)]);
    for (int j = 0; j < 4; ++j) {
        Select(List(kStateLists[j]), m_inputs.digitalStates[size_t(j)]);
        Select(List(kModeLists[j]), m_inputs.digitalModes[size_t(j)]);
    }
    UpdateDigitalModeLists();
    UpdateData(false);
    SetModified(false);
    return result;
}

void CRioInput::DoDataExchange(pluginkit::DataExchange& dx)
{
    for (int i = 0; i < 10; ++i)
        dx.Text(kNameEdits[i], m_inputs.names[size_t(i)], kInputNameLength);
}

void CRioInput::UpdateDigitalModeLists()
{
    for (int j = 0; j < 4; ++j) {
        QComboBox* state = List(kStateLists[j]);
        QComboBox* mode = List(kModeLists[j]);
        if (state && mode)
            mode->setEnabled(state->currentText() != QLatin1String(kUnusedDi));
    }
}

bool CRioInput::ValidateInputName(int index)
{
    QLineEdit* edit = NameEdit(index);
    if (!edit)
        return false;
    std::array<QString, 10> shown;
    for (int i = 0; i < 10; ++i)
        shown[size_t(i)] = NameEdit(i)->text();
    const QString old = m_inputs.names[size_t(index)];
    const auto isOutput = [this](const QString& name) { return PluginSheet().IsOutputName(name); };
    const QString& controller = Context().m_CurrentController.Controller_Name;
    const int message = CheckInputName(index, edit->text(), old, controller, shown, isOutput);
    if (message == 0)
        return false;
    edit->setText(old);
    platform::MessageBox(LoadString(message), platform::MB_OK);
    return true;
}

bool CRioInput::OnCommand(int id, int code)
{
    const bool handled = CPluginPage::OnCommand(id, code);
    if (code == pluginkit::SEL_CHANGE && std::find(std::begin(kStateLists), std::end(kStateLists), id) != std::end(kStateLists))
        UpdateDigitalModeLists();
    if (code == pluginkit::EN_KILLFOCUS) {
        const auto* found = std::find(std::begin(kNameEdits), std::end(kNameEdits), id);
        if (found != std::end(kNameEdits) && ValidateInputName(int(found - std::begin(kNameEdits))))
            return true;
    }
    return handled;
}

bool CRioInput::OnKillActive()
{
    QWidget* focus = QApplication::focusWidget();
    for (int i = 0; i < 10; ++i)
        if (focus && focus == NameEdit(i))
            ValidateInputName(i);
    return CPluginPage::OnKillActive();
}

void CRioInput::ReadLists()
{
    for (int i = 0; i < 6; ++i)
        if (QComboBox* list = List(kAnalogLists[i]))
            m_inputs.analogTypes[size_t(i)] = list->currentText();
    for (int j = 0; j < 4; ++j) {
        if (QComboBox* state = List(kStateLists[j]))
            m_inputs.digitalStates[size_t(j)] = state->currentText();
        if (QComboBox* mode = List(kModeLists[j]))
            m_inputs.digitalModes[size_t(j)] = mode->currentText();
    }
}

bool CRioInput::StorePage()
{
    // Never shown: nothing was read into the page.
    if (!HasWindow())
        return true;
    ReadLists();
    // What the store takes from the page comes back with a refused store, which is tried again.
    pluginkit::RestoreIfRefused(m_inputs);
    const InputSaveResult saved = WriteInputs(Context(), m_inputs, Images());
    if (!saved.stored)
        return false;
    UpdateData(false);
    PluginSheet().TellWhenKept(saved, AppliedWithChanges());
    return true;
}

} // namespace remoteio
