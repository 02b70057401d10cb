// What the header tool's generated sources need.
#pragma once

#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"
#include "UObject/ScriptMacros.h"
#include "UObject/UObjectGlobals.h"
