#pragma once
// The pictures of the Network Group dialog's tool buttons, 60 x 30 each: a pictogram over the
// button's word.
#include <QPixmap>

namespace netgroups {

inline constexpr int ToolImageWidth = 60;
inline constexpr int ToolImageHeight = 30;

// The picture of tool button id (new, select, save, monitor or delete group); a blank one for
// any other id.
QPixmap NetworkGroupToolImage(int id);

} // namespace netgroups
