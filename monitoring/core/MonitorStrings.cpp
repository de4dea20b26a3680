#include "MonitorStrings.h"

namespace monitoring {

const platform::StringTable& Strings()
{
    static const platform::StringTable table{
        {IDS_REFRESHING, " Refreshing the Data in the Tab Please Wait"},
        {IDS_UPLOAD_FAILED, "Failed during uploading the data from the controller."},
        {IDS_LOSE_CHANGES, "Do you want to lose the changes made?"},
        {81, "January"},
        {82, "February"},
        {83, "March"},
        {84, "April"},
        {85, "May"},
        {86, "June"},
        {87, "July"},
        {88, "August"},
        {89, "September"},
        {90, "October"},
        {91, "Novermber"}, // the device clock line has always spelt it so
        {92, "December"},
    };
    return table;
}

QString LoadString(int id)
{
    return Strings().text(id);
}

} // namespace monitoring
