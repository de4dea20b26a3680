#pragma once
// The Units dialog as the building manager's pages open it: the kit's, its help at the plug-in's topic.
//
//     vn36a::CHmrUnitsDlg dialog(vn36a::HmrUnitsForm(), context.m_nUnitsIndex, this);
//     dialog.m_strMeasure = texts.measure;
//     dialog.m_strUnit = context.Metric() ? texts.metric : texts.british;
//     if (dialog.DoModal() == QDialog::Accepted) ... dialog.m_strUnit ...
#include "CUnitsDlg.h"
#include "HmrStrings.h"

namespace vn36a {

using CHmrUnitsDlg = pluginkit::CUnitsDlg;

inline pluginkit::UnitsDialogForm HmrUnitsForm()
{
    return {.helpKeyword = LoadString(IDS_HELP_UNITS)};
}

} // namespace vn36a
