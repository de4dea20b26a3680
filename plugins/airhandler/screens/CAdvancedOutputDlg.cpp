#include "CAdvancedOutputDlg.h"

#include "AhStrings.h"
#include "DataExchange.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace airhandler {

CAdvancedOutputDlg::CAdvancedOutputDlg(QWidget* parent) : CDialog(kDialogId, parent)
{
    setWindowTitle(QStringLiteral("Advanced Output Settings..."));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const char* headings[] = {"0% Current Settings", "100% Current Settings"};
    const char* texts[2][2] = {{"4 mA", "0 mA"}, {"20 mA", "22 mA"}};
    for (int scale = 0; scale < 2; ++scale)
        grid->addWidget(new QLabel(QLatin1String(headings[scale]), this), 0, scale + 1);
    for (int ao = 0; ao < 3; ++ao) {
        grid->addWidget(new QLabel(QStringLiteral("AO %1").arg(ao + 1), this), ao + 1, 0);
        for (int scale = 0; scale < 2; ++scale) {
            // A box of its own makes each pair one exclusive group.
            auto* pair = new QGroupBox(this);
            pair->setFlat(true);
            auto* row = new QHBoxLayout(pair);
            row->setContentsMargins(0, 0, 0, 0);
            const int first = kPairs[size_t(2 * ao + scale)];
            for (int b = 0; b < 2; ++b)
                row->addWidget(pluginkit::Named(new QRadioButton(QLatin1String(texts[scale][b]), pair), first + b));
            grid->addWidget(pair, ao + 1, scale + 1);
        }
    }
    layout->addLayout(grid);
    const pluginkit::ButtonRow buttons = pluginkit::MakeButtonRow(this, 1, IDC_HELP);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        Exchange(true);
        accept();
    });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this,
            [] { pluginkit::ShowHelp(LoadString(IDS_HELP_ADVANCED_OUTPUTS)); });
    layout->addWidget(buttons.box);
}

void CAdvancedOutputDlg::Exchange(bool save)
{
    pluginkit::DataExchange dx(this, save);
    for (size_t i = 0; i < kPairs.size(); ++i)
        dx.Radio({kPairs[i], kPairs[i] + 1}, m_choices[i]);
}

bool CAdvancedOutputDlg::OnInitDialog()
{
    Exchange(false);
    for (size_t i = 0; i < kPairs.size(); ++i)
        for (int b = 0; b < 2; ++b)
            if (QWidget* button = findChild<QWidget*>(QString::number(kPairs[i] + b)))
                button->setEnabled(m_enabled[i / 2] != 0);
    return true;
}

} // namespace airhandler
