// The sample module's generated code links and registers with the object system, and its
// parameter blocks match what the native functions take.
#include "SampleObject.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	using SampleModuleTest = testing::Test;

	TEST_F(SampleModuleTest, EveryReflectedFunctionIsBoundToItsThunk)
	{
		UClass* Class = USampleObject::StaticClass();
		// Has to name each reflected function of USampleObject, including the protected, private
		// and hand-thunked ones. A function added to the header must be added here too, since the
		// count is compared below.
		const char* const Names[] = { "TakeNumbers", "TakeTexts", "WriteOutputs", "TakeContainers", "TakeObjects", "MakeRecord", "PickClass",
			"HandWritten", "ProtectedCall", "LoadText" };

		for (const char* Name : Names)
		{
			UFunction* Function = Class->FindFunctionByName(FName(Name));
			// ASSERT rather than EXPECT, because the next line dereferences Function.
			ASSERT_NE(Function, nullptr) << Name;
			EXPECT_NE(Function->GetNativeFunc(), nullptr) << Name;
		}
		// The loop finds names missing from the class; this count finds functions missing from the
		// list. Both stand at 10.
		EXPECT_EQ(Class->GetFunctionCount(), int32(UE_ARRAY_COUNT(Names)));
		EXPECT_EQ(USampleInner::StaticClass()->ClassWithin, Class);
		EXPECT_NE(USampleDefaultConstructed::StaticClass()->GetDefaultObject(), nullptr);
	}

	TEST_F(SampleModuleTest, StructuresAndEnumerationsRegisterUnderTheirReflectedNames)
	{
		UScriptStruct* Record = FSampleRecord::StaticStruct();
		// Reflected names drop the C++ prefix, so FSampleRecord is found as SampleRecord.
		EXPECT_EQ(FindObject<UScriptStruct>(ANY_PACKAGE, TEXT("SampleRecord")), Record);
		EXPECT_EQ(Record->GetSuperStruct(), FSampleBase::StaticStruct());
		EXPECT_EQ(StaticEnum<ESampleColour>()->GetValueByName(FName("ESampleColour::Green")), 4);
		EXPECT_EQ(StaticEnum<ESampleColour>()->GetValueByName(FName("ESampleColour::Blue")), 5);
	}

	TEST_F(SampleModuleTest, AParameterBlockReachesTheNativeFunctionAndReceivesItsResults)
	{
		// ProcessEvent takes an untyped pointer, so this block must repeat the parameters of
		// WriteOutputs in the same order and with the same types. A member moved or resized would
		// make the thunk read and write the wrong bytes.
		struct FWriteOutputsParms
		{
			int32 OutCount = 0;
			bool bOutFlag = false;
			FString OutText;
			FSampleRecord InOutRecord;
			ESampleColour OutColour = ESampleColour::Red;
		};
		// The class default object serves as the target, which spares the test from creating an
		// instance.
		UObject* Object = USampleObject::StaticClass()->GetDefaultObject();
		FWriteOutputsParms Parms;
		// Gives the in-out record recognisable contents: the 7 and "Seven" are expected back
		// through OutCount and OutText, which shows that the record went in and the outputs came
		// out.
		Parms.InOutRecord.Count = 7;
		Parms.InOutRecord.Label = TEXT("Seven");

		Object->ProcessEvent(Object->FindFunctionChecked(FName("WriteOutputs")), &Parms);

		EXPECT_EQ(Parms.OutCount, 7);
		EXPECT_TRUE(Parms.bOutFlag);
		EXPECT_EQ(Parms.OutText, FString(TEXT("Seven")));
		EXPECT_EQ(Parms.OutColour, ESampleColour::Blue);
	}

	TEST_F(SampleModuleTest, AConstantStructureReferenceIsReadFromTheParameterBlock)
	{
		// Same layout rule as above, with the return value as the last member after the
		// parameters.
		struct FMakeRecordParms
		{
			FSampleRecord Source;
			FSampleBase Base;
			ESampleColour Colour = ESampleColour::Red;
			FSampleRecord ReturnValue;
		};
		UObject* Object = USampleObject::StaticClass()->GetDefaultObject();
		FMakeRecordParms Parms;
		Parms.Source.Label = TEXT("From the caller");
		// Source.Count stays 0, so the 3 expected in the result shows that Base was read as well
		// as Source.
		Parms.Base.Count = 3;
		Parms.Colour = ESampleColour::Green;

		Object->ProcessEvent(Object->FindFunctionChecked(FName("MakeRecord")), &Parms);

		EXPECT_EQ(Parms.ReturnValue.Label, FString(TEXT("From the caller")));
		EXPECT_EQ(Parms.ReturnValue.Count, 3);
		EXPECT_EQ(Parms.ReturnValue.Colour, ESampleColour::Green);
	}
}
