#include "CPseudoPointDlg.h"

#include "CPointListBox.h"
#include "PluginHelp.h"
#include "ScreenHelpers.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vn36c {

CPseudoPointDlg::CPseudoPointDlg(CVN36CContext& context, QWidget* parent)
    : CDialog(IDD, parent), m_list(new CPointListBox(context, this))
{
    setWindowTitle(QStringLiteral("Pseudo Analog Input Points"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pluginkit::Named(new QLabel(QStringLiteral("Select Point:"), this), IDC_LABEL));
    pluginkit::Named(m_list, IDC_LIST);
    m_list->setMinimumSize(260, 200);
    layout->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = pluginkit::Named(new QPushButton(QStringLiteral("&OK"), this), IDC_OK);
    auto* cancel = pluginkit::Named(new QPushButton(QStringLiteral("&Cancel"), this), IDC_CANCEL);
    auto* help = pluginkit::Named(new QPushButton(QStringLiteral("&Help"), this), IDC_HELP);
    ok->setDefault(true);
    for (QPushButton* button : {ok, cancel, help})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &CPseudoPointDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, [this] { done(IDC_CANCEL); });
    connect(help, &QPushButton::clicked, this, [this] {
        pluginkit::ShowHelp(LoadString(m_kind == pointkind::DigitalPseudoPoint ? IDS_HELP_DIGITAL_PSEUDO_POINT
                                                                                : IDS_HELP_ANALOG_PSEUDO_POINT));
    });
}

int CPseudoPointDlg::Init(short tableId, std::uint16_t kind, int ownerNumber, short ownerKind, int blockLevel)
{
    m_kind = kind;
    return m_list->Init(tableId, kind, ownerNumber, ownerKind, blockLevel);
}

bool CPseudoPointDlg::OnInitDialog()
{
    m_list->Fill(-1, -1);
    if (m_kind == pointkind::DigitalPseudoPoint)
        setWindowTitle(QStringLiteral("Digital Input Pseudo Points"));
    return true;
}

void CPseudoPointDlg::OnOK()
{
    m_chosen = m_list->GetSelection(&m_index, m_name) != 0;
    done(IDC_OK);
}

int CPseudoPointDlg::GetSelection(std::int16_t* index, QString& name) const
{
    if (!m_chosen)
        return 0;
    if (index)
        *index = std::int16_t(m_index);
    name = m_name;
    return 1;
}

} // namespace vn36c
