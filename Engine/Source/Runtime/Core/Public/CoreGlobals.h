#pragma once

#include "CoreTypes.h"

/** Set when something has asked the program to end; the engine loop ends after the frame in which it was set. */
extern CORE_API bool GIsRequestingExit;
