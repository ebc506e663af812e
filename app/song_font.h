// The program's face: 宋体 (SimSun) where it exists, else a Song face such as AR PL UMing.
#pragma once

#include <QFont>

namespace hdb {

inline constexpr int kWindowFontPixels = 12;
inline constexpr int kExponentFontPixels = 9;

QFont songFont(int pixelSize);

} // namespace hdb
