/*
 * Implements small methods that pass numbers, text, structs, containers, objects and classes in
 * and out by value and by reference. None of the bodies touches object state, so results depend
 * only on the arguments and no call order matters. One method is also reached through a
 * hand-written script thunk.
 */
#include "SampleObject.h"

#include "UObject/Stack.h"

USampleObject::USampleObject(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool USampleObject::TakeNumbers(bool bFlag, int8 A, int16 B, int32 C, int64 D, uint8 E, uint16 F, uint32 G, uint64 H, float I, double J)
{
	return bFlag && (A + B + C + D + E + F + G + H + I + J) > 0;
}

void USampleObject::TakeTexts(const FString& Text, FName Name, const FText& Display, const FString Fixed, const bool bConstFlag)
{
	(void)Text;
	(void)Name;
	(void)Display;
	(void)Fixed;
	(void)bConstFlag;
}

void USampleObject::WriteOutputs(int32& OutCount, bool& bOutFlag, FString& OutText, FSampleRecord& InOutRecord, ESampleColour& OutColour)
{
	OutCount = InOutRecord.Count;
	bOutFlag = true;
	OutText = InOutRecord.Label;
	OutColour = ESampleColour::Blue;
}

int32 USampleObject::TakeContainers(TArray<int32> Values, const TArray<FString>& Names, TArray<FSampleRecord>& OutRecords,
	const TMap<FString, int32>& Lookup, TMap<FString, int32>& OutLookup, TSet<int32> Ids, TSet<int32>& OutIds)
{
	(void)Lookup;
	(void)OutLookup;
	(void)Ids;
	(void)OutIds;
	// Resizes to match Names, not Values: with three names and five records, the first three
	// records stay and the rest are dropped.
	OutRecords.SetNum(Names.Num());
	return Values.Num();
}

UObject* USampleObject::TakeObjects(UObject* Object, const UObject* ConstObject, TSubclassOf<UObject> Subclass, UClass* AnyClass, UObject*& OutObject)
{
	(void)ConstObject;
	(void)Subclass;
	(void)AnyClass;
	OutObject = Object;
	return Object;
}

FSampleRecord USampleObject::MakeRecord(const FSampleRecord& Source, FSampleBase Base, ESampleColour Colour) const
{
	// Working on a copy leaves Source unchanged; fields other than Count and Colour carry over.
	FSampleRecord Record = Source;
	Record.Count = Base.Count;
	Record.Colour = Colour;
	return Record;
}

TSubclassOf<UObject> USampleObject::PickClass(TSubclassOf<UObject>& InOutClass)
{
	return InOutClass;
}

bool USampleObject::HandWritten(int32 Value)
{
	return Value != 0;
}

DEFINE_FUNCTION(USampleObject::execHandWritten)
{
	(void)Context;
	// Arguments come off the script stack in declared order, and P_FINISH must follow the last
	// one.
	P_GET_PROPERTY(UIntProperty, Z_Param_Value);
	P_FINISH;
	*(bool*)Z_Param__Result = HandWritten(Z_Param_Value);
}

bool USampleObject::LoadText(FString FileName, FString& OutText)
{
	// Echoes the name back; no file is opened.
	OutText = FileName;
	return true;
}

USampleDefaultConstructed::USampleDefaultConstructed()
{
}
