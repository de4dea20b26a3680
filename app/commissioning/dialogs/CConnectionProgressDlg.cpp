#include "CConnectionProgressDlg.h"

#include "CommunicationStrings.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

CConnectionProgressDlg::CConnectionProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("376"));
    // Without a caption the frame is drawn by the dialog itself.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    m_text = new QLabel(frame);
    m_text->setObjectName(QStringLiteral("1395"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->hide();
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(24, 18, 24, 18);
    inner->addWidget(m_text);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    setModal(false);
    // Room for the longer of the two texts it shows.
    m_text->setMinimumWidth(m_text->fontMetrics().horizontalAdvance(QString::fromLatin1(commdlgstr::CONNECTION_IN_PROGRESS)) + 8);
}

bool CConnectionProgressDlg::OnInitDialog()
{
    m_strText = QString::fromLatin1(commdlgstr::CONNECTION_OPENING);
    m_text->show();
    m_text->setText(m_strText);
    adjustSize();
    return true;
}

void CConnectionProgressDlg::SetText(const QString& text)
{
    m_strText = text;
    m_text->setText(text);
    m_text->repaint();
}

QString CConnectionProgressDlg::Text() const
{
    return m_text->text();
}
