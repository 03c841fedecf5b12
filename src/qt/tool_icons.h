#pragma once
// The pictures of the tool bar: the desktop theme's icon where it has one,
// else the program's own small picture.
#include <QIcon>
#include <string>

// The icon of a picture name of the command declarations ("new", "open",
// "lock", ...); a null icon for an unknown or empty name.
QIcon ToolIcon(const std::string& name);
// The desktop theme's name for a picture name ("" when there is none).
QString ThemeIconName(const std::string& name);
