#include "Math/Color.h"

// Constant expressions, so the colours are set before any static initialiser can read them.
constexpr FColor FColor::White(255, 255, 255);
constexpr FColor FColor::Black(0, 0, 0);
constexpr FColor FColor::Transparent(0, 0, 0, 0);
constexpr FColor FColor::Red(255, 0, 0);
constexpr FColor FColor::Green(0, 255, 0);
constexpr FColor FColor::Blue(0, 0, 255);
constexpr FColor FColor::Yellow(255, 255, 0);
constexpr FColor FColor::Cyan(0, 255, 255);
constexpr FColor FColor::Magenta(255, 0, 255);
constexpr FColor FColor::Orange(243, 156, 18);
constexpr FColor FColor::Purple(169, 7, 228);
constexpr FColor FColor::Turquoise(26, 188, 156);
constexpr FColor FColor::Silver(189, 195, 199);
constexpr FColor FColor::Emerald(46, 204, 113);
