/*
 * Lets the user edit twelve percentages of a control loop, a start and an end point for each of
 * three sequences, and redraws the chart as edits are finished. The constructor makes the edits
 * and records in m_values which parameter array and sequence each one stands for; loading,
 * plotting and saving then all walk that list. The loop's parameters change only in OnOK, so until
 * then they remain the source of the stored texts.
 */
#include "CVN36CSequencerDlg.h"

#include "CRangeNumericEdit.h"
#include "CSequenceChart.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <optional>

namespace vn36c {

namespace {

constexpr float kMaxPercent = 100;

// The edit's number when it holds one from 0 to 100.
std::optional<double> Percent(const QLineEdit* edit)
{
    bool ok = false;
    // Empty or non-numeric text leaves ok false and gives no value; 0 and 100 themselves are
    // accepted.
    const double value = edit->text().trimmed().toDouble(&ok);
    if (!ok || value < 0 || value > kMaxPercent)
        return std::nullopt;
    return value;
}

} // namespace

CVN36CSequencerDlg::CVN36CSequencerDlg(CVN36CFlexLoops& page)
    : CVN36CLoopDialog(IDD, page, IDC_HELP, QStringLiteral("Configure Vireon 36 C Control Loop Sequence"))
{
    setWindowTitle(QStringLiteral("Sequencer Configuration"));
    const QStringList names = {QStringLiteral("Seq1(Heat)"), QStringLiteral("Seq2(Econ)"), QStringLiteral("Seq3(Cool)")};
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("X Percent"), Body()), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Y Percent"), Body()), 0, 2);
    using P = FlexLoopParams;
    for (int s = 0; s < kSequencers; ++s) {
        const auto at = std::size_t(s);
        const struct {
            const char* end;
            int x;
            std::array<float, kSequencers> P::*xField;
            int y;
            std::array<float, kSequencers> P::*yField;
        } rows[] = {{"Start:", kStartX[at], &P::SeqX1, kStartY[at], &P::SeqY1},
                    {"End:", kEndX[at], &P::SeqX2, kEndY[at], &P::SeqY2}};
        for (const auto& row : rows) {
            const int line = grid->rowCount();
            grid->addWidget(new QLabel(names[s] + QLatin1Char(' ') + QLatin1String(row.end), Body()), line, 0);
            int column = 1;
            for (const auto& [id, field] : {std::pair{row.x, row.xField}, std::pair{row.y, row.yField}}) {
                // The callback keeps the index, not a reference, because later push_back calls may
                // move the vector's elements. The edit is made before its entry is added, so
                // AddEdit must not call the callback itself.
                const std::size_t index = m_values.size();
                m_values.push_back({AddEdit(id, [this, index] { return StoredText(m_values[index]); }), field, s});
                pluginkit::CRangeNumericEdit* edit = m_values.back().edit;
                edit->setMaximumWidth(80);
                ShowStoredWhenEmptied(edit);
                connect(edit, &pluginkit::CRangeNumericEdit::EditDone, this, [this] { PlotSequences(); });
                grid->addWidget(edit, line, column++);
            }
        }
    }
    grid->setRowStretch(grid->rowCount(), 1);
    m_chart = pluginkit::Named(new CSequenceChart(names, 2, Body()), IDC_CHART);
    m_chart->setMinimumSize(420, 300);
    auto* layout = new QHBoxLayout(Body());
    layout->addLayout(grid);
    layout->addWidget(m_chart, 1);
}

bool CVN36CSequencerDlg::OnInitDialog()
{
    CVN36CLoopDialog::OnInitDialog();
    for (const Value& value : m_values) {
        value.edit->SetPrecision(2);
        value.edit->SetRange(0, kMaxPercent);
    }
    // The plot reads the edits' texts, so the stored numbers must be shown first.
    ShowStored();
    PlotSequences();
    return true;
}

void CVN36CSequencerDlg::PlotSequences()
{
    // All edits are checked before the chart is touched: one bad text leaves the old drawing
    // whole, and the loop below can take each Percent result without testing it.
    for (const Value& value : m_values)
        if (!Percent(value.edit))
            return;
    for (const Value& value : m_values) {
        const double percent = *Percent(value.edit);
        // Point 0 is the start and 1 the end: SeqX2 of sequence 1 with 40 becomes SetX(1, 1, 40).
        const int point = value.field == &FlexLoopParams::SeqX1 || value.field == &FlexLoopParams::SeqY1 ? 0 : 1;
        if (value.field == &FlexLoopParams::SeqX1 || value.field == &FlexLoopParams::SeqX2)
            m_chart->SetX(value.sequence, point, percent);
        else
            m_chart->SetY(value.sequence, point, percent);
    }
    m_chart->Refresh();
}

QString CVN36CSequencerDlg::StoredText(const Value& value)
{
    // Two decimals, matching the precision set on the edits: 33.333 is shown as 33.33.
    return QString::number(double((Params().*value.field)[std::size_t(value.sequence)]), 'f', 2);
}

void CVN36CSequencerDlg::OnOK()
{
    for (const Value& value : m_values)
        (Params().*value.field)[std::size_t(value.sequence)] = pluginkit::GetEditFloat(value.edit);
    done(IDC_OK);
}

} // namespace vn36c
