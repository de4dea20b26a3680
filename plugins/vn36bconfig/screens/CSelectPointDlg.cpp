#include "CSelectPointDlg.h"

#include "CVN36BContext.h"
#include "VN36BStrings.h"

namespace vn36b {

namespace {
pluginkit::PointSelectionTexts Texts()
{
    pluginkit::PointSelectionTexts texts;
    const int titles[] = {IDS_SELECT_ALARM_POINT, IDS_SELECT_TREND_POINT, IDS_SELECT_OVERRIDE_POINT};
    const int topics[] = {IDS_HELP_ALARM_POINT, IDS_HELP_TREND_POINT, IDS_HELP_OVERRIDE_POINT};
    for (int mode = 0; mode < 3; ++mode) {
        texts.titles[mode] = LoadString(titles[mode]);
        texts.helpTopics[mode] = LoadString(topics[mode]);
    }
    texts.selectField = LoadString(IDS_SELECT_FIELD);
    texts.aboveOutOfRange = LoadString(IDS_OVERRIDE_ABOVE_RANGE);
    texts.belowOutOfRange = LoadString(IDS_OVERRIDE_BELOW_RANGE);
    texts.aboveBelowBelow = LoadString(IDS_OVERRIDE_ORDER);
    texts.notAssigned = LoadString(IDS_NOT_ASSIGNED);
    return texts;
}
} // namespace

CSelectPointDlg::CSelectPointDlg(CVN36BContext& context, CPointSelectionOwner* owner, QWidget* parent)
    : CPointSelectionDlg(context, owner, Texts(), parent,
                         [&context](const QString& name) { return context.ObjectTable(name); })
{
}

} // namespace vn36b
