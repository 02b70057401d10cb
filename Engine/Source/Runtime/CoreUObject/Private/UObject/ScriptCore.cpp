/*
 * Runs the script code of functions defined by content and passes calls between script and native
 * code. An instruction byte picks a handler from GNatives; the handler reads its operands from the
 * frame's Code pointer and steps nested expressions recursively, so evaluating an expression also
 * moves Code past it. Calls enter through ProcessEvent with a filled parameter block, or through
 * CallFunction with arguments still to be evaluated from the caller's code. Out parameters travel
 * as linked records of storage addresses, so the callee works on the caller's own variables.
 * Handlers hand a variable's address to the surrounding step through MostRecentPropertyAddress,
 * which has to be read before the next step clears it.
 */
#include "UObject/Stack.h"
#include "UObject/ScriptMacros.h"
#include "HAL/PlatformMisc.h"
#include "Templates/Casts.h"

#include <cstring>

// Indexed by instruction byte. The extra element makes EX_Max itself a valid index, which matches
// the inclusive bound in GRegisterNative.
FNativeFuncPtr GNatives[EX_Max + 1];

// Puts a handler in its slot and replaces whatever was there before. The result is a constant 0
// and tells nothing about success; a bad index is caught by the check.
uint8 GRegisterNative(int32 NativeBytecodeIndex, const FNativeFuncPtr& Func)
{
	check(NativeBytecodeIndex >= 0 && NativeBytecodeIndex <= EX_Max);
	GNatives[NativeBytecodeIndex] = Func;
	return 0;
}

namespace
{
	/** Reads a value of type T from unaligned script code and moves past it. */
	template<typename T>
	T ReadUnaligned(uint8*& Code)
	{
		T Value;
		// Operands follow one-byte instructions without padding, so a pointer may start at an odd
		// address. Copying bytes avoids a misaligned access through a T pointer.
		std::memcpy(&Value, Code, sizeof(T));
		Code += sizeof(T);
		return Value;
	}

	/**
	 * Out-parameter records of one call, linked in parameter order. A function has few out
	 * parameters: those records lie in the list itself, on the caller's stack, so that a call
	 * costs no allocation; more go to the heap.
	 */
	class FOutParmList
	{
	public:
		// Eight or fewer parameters use the inline records; a ninth moves the whole list to the
		// heap. The capacity is fixed from here on, so the array never moves and the links between
		// records stay valid.
		explicit FOutParmList(int32 InCapacity)
			: Records(InCapacity <= InlineCapacity ? InlineRecords : new FOutParmRec[SIZE_T(InCapacity)])
			, Capacity(InCapacity)
		{
		}
		~FOutParmList()
		{
			// Comparing the pointers tells whether the array belongs to the heap; the inline
			// records must not reach delete.
			if (Records != InlineRecords)
			{
				delete[] Records;
			}
		}
		// Records may point into the object itself, so a copy would refer to another list's
		// records or delete the same array twice.
		FOutParmList(const FOutParmList&) = delete;
		FOutParmList& operator=(const FOutParmList&) = delete;

		// Appends a record and links its predecessor to it. Callers pass the function's NumParms
		// as capacity and add at most one record per parameter, in the order in which they
		// iterate.
		void Add(UProperty* Property, uint8* Address)
		{
			checkf(Num < Capacity, TEXT("A function has more out parameters than parameters"));
			Records[Num] = FOutParmRec{Property, Address, nullptr};
			if (Num > 0)
			{
				Records[Num - 1].NextOutParm = &Records[Num];
			}
			++Num;
		}
		// Null for an empty list, which a frame understands as having no out parameters. The list
		// must outlive the frame that is given this pointer.
		FOutParmRec* GetHead() { return Num > 0 ? &Records[0] : nullptr; }

	private:
		static constexpr int32 InlineCapacity = 8;

		FOutParmRec InlineRecords[InlineCapacity];
		FOutParmRec* Records;
		int32 Capacity;
		int32 Num = 0;
	};

	/** Records where each out parameter of Function lies in a prepared parameter block. */
	void AddOutParmsOfBlock(UFunction* Function, uint8* Parms, FOutParmList& OutParms)
	{
		// The records point into the block itself, so what the callee writes through them is there
		// for the caller of ProcessEvent to read afterwards.
		for (TFieldIterator<UProperty> It(Function); It; ++It)
		{
			if (It->HasAnyPropertyFlags(CPF_OutParm))
			{
				OutParms.Add(*It, It->ContainerPtrToValuePtr<uint8>(Parms));
			}
		}
	}

	/**
	 * The locals of a function defined by content, constructed and destroyed with the call.
	 * Most graphs have few locals: those fit in the object itself, on the caller's stack, so
	 * that a call costs no allocation.
	 */
	class FScopedLocals
	{
	public:
		explicit FScopedLocals(UFunction* InFunction)
			: Function(InFunction)
		{
			// A function without properties still gets one byte, so that Memory is a real address
			// in either branch below.
			const int32 Size = Function->GetPropertiesSize() > 0 ? Function->GetPropertiesSize() : 1;
			const int32 Alignment = Function->GetMinAlignment() > 16 ? Function->GetMinAlignment() : 16;
			// The inline buffer serves up to 256 bytes at an alignment of at most 16. A size of
			// 257, or an alignment of 32, takes the heap instead.
			Memory = Size <= InlineSize && Alignment <= 16
				? InlineMemory
				: static_cast<uint8*>(FMemory::Malloc(Size, uint32(Alignment)));
			// Zeroing has to come before InitializeOwnProperties, because afterwards it would wipe
			// the values just constructed.
			FMemory::Memzero(Memory, Size);
			Function->InitializeOwnProperties(Memory);
		}
		~FScopedLocals()
		{
			// The values are destroyed while their memory still exists; they may own further
			// memory of their own.
			Function->DestroyOwnProperties(Memory);
			if (Memory != InlineMemory)
			{
				FMemory::Free(Memory);
			}
		}
		FScopedLocals(const FScopedLocals&) = delete;
		FScopedLocals& operator=(const FScopedLocals&) = delete;

		uint8* Get() const { return Memory; }

	private:
		static constexpr int32 InlineSize = 256;

		UFunction* Function;
		uint8* Memory;
		// The alignment must stay in step with the limit of 16 tested in the constructor, which
		// sends anything stricter to the heap.
		alignas(16) uint8 InlineMemory[InlineSize];
	};

	/** A constructed value of a property, for a result nobody asked for. */
	class FScopedValue
	{
	public:
		explicit FScopedValue(const UProperty* InProperty)
			: Property(InProperty)
		{
			// A property of size 0 still gets one byte. The memory is zeroed before
			// InitializeValue constructs the value in it.
			Memory = static_cast<uint8*>(FMemory::Malloc(Property->GetSize() > 0 ? Property->GetSize() : 1, 16));
			FMemory::Memzero(Memory, Property->GetSize());
			Property->InitializeValue(Memory);
		}
		~FScopedValue()
		{
			Property->DestroyValue(Memory);
			FMemory::Free(Memory);
		}
		uint8* Get() const { return Memory; }

	private:
		const UProperty* Property;
		uint8* Memory;
	};

	/** Runs Function with a result buffer even when the caller discards the result. */
	template<typename CallType>
	void CallWithResult(UFunction* Function, void* Result, CallType&& Call)
	{
		// Link records whether there is a result at all, so most calls need not look for it.
		UProperty* ReturnProperty = Result || Function->ReturnValueOffset == MAX_uint16 ? nullptr : Function->GetReturnProperty();
		// A caller's buffer is passed straight on, and a function without a return value gets
		// null. A temporary is made just when there is a result but no buffer; it is destroyed as
		// soon as the call is over.
		if (ReturnProperty)
		{
			FScopedValue Discarded(ReturnProperty);
			Call(Discarded.Get());
		}
		else
		{
			Call(Result);
		}
	}
}

// Code stays null for a function without script, which marks a frame whose parameters are taken
// from Locals rather than from instructions. OutParms starts empty; ProcessEvent and CallFunction
// set it before they invoke the function.
FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame, UField* InPropertyChainForCompiledIn)
	: Node(InNode)
	, Object(InObject)
	, Code(InNode && InNode->Script.Num() > 0 ? InNode->Script.GetData() : nullptr)
	, Locals(static_cast<uint8*>(InLocals))
	, MostRecentProperty(nullptr)
	, MostRecentPropertyAddress(nullptr)
	, PreviousFrame(InPreviousFrame)
	, OutParms(nullptr)
	, PropertyChainForCompiledIn(InPropertyChainForCompiledIn)
	, CurrentNativeFunction(nullptr)
{
}

void FFrame::Step(UObject* Context, RESULT_DECL)
{
	// Only a variable leaves a record of its storage: a constant, a call or a skipped access
	// must not hand a by-reference parameter whatever an earlier step left behind.
	MostRecentPropertyAddress = nullptr;
	// Code moves past the instruction byte before the handler runs, so the handler finds its
	// operands at Code. EX_EndFunctionParms relies on this when it steps back by one byte.
	const uint8 Token = *Code++;
	GNatives[Token](Context, *this, RESULT_PARAM);
}

// The counterpart of Step for a frame without code: the value comes from the parameter block in
// Locals. For an out parameter Result is left untouched and the address is handed over through
// MostRecentPropertyAddress.
void FFrame::StepExplicitProperty(void* const Result, UProperty* Property)
{
	if (Property->HasAnyPropertyFlags(CPF_OutParm))
	{
		// The caller's own storage; the callee works on it in place, so nothing is copied.
		FOutParmRec* Out = FindOutParm(Property);
		checkf(Out, TEXT("An out parameter of a call without code has no record of its storage"));
		MostRecentPropertyAddress = Out->PropAddr;
	}
	else
	{
		MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
		if (Result)
		{
			Property->CopyCompleteValueToScriptVM(Result, MostRecentPropertyAddress);
		}
	}
}

int32 FFrame::ReadInt() { return ReadUnaligned<int32>(Code); }
int64 FFrame::ReadInt64() { return ReadUnaligned<int64>(Code); }
uint64 FFrame::ReadUInt64() { return ReadUnaligned<uint64>(Code); }
float FFrame::ReadFloat() { return ReadUnaligned<float>(Code); }
// The name lies in the code in its in-memory form, so its operand takes sizeof(FName) bytes.
FName FFrame::ReadName() { return ReadUnaligned<FName>(Code); }
ScriptPointerType FFrame::ReadPointer() { return ReadUnaligned<ScriptPointerType>(Code); }
UObject* FFrame::ReadObject() { return reinterpret_cast<UObject*>(ReadPointer()); }
CodeSkipSizeType FFrame::ReadCodeSkipCount() { return ReadUnaligned<CodeSkipSizeType>(Code); }

// Also remembers the property, so that a thunk which steps a variable can learn its type from
// MostRecentProperty.
UProperty* FFrame::ReadProperty()
{
	UProperty* Property = reinterpret_cast<UProperty*>(ReadPointer());
	MostRecentProperty = Property;
	return Property;
}

// Walks the records and compares property pointers, not names. Returns null when the call passed
// no record for the property; the callers in this file treat that as fatal.
FOutParmRec* FFrame::FindOutParm(const UProperty* Property) const
{
	for (FOutParmRec* Out = OutParms; Out; Out = Out->NextOutParm)
	{
		if (Out->Property == Property)
		{
			return Out;
		}
	}
	return nullptr;
}

void FFrame::KismetExecutionMessage(const TCHAR* Message)
{
	FPlatformMisc::LowLevelOutputDebugString(*(FString(TEXT("Script: ")) + Message));
}

// Calls a function with parameters laid out in Parms as the function's own properties describe. A
// native function reads the block in place, while a script function gets fresh locals with the
// inputs copied in. Out parameters and the return value are written back to the block in both
// cases.
void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	checkf(Function, TEXT("ProcessEvent needs a function"));
	if (!Function->HasAnyFunctionFlags(FUNC_Native) && Function->Script.Num() == 0)
	{
		// An event that no class defined by content implements: there is nothing to run.
		return;
	}
	uint8* Block = static_cast<uint8*>(Parms);
	// MAX_uint16 means there is no return value; otherwise the result is written into the block at
	// this offset.
	uint8* ReturnValueAddress = Function->ReturnValueOffset != MAX_uint16 ? Block + Function->ReturnValueOffset : nullptr;
	FOutParmList OutParms(Function->NumParms);
	AddOutParmsOfBlock(Function, Block, OutParms);

	if (Function->HasAnyFunctionFlags(FUNC_Native))
	{
		// No code: the thunk takes its parameters from the block, one after another.
		FFrame NewStack(this, Function, Block, nullptr, Function->Children);
		// OutParms is a local of this call, so the records live exactly as long as the frames that
		// use them.
		NewStack.OutParms = OutParms.GetHead();
		Function->Invoke(this, NewStack, ReturnValueAddress);
		return;
	}

	FScopedLocals Locals(Function);
	// The loop ends at the first property that is no parameter, so parameters must come before the
	// other locals in the function's property list.
	for (TFieldIterator<UProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		// Out parameters are not copied: script code reaches them through their records, so writes
		// go to the block and not to the locals.
		if (!It->HasAnyPropertyFlags(CPF_OutParm))
		{
			It->CopyCompleteValue(It->ContainerPtrToValuePtr<void>(Locals.Get()), It->ContainerPtrToValuePtr<void>(Block));
		}
	}
	// There is no previous frame, as this call was not made from script code.
	FFrame NewStack(this, Function, Locals.Get(), nullptr, Function->Children);
	NewStack.OutParms = OutParms.GetHead();
	CallWithResult(Function, ReturnValueAddress, [&](void* Result) { Function->Invoke(this, NewStack, Result); });
}

// Calls Function on this object with arguments that still lie as expressions in the caller's code.
// Stack.Code must stand on the first argument; for a script function it ends up just past
// EX_EndFunctionParms.
void UObject::CallFunction(FFrame& Stack, RESULT_DECL, UFunction* Function)
{
	if (Function->HasAnyFunctionFlags(FUNC_Native))
	{
		// The thunk reads its arguments straight from the caller's code, which leaves the record
		// of its last argument; the call's result is no variable of the caller's.
		CallWithResult(Function, RESULT_PARAM, [&](void* Result) { Function->Invoke(this, Stack, Result); });
		Stack.MostRecentPropertyAddress = nullptr;
		return;
	}

	// Declared before the frame and destroyed after the invocation, because the frame and some of
	// the out records point into this memory.
	FScopedLocals Locals(Function);
	FOutParmList OutParms(Function->NumParms);
	for (TFieldIterator<UProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		uint8* Local = It->ContainerPtrToValuePtr<uint8>(Locals.Get());
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			// The return value is no argument, so nothing is read from the caller's code for it.
			// The record points to the local, from where script code can return it through
			// EX_LocalOutVariable.
			OutParms.Add(*It, Local);
			continue;
		}
		// Arguments are evaluated on the caller's object, not on this one, since their expressions
		// belong to the caller. If the arguments have run out, the step stays on the end marker
		// and the local keeps its initial value.
		Stack.Step(Stack.Object, Local);
		if (It->HasAnyPropertyFlags(CPF_OutParm))
		{
			// A variable passed by reference is recorded at its own address, so the callee changes
			// it directly. A constant such as 5 leaves no address; the record then points to the
			// local that received the 5, and changes to it end with the call.
			OutParms.Add(*It, Stack.MostRecentPropertyAddress ? Stack.MostRecentPropertyAddress : Local);
		}
	}
	checkf(*Stack.Code == EX_EndFunctionParms, TEXT("A call passes more arguments than the function has parameters"));
	// The marker is skipped here because CallFunction itself consumed the arguments; the caller's
	// next instruction follows it.
	++Stack.Code;

	FFrame NewStack(this, Function, Locals.Get(), &Stack, Function->Children);
	NewStack.OutParms = OutParms.GetHead();
	CallWithResult(Function, RESULT_PARAM, [&](void* Result) { Function->Invoke(this, NewStack, Result); });
	// The arguments and the callee may have left an address behind, but the result of a call is
	// not a variable that could be assigned to or passed by reference.
	Stack.MostRecentPropertyAddress = nullptr;
}

// Steps statements with no result until EX_Return stands at the start of one, then evaluates the
// expression after it into the result. For EX_Nothing after EX_Return the result memory stays as
// the caller prepared it.
DEFINE_FUNCTION(UObject::ProcessInternal)
{
	(void)Context;
	checkf(Stack.Code, TEXT("A function defined by content has no code"));
	// Code is read afresh in each round, so a jump takes effect simply by changing it.
	while (*Stack.Code != EX_Return)
	{
		Stack.Step(Stack.Object, nullptr);
	}
	++Stack.Code;
	Stack.Step(Stack.Object, RESULT_PARAM);
}

// Fills the slots that have no handler of their own, so an unknown instruction byte stops here
// with a message rather than calling a null pointer.
DEFINE_FUNCTION(UObject::execUndefined)
{
	(void)Context;
	(void)RESULT_PARAM;
	(void)Stack;
	checkf(false, TEXT("Script code holds an instruction the virtual machine does not know"));
}

DEFINE_FUNCTION(UObject::execLocalVariable)
{
	(void)Context;
	UProperty* Property = Stack.ReadProperty();
	// The address is recorded even without a result buffer: assignments step their left side with
	// null and want nothing but this address.
	Stack.MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Stack.Locals);
	if (RESULT_PARAM)
	{
		Property->CopyCompleteValueToScriptVM(RESULT_PARAM, Stack.MostRecentPropertyAddress);
	}
}

DEFINE_FUNCTION(UObject::execInstanceVariable)
{
	UProperty* Property = Stack.ReadProperty();
	// The variable is looked up in the context object, not in the frame's, so the same instruction
	// reads another object's variable when it runs under EX_Context.
	Stack.MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(P_THIS_OBJECT);
	if (RESULT_PARAM)
	{
		Property->CopyCompleteValueToScriptVM(RESULT_PARAM, Stack.MostRecentPropertyAddress);
	}
}

DEFINE_FUNCTION(UObject::execDefaultVariable)
{
	UProperty* Property = Stack.ReadProperty();
	UObject* Defaults = P_THIS_OBJECT->GetClass()->GetDefaultObject();
	// This is the storage of the class's default object itself, not a copy, so a write through
	// this address changes the defaults.
	Stack.MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Defaults);
	if (RESULT_PARAM)
	{
		Property->CopyCompleteValueToScriptVM(RESULT_PARAM, Stack.MostRecentPropertyAddress);
	}
}

DEFINE_FUNCTION(UObject::execLocalOutVariable)
{
	(void)Context;
	UProperty* Property = Stack.ReadProperty();
	FOutParmRec* Out = Stack.FindOutParm(Property);
	checkf(Out, TEXT("Script code names an out parameter the call did not pass"));
	// Depending on the call, this is a variable of the caller, a place in ProcessEvent's block, or
	// one of the callee's own locals.
	Stack.MostRecentPropertyAddress = Out->PropAddr;
	if (RESULT_PARAM)
	{
		Property->CopyCompleteValueToScriptVM(RESULT_PARAM, Stack.MostRecentPropertyAddress);
	}
}

DEFINE_FUNCTION(UObject::execReturn)
{
	(void)Context;
	// ProcessInternal consumes an EX_Return at the start of a statement itself. This handler runs
	// when the instruction is reached through Step, and then merely evaluates the returned
	// expression.
	Stack.Step(Stack.Object, RESULT_PARAM);
}

DEFINE_FUNCTION(UObject::execJump)
{
	(void)Context;
	(void)RESULT_PARAM;
	const CodeSkipSizeType Offset = Stack.ReadCodeSkipCount();
	// The offset counts from the start of the function's script, not from the jump: an offset of
	// 40 continues at byte 40.
	Stack.Code = Stack.Node->Script.GetData() + Offset;
}

DEFINE_FUNCTION(UObject::execJumpIfNot)
{
	(void)Context;
	(void)RESULT_PARAM;
	const CodeSkipSizeType Offset = Stack.ReadCodeSkipCount();
	// Starts at zero because a handler may write less than four bytes, as EX_ByteConst does, or
	// nothing at all, which then counts as false.
	uint32 Condition = 0;
	// The condition is evaluated in either case, as this is also what moves Code past it to the
	// instructions for true.
	Stack.Step(Stack.Object, &Condition);
	if (!Condition)
	{
		Stack.Code = Stack.Node->Script.GetData() + Offset;
	}
}

DEFINE_FUNCTION(UObject::execNothing)
{
	(void)Context;
	(void)Stack;
	(void)RESULT_PARAM;
}

namespace
{
	/** Evaluates the left side of an assignment for the address of its variable. */
	uint8* StepToAssignmentTarget(FFrame& Stack)
	{
		// The null result asks for the address alone, so the variable's old value is not copied.
		// An expression that leaves no address, such as a constant, fails the check.
		Stack.Step(Stack.Object, nullptr);
		uint8* Destination = Stack.MostRecentPropertyAddress;
		checkf(Destination, TEXT("The left side of an assignment is no variable"));
		return Destination;
	}
}

DEFINE_FUNCTION(UObject::execLet)
{
	(void)Context;
	(void)RESULT_PARAM;
	// Read just to move past the operand; the address comes from the expression that follows.
	Stack.ReadProperty();
	uint8* Destination = StepToAssignmentTarget(Stack);
	// The right side is written straight into the variable. Destination had to be saved first,
	// since this step clears MostRecentPropertyAddress.
	Stack.Step(Stack.Object, Destination);
}

DEFINE_FUNCTION(UObject::execLetBool)
{
	(void)Context;
	(void)RESULT_PARAM;
	uint8* Destination = StepToAssignmentTarget(Stack);
	// The value goes through a zeroed integer, so any non-zero result is stored as true. Unlike
	// EX_Let, this instruction has no property operand before its left side.
	uint32 Value = 0;
	Stack.Step(Stack.Object, &Value);
	UBoolProperty::SetPropertyValue(Destination, Value != 0);
}

DEFINE_FUNCTION(UObject::execLetObj)
{
	(void)Context;
	(void)RESULT_PARAM;
	uint8* Destination = StepToAssignmentTarget(Stack);
	Stack.Step(Stack.Object, Destination);
}

DEFINE_FUNCTION(UObject::execStructMemberContext)
{
	(void)Context;
	UProperty* Member = Stack.ReadProperty();
	// Stepped without a result, so the struct is not copied; its address alone is needed to find
	// the member.
	Stack.Step(Stack.Object, nullptr);
	uint8* StructAddress = Stack.MostRecentPropertyAddress;
	// The member is now the most recent variable, so that a thunk stepping it in place learns its type.
	Stack.MostRecentProperty = Member;
	// The struct expression was no variable. The address is still null and the result buffer stays
	// as it was.
	if (!StructAddress)
	{
		return;
	}
	// With the struct at address 1000 and a member at offset 8, this records 1008. Nested members
	// work the same way, as the inner step leaves the address of the inner struct.
	Stack.MostRecentPropertyAddress = Member->ContainerPtrToValuePtr<uint8>(StructAddress);
	if (RESULT_PARAM)
	{
		Member->CopyCompleteValueToScriptVM(RESULT_PARAM, Stack.MostRecentPropertyAddress);
	}
}

DEFINE_FUNCTION(UObject::execEndFunctionParms)
{
	(void)Context;
	(void)RESULT_PARAM;
	// Reached when a thunk steps past the arguments it was given: stay on the marker.
	--Stack.Code;
}

DEFINE_FUNCTION(UObject::execSelf)
{
	(void)Stack;
	// Yields the context object, which under EX_Context is the object just evaluated and not the
	// one the frame runs on.
	if (RESULT_PARAM)
	{
		*static_cast<UObject**>(RESULT_PARAM) = P_THIS_OBJECT;
	}
}

namespace
{
	/** EX_Context: evaluate an object, then run the next expression on it; skip it on none. */
	void RunInContext(UObject* Context, FFrame& Stack, RESULT_DECL, bool bReportNone)
	{
		// Starts as null, so an object expression that writes no result counts as none.
		UObject* NewContext = nullptr;
		Stack.Step(Context, &NewContext);
		// Both operands are read before the branch, whichever way it goes, because they lie
		// between the object and the expression to run on it.
		const CodeSkipSizeType Skip = Stack.ReadCodeSkipCount();
		UProperty* RValueProperty = reinterpret_cast<UProperty*>(Stack.ReadPointer());
		if (NewContext)
		{
			Stack.Step(NewContext, RESULT_PARAM);
			return;
		}
		if (bReportNone)
		{
			FFrame::KismetExecutionMessage(TEXT("Accessed None: the object of a call or variable access is none"));
		}
		// The record is still that of the variable which held the none, not of the skipped access.
		Stack.MostRecentPropertyAddress = nullptr;
		// Skip counts from the start of the skipped expression, where Code stands now: a value of
		// 12 continues 12 bytes further on.
		Stack.Code += Skip;
		if (RValueProperty && RESULT_PARAM)
		{
			// The old value is destroyed before its bytes are zeroed, so that whatever it owns is
			// released, and then a fresh one is constructed. The caller thus reads a default value
			// and not a leftover.
			RValueProperty->DestroyValue(RESULT_PARAM);
			FMemory::Memzero(RESULT_PARAM, RValueProperty->GetSize());
			RValueProperty->InitializeValue(RESULT_PARAM);
		}
	}
}

DEFINE_FUNCTION(UObject::execContext)
{
	RunInContext(P_THIS_OBJECT, Stack, RESULT_PARAM, true);
}

DEFINE_FUNCTION(UObject::execContext_FailSilent)
{
	// Differs from EX_Context just in that a none object is skipped without a message.
	RunInContext(P_THIS_OBJECT, Stack, RESULT_PARAM, false);
}

DEFINE_FUNCTION(UObject::execVirtualFunction)
{
	// The name must be read before the call, as the arguments follow it in the code. Looking it up
	// on the object lets the object's class decide which function runs.
	const FName FunctionName = Stack.ReadName();
	P_THIS_OBJECT->CallFunction(Stack, RESULT_PARAM, P_THIS_OBJECT->FindFunctionChecked(FunctionName));
}

DEFINE_FUNCTION(UObject::execFinalFunction)
{
	// The function itself is embedded in the code, so no lookup takes place and an override in the
	// object's class is not considered.
	P_THIS_OBJECT->CallFunction(Stack, RESULT_PARAM, static_cast<UFunction*>(Stack.ReadObject()));
}

DEFINE_FUNCTION(UObject::execLocalVirtualFunction)
{
	(void)Context;
	const FName FunctionName = Stack.ReadName();
	// The local forms ignore the context and call on the object the frame runs on.
	Stack.Object->CallFunction(Stack, RESULT_PARAM, Stack.Object->FindFunctionChecked(FunctionName));
}

DEFINE_FUNCTION(UObject::execLocalFinalFunction)
{
	(void)Context;
	Stack.Object->CallFunction(Stack, RESULT_PARAM, static_cast<UFunction*>(Stack.ReadObject()));
}

DEFINE_FUNCTION(UObject::execCallMath)
{
	(void)Context;
	// A static function: it runs on its class's default object.
	UFunction* Function = static_cast<UFunction*>(Stack.ReadObject());
	Function->GetOuterUClass()->GetDefaultObject()->CallFunction(Stack, RESULT_PARAM, Function);
}

namespace
{
	/** Copies bytes, so result memory of any alignment will do. */
	template<typename ValueType>
	void WriteResult(void* Result, ValueType Value)
	{
		if (Result)
		{
			std::memcpy(Result, &Value, sizeof(Value));
		}
	}
}

DEFINE_FUNCTION(UObject::execIntConst)
{
	(void)Context;
	// The operand is read as an argument of WriteResult, so Code moves past it even when there is
	// no result buffer to write to.
	WriteResult<int32>(RESULT_PARAM, Stack.ReadInt());
}

DEFINE_FUNCTION(UObject::execInt64Const)
{
	(void)Context;
	WriteResult<int64>(RESULT_PARAM, Stack.ReadInt64());
}

DEFINE_FUNCTION(UObject::execUInt64Const)
{
	(void)Context;
	WriteResult<uint64>(RESULT_PARAM, Stack.ReadUInt64());
}

DEFINE_FUNCTION(UObject::execFloatConst)
{
	(void)Context;
	WriteResult<float>(RESULT_PARAM, Stack.ReadFloat());
}

namespace
{
	/** Reads a NUL-terminated UTF-16 text from unaligned code and moves past it. */
	FString ReadUnicodeString(uint8*& Code)
	{
		FString Text;
		// The terminator is read as well before the loop ends, so an empty text still moves Code
		// past one character.
		for (TCHAR Char = ReadUnaligned<TCHAR>(Code); Char != 0; Char = ReadUnaligned<TCHAR>(Code))
		{
			Text.AppendChar(Char);
		}
		return Text;
	}
}

DEFINE_FUNCTION(UObject::execStringConst)
{
	(void)Context;
	const ANSICHAR* Text = reinterpret_cast<const ANSICHAR*>(Stack.Code);
	// Moves past the text and its terminator: "abc" takes 4 bytes. This happens before the result
	// is tested, so a discarded constant is skipped too.
	Stack.Code += std::strlen(Text) + 1;
	if (RESULT_PARAM)
	{
		*static_cast<FString*>(RESULT_PARAM) = FString(Text);
	}
}

DEFINE_FUNCTION(UObject::execUnicodeStringConst)
{
	(void)Context;
	// Read even when the result is discarded, since finding the terminator is the only way to
	// reach the next instruction.
	FString Text = ReadUnicodeString(Stack.Code);
	if (RESULT_PARAM)
	{
		*static_cast<FString*>(RESULT_PARAM) = MoveTemp(Text);
	}
}

DEFINE_FUNCTION(UObject::execTextConst)
{
	(void)Context;
	FString Text = ReadUnicodeString(Stack.Code);
	// The result is assigned, not constructed, so the buffer must already hold a valid FText.
	if (RESULT_PARAM)
	{
		*static_cast<FText*>(RESULT_PARAM) = FText::FromString(MoveTemp(Text));
	}
}

DEFINE_FUNCTION(UObject::execObjectConst)
{
	(void)Context;
	UObject* Object = Stack.ReadObject();
	if (RESULT_PARAM)
	{
		*static_cast<UObject**>(RESULT_PARAM) = Object;
	}
}

DEFINE_FUNCTION(UObject::execNameConst)
{
	(void)Context;
	const FName Name = Stack.ReadName();
	if (RESULT_PARAM)
	{
		*static_cast<FName*>(RESULT_PARAM) = Name;
	}
}

DEFINE_FUNCTION(UObject::execByteConst)
{
	(void)Context;
	WriteResult<uint8>(RESULT_PARAM, *Stack.Code++);
}

DEFINE_FUNCTION(UObject::execIntConstByte)
{
	(void)Context;
	// The byte is unsigned, so this short form covers 0 to 255: a byte of 200 gives 200, not a
	// negative number.
	WriteResult<int32>(RESULT_PARAM, *Stack.Code++);
}

namespace
{
	void WriteBool(void* Result, bool Value)
	{
		if (Result)
		{
			UBoolProperty::SetPropertyValue(Result, Value);
		}
	}
}

DEFINE_FUNCTION(UObject::execIntZero)
{
	(void)Context;
	(void)Stack;
	// The value lies in the instruction itself, so there is no operand and Code stays where Step
	// left it.
	WriteResult<int32>(RESULT_PARAM, 0);
}

DEFINE_FUNCTION(UObject::execIntOne)
{
	(void)Context;
	(void)Stack;
	WriteResult<int32>(RESULT_PARAM, 1);
}

DEFINE_FUNCTION(UObject::execTrue)
{
	(void)Context;
	(void)Stack;
	WriteBool(RESULT_PARAM, true);
}

DEFINE_FUNCTION(UObject::execFalse)
{
	(void)Context;
	(void)Stack;
	WriteBool(RESULT_PARAM, false);
}

DEFINE_FUNCTION(UObject::execNoObject)
{
	(void)Context;
	(void)Stack;
	if (RESULT_PARAM)
	{
		*static_cast<UObject**>(RESULT_PARAM) = nullptr;
	}
}

DEFINE_FUNCTION(UObject::execEndOfScript)
{
	(void)Context;
	(void)Stack;
	(void)RESULT_PARAM;
	// ProcessInternal stops at EX_Return, so this is reached when a function's statements run on
	// without one.
	checkf(false, TEXT("Script code ran past its end"));
}

namespace
{
	struct FNativeTableFiller
	{
		// The fill comes first, since it overwrites the whole table; the registrations then
		// replace the entries of the known instructions. Registrations made elsewhere have to come
		// after this constructor has run.
		FNativeTableFiller()
		{
			for (FNativeFuncPtr& Native : GNatives)
			{
				Native = &UObject::execUndefined;
			}
			GRegisterNative(EX_LocalVariable, &UObject::execLocalVariable);
			GRegisterNative(EX_InstanceVariable, &UObject::execInstanceVariable);
			GRegisterNative(EX_DefaultVariable, &UObject::execDefaultVariable);
			GRegisterNative(EX_LocalOutVariable, &UObject::execLocalOutVariable);
			GRegisterNative(EX_Return, &UObject::execReturn);
			GRegisterNative(EX_Jump, &UObject::execJump);
			GRegisterNative(EX_JumpIfNot, &UObject::execJumpIfNot);
			GRegisterNative(EX_Nothing, &UObject::execNothing);
			GRegisterNative(EX_Let, &UObject::execLet);
			GRegisterNative(EX_LetBool, &UObject::execLetBool);
			GRegisterNative(EX_LetObj, &UObject::execLetObj);
			GRegisterNative(EX_StructMemberContext, &UObject::execStructMemberContext);
			GRegisterNative(EX_EndFunctionParms, &UObject::execEndFunctionParms);
			GRegisterNative(EX_Self, &UObject::execSelf);
			GRegisterNative(EX_Context, &UObject::execContext);
			GRegisterNative(EX_Context_FailSilent, &UObject::execContext_FailSilent);
			GRegisterNative(EX_VirtualFunction, &UObject::execVirtualFunction);
			GRegisterNative(EX_FinalFunction, &UObject::execFinalFunction);
			GRegisterNative(EX_LocalVirtualFunction, &UObject::execLocalVirtualFunction);
			GRegisterNative(EX_LocalFinalFunction, &UObject::execLocalFinalFunction);
			GRegisterNative(EX_CallMath, &UObject::execCallMath);
			GRegisterNative(EX_IntConst, &UObject::execIntConst);
			GRegisterNative(EX_Int64Const, &UObject::execInt64Const);
			GRegisterNative(EX_UInt64Const, &UObject::execUInt64Const);
			GRegisterNative(EX_FloatConst, &UObject::execFloatConst);
			GRegisterNative(EX_StringConst, &UObject::execStringConst);
			GRegisterNative(EX_UnicodeStringConst, &UObject::execUnicodeStringConst);
			GRegisterNative(EX_TextConst, &UObject::execTextConst);
			GRegisterNative(EX_ObjectConst, &UObject::execObjectConst);
			GRegisterNative(EX_NameConst, &UObject::execNameConst);
			GRegisterNative(EX_ByteConst, &UObject::execByteConst);
			GRegisterNative(EX_IntConstByte, &UObject::execIntConstByte);
			GRegisterNative(EX_IntZero, &UObject::execIntZero);
			GRegisterNative(EX_IntOne, &UObject::execIntOne);
			GRegisterNative(EX_True, &UObject::execTrue);
			GRegisterNative(EX_False, &UObject::execFalse);
			GRegisterNative(EX_NoObject, &UObject::execNoObject);
			GRegisterNative(EX_EndOfScript, &UObject::execEndOfScript);
		}
	};
	// Its constructor fills the table during static initialisation, so script code must not run
	// before that.
	FNativeTableFiller GNativeTableFiller;
}
