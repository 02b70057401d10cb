/*
 * Translates loading phases and host types to and from their descriptor names, and loads the
 * modules due in a given phase. Both translations use name tables whose positions are the
 * enumerator values, so a table and its enumeration must change together, in the same order.
 */
#include "ModuleDescriptor.h"

#include "Misc/CString.h"

namespace
{
	// Indexed by the enumerators, which the static_asserts keep in step with the tables.
	const TCHAR* const LoadingPhaseNames[] =
	{
		TEXT("EarliestPossible"),
		TEXT("PostConfigInit"),
		TEXT("PreEarlyLoadingScreen"),
		TEXT("PreLoadingScreen"),
		TEXT("PreDefault"),
		TEXT("Default"),
		TEXT("PostDefault"),
		TEXT("PostEngineInit"),
		TEXT("None"),
	};
	// This checks the number of names only; their order must be kept by hand.
	static_assert(UE_ARRAY_COUNT(LoadingPhaseNames) == ELoadingPhase::Max, "Every loading phase needs its descriptor name");

	const TCHAR* const HostTypeNames[] =
	{
		TEXT("Runtime"),
		TEXT("RuntimeNoCommandlet"),
		TEXT("RuntimeAndProgram"),
		TEXT("CookedOnly"),
		TEXT("Developer"),
		TEXT("Editor"),
		TEXT("EditorNoCommandlet"),
		TEXT("Program"),
		TEXT("ServerOnly"),
		TEXT("ClientOnly"),
	};
	static_assert(UE_ARRAY_COUNT(HostTypeNames) == EHostType::Max, "Every host type needs its descriptor name");

	/** Position of Text among Names (case-insensitive), or Count. */
	template<SIZE_T Count>
	int32 FindName(const TCHAR* const (&Names)[Count], const TCHAR* Text)
	{
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			if (FCString::Stricmp(Names[Index], Text) == 0)
			{
				return int32(Index);
			}
		}
		// Count equals the enumeration's Max, so the callers' casts turn an unknown name into Max.
		// Among the phases "default" gives 5, while an unlisted word gives 9, which is Max.
		return int32(Count);
	}
}

ELoadingPhase::Type ELoadingPhase::FromString(const TCHAR* Text)
{
	return Type(FindName(LoadingPhaseNames, Text));
}

const TCHAR* ELoadingPhase::ToString(const Type Value)
{
	// The range test keeps Max and other stray values from indexing past the table.
	return Value >= 0 && Value < Max ? LoadingPhaseNames[Value] : TEXT("Unknown");
}

EHostType::Type EHostType::FromString(const TCHAR* Text)
{
	return Type(FindName(HostTypeNames, Text));
}

const TCHAR* EHostType::ToString(const Type Value)
{
	return Value >= 0 && Value < Max ? HostTypeNames[Value] : TEXT("Unknown");
}

FModuleDescriptor::FModuleDescriptor(const FName InName, EHostType::Type InType, ELoadingPhase::Type InLoadingPhase)
	: Name(InName)
	, Type(InType)
	, LoadingPhase(InLoadingPhase)
{
}

bool FModuleDescriptor::IsLoadedInCurrentConfiguration() const
{
	switch (Type)
	{
	case EHostType::Runtime:
	case EHostType::RuntimeNoCommandlet:
	case EHostType::RuntimeAndProgram:
	case EHostType::CookedOnly:
	case EHostType::ServerOnly:
	case EHostType::ClientOnly:
		return true;
	case EHostType::Developer:
		// Developer modules load in every configuration but Shipping.
		return !UE_BUILD_SHIPPING;
	case EHostType::Editor:
	case EHostType::EditorNoCommandlet:
	case EHostType::Program:
	// Max is listed so that the switch names it explicitly; it loads nothing, like the editor and
	// program types.
	case EHostType::Max:
		break;
	}
	return false;
}

void FModuleDescriptor::LoadModulesForPhase(ELoadingPhase::Type LoadingPhase, const TArray<FModuleDescriptor>& Modules, TMap<FName, EModuleLoadResult>& OutFailures)
{
	FModuleManager& ModuleManager = FModuleManager::Get();
	for (const FModuleDescriptor& Descriptor : Modules)
	{
		// Skipping modules already loaded makes a repeated call for the same phase harmless to
		// them.
		if (Descriptor.LoadingPhase != LoadingPhase || !Descriptor.IsLoadedInCurrentConfiguration() || ModuleManager.IsModuleLoaded(Descriptor.Name))
		{
			continue;
		}
		EModuleLoadResult FailureReason;
		// A failure is recorded under the module's name and the loop goes on, so one bad module
		// does not stop the rest. OutFailures is not cleared here, which lets a caller gather
		// several phases in one map.
		if (ModuleManager.LoadModuleWithFailureReason(Descriptor.Name, FailureReason) == nullptr)
		{
			OutFailures.Add(Descriptor.Name, FailureReason);
		}
	}
}
