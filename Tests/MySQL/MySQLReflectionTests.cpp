// The plugin's place in the engine: its module, its script package, and every reflected class,
// structure and function with the names, kinds and flags that content binds to.

#include "CustomStructValue.h"
#include "MySQL.h"
#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"

#include "Kismet/BlueprintFunctionLibrary.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "CaseTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
	std::string Utf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	/** The parameter kinds of the reflected interface. */
	enum class EParamKind
	{
		Text,
		Flag,
		ConnectionObject,
		RowArray,
		ColumnMap,
		RowText,
		Structure,
		StructureArray,
		Result,
	};

	struct FExpectedParam
	{
		const char* Name;
		EParamKind Kind;
	};

	struct FFunctionCase : FNamedCase
	{
		UClass* (*OwnerClass)();
		EFunctionFlags FlagsBeyondTheCommonOnes;
		std::vector<FExpectedParam> Params;
	};

	const EFunctionFlags CommonFlags = FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
	const FExpectedParam ReturnValue = {"ReturnValue", EParamKind::Result};
	const FExpectedParam ShowErrorMsg = {"ShowErrorMsg", EParamKind::Flag};
	const FExpectedParam ConnectionObj = {"ConnectionObj", EParamKind::ConnectionObject};

	const FFunctionCase FunctionCases[] = {
		{"ConnectMySQL", &UMySQLConnectionObj::StaticClass, FUNC_None,
			{{"MySQLHostIP", EParamKind::Text}, {"MySQLUser", EParamKind::Text}, {"MySQLPassword", EParamKind::Text}, {"MySQLDatabaseName", EParamKind::Text}, ShowErrorMsg, ReturnValue}},
		{"DisConnectMySQL", &UMySQLConnectionObj::StaticClass, FUNC_None, {}},
		{"GetMySQLConnectionStateIsClosed", &UMySQLConnectionObj::StaticClass, FUNC_None, {ReturnValue}},
		{"ReConnectMySQL", &UMySQLConnectionObj::StaticClass, FUNC_None, {ReturnValue}},
		{"MySqlDBConnectTest", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static,
			{{"StringIP", EParamKind::Text}, {"User", EParamKind::Text}, {"Password", EParamKind::Text}, {"DatabaseName", EParamKind::Text}, ShowErrorMsg, ReturnValue}},
		{"MySqlDBExecute", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static,
			{{"StringIP", EParamKind::Text}, {"User", EParamKind::Text}, {"Password", EParamKind::Text}, {"DatabaseName", EParamKind::Text}, {"SqlStr", EParamKind::Text}, ShowErrorMsg, ReturnValue}},
		{"MySqlDBQueryData", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static | FUNC_HasOutParms,
			{ConnectionObj, {"TableName", EParamKind::Text}, {"StrRst", EParamKind::RowArray}, {"DataSearchColumnName", EParamKind::Text}, {"DataSearchCondition", EParamKind::Text}, ShowErrorMsg, ReturnValue}},
		{"MySqlDBInsertSingleData", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static,
			{ConnectionObj, {"TableName", EParamKind::Text}, {"Type", EParamKind::Text}, {"Value", EParamKind::Text}, ShowErrorMsg, ReturnValue}},
		{"MySqlDBUpdateSingleData", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static,
			{ConnectionObj, {"TableName", EParamKind::Text}, {"DataSet", EParamKind::Text}, {"DataSetCondition", EParamKind::Text}, ShowErrorMsg, ReturnValue}},
		{"MySqlDBDeleteSingleData", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static,
			{ConnectionObj, {"TableName", EParamKind::Text}, {"DeleteCondition", EParamKind::Text}, ShowErrorMsg, ReturnValue}},
		{"MySqlCreateDB", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static,
			{{"StringIP", EParamKind::Text}, {"User", EParamKind::Text}, {"Password", EParamKind::Text}, {"DatabaseNameCreate", EParamKind::Text}, ShowErrorMsg, ReturnValue}},
		{"MySqlDropDB", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static,
			{ConnectionObj, {"DatabaseNameDrop", EParamKind::Text}, ShowErrorMsg, ReturnValue}},
		{"MySqlDropDBTable", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static,
			{ConnectionObj, {"TableNameDrop", EParamKind::Text}, ShowErrorMsg, ReturnValue}},
		{"MySqlCreateDBTable", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static | FUNC_HasOutParms,
			{ConnectionObj, {"TableNameCreate", EParamKind::Text}, {"TableInfos", EParamKind::ColumnMap}, ShowErrorMsg, ReturnValue}},
		{"UnpackMySQLDataToBPStruct", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static | FUNC_HasOutParms,
			{{"StrRst", EParamKind::RowText}, {"Value", EParamKind::Structure}, ReturnValue}},
		{"UnpackMySQLDataToBPStructArray", &UMySQLHelperFunctionLib::StaticClass, FUNC_Static | FUNC_HasOutParms,
			{{"StrRst", EParamKind::RowText}, {"ValueArray", EParamKind::StructureArray}, ReturnValue}},
	};

	/** Checks one parameter against the kinds table: its property class, flags and inner types. */
	void ExpectKind(const UProperty* Property, EParamKind Kind)
	{
		const UClass* PropertyClass = Property->GetClass();
		switch (Kind)
		{
		case EParamKind::Text:
			EXPECT_EQ(PropertyClass, UStrProperty::StaticClass());
			EXPECT_EQ(Property->PropertyFlags, CPF_Parm);
			break;
		case EParamKind::Flag:
			EXPECT_EQ(PropertyClass, UBoolProperty::StaticClass());
			EXPECT_EQ(Property->ElementSize, int32(sizeof(bool)));
			EXPECT_EQ(Property->PropertyFlags, CPF_ConstParm | CPF_Parm);
			break;
		case EParamKind::ConnectionObject:
			ASSERT_EQ(PropertyClass, UObjectProperty::StaticClass());
			EXPECT_EQ(static_cast<const UObjectProperty*>(Property)->PropertyClass, UMySQLConnectionObj::StaticClass());
			EXPECT_EQ(Property->PropertyFlags, CPF_Parm);
			break;
		case EParamKind::RowArray:
			ASSERT_EQ(PropertyClass, UArrayProperty::StaticClass());
			ASSERT_NE(static_cast<const UArrayProperty*>(Property)->Inner, nullptr);
			EXPECT_EQ(static_cast<const UArrayProperty*>(Property)->Inner->GetClass(), UStrProperty::StaticClass());
			EXPECT_EQ(Property->PropertyFlags, CPF_Parm | CPF_OutParm);
			break;
		case EParamKind::ColumnMap:
		{
			ASSERT_EQ(PropertyClass, UMapProperty::StaticClass());
			const UMapProperty* Map = static_cast<const UMapProperty*>(Property);
			ASSERT_NE(Map->KeyProp, nullptr);
			ASSERT_NE(Map->ValueProp, nullptr);
			EXPECT_EQ(Map->KeyProp->GetClass(), UStrProperty::StaticClass());
			EXPECT_EQ(Map->ValueProp->GetClass(), UStrProperty::StaticClass());
			// Content binds the map's key and value pins by these names.
			EXPECT_EQ(Utf8(Map->KeyProp->GetName()), Utf8(Property->GetName()) + "_Key");
			EXPECT_EQ(Utf8(Map->ValueProp->GetName()), Utf8(Property->GetName()));
			EXPECT_EQ(Property->PropertyFlags, CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm);
			break;
		}
		case EParamKind::RowText:
			EXPECT_EQ(PropertyClass, UStrProperty::StaticClass());
			EXPECT_EQ(Property->PropertyFlags, CPF_ConstParm | CPF_Parm);
			break;
		case EParamKind::Structure:
			ASSERT_EQ(PropertyClass, UStructProperty::StaticClass());
			EXPECT_EQ(static_cast<const UStructProperty*>(Property)->Struct, FCustomStructValue::StaticStruct());
			EXPECT_EQ(Property->PropertyFlags, CPF_Parm | CPF_OutParm);
			break;
		case EParamKind::StructureArray:
		{
			ASSERT_EQ(PropertyClass, UArrayProperty::StaticClass());
			const UProperty* Inner = static_cast<const UArrayProperty*>(Property)->Inner;
			ASSERT_NE(Inner, nullptr);
			ASSERT_EQ(Inner->GetClass(), UStructProperty::StaticClass());
			EXPECT_EQ(static_cast<const UStructProperty*>(Inner)->Struct, FCustomStructValue::StaticStruct());
			EXPECT_EQ(Property->PropertyFlags, CPF_Parm | CPF_OutParm);
			break;
		}
		case EParamKind::Result:
			EXPECT_EQ(PropertyClass, UBoolProperty::StaticClass());
			EXPECT_EQ(Property->PropertyFlags, CPF_Parm | CPF_OutParm | CPF_ReturnParm);
			break;
		}
	}

	/** The module's compiled-in types, registered by the object system's start-up. */
	using FMySQLReflectionTest = ::testing::Test;

	using FReflectedFunctionTest = TCaseTest<FMySQLReflectionTest, FFunctionCase>;

	TEST_P(FReflectedFunctionTest, IsFoundByNameWithTheIndexsParametersAndFlags)
	{
		const FFunctionCase& Case = GetParam();
		UClass* OwnerClass = Case.OwnerClass();
		const UFunction* Function = OwnerClass->FindFunctionByName(FName(Case.Name), false);
		ASSERT_NE(Function, nullptr);
		EXPECT_EQ(Function->GetOuterUClass(), OwnerClass);
		EXPECT_EQ(Function->FunctionFlags, CommonFlags | Case.FlagsBeyondTheCommonOnes);
		EXPECT_NE(Function->GetNativeFunc(), nullptr);
		EXPECT_EQ(Function->GetNativeFunc(), OwnerClass->FindNativeFunction(FName(Case.Name)));

		std::vector<const UProperty*> Params;
		for (TFieldIterator<UProperty> It(Function); It; ++It)
		{
			Params.push_back(*It);
		}
		ASSERT_EQ(Params.size(), Case.Params.size());
		EXPECT_EQ(Function->NumParms, Case.Params.size());
		for (size_t Index = 0; Index < Params.size(); ++Index)
		{
			SCOPED_TRACE(Case.Params[Index].Name);
			EXPECT_EQ(Utf8(Params[Index]->GetName()), Case.Params[Index].Name);
			ExpectKind(Params[Index], Case.Params[Index].Kind);
		}
		const bool bHasResult = !Case.Params.empty() && Case.Params.back().Kind == EParamKind::Result;
		EXPECT_EQ(Function->GetReturnProperty(), bHasResult ? Params.back() : nullptr);
	}

	INSTANTIATE_TEST_SUITE_P(MySQL, FReflectedFunctionTest, ::testing::ValuesIn(FunctionCases), FCaseName());

	/** Flags that neither class may carry: it is concrete, not transient, bears no configuration and is not instanced by default. */
	const EClassFlags UnwantedClassFlags = CLASS_Abstract | CLASS_Transient | CLASS_Config | CLASS_DefaultConfig | CLASS_PerObjectConfig
		| CLASS_GlobalUserConfig | CLASS_ProjectUserConfig | CLASS_DefaultToInstanced | CLASS_EditInlineNew | CLASS_Deprecated
		| CLASS_Const | CLASS_NotPlaceable | CLASS_HasInstancedReference | CLASS_Interface | CLASS_MinimalAPI | CLASS_Hidden;

	/** Named after the class, which lies in /Script/MySQL. */
	struct FClassCase : FNamedCase
	{
		UClass* (*StaticClass)();
		UClass* (*SuperClass)();
		const char* ConfigName;
		int32 FunctionCount;
	};

	const FClassCase ClassCases[] = {
		{"MySQLConnectionObj", &UMySQLConnectionObj::StaticClass, &UObject::StaticClass, "MySQLConnectionObjs", 4},
		{"MySQLHelperFunctionLib", &UMySQLHelperFunctionLib::StaticClass, &UBlueprintFunctionLibrary::StaticClass, "Engine", 12},
	};

	using FReflectedClassTest = TCaseTest<FMySQLReflectionTest, FClassCase>;

	TEST_P(FReflectedClassTest, IsAnExportedNativeClassOfTheScriptPackage)
	{
		const FClassCase& Case = GetParam();
		UClass* Class = FindObject<UClass>(nullptr, *(FString(TEXT("/Script/MySQL.")) + UTF8_TO_TCHAR(Case.Name)));
		ASSERT_NE(Class, nullptr);
		EXPECT_EQ(Class, Case.StaticClass());
		EXPECT_EQ(Class->GetSuperClass(), Case.SuperClass());
		EXPECT_EQ(Utf8(Class->GetOutermost()->GetName()), "/Script/MySQL");
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI | CLASS_MatchedSerializers));
		EXPECT_EQ(Class->ClassFlags & UnwantedClassFlags, CLASS_None);
		EXPECT_EQ(Utf8(Class->GetConfigName().ToString()), Case.ConfigName);
		EXPECT_EQ(Class->GetFunctionCount(), Case.FunctionCount);
		EXPECT_FALSE(TFieldIterator<UProperty>(Class, EFieldIteratorFlags::ExcludeSuper));
		EXPECT_NE(Class->GetDefaultObject(), nullptr);
	}

	INSTANTIATE_TEST_SUITE_P(MySQL, FReflectedClassTest, ::testing::ValuesIn(ClassCases), FCaseName());

	TEST_F(FMySQLReflectionTest, EachClassHoldsTheFunctionsOfTheIndexAndNoOther)
	{
		for (UClass* Class : {UMySQLConnectionObj::StaticClass(), UMySQLHelperFunctionLib::StaticClass()})
		{
			std::vector<std::string> Held;
			for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
			{
				Held.push_back(Utf8(It->GetName()));
			}
			std::vector<std::string> Indexed;
			for (const FFunctionCase& Case : FunctionCases)
			{
				if (Case.OwnerClass() == Class)
				{
					Indexed.push_back(Case.Name);
				}
			}
			std::sort(Held.begin(), Held.end());
			std::sort(Indexed.begin(), Indexed.end());
			EXPECT_EQ(Held, Indexed) << Utf8(Class->GetName());
		}
	}

	TEST(MySQLReflection, ThePlaceholderRecordIsAnEmptyNativeStructure)
	{
		UScriptStruct* Struct = FindObject<UScriptStruct>(nullptr, TEXT("/Script/MySQL.CustomStructValue"));
		ASSERT_NE(Struct, nullptr);
		EXPECT_EQ(Struct, FCustomStructValue::StaticStruct());
		EXPECT_EQ(Struct->StructFlags, STRUCT_Native);
		EXPECT_EQ(Struct->GetSuperStruct(), nullptr);
		EXPECT_EQ(Struct->Children, nullptr);
		EXPECT_NE(Struct->GetCppStructOps(), nullptr);
	}

	TEST(MySQLReflection, TheScriptPackageHoldsTheTwoClassesAndTheRecordOnly)
	{
		UPackage* Package = FindObject<UPackage>(nullptr, TEXT("/Script/MySQL"));
		ASSERT_NE(Package, nullptr);
		TArray<UObject*> Inners;
		GetObjectsWithOuter(Package, Inners, false);
		std::vector<std::string> Names;
		for (const UObject* Inner : Inners)
		{
			if (!Inner->HasAnyFlags(RF_ClassDefaultObject))
			{
				Names.push_back(Utf8(Inner->GetName()));
			}
		}
		std::sort(Names.begin(), Names.end());
		EXPECT_EQ(Names, (std::vector<std::string>{"CustomStructValue", "MySQLConnectionObj", "MySQLHelperFunctionLib"}));
	}

	TEST(MySQLModule, IsRegisteredAsMySQLAndIsNoGameModule)
	{
		FModuleManager& Manager = FModuleManager::Get();
		ASSERT_TRUE(Manager.ModuleExists(TEXT("MySQL")));
		IModuleInterface* Module = Manager.LoadModule(FName("MySQL"));
		ASSERT_NE(Module, nullptr);
		EXPECT_NE(dynamic_cast<FMySQLModule*>(Module), nullptr);
		EXPECT_FALSE(Module->IsGameModule());
		EXPECT_TRUE(Module->SupportsDynamicReloading());
		EXPECT_TRUE(Module->SupportsAutomaticShutdown());
		EXPECT_EQ(Manager.LoadModule(FName("MySQL")), Module);
		EXPECT_TRUE(Manager.UnloadModule(FName("MySQL")));
		EXPECT_FALSE(Manager.IsModuleLoaded(FName("MySQL")));
	}

	TEST(MySQLModule, TheObjectSystemsStartUpRegisteredItsTypes)
	{
		// The test program starts the object system as the engine does, and nothing else
		// registers types: what is found here was registered by that start-up.
		EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(FName("CoreUObject")));
		UClass* Class = UMySQLConnectionObj::StaticClass();
		EXPECT_NE(Class->FindFunctionByName(FName("ConnectMySQL")), nullptr);
		EXPECT_NE(Class->GetDefaultObject(false), nullptr);
	}
}
