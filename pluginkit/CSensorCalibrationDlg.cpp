/*
 * Wraps the calibration panel in a dialog, adding Close and Help to the panel's own button row and
 * filling the panel when the dialog initialises.
 */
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
    // Help, close text and ids are copied first because the move below hands the screen's contents
    // to the panel, and the buttons need them afterwards.
    const std::function<void()> help = screen.help;
    const QString closeText = screen.closeText;
    const SensorCalibrationIds ids = screen.ids;
    m_panel = new CSensorCalibrationPanel(std::move(screen), this);
    QHBoxLayout* row = m_panel->ButtonRow();
    connect(AddCommandButton(this, row, closeText, ids.close), &QPushButton::clicked, this,
            &QDialog::accept);
    connect(AddCommandButton(this, row, QStringLiteral("&Help"), ids.help), &QPushButton::clicked, this, [help] {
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
