#include "CSensorCalibrationDlg.h"

#include "ScreenHelpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace pluginkit {

CSensorCalibrationDlg::CSensorCalibrationDlg(SensorCalibrationScreen screen, int dialogId, QWidget* parent)
    : CDialog(dialogId, parent)
{
    setWindowTitle(screen.caption);
    const std::function<void()> help = screen.help;
    m_panel = new CSensorCalibrationPanel(std::move(screen), this);
    auto add = [&](const QString& text, int id) {
        auto* button = Named(new QPushButton(text, this), id);
        button->setAutoDefault(false);
        m_panel->ButtonRow()->addWidget(button);
        return button;
    };
    connect(add(QStringLiteral("Clo&se"), IDC_CLOSE), &QPushButton::clicked, this, &QDialog::accept);
    connect(add(QStringLiteral("&Help"), IDC_HELP), &QPushButton::clicked, this, [help] {
        if (help)
            help();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panel);
}

bool CSensorCalibrationDlg::OnInitDialog()
{
    m_panel->Init();
    return true;
}

} // namespace pluginkit
