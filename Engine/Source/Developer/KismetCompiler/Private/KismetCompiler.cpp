/*
 * Builds reflected structures, classes and functions at run time, and writes the function bodies
 * as script bytecode. A pin type describes a value, and CreatePropertyOfType turns it into the
 * property that the builders add to their struct, function or class. Graph expressions are
 * self-contained byte fragments, which statements append to one code buffer; jump targets are
 * absolute offsets into that buffer and are patched when the function is finished. Each builder
 * creates its object in its constructor and links it in Finish, so members have to be added before
 * that. A parameter block then relies on the linked layout to hold a function's arguments.
 */
#include "KismetCompiler.h"

#include <cstring>

FPinType FPinType::Of(EKind InKind)
{
	FPinType Type;
	Type.Kind = InKind;
	return Type;
}

FPinType FPinType::Object(UClass* InClass)
{
	FPinType Type = Of(EKind::Object);
	Type.ObjectClass = InClass;
	return Type;
}

FPinType FPinType::Class(UClass* InMetaClass)
{
	FPinType Type = Of(EKind::Class);
	Type.ObjectClass = InMetaClass;
	return Type;
}

FPinType FPinType::Struct(UScriptStruct* InStruct)
{
	FPinType Type = Of(EKind::Struct);
	Type.StructType = InStruct;
	return Type;
}

FPinType FPinType::Enum(UEnum* InEnum)
{
	FPinType Type = Of(EKind::Enum);
	Type.EnumType = InEnum;
	return Type;
}

// The element type is copied to the heap and shared as const. FPinType cannot contain itself by
// value, and copies of the result can share the element because nobody can change it through them.
FPinType FPinType::Array(const FPinType& Element)
{
	FPinType Type = Of(EKind::Array);
	Type.Inner = std::make_shared<const FPinType>(Element);
	return Type;
}

FPinType FPinType::Set(const FPinType& Element)
{
	FPinType Type = Of(EKind::Set);
	Type.Inner = std::make_shared<const FPinType>(Element);
	return Type;
}

// Inner holds the key and Value the value, the order in which CreatePropertyOfType reads them.
FPinType FPinType::Map(const FPinType& Key, const FPinType& InValue)
{
	FPinType Type = Of(EKind::Map);
	Type.Inner = std::make_shared<const FPinType>(Key);
	Type.Value = std::make_shared<const FPinType>(InValue);
	return Type;
}

namespace
{
	// The class chosen here must match the cast that CreatePropertyOfType makes for the same kind;
	// change both together.
	UClass* GetPropertyClass(FPinType::EKind Kind)
	{
		switch (Kind)
		{
		case FPinType::EKind::Bool: return UBoolProperty::StaticClass();
		case FPinType::EKind::Byte: return UByteProperty::StaticClass();
		case FPinType::EKind::Int: return UIntProperty::StaticClass();
		case FPinType::EKind::Int64: return UInt64Property::StaticClass();
		case FPinType::EKind::UInt32: return UUInt32Property::StaticClass();
		case FPinType::EKind::UInt64: return UUInt64Property::StaticClass();
		case FPinType::EKind::Float: return UFloatProperty::StaticClass();
		case FPinType::EKind::Double: return UDoubleProperty::StaticClass();
		case FPinType::EKind::String: return UStrProperty::StaticClass();
		case FPinType::EKind::Name: return UNameProperty::StaticClass();
		case FPinType::EKind::Text: return UTextProperty::StaticClass();
		case FPinType::EKind::Object: return UObjectProperty::StaticClass();
		case FPinType::EKind::Class: return UClassProperty::StaticClass();
		case FPinType::EKind::Struct: return UStructProperty::StaticClass();
		case FPinType::EKind::Enum: return UEnumProperty::StaticClass();
		case FPinType::EKind::Array: return UArrayProperty::StaticClass();
		case FPinType::EKind::Map: return UMapProperty::StaticClass();
		case FPinType::EKind::Set: return USetProperty::StaticClass();
		}
		checkNoEntry();
		return nullptr;
	}

	template<typename T>
	void AppendRaw(TArray<uint8>& Code, const T& Value)
	{
		// AddUninitialized returns the index of the first new byte. The copy goes through memcpy
		// because operands follow one-byte tokens and so may be unaligned.
		const int32 At = Code.AddUninitialized(sizeof(T));
		std::memcpy(Code.GetData() + At, &Value, sizeof(T));
	}

	void AppendPointer(TArray<uint8>& Code, const void* Pointer)
	{
		AppendRaw(Code, reinterpret_cast<ScriptPointerType>(Pointer));
	}

	// Writes the characters and then a zero that marks the end, as no length is stored: "Hi"
	// becomes three TCHARs, and an empty string just the zero.
	void AppendUnicode(TArray<uint8>& Code, const FString& Text)
	{
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			AppendRaw(Code, Text[Index]);
		}
		AppendRaw(Code, TCHAR(0));
	}

	FGraphExpr Token(EExprToken InToken)
	{
		FGraphExpr Expr;
		Expr.Code.Add(uint8(InToken));
		return Expr;
	}

	template<typename T>
	FGraphExpr RawConstant(EExprToken InToken, const T& Value)
	{
		FGraphExpr Expr = Token(InToken);
		AppendRaw(Expr.Code, Value);
		return Expr;
	}

	FGraphExpr UnicodeConstant(EExprToken InToken, const FString& Value)
	{
		FGraphExpr Expr = Token(InToken);
		AppendUnicode(Expr.Code, Value);
		return Expr;
	}

	FGraphExpr VariableExpr(EExprToken InToken, UProperty* Variable)
	{
		FGraphExpr Expr = Token(InToken);
		AppendPointer(Expr.Code, Variable);
		// Let needs the property as well as the code, so an expression without one cannot be
		// assigned to.
		Expr.Property = Variable;
		return Expr;
	}

	// Arguments are laid end to end without a count. The end marker is written even for an empty
	// list, since it is what closes the call.
	void AppendArguments(TArray<uint8>& Code, const TArray<FGraphExpr>& Arguments)
	{
		for (const FGraphExpr& Argument : Arguments)
		{
			Code.Append(Argument.Code);
		}
		Code.Add(uint8(EX_EndFunctionParms));
	}
}

// Recurses for enumerations and containers, with the new property as the outer of its inner ones.
// Containers need Inner set, and maps Value too, because both are dereferenced unchecked;
// FPinType::Of alone leaves them null.
UProperty* CreatePropertyOfType(UObject* Outer, FName Name, const FPinType& Type, EPropertyFlags Flags, int32 ArrayDim)
{
	UProperty* Property = NewObject<UProperty>(Outer, GetPropertyClass(Type.Kind), Name, RF_Public);
	Property->ArrayDim = ArrayDim;
	Property->PropertyFlags = Flags;
	switch (Type.Kind)
	{
	case FPinType::EKind::Object:
		static_cast<UObjectProperty*>(Property)->PropertyClass = Type.ObjectClass;
		break;
	case FPinType::EKind::Class:
		// The value held is itself a class, so the property class is UClass and the type's own
		// class becomes the limit on which classes fit.
		static_cast<UClassProperty*>(Property)->PropertyClass = UClass::StaticClass();
		static_cast<UClassProperty*>(Property)->MetaClass = Type.ObjectClass;
		break;
	case FPinType::EKind::Struct:
		static_cast<UStructProperty*>(Property)->Struct = Type.StructType;
		break;
	case FPinType::EKind::Enum:
	{
		UEnumProperty* EnumProperty = static_cast<UEnumProperty*>(Property);
		EnumProperty->Enum = Type.EnumType;
		// The underlying number is a byte whatever enumeration is given.
		EnumProperty->UnderlyingProp = static_cast<UNumericProperty*>(CreatePropertyOfType(Property, Name, FPinType::Of(FPinType::EKind::Byte)));
		// Inner properties are not added as children of the struct, function or class, so their
		// offset is set by hand: the value starts at the beginning of its element.
		EnumProperty->UnderlyingProp->Offset_Internal = 0;
		break;
	}
	case FPinType::EKind::Array:
		static_cast<UArrayProperty*>(Property)->Inner = CreatePropertyOfType(Property, Name, *Type.Inner);
		static_cast<UArrayProperty*>(Property)->Inner->Offset_Internal = 0;
		break;
	case FPinType::EKind::Set:
		static_cast<USetProperty*>(Property)->ElementProp = CreatePropertyOfType(Property, Name, *Type.Inner);
		static_cast<USetProperty*>(Property)->ElementProp->Offset_Internal = 0;
		break;
	case FPinType::EKind::Map:
	{
		UMapProperty* MapProperty = static_cast<UMapProperty*>(Property);
		// Key and value share this property as outer, so the key gets a suffix to keep the names
		// apart: "Scores" gives "Scores_Key" and "Scores".
		MapProperty->KeyProp = CreatePropertyOfType(Property, FName(*(Name.ToString() + TEXT("_Key"))), *Type.Inner);
		MapProperty->ValueProp = CreatePropertyOfType(Property, Name, *Type.Value);
		MapProperty->KeyProp->Offset_Internal = 0;
		MapProperty->ValueProp->Offset_Internal = 0;
		break;
	}
	default:
		break;
	}
	return Property;
}

FUserStructBuilder::FUserStructBuilder(UObject* InOuter, FName InName, UScriptStruct* InSuperStruct)
	: Struct(NewObject<UScriptStruct>(InOuter, UScriptStruct::StaticClass(), InName, RF_Public))
{
	Struct->SetSuperStruct(InSuperStruct);
}

FUserStructBuilder& FUserStructBuilder::AddField(FName FieldName, const FPinType& Type, int32 ArrayDim, bool bDeprecated)
{
	const EPropertyFlags Flags = CPF_Edit | CPF_BlueprintVisible | (bDeprecated ? CPF_Deprecated : CPF_None);
	// The struct is the property's outer, but AddChild is what makes it a field that Link lays
	// out.
	Struct->AddChild(CreatePropertyOfType(Struct, FieldName, Type, Flags, ArrayDim));
	return *this;
}

UScriptStruct* FUserStructBuilder::Finish()
{
	Struct->Link();
	return Struct;
}

// The function has its owner as outer from the start, but is added to the class's children and
// function map only in Finish.
FGraphFunctionBuilder::FGraphFunctionBuilder(UClass* InOwner, FName InName, EFunctionFlags ExtraFlags)
	: Owner(InOwner)
	, Function(NewObject<UFunction>(InOwner, UFunction::StaticClass(), InName, RF_Public))
{
	Function->FunctionFlags = FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent | ExtraFlags;
}

// Properties keep the order of these calls. FFunctionParameterBlock stops at the first one without
// CPF_Parm, so parameters and the result must be added before locals.
UProperty* FGraphFunctionBuilder::AddProperty(FName PropertyName, const FPinType& Type, EPropertyFlags Flags)
{
	UProperty* Property = CreatePropertyOfType(Function, PropertyName, Type, Flags);
	Function->AddChild(Property);
	return Property;
}

UProperty* FGraphFunctionBuilder::AddParameter(FName ParamName, const FPinType& Type)
{
	return AddProperty(ParamName, Type, CPF_Parm);
}

UProperty* FGraphFunctionBuilder::AddOutParameter(FName ParamName, const FPinType& Type)
{
	Function->FunctionFlags |= FUNC_HasOutParms;
	return AddProperty(ParamName, Type, CPF_Parm | CPF_OutParm);
}

UProperty* FGraphFunctionBuilder::SetReturnType(const FPinType& Type)
{
	// Remembered so that Finish can return this variable's value; the graph sets the result by
	// assigning to it.
	ReturnProperty = AddProperty(FName(TEXT("ReturnValue")), Type, CPF_Parm | CPF_OutParm | CPF_ReturnParm);
	return ReturnProperty;
}

UProperty* FGraphFunctionBuilder::AddLocal(FName LocalName, const FPinType& Type)
{
	return AddProperty(LocalName, Type, CPF_None);
}

FGraphExpr FGraphFunctionBuilder::Local(UProperty* Variable) { return VariableExpr(EX_LocalVariable, Variable); }
FGraphExpr FGraphFunctionBuilder::OutParam(UProperty* Parameter) { return VariableExpr(EX_LocalOutVariable, Parameter); }
FGraphExpr FGraphFunctionBuilder::Member(UProperty* Variable) { return VariableExpr(EX_InstanceVariable, Variable); }
FGraphExpr FGraphFunctionBuilder::Self() { return Token(EX_Self); }
FGraphExpr FGraphFunctionBuilder::NoObject() { return Token(EX_NoObject); }
FGraphExpr FGraphFunctionBuilder::Bool(bool bValue) { return Token(bValue ? EX_True : EX_False); }

FGraphExpr FGraphFunctionBuilder::Int(int32 Value) { return RawConstant(EX_IntConst, Value); }
FGraphExpr FGraphFunctionBuilder::Int64(int64 Value) { return RawConstant(EX_Int64Const, Value); }
FGraphExpr FGraphFunctionBuilder::Float(float Value) { return RawConstant(EX_FloatConst, Value); }
FGraphExpr FGraphFunctionBuilder::String(const FString& Value) { return UnicodeConstant(EX_UnicodeStringConst, Value); }
FGraphExpr FGraphFunctionBuilder::Name(FName Value) { return RawConstant(EX_NameConst, Value); }
FGraphExpr FGraphFunctionBuilder::Text(const FString& Value) { return UnicodeConstant(EX_TextConst, Value); }

FGraphExpr FGraphFunctionBuilder::Object(UObject* Value)
{
	FGraphExpr Expr = Token(EX_ObjectConst);
	AppendPointer(Expr.Code, Value);
	return Expr;
}

// The field comes before the expression that gives its structure, so nesting reads from the
// outside in: field C of field B of variable V is written as C, B, V. Property is the field, which
// lets Let assign to it.
FGraphExpr FGraphFunctionBuilder::StructMember(const FGraphExpr& Struct, UProperty* Field)
{
	FGraphExpr Expr = Token(EX_StructMemberContext);
	AppendPointer(Expr.Code, Field);
	Expr.Code.Append(Struct.Code);
	Expr.Property = Field;
	return Expr;
}

FGraphExpr FGraphFunctionBuilder::Call(UFunction* TargetFunction, const TArray<FGraphExpr>& Arguments)
{
	// The opcode is fixed when the expression is built, so the target's flags must already be
	// final.
	FGraphExpr Expr = Token(TargetFunction->HasAnyFunctionFlags(FUNC_Static) ? EX_CallMath : EX_LocalFinalFunction);
	AppendPointer(Expr.Code, TargetFunction);
	AppendArguments(Expr.Code, Arguments);
	return Expr;
}

FGraphExpr FGraphFunctionBuilder::CallOn(const FGraphExpr& Target, UFunction* TargetFunction, const TArray<FGraphExpr>& Arguments)
{
	// The call is assembled separately because its length has to be written ahead of it.
	FGraphExpr CallExpr = Token(EX_FinalFunction);
	AppendPointer(CallExpr.Code, TargetFunction);
	AppendArguments(CallExpr.Code, Arguments);

	FGraphExpr Expr = Token(EX_Context);
	Expr.Code.Append(Target.Code);
	// Number of bytes to pass over when there is no object. With 8-byte pointers and no arguments
	// it is 10: the token, the function pointer and the end marker.
	AppendRaw(Expr.Code, CodeSkipSizeType(CallExpr.Code.Num()));
	AppendPointer(Expr.Code, TargetFunction->GetReturnProperty());
	Expr.Code.Append(CallExpr.Code);
	return Expr;
}

void FGraphFunctionBuilder::Let(const FGraphExpr& Target, const FGraphExpr& Value)
{
	// Constants, calls and Self carry no property and are refused here.
	checkf(Target.Property, TEXT("The target of an assignment must be a variable"));
	Code.Add(uint8(EX_Let));
	AppendPointer(Code, Target.Property);
	Code.Append(Target.Code);
	Code.Append(Value.Code);
}

void FGraphFunctionBuilder::Do(const FGraphExpr& Expression)
{
	Code.Append(Expression.Code);
}

int32 FGraphFunctionBuilder::NewLabel()
{
	// A label is its index in LabelOffsets, so the first is 0.
	return LabelOffsets.Add(INDEX_NONE);
}

void FGraphFunctionBuilder::SetLabel(int32 Label)
{
	checkf(LabelOffsets[Label] == INDEX_NONE, TEXT("A label is placed once"));
	// The offset is where the next statement will start. For a label placed after the last
	// statement, that is the return Finish adds.
	LabelOffsets[Label] = Code.Num();
}

void FGraphFunctionBuilder::AppendLabelOffset(int32 Label)
{
	// The position is noted before the placeholder is written. A Jump as the first statement has
	// its token at 0 and records position 1; if its label lands at 20, Finish writes 20 there. An
	// index stays valid when the array grows, which a pointer would not.
	PendingJumps.Add(TPair<int32, int32>{Code.Num(), Label});
	AppendRaw(Code, CodeSkipSizeType(0));
}

void FGraphFunctionBuilder::Jump(int32 Label)
{
	Code.Add(uint8(EX_Jump));
	AppendLabelOffset(Label);
}

// The target sits between the token and the condition, so the condition's length does not affect
// where it is patched.
void FGraphFunctionBuilder::JumpIfNot(int32 Label, const FGraphExpr& Condition)
{
	Code.Add(uint8(EX_JumpIfNot));
	AppendLabelOffset(Label);
	Code.Append(Condition.Code);
}

// To be called once, after all labels are placed: the code buffer is moved into the function and
// the builder is left without it.
UFunction* FGraphFunctionBuilder::Finish()
{
	for (const TPair<int32, int32>& Pending : PendingJumps)
	{
		checkf(LabelOffsets[Pending.Value] != INDEX_NONE, TEXT("A jump goes to a label that was never placed"));
		const CodeSkipSizeType Offset = CodeSkipSizeType(LabelOffsets[Pending.Value]);
		std::memcpy(Code.GetData() + Pending.Key, &Offset, sizeof(Offset));
	}
	Code.Add(uint8(EX_Return));
	if (ReturnProperty)
	{
		// The result is read like a local variable at the very end, so jumping to a final label
		// still returns whatever was assigned.
		Code.Append(Local(ReturnProperty).Code);
	}
	else
	{
		Code.Add(uint8(EX_Nothing));
	}
	Code.Add(uint8(EX_EndOfScript));
	Function->Script = MoveTemp(Code);
	Function->Link();
	Function->Bind();
	Owner->AddChild(Function);
	// Registers the function under its name, so that it can be looked up by name on the class.
	Owner->AddFunctionToFunctionMap(Function, Function->GetFName());
	return Function;
}

FBlueprintClassBuilder::FBlueprintClassBuilder(UObject* InOuter, FName InName, UClass* InParentClass)
	: Class(NewObject<UClass>(InOuter, UClass::StaticClass(), InName, RF_Public))
{
	Class->SetSuperStruct(InParentClass);
	// Only the inheritable flags are taken from the parent, which must not be null.
	Class->ClassFlags = (InParentClass->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint;
	Class->ClassConfigName = InParentClass->ClassConfigName;
	Class->ClassCastFlags = InParentClass->ClassCastFlags;
	Class->ClassWithin = InParentClass->ClassWithin;
	// Instances are built by the nearest native constructor; the variables are added after it.
	Class->ClassConstructor = InParentClass->ClassConstructor;
}

UProperty* FBlueprintClassBuilder::AddVariable(FName VariableName, const FPinType& Type)
{
	UProperty* Property = CreatePropertyOfType(Class, VariableName, Type, CPF_Edit | CPF_BlueprintVisible);
	Class->AddChild(Property);
	return Property;
}

UClass* FBlueprintClassBuilder::Finish()
{
	// Linking comes first because the default object is allocated with the size and offsets it
	// computes.
	Class->Link();
	Class->GetDefaultObject();
	return Class;
}

// Needs a linked function, whose ParmsSize and property offsets describe the block. The function
// is kept as a plain pointer and must outlive the block, because the destructor walks its
// properties again.
FFunctionParameterBlock::FFunctionParameterBlock(UFunction* InFunction)
	: Function(InFunction)
{
	// A function without parameters still gets one byte, so there is a real allocation to point to
	// and free.
	const int32 Size = Function->ParmsSize > 0 ? Function->ParmsSize : 1;
	Memory = static_cast<uint8*>(FMemory::Malloc(Size, 16));
	FMemory::Memzero(Memory, Size);
	for (TFieldIterator<UProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		It->InitializeValue_InContainer(Memory);
	}
}

FFunctionParameterBlock::~FFunctionParameterBlock()
{
	// Mirrors the constructor's loop, so each value constructed there is destroyed before the
	// memory goes.
	for (TFieldIterator<UProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		It->DestroyValue_InContainer(Memory);
	}
	FMemory::Free(Memory);
}

UProperty* FFunctionParameterBlock::FindParameter(FName ParamName) const
{
	// Locals come after the parameters and end the search, so a local's name gives null.
	for (TFieldIterator<UProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		if (It->GetFName() == ParamName)
		{
			return *It;
		}
	}
	return nullptr;
}
