// The game module's classes as the content finds them in /Script/Quarnatel.
#include "GameTestSupport.h"
#include "CaseTables.h"

#include "GameFramework/Character.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/GameModeBase.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "MyCharacter.h"
#include "MyGameMode.h"
#include "QuarnatelGameModeBase.h"
#include "StBlueprintFunctionLibrary.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <vector>

namespace
{
	/** The flags the table speaks of; those the object system adds while building a class are left out. */
	constexpr EClassFlags DeclaredFlags = CLASS_Abstract | CLASS_DefaultConfig | CLASS_Config | CLASS_Transient | CLASS_MatchedSerializers
		| CLASS_Native | CLASS_NotPlaceable | CLASS_PerObjectConfig | CLASS_EditInlineNew | CLASS_Const | CLASS_MinimalAPI | CLASS_RequiredAPI
		| CLASS_DefaultToInstanced | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig;

	// The flags that all four rows of the table have in common. Each of them is also in
	// DeclaredFlags, which it must be, because the test masks the real flags with that set before
	// comparing.
	constexpr EClassFlags ExportedNative = CLASS_Native | CLASS_RequiredAPI | CLASS_MatchedSerializers;

	struct FGameClassCase
	{
		const char* Name;
		// A function pointer rather than a class pointer, so that filling the table during static
		// initialisation calls nothing; the class is asked for only when the test body runs.
		UClass* (*StaticClass)();
		UClass* (*SuperClass)();
		// Must match exactly once the class's flags are masked with DeclaredFlags, so a flag
		// outside that mask could never match here.
		EClassFlags Flags;
		/** Whether the class has exactly its base's flags (the three actor classes do). */
		bool bFlagsOfItsBase;
		const char* ConfigName;
		int32 FunctionCount;
	};

	// The library is the one row with false for its base's flags: its base is abstract and minimal
	// API, and the library is neither.
	const FGameClassCase GameClassCases[] = {
		{ "QuarnatelGameModeBase", &AQuarnatelGameModeBase::StaticClass, &AGameModeBase::StaticClass,
			ExportedNative | CLASS_Transient | CLASS_NotPlaceable | CLASS_HasInstancedReference, true, "Game", 0 },
		{ "MyCharacter", &AMyCharacter::StaticClass, &ACharacter::StaticClass, ExportedNative | CLASS_HasInstancedReference, true, "Game", 0 },
		{ "MyGameMode", &AMyGameMode::StaticClass, &AGameMode::StaticClass,
			ExportedNative | CLASS_Transient | CLASS_NotPlaceable | CLASS_HasInstancedReference | CLASS_Config, true, "Game", 0 },
		{ "StBlueprintFunctionLibrary", &UStBlueprintFunctionLibrary::StaticClass, &UBlueprintFunctionLibrary::StaticClass, ExportedNative, false, "Engine", 1 },
	};

	using FGameClassTest = TCaseTest<FGameModuleTest, FGameClassCase>;

	TEST_P(FGameClassTest, IsFoundByNameWithItsBaseFlagsAndConfigurationName)
	{
		const FGameClassCase& Case = GetParam();
		// Reflected names have no A or U prefix, so AMyCharacter is looked up as
		// /Script/Quarnatel.MyCharacter. Finding the class by path and then comparing it with
		// StaticClass() shows that both ways lead to the same object.
		UClass* Class = FindObject<UClass>(nullptr, *(FString(TEXT("/Script/Quarnatel.")) + UTF8_TO_TCHAR(Case.Name)));
		ASSERT_NE(Class, nullptr);
		UClass* Super = Case.SuperClass();
		EXPECT_EQ(Class, Case.StaticClass());
		EXPECT_EQ(Class->GetSuperClass(), Super);
		EXPECT_EQ(Utf8(Class->GetOutermost()->GetName()), "/Script/Quarnatel");
		EXPECT_EQ(Class->ClassFlags & DeclaredFlags, Case.Flags);
		if (Case.bFlagsOfItsBase)
		{
			// Here the whole flag words are compared without the mask, so the flags that the
			// object system adds must agree with the base as well.
			EXPECT_EQ(Class->ClassFlags, Super->ClassFlags);
		}
		EXPECT_EQ(Utf8(Class->GetConfigName().ToString()), Case.ConfigName);
		EXPECT_EQ(Class->GetFunctionCount(), Case.FunctionCount);
		// Laid out exactly as its base: no member, reflected or not.
		EXPECT_EQ(Class->GetPropertiesSize(), Super->GetPropertiesSize());
		// The iterator is false when it has nothing to visit. ExcludeSuper leaves out inherited
		// properties, which would otherwise make this fail for a class that adds none of its own.
		EXPECT_FALSE(TFieldIterator<UProperty>(Class, EFieldIteratorFlags::ExcludeSuper));
		EXPECT_NE(Class->GetDefaultObject(), nullptr);
	}

	INSTANTIATE_TEST_SUITE_P(Quarnatel, FGameClassTest, ::testing::ValuesIn(GameClassCases), FCaseName());

	TEST_F(FGameModuleTest, TheFunctionLibraryIsConcreteUnlikeItsMinimalBase)
	{
		EXPECT_EQ(UBlueprintFunctionLibrary::StaticClass()->ClassFlags & DeclaredFlags, CLASS_Abstract | CLASS_MinimalAPI | CLASS_Native | CLASS_MatchedSerializers);
		// HasAnyClassFlags is true as soon as one of the flags is set, so a false answer means
		// that both are absent.
		EXPECT_FALSE(UStBlueprintFunctionLibrary::StaticClass()->HasAnyClassFlags(CLASS_Abstract | CLASS_MinimalAPI));
	}

	TEST_F(FGameModuleTest, TheClassesAreQueuedInTheModulesOrderUnderTheirFullNames)
	{
		// These names carry the A or U prefix, unlike those in GameClassCases, and their order is
		// part of what is checked.
		const std::vector<std::string> GameClasses = { "AQuarnatelGameModeBase", "AMyCharacter", "AMyGameMode", "UStBlueprintFunctionLibrary" };
		std::vector<std::string> Queued;
		for (const FFieldCompiledInInfo* Info : GetDeferredClassRegistrations())
		{
			const std::string Name = Utf8(Info->Name);
			// Other names are skipped, so classes queued in between do no harm. The relative order
			// stays as it was queued, and a class queued twice would show up twice and fail the
			// comparison.
			if (std::find(GameClasses.begin(), GameClasses.end(), Name) != GameClasses.end())
			{
				Queued.push_back(Name);
			}
		}
		EXPECT_EQ(Queued, GameClasses);
	}

	TEST_F(FGameModuleTest, ThePackageHoldsTheFourClassesAndNothingElse)
	{
		UPackage* Package = FindObject<UPackage>(nullptr, TEXT("/Script/Quarnatel"));
		ASSERT_NE(Package, nullptr);
		EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
		TArray<UObject*> Inners;
		// False leaves out nested objects: LoadText, for example, has its class as outer and not
		// the package, so it is not listed.
		GetObjectsWithOuter(Package, Inners, false);
		std::vector<std::string> Names;
		for (const UObject* Inner : Inners)
		{
			// Each class's default object lives in the package beside the class itself and would
			// otherwise be reported as an extra, non-class entry.
			if (!Inner->HasAnyFlags(RF_ClassDefaultObject))
			{
				EXPECT_TRUE(Inner->IsA<UClass>()) << Utf8(Inner->GetName());
				Names.push_back(Utf8(Inner->GetName()));
			}
		}
		// The order of enumeration says nothing about the classes, so both sides are compared in
		// alphabetical order; a new name must be put in its sorted place in the expected list.
		std::sort(Names.begin(), Names.end());
		EXPECT_EQ(Names, (std::vector<std::string>{ "MyCharacter", "MyGameMode", "QuarnatelGameModeBase", "StBlueprintFunctionLibrary" }));
	}

	TEST_F(FGameModuleTest, LoadTextIsAPrivateStaticPureFunctionWithItsParameterBlock)
	{
		UClass* Library = UStBlueprintFunctionLibrary::StaticClass();
		UFunction* LoadText = Library->FindFunctionByName(FName(TEXT("LoadText")), false);
		ASSERT_NE(LoadText, nullptr);
		EXPECT_EQ(uint32(LoadText->FunctionFlags),
			uint32(FUNC_Final | FUNC_Native | FUNC_Private | FUNC_Static | FUNC_HasOutParms | FUNC_BlueprintCallable | FUNC_BlueprintPure));
		EXPECT_EQ(LoadText->GetNativeFunc(), Library->FindNativeFunction(FName(TEXT("LoadText"))));
		// Needed beside the comparison above, which two null pointers would also satisfy.
		EXPECT_NE(LoadText->GetNativeFunc(), nullptr);

		struct FExpectedParameter
		{
			const char* Name;
			UClass* (*PropertyClass)();
			EPropertyFlags Flags;
		};
		// Listed in the order in which the function's properties are walked, with the return value
		// last. The flags are compared exactly, so the return value needs CPF_OutParm beside
		// CPF_ReturnParm.
		const FExpectedParameter Expected[] = {
			{ "FileName", &UStrProperty::StaticClass, CPF_Parm },
			{ "OutText", &UStrProperty::StaticClass, CPF_Parm | CPF_OutParm },
			{ "ReturnValue", &UBoolProperty::StaticClass, CPF_Parm | CPF_OutParm | CPF_ReturnParm },
		};
		int32 Index = 0;
		// Starts below zero because each offset must be strictly greater than the one before, and
		// the first parameter may lie at offset 0.
		int32 PreviousOffset = -1;
		for (TFieldIterator<UProperty> It(LoadText); It; ++It, ++Index)
		{
			// Ends the test before a fourth property would make the lines below read past the end
			// of Expected.
			ASSERT_LT(Index, int32(UE_ARRAY_COUNT(Expected)));
			EXPECT_EQ(Utf8(It->GetName()), Expected[Index].Name);
			EXPECT_EQ(It->GetClass(), Expected[Index].PropertyClass()) << Expected[Index].Name;
			EXPECT_EQ(uint64(It->PropertyFlags), uint64(Expected[Index].Flags)) << Expected[Index].Name;
			EXPECT_GT(It->GetOffset_ForInternal(), PreviousOffset) << Expected[Index].Name;
			PreviousOffset = It->GetOffset_ForInternal();
		}
		// Catches the opposite case, too few properties: with one missing, the loop would simply
		// end with Index at 2.
		EXPECT_EQ(Index, int32(UE_ARRAY_COUNT(Expected)));
		EXPECT_EQ(LoadText->NumParms, 3);
		EXPECT_EQ(LoadText->GetReturnProperty(), FindObject<UProperty>(LoadText, TEXT("ReturnValue")));
	}
}
