// Builds what the editor would make from content: structure types, classes with member
// variables, and graph functions compiled to script code, all usable like native types.
#pragma once

#include "CoreUObject.h"

#include <memory>

/** The type of a variable, a parameter or a structure field, as content declares it. */
struct KISMETCOMPILER_API FPinType
{
	enum class EKind : uint8
	{
		Bool,
		Byte,
		Int,
		Int64,
		UInt32,
		UInt64,
		Float,
		Double,
		String,
		Name,
		Text,
		Object,
		Class,
		Struct,
		Enum,
		Array,
		Map,
		Set,
	};

	EKind Kind = EKind::Int;
	/** The class of an Object, the meta class of a Class. */
	UClass* ObjectClass = nullptr;
	UScriptStruct* StructType = nullptr;
	UEnum* EnumType = nullptr;
	/** Element of an Array or Set, key of a Map. */
	std::shared_ptr<const FPinType> Inner;
	/** Value of a Map. */
	std::shared_ptr<const FPinType> Value;

	static FPinType Of(EKind InKind);
	static FPinType Bool() { return Of(EKind::Bool); }
	static FPinType Int() { return Of(EKind::Int); }
	static FPinType String() { return Of(EKind::String); }
	static FPinType Object(UClass* InClass);
	static FPinType Class(UClass* InMetaClass);
	static FPinType Struct(UScriptStruct* InStruct);
	static FPinType Enum(UEnum* InEnum);
	static FPinType Array(const FPinType& Element);
	static FPinType Set(const FPinType& Element);
	static FPinType Map(const FPinType& Key, const FPinType& InValue);
};

/** Makes a property of Type in Outer; it gets its offset when its owner is linked. */
KISMETCOMPILER_API UProperty* CreatePropertyOfType(UObject* Outer, FName Name, const FPinType& Type, EPropertyFlags Flags = CPF_None, int32 ArrayDim = 1);

/** A structure type as the editor makes one: fields of any kind, an optional parent structure. */
class KISMETCOMPILER_API FUserStructBuilder
{
public:
	FUserStructBuilder(UObject* InOuter, FName InName, UScriptStruct* InSuperStruct = nullptr);

	/** Adds a field after those added before; ArrayDim > 1 makes a fixed-size array field. */
	FUserStructBuilder& AddField(FName FieldName, const FPinType& Type, int32 ArrayDim = 1, bool bDeprecated = false);
	/** Completes the type (lays out its fields); the caller keeps it alive (AddToRoot or a reference). */
	UScriptStruct* Finish();

private:
	UScriptStruct* Struct;
};

/** One expression of a graph: its script code and, for a variable, the variable's property. */
struct KISMETCOMPILER_API FGraphExpr
{
	TArray<uint8> Code;
	UProperty* Property = nullptr;
};

/**
 * A function of a content-defined class, assembled node by node. Parameters come first (in
 * the order added, the result last), then locals; the statements run in the order added.
 */
class KISMETCOMPILER_API FGraphFunctionBuilder
{
public:
	FGraphFunctionBuilder(UClass* InOwner, FName InName, EFunctionFlags ExtraFlags = FUNC_None);

	UProperty* AddParameter(FName ParamName, const FPinType& Type);
	UProperty* AddOutParameter(FName ParamName, const FPinType& Type);
	/** The result, reflected as the parameter "ReturnValue". */
	UProperty* SetReturnType(const FPinType& Type);
	UProperty* AddLocal(FName LocalName, const FPinType& Type);

	// Expressions.
	static FGraphExpr Local(UProperty* Variable);
	static FGraphExpr OutParam(UProperty* Parameter);
	static FGraphExpr Member(UProperty* Variable);
	static FGraphExpr Self();
	static FGraphExpr NoObject();
	static FGraphExpr Bool(bool bValue);
	static FGraphExpr Int(int32 Value);
	static FGraphExpr Int64(int64 Value);
	static FGraphExpr Float(float Value);
	static FGraphExpr String(const FString& Value);
	static FGraphExpr Name(FName Value);
	static FGraphExpr Text(const FString& Value);
	static FGraphExpr Object(UObject* Value);
	/** A field of the structure that an expression gives: a structure variable, or a field of one. */
	static FGraphExpr StructMember(const FGraphExpr& Struct, UProperty* Field);
	/** A call: of a static function (on its class's default object) or of a member function of self. */
	static FGraphExpr Call(UFunction* Function, const TArray<FGraphExpr>& Arguments);
	/** A call of a member function on the object an expression gives; skipped when that is none. */
	static FGraphExpr CallOn(const FGraphExpr& Target, UFunction* Function, const TArray<FGraphExpr>& Arguments);

	// Statements.
	/** Target = Value, where Target is a variable expression. */
	void Let(const FGraphExpr& Target, const FGraphExpr& Value);
	/** Runs an expression for its effect (a call whose result is not used). */
	void Do(const FGraphExpr& Expression);

	/** A new place in the code for jumps to go to; SetLabel puts it before the next statement. */
	int32 NewLabel();
	void SetLabel(int32 Label);
	/** Goes on at Label. */
	void Jump(int32 Label);
	/** Goes on at Label when the boolean Condition is false, else with the next statement. */
	void JumpIfNot(int32 Label, const FGraphExpr& Condition);

	/** Ends the code (returning "ReturnValue" when there is one) and completes the function. */
	UFunction* Finish();

private:
	UProperty* AddProperty(FName PropertyName, const FPinType& Type, EPropertyFlags Flags);

	/** Writes a jump target for Label, filled in when the function is finished. */
	void AppendLabelOffset(int32 Label);

	UClass* Owner;
	UFunction* Function;
	UProperty* ReturnProperty = nullptr;
	TArray<uint8> Code;
	/** Code offset of each label; INDEX_NONE until it is placed. */
	TArray<int32> LabelOffsets;
	/** Where jump targets wait for their label's offset: the code position and the label. */
	TArray<TPair<int32, int32>> PendingJumps;
};

/** A class defined by content: a native parent, member variables and graph functions. */
class KISMETCOMPILER_API FBlueprintClassBuilder
{
public:
	FBlueprintClassBuilder(UObject* InOuter, FName InName, UClass* InParentClass);

	UProperty* AddVariable(FName VariableName, const FPinType& Type);
	/** Completes the class: lays out the variables and builds its default object. */
	UClass* Finish();
	UClass* GetClass() const { return Class; }

private:
	UClass* Class;
};

/**
 * A parameter block for calling a function by name (ProcessEvent): every parameter constructed,
 * read and written by name, destroyed with the block.
 */
class KISMETCOMPILER_API FFunctionParameterBlock
{
public:
	explicit FFunctionParameterBlock(UFunction* InFunction);
	~FFunctionParameterBlock();
	FFunctionParameterBlock(const FFunctionParameterBlock&) = delete;
	FFunctionParameterBlock& operator=(const FFunctionParameterBlock&) = delete;

	void* GetData() const { return Memory; }
	UProperty* FindParameter(FName ParamName) const;

	template<typename T>
	T& Get(FName ParamName) const
	{
		UProperty* Parameter = FindParameter(ParamName);
		checkf(Parameter, TEXT("The function has no parameter of that name"));
		return *Parameter->ContainerPtrToValuePtr<T>(Memory);
	}

private:
	UFunction* Function;
	uint8* Memory;
};
