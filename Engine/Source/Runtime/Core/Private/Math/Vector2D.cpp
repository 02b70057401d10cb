/*
 * Defines two shared constants, (0, 0) and (1, 1), at compile time.
 */
#include "Math/Vector2D.h"

constexpr FVector2D FVector2D::ZeroVector(0.0f, 0.0f);
constexpr FVector2D FVector2D::UnitVector(1.0f, 1.0f);
