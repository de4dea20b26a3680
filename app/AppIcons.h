#pragma once
// The program's pictures, drawn at run time and found by their resource ids: the twelve tree icons,
// the toolbar and palette buttons (by command id) and the splash bitmap.
#include <QIcon>
#include <QPixmap>

namespace appicons {

// Tree icon resources, 20 x 20.
enum TreeIconId {
    IDI_DIM_SUBNET = 136,
    IDI_ROOT = 137,
    IDI_CLOSED_PROJECT = 138,
    IDI_CLOSED_NETWORK = 139,
    IDI_DIM_CONTROLLER = 218,
    IDI_OPEN_PROJECT = 259,
    IDI_OPEN_NETWORK = 261,
    IDI_HIGHLIGHTED_NETWORK = 299,
    IDI_SUBNET = 300,
    IDI_CONTROLLER = 301,
    IDI_POINT_GROUPS = 302,
    IDI_POINT_GROUP = 303,
};
constexpr int IDB_SPLASH = 109;

// A null icon for an id that has no picture.
QIcon TreeIcon(int resourceId);
QIcon CommandIcon(int commandId);
// The short name on a palette button; empty for another command.
QString PaletteLabel(int commandId);
QPixmap SplashBitmap();

} // namespace appicons
