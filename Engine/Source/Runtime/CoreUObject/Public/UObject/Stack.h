// The frame through which script code and native thunks pass arguments.
#pragma once

#include "UObject/Script.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

/** Where an out parameter of a running function really lives. */
struct FOutParmRec
{
	UProperty* Property;
	uint8* PropAddr;
	FOutParmRec* NextOutParm;
};

/**
 * One running function: its code (none for a call with a prepared parameter block), its
 * locals, and what the last step recorded. Native thunks step it to read their arguments.
 */
struct COREUOBJECT_API FFrame
{
	UFunction* Node;
	UObject* Object;
	/** The next token, or null when the call came with a prepared parameter block. */
	uint8* Code;
	uint8* Locals;
	/** The property and storage of the last variable that a step evaluated. */
	UProperty* MostRecentProperty;
	uint8* MostRecentPropertyAddress;
	FFrame* PreviousFrame;
	FOutParmRec* OutParms;
	/** The next parameter to read when there is no code. */
	UField* PropertyChainForCompiledIn;
	UFunction* CurrentNativeFunction;

	FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame = nullptr, UField* InPropertyChainForCompiledIn = nullptr);

	/** Evaluates the next expression into Result (which may be null). */
	void Step(UObject* Context, RESULT_DECL);

	/** Takes the next parameter of a call without code: copies its value, or for an out parameter records the caller's address. */
	void StepExplicitProperty(void* const Result, UProperty* Property);

	/** Reads the next argument into Result, from code or from the parameter block. */
	template<class TProperty>
	void StepCompiledIn(void* const Result)
	{
		if (Code)
		{
			Step(Object, Result);
		}
		else
		{
			check(PropertyChainForCompiledIn && PropertyChainForCompiledIn->IsA(TProperty::StaticClass()));
			TProperty* Property = static_cast<TProperty*>(PropertyChainForCompiledIn);
			PropertyChainForCompiledIn = Property->Next;
			StepExplicitProperty(Result, Property);
		}
	}

	/**
	 * Reads a by-reference argument: evaluates it into TemporaryBuffer, then answers the
	 * storage that the step recorded (the caller's variable), or the buffer when it recorded none.
	 */
	template<class TProperty, typename TNativeType>
	TNativeType& StepCompiledInRef(void* const TemporaryBuffer)
	{
		MostRecentPropertyAddress = nullptr;
		StepCompiledIn<TProperty>(TemporaryBuffer);
		return MostRecentPropertyAddress ? *reinterpret_cast<TNativeType*>(MostRecentPropertyAddress) : *static_cast<TNativeType*>(TemporaryBuffer);
	}

	/**
	 * Steps the next argument only for where it lies, for a hand-written thunk that works on
	 * the caller's variable of whatever type it has: afterwards MostRecentProperty and
	 * MostRecentPropertyAddress describe that variable. Both are cleared first, so that a step
	 * that records nothing (a prepared parameter block records no property) leaves nothing of
	 * an earlier argument behind.
	 */
	template<class TProperty>
	void StepCompiledInPlace()
	{
		MostRecentProperty = nullptr;
		MostRecentPropertyAddress = nullptr;
		StepCompiledIn<TProperty>(nullptr);
	}

	int32 ReadInt();
	int64 ReadInt64();
	uint64 ReadUInt64();
	float ReadFloat();
	FName ReadName();
	UObject* ReadObject();
	UProperty* ReadProperty();
	CodeSkipSizeType ReadCodeSkipCount();
	ScriptPointerType ReadPointer();

	/** The out-parameter record of Property, or null. */
	FOutParmRec* FindOutParm(const UProperty* Property) const;

	/** Script code reports an error it cannot recover from. */
	static void KismetExecutionMessage(const TCHAR* Message);
};
