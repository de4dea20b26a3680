#pragma once
// The shipped module's configuration sheet as a user saves it: a change on its first page, then OK.
#include "PropertyPage.h"
#include "PropertySheet.h"

#include <QPushButton>

inline int OkAfterAChange(QDialog& shown)
{
    auto& sheet = dynamic_cast<pluginkit::PropertySheet&>(shown);
    sheet.GetActivePage()->SetModified();
    sheet.Button(pluginkit::IDOK_BUTTON)->click();
    return sheet.result();
}
