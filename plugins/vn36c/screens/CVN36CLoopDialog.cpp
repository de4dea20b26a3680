/*
 * Opens a control-loop dialog on the page's current loop, keeps copies of its two records and
 * writes them back on Cancel. The record pointers must be set before the dialog opens, because
 * OnInitDialog reads through them.
 */
#include "CVN36CLoopDialog.h"

#include "CRangeNumericEdit.h"
#include "CVN36CFlexLoops.h"
#include "ScreenHelpers.h"

#include <cmath>

namespace vn36c {

QString LoopValueText(double value, int decimals)
{
    // trunc cuts toward zero and does not round: without decimals 2.9 shows as 2 and -2.9 as -2.
    if (decimals <= 0)
        return QString::number(static_cast<long long>(std::trunc(value)));
    return QString::number(value, 'f', decimals);
}

CVN36CLoopDialog::CVN36CLoopDialog(int dialogId, CVN36CFlexLoops& page, int helpId, QString helpKeyword)
    : CVN36CEditDialog(dialogId, page.Window(), helpId, std::move(helpKeyword), EscapeInEdit::Stays), m_page(page)
{
}

pluginkit::CRangeNumericEdit* CVN36CLoopDialog::AddEdit(int id, std::function<QString()> stored)
{
    auto* edit = pluginkit::Named(new pluginkit::CRangeNumericEdit(2, -10, 10, Body()), id);
    edit->setMaxLength(7);
    KeepStored(edit, std::move(stored));
    return edit;
}

void CVN36CLoopDialog::ShowStoredWhenEmptied(pluginkit::CRangeNumericEdit* edit)
{
    connect(edit, &pluginkit::CRangeNumericEdit::EditDone, this, [this, edit] {
        if (edit->IsModified() && edit->text().trimmed().isEmpty())
            edit->setText(StoredText(edit));
    });
}

bool CVN36CLoopDialog::OnInitDialog()
{
    // The loop number comes first, since Config() and Params() index the page's arrays with it; an
    // earlier copy would be of loop 0.
    m_loop = m_page.CurrentLoop();
    m_openedConfig = Config();
    m_openedParams = Params();
    return CVN36CEditDialog::OnInitDialog();
}

void CVN36CLoopDialog::RestoreRecords()
{
    Config() = m_openedConfig;
    Params() = m_openedParams;
}

void CVN36CLoopDialog::OnCancel()
{
    RestoreRecords();
    done(IDC_CANCEL);
}

} // namespace vn36c
