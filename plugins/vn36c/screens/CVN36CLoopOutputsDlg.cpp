/*
 * Edits the four modulating outputs and the auxiliary output of one loop, with each choice taking
 * effect in the page's records at once. OnPointChosen first gives a field its remote output back
 * where the list has cleared it, then lets LoopOutputs decide, and refills every list from the
 * records whether the choice was taken or refused. Since the edits are live, OnInitDialog keeps
 * copies of the stages, parameters and both remote output tables, and OnCancel undoes the changes
 * step by step: fields and references first, remote output assignments last.
 */
#include "CVN36CLoopOutputsDlg.h"

#include "CIndexData.h"
#include "CPointComboBox.h"
#include "CVN36CContext.h"
#include "CVN36CFlexLoops.h"
#include "CVN36CPropertySheet.h"
#include "CVN36CStagingDlg.h"
#include "LoopOutputRules.h"
#include "PointChoices.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"

#include <QGridLayout>
#include <QLabel>

namespace vn36c {

int TakeBackRemoteOutput(CPointComboBox* list, std::uint16_t& field, int loop, short role)
{
    // The committed position is read for the output that the list is leaving, while the new choice
    // reaches the caller as a separate code.
    const std::uint16_t shown = list->GetItemCode(list->CommittedPosition());
    if (shown == kNoItemCode || IsSpecialCode(shown))
        return -1;
    CIndexData& table = list->Table();
    const short category = table.GetCategoryOfIndex(shown);
    if (category != category::RemoteDigitalOutputs && category != category::RemoteAnalogOutputs)
        return -1;
    // A field that still holds a number is left alone; adding a reference for it here would count
    // the same use twice.
    if (field == 0) {
        field = shown;
        table.AddReference(&field, short(loop), role);
    }
    // This is the output's place in its table. 0 is a valid place, so callers must test for >= 0
    // and not for non-zero.
    return table.GetOffsetOfIndex(shown);
}

void KeepRemoteOutput(CVN36CPropertySheet& sheet, short table, int output)
{
    CRemoteOutputTable& outputs =
        table == table::AnalogOutputs ? sheet.RemoteAnalogOutputs() : sheet.RemoteDigitalOutputs();
    outputs.RefreshOutput(output, 0);
}

CVN36CLoopOutputsDlg::CVN36CLoopOutputsDlg(CVN36CFlexLoops& page)
    : CVN36CLoopDialog(IDD, page, IDC_HELP, QStringLiteral("Configure Vireon 36 C Control Loop Outputs"))
{
    setWindowTitle(QStringLiteral("Configuration Of Output"));
    auto* grid = new QGridLayout(Body());
    const char* const labels[] = {"Loop EPID Output", "Seq1 (Heat) Output", "Seq2 (Econ) Output", "Seq3 (Cool) Output",
                                  "Auxiliary Out"};
    // The loop runs one past the modulating outputs: i = 4 gives id 1123 + 4 = 1127, the auxiliary
    // list. That list gets no StagedChosen connection, as a digital output has no stages.
    for (int i = 0; i <= kLoopOutputs; ++i) {
        auto* list = pluginkit::Named(new CPointComboBox(page.Context(), Body()), IDC_EPID_OUTPUT + i);
        list->setMinimumWidth(220);
        pluginkit::ShowWideTextTips(list);
        grid->addWidget(new QLabel(QLatin1String(labels[i]), Body()), i, 0);
        grid->addWidget(list, i, 1);
        connect(list, &CPointComboBox::PointChosen, this, &CVN36CLoopOutputsDlg::OnPointChosen);
        if (i < kLoopOutputs) {
            m_outputs[std::size_t(i)] = list;
            connect(list, &CPointComboBox::StagedChosen, this, [this](int id, quint16) { OnStagedChosen(id); });
        } else {
            m_auxiliary = list;
        }
    }
}

CVN36CLoopOutputsDlg::RemoteOutputsKept CVN36CLoopOutputsDlg::Keep(const CRemoteOutputTable& table)
{
    RemoteOutputsKept kept;
    for (int k = 0; k < CRemoteOutputTable::kOutputs; ++k) {
        kept.entries[std::size_t(k)] = table.Entry(k);
        kept.configured[std::size_t(k)] = table.IsConfigured(k);
    }
    return kept;
}

bool CVN36CLoopOutputsDlg::OnInitDialog()
{
    CVN36CLoopDialog::OnInitDialog();
    // The base call above has to come first, because it sets the loop that Config() and Params()
    // use. The copies are taken before the lists are attached to the fields.
    m_keptStages = Config().DO_Index;
    m_keptParams = Params();
    m_keptDigital = Keep(Page().PluginSheet().RemoteDigitalOutputs());
    m_keptAnalog = Keep(Page().PluginSheet().RemoteAnalogOutputs());
    const bool inUse = Config().SensorIndex != 0;
    for (int k = 0; k < kLoopOutputs; ++k) {
        CPointComboBox* list = m_outputs[std::size_t(k)];
        // The EPID output of a loop in use always drives something: no "UNCONFIGURED" there.
        list->Init(table::AnalogOutputs, &Config().AO_Index[std::size_t(k)], k == 0 ? short(-1) : owner::ControlLoop);
        list->SetOwnOutputMode(inUse);
        list->SetStagedMode(true);
    }
    m_auxiliary->Init(table::DigitalOutputs, &Config().AuxIndex, owner::ControlLoop);
    m_auxiliary->SetOwnOutputMode(inUse);
    Refill();
    return true;
}

void CVN36CLoopOutputsDlg::Refill()
{
    const int loop = Loop();
    LoopOutputs outputs(Page().Context(), LoopConfigs(), LoopParameters(), loop);
    // The reference to the field lets one function serve all five lists. The caller selects the
    // shown item afterwards, as a staged output shows another item than its field's point.
    const auto fill = [loop](CPointComboBox* list, std::uint16_t& field, int offset, short category, short tableId) {
        list->Refill(loop, &field);
        list->FillAndSelect(&field, offset, category, tableId);
        // A point outside the table's fixed categories is added by itself; zero and the loop's own
        // output need no such item.
        if (field != 0 && field != kOwnOutputIndex && !list->Table().IsFixedCategoryIndex(field))
            list->AddPoint(field);
    };
    for (int k = 0; k < kLoopOutputs; ++k) {
        CPointComboBox* list = m_outputs[std::size_t(k)];
        std::uint16_t& field = Config().AO_Index[std::size_t(k)];
        fill(list, field, LoopAnalogPointOffset(loop, k), category::LoopAnalogOutputs, table::AnalogPoints);
        // A staged output shows the staged item whatever its field holds, so the field alone does
        // not tell what drives the output.
        list->SelectPoint(outputs.IsOutputStaged(k) ? pointkind::Staged : field);
    }
    fill(m_auxiliary, Config().AuxIndex, LoopAuxiliaryPointOffset(loop), category::LoopDigitalOutputs,
         table::DigitalPoints);
    m_auxiliary->SelectPoint(Config().AuxIndex);
}

void CVN36CLoopOutputsDlg::OnStagedChosen(int controlId)
{
    // The control ids are consecutive, so the difference is the output number: 1125 - 1123 = 2 is
    // the Seq2 output.
    CVN36CStagingDlg staging(this, Page(), controlId - IDC_EPID_OUTPUT, Loop());
    staging.SetConfigRecords(&LoopConfigs());
    staging.SetParameterRecords(&LoopParameters());
    staging.DoModal();
}

void CVN36CLoopOutputsDlg::OnPointChosen(int controlId, quint16 code)
{
    LoopOutputs outputs(Page().Context(), LoopConfigs(), LoopParameters(), Loop());
    // Other codes above 10000 are not passed to the rules. The refill sets the lists back to what
    // the records hold.
    if (code > 10000 && code != pointkind::Staged) {
        Refill();
        return;
    }
    int result = 0;
    int remote = -1;
    if (controlId == IDC_AUXILIARY) {
        // This must come before the choice is made: the rules would otherwise find the field at 0
        // and treat the loop as having had no output there.
        remote = TakeBackRemoteOutput(m_auxiliary, Config().AuxIndex, Loop(), looprole::Auxiliary);
        result = outputs.ChooseAuxiliaryOutput(code);
    } else {
        const int k = controlId - IDC_EPID_OUTPUT;
        remote = TakeBackRemoteOutput(m_outputs[std::size_t(k)], Config().AO_Index[std::size_t(k)], Loop(),
                                      short(looprole::AnalogOutput + k));
        result = outputs.ChooseAnalogOutput(k, code);
    }
    // remote stays -1 unless the list was leaving a remote output, so a refusal restores an
    // assignment just in that case.
    if (result == status::Declined && remote >= 0)
        KeepRemoteOutput(Page().PluginSheet(), controlId == IDC_AUXILIARY ? table::DigitalOutputs : table::AnalogOutputs,
                         remote);
    // A refusal shows the stored fields again.
    Refill();
}

void CVN36CLoopOutputsDlg::OnOK()
{
    // The fields were already written as each choice was made; what remains for OK is to update
    // both kinds of remote outputs.
    Page().Context().UpdateSheetRemoteDigitalOutputs(1);
    Page().PluginSheet().UpdateRemoteAnalogOutputs(1);
    done(IDC_OK);
}

void CVN36CLoopOutputsDlg::PutBack(CRemoteOutputTable& table, const RemoteOutputsKept& kept)
{
    // The table's own refresh goes first, and the loop below then deals with the entries it did
    // not bring back.
    table.RefreshAll(0);
    // An output the loop names again whose assignment the dialog freed for good (its last reference
    // went, or a staging OK dropped the backups) gets its target back.
    const CIndexData points(Page().Context(), table.TableId());
    for (int k = 0; k < CRemoteOutputTable::kOutputs; ++k) {
        const RemoteOutputEntry& entry = kept.entries[std::size_t(k)];
        const RemoteOutputEntry& now = table.Entry(k);
        // Outputs that were unconfigured at opening are skipped, and so are those that nothing
        // refers to now. The count is therefore only right once the loop's fields and references
        // are back.
        if (!kept.configured[std::size_t(k)] || points.GetReferenceCount(table.Category(), k) == 0)
            continue;
        // An entry that is configured with the same controller and nv as at opening needs no
        // write.
        if (table.IsConfigured(k) && now.controller == entry.controller && now.nv == entry.nv)
            continue;
        table.SetEntry(entry);
        table.SetConfigured(k, 1);
    }
}

void CVN36CLoopOutputsDlg::OnCancel()
{
    const int loop = Loop();
    const bool inUse = Config().SensorIndex != 0;
    for (int g = 0; g < kLoopOutputs; ++g) {
        // The base's RestoreRecords is not used here: assigning whole records would change the
        // point indexes without moving the references that the tables hold to those fields.
        LoopStaging staging(Page().Context(), LoopConfigs(), LoopParameters(), g, loop);
        for (int i = 0; i < 4; ++i) {
            // The stages of all outputs lie in one array, four to an output: output 2, stage 1 is
            // entry 4 * 2 + 1 = 9.
            const std::uint16_t kept = m_keptStages[std::size_t(4 * g + i)];
            if (Config().DO_Index[std::size_t(4 * g + i)] != kept)
                staging.SetStagePoint(i, kept);
            // The configured state is set even where the point did not change, since it can have
            // been altered on its own. A loop without a main sensor is left out.
            if (inUse)
                staging.SetStageConfigured(i, kept != 0 ? 1 : 0);
        }
    }
    FlexLoopParams& p = Params();
    // These are the lead/lag setting and the staging times; the other parameters are not put back
    // here, so a new parameter edited from this dialog has to be added to the list.
    p.LeadLag = m_keptParams.LeadLag;
    p.MinOnTime = m_keptParams.MinOnTime;
    p.MinOffTime = m_keptParams.MinOffTime;
    p.MinISOnTime = m_keptParams.MinISOnTime;
    p.MinISOffTime = m_keptParams.MinISOffTime;
    for (int k = 0; k < kLoopOutputs; ++k)
        m_outputs[std::size_t(k)]->CommitSelection(&Config().AO_Index[std::size_t(k)], short(loop),
                                                   short(looprole::AnalogOutput + k));
    m_auxiliary->CommitSelection(&Config().AuxIndex, short(loop), looprole::Auxiliary);
    if (inUse) {
        // The loop's own points are marked from the fields as they now stand, so this has to
        // follow the commits above. A field of 0 leaves the matching point unconfigured.
        CIndexData analog(Page().Context(), table::AnalogPoints);
        for (int k = 0; k < kLoopOutputs; ++k)
            analog.SetConfigured(category::LoopAnalogOutputs, LoopAnalogPointOffset(loop, k),
                                 Config().AO_Index[std::size_t(k)] != 0 ? 1 : 0, 1);
        CIndexData(Page().Context(), table::DigitalPoints)
            .SetConfigured(category::LoopDigitalOutputs, LoopAuxiliaryPointOffset(loop), Config().AuxIndex != 0 ? 1 : 0, 1);
    }
    // Both tables come last because PutBack asks which outputs are referred to, which the steps
    // above have just settled.
    PutBack(Page().PluginSheet().RemoteDigitalOutputs(), m_keptDigital);
    PutBack(Page().PluginSheet().RemoteAnalogOutputs(), m_keptAnalog);
    done(IDC_CANCEL);
}

} // namespace vn36c
