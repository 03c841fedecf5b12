#pragma once
// The smallest screen the program is used on, and the title bar a window
// manager puts above a window on it.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 700;
inline constexpr int kTitleBar = 30;
