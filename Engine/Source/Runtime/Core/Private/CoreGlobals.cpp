/*
 * Defines the process-wide exit request flag, which starts out false.
 */
#include "CoreGlobals.h"

bool GIsRequestingExit = false;
