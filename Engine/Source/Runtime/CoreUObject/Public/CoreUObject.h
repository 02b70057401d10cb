// The object system: objects, reflection, the script VM and garbage collection.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"
#include "UObject/ScriptMacros.h"
#include "UObject/GCObject.h"
#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
