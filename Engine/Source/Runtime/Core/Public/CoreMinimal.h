#pragma once

// The everyday vocabulary of engine code: basic types, checks, memory, templates,
// containers, strings, names, text conversion, files, platform and simple maths.

#include "CoreTypes.h"
#include "CoreGlobals.h"
#include "Misc/AssertionMacros.h"
#include "HAL/UnrealMemory.h"
#include "HAL/MemoryOperators.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformProcess.h"
#include "HAL/FileManager.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/TypeHash.h"
#include "Templates/Tuple.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Containers/StringConv.h"
#include "Misc/CString.h"
#include "Misc/FileHelper.h"
#include "Serialization/Archive.h"
#include "UObject/NameTypes.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Internationalization/Text.h"
