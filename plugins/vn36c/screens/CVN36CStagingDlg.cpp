#include "CVN36CStagingDlg.h"

#include "CPointComboBox.h"
#include "CRangeNumericEdit.h"
#include "CVN36CContext.h"
#include "CVN36CFlexLoops.h"
#include "CVN36CLoopOutputsDlg.h"
#include "CVN36CPropertySheet.h"
#include "LoopOutputRules.h"
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vn36c {

namespace {

// The group's byte of each timing edit, in the edits' order.
std::array<std::uint8_t*, 4> TimingBytes(FlexLoopParams& p, int group)
{
    const auto g = std::size_t(group);
    return {&p.MinOffTime[g], &p.MinOnTime[g], &p.MinISOffTime[g], &p.MinISOnTime[g]};
}

} // namespace

CVN36CStagingDlg::CVN36CStagingDlg(QWidget* parent, CVN36CFlexLoops& page, int group, int loop)
    : CVN36CLoopDialog(IDD, page, IDC_HELP, QStringLiteral("Configure Vireon 36 C Control Loop Staged")),
      m_group(group), m_loopIndex(loop)
{
    if (parent)
        setParent(parent, windowFlags());
    setWindowTitle(QStringLiteral("Staging Selection"));
    auto* outer = new QVBoxLayout(Body());
    outer->setContentsMargins(0, 0, 0, 0);
    m_box = pluginkit::Named(new QGroupBox(Body()), IDC_GROUP);
    outer->addWidget(m_box);
    auto* grid = new QGridLayout(m_box);
    for (int i = 0; i < 4; ++i) {
        auto* list = pluginkit::Named(new CPointComboBox(page.Context(), m_box), IDC_STAGE1 + i);
        list->setMinimumWidth(200);
        pluginkit::ShowWideTextTips(list);
        grid->addWidget(new QLabel(QStringLiteral("Stage%1").arg(i + 1), m_box), i, 0);
        grid->addWidget(list, i, 1);
        connect(list, &CPointComboBox::PointChosen, this, &CVN36CStagingDlg::OnPointChosen);
        m_stages[std::size_t(i)] = list;
    }
    const struct {
        int id;
        const char* label;
    } times[] = {{IDC_MIN_OFF, "Minimum Off Time"},
                 {IDC_MIN_ON, "Minimum On Time "},
                 {IDC_INTERSTAGE_OFF, "Interstage Off Time"},
                 {IDC_INTERSTAGE_ON, "Interstage On Time"}};
    grid->setColumnMinimumWidth(2, 12);
    for (int i = 0; i < 4; ++i) {
        auto* edit = AddEdit(times[i].id, [this, i] {
            return QString::asprintf("%d", *TimingBytes(GroupParams(), m_group)[std::size_t(i)]);
        });
        edit->setParent(m_box);
        edit->setMaximumWidth(70);
        grid->addWidget(new QLabel(QLatin1String(times[i].label), m_box), i, 3);
        grid->addWidget(edit, i, 4);
        grid->addWidget(new QLabel(QStringLiteral("Minutes"), m_box), i, 5);
        m_times[std::size_t(i)] = edit;
    }
    m_leadLag = pluginkit::Named(new QComboBox(m_box), IDC_LEAD_LAG);
    m_leadLag->addItems({QStringLiteral("NoLead/Lag"), QStringLiteral("FirstOn/FirstOff"), QStringLiteral("Equal Runtime")});
    grid->addWidget(new QLabel(QStringLiteral("Lead/Lag  Selection"), m_box), 4, 0);
    grid->addWidget(m_leadLag, 4, 1);
}

bool CVN36CStagingDlg::OnInitDialog()
{
    CVN36CLoopDialog::OnInitDialog();
    m_keptParams = GroupParams();
    LoopStaging(Page().Context(), LoopConfigs(), LoopParameters(), m_group, m_loopIndex).CheckStagePoints(nullptr);
    for (int i = 0; i < 4; ++i) {
        CPointComboBox* list = m_stages[std::size_t(i)];
        list->Init(table::DigitalOutputs, &StageField(i), owner::ControlLoop);
        list->SetOwnOutputMode(InUse());
    }
    for (pluginkit::CRangeNumericEdit* edit : m_times) {
        edit->SetPrecision(0);
        edit->SetRange(0, 254);
    }
    const char* const titles[] = {"EPID Stage Selection", "Seq1 Stage Selection", "Seq2 Stage Selection",
                                  "Seq3 Stage Selection"};
    m_box->setTitle(QLatin1String(titles[m_group]));
    ShowStored();
    m_leadLag->setCurrentIndex(GroupParams().LeadLag[std::size_t(m_group)]);
    Refresh();
    return true;
}

void CVN36CStagingDlg::Refresh()
{
    for (int i = 0; i < 4; ++i) {
        CPointComboBox* list = m_stages[std::size_t(i)];
        std::uint16_t& field = StageField(i);
        list->Refill(m_loopIndex, &field);
        list->FillAndSelect(&field, LoopStagePointOffset(m_loopIndex, 4 * m_group + i), category::LoopDigitalOutputs,
                            table::DigitalPoints);
        if (field != 0 && field != kOwnOutputIndex && !list->Table().IsFixedCategoryIndex(field))
            list->AddPoint(field);
        list->SelectPoint(field);
    }
}

void CVN36CStagingDlg::PutStagesBack()
{
    LoopStaging staging(Page().Context(), LoopConfigs(), LoopParameters(), m_group, m_loopIndex);
    for (int i = 0; i < 4; ++i) {
        m_stages[std::size_t(i)]->CommitSelection(&StageField(i), short(m_loopIndex),
                                                  short(looprole::Stage + 4 * m_group + i));
        if (InUse())
            staging.SetStageConfigured(i, StageField(i) != 0 ? 1 : 0);
    }
}

void CVN36CStagingDlg::OnPointChosen(int controlId, quint16 code)
{
    if (code > 10000) {
        Refresh();
        return;
    }
    const int stage = controlId - IDC_STAGE1;
    const int remote = TakeBackRemoteOutput(m_stages[std::size_t(stage)], StageField(stage), m_loopIndex,
                                            short(looprole::Stage + 4 * m_group + stage));
    LoopStaging staging(Page().Context(), LoopConfigs(), LoopParameters(), m_group, m_loopIndex);
    if (staging.ChooseStage(stage, code) == status::Declined) {
        if (remote >= 0)
            KeepRemoteOutput(Page().PluginSheet(), table::DigitalOutputs, remote);
        PutStagesBack();
    }
    Refresh();
}

void CVN36CStagingDlg::OnOK()
{
    const std::array<std::uint8_t*, 4> bytes = TimingBytes(GroupParams(), m_group);
    for (int i = 0; i < 4; ++i)
        *bytes[std::size_t(i)] = std::uint8_t(pluginkit::GetEditInt(m_times[std::size_t(i)]));
    GroupParams().LeadLag[std::size_t(m_group)] = std::uint8_t(std::max(0, m_leadLag->currentIndex()));
    LoopStaging staging(Page().Context(), LoopConfigs(), LoopParameters(), m_group, m_loopIndex);
    if (staging.AlignOutputPoint() == status::Declined)
        return;
    Page().Context().UpdateSheetRemoteDigitalOutputs(1);
    done(IDC_OK);
}

void CVN36CStagingDlg::OnCancel()
{
    PutStagesBack();
    FlexLoopParams& p = GroupParams();
    const auto g = std::size_t(m_group);
    p.LeadLag[g] = m_keptParams.LeadLag[g];
    p.MinOnTime[g] = m_keptParams.MinOnTime[g];
    p.MinOffTime[g] = m_keptParams.MinOffTime[g];
    p.MinISOnTime[g] = m_keptParams.MinISOnTime[g];
    p.MinISOffTime[g] = m_keptParams.MinISOffTime[g];
    Page().Context().UpdateSheetRemoteDigitalOutputs(0);
    done(IDC_CANCEL);
}

} // namespace vn36c
