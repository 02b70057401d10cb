// What the header tool knows of a header: the parser fills the declared part of each record,
// the analyzer the derived part (property kinds, flags), the emitter only reads.
#pragma once

#include "HeaderToolTypes.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

enum class EAccess : uint8
{
	Public,
	Protected,
	Private,
};

/** One entry of a markup list: UCLASS(Name), UCLASS(Name=Value), UPROPERTY(Name=(A, B)). */
struct FSpecifier
{
	std::string Name;
	std::string Value;
	int32 Line = 0;
};

/** The contents of UCLASS(...), UFUNCTION(...) and the like; meta=(...) is kept apart. */
struct FSpecifierList
{
	std::vector<FSpecifier> Specifiers;
	std::map<std::string, std::string> Meta;
};

/** A type as written: the named type, its template arguments and the qualifiers around it. */
struct FCppType
{
	/** "FString", "TArray", "UFoo", "EFoo::Type". */
	std::string Name;
	std::vector<FCppType> TemplateArguments;
	/** const on the named type, or on the object a pointer points to. */
	bool bConst = false;
	bool bPointer = false;
	bool bReference = false;
	int32 Line = 0;

	/** The value type, spelled as C++ (no reference, no const unless bKeepPointeeConst and a pointer). */
	std::string Spell(bool bKeepPointeeConst = false) const;
};

/** How the reflection system stores a value; the names follow EPropertyGenFlags. */
enum class EPropertyKind : uint8
{
	Byte,
	Int8,
	Int16,
	Int,
	Int64,
	UInt16,
	UInt32,
	UInt64,
	Float,
	Double,
	Bool,
	Str,
	Name,
	Text,
	Object,
	Class,
	Struct,
	Array,
	Map,
	Set,
	Enum,
};

/** A type resolved to a property kind, with what the kind refers to. */
struct FPropertyType
{
	EPropertyKind Kind = EPropertyKind::Int;
	/** The C++ value type ("TArray<FString>", "UFoo*", "TEnumAsByte<EFoo>"). */
	std::string CppType;
	/** Object: the class pointed to; Class: the meta class (UObject for UClass*). */
	std::string ClassName;
	/** Struct: the structure. */
	std::string StructName;
	/** Enum, or Byte of a TEnumAsByte: the enumeration's reflected name and its C++ type. */
	std::string EnumName;
	std::string EnumCppType;
	bool bSubclassOf = false;
	/** Array and Set: the element; Map: key, value; Enum: the underlying numeric type. */
	std::vector<FPropertyType> Inner;
};

struct FParsedParameter
{
	std::string Name;
	FCppType Type;
	bool bHasDefault = false;
	/** UPARAM(ref): a non-const reference that a graph passes in as well. */
	bool bMarkedRef = false;
	int32 Line = 0;

	// Derived.
	FPropertyType Resolved;
	uint64 PropertyFlags = 0;
};

struct FParsedFunction
{
	FSpecifierList Specifiers;
	std::string Name;
	/** Empty Name for void. */
	FCppType ReturnType;
	std::vector<FParsedParameter> Parameters;
	EAccess Access = EAccess::Public;
	bool bStatic = false;
	bool bVirtual = false;
	bool bConst = false;
	int32 Line = 0;

	// Derived.
	std::optional<FParsedParameter> ReturnValue;
	uint32 FunctionFlags = 0;
	bool bCustomThunk = false;
	/** BlueprintImplementableEvent: content implements it; the tool writes the C++ body that calls it. */
	bool bEvent = false;
};

struct FParsedProperty
{
	FSpecifierList Specifiers;
	std::string Name;
	FCppType Type;
	/** The element count of a fixed-size array member, as written ("3"); empty for a single value. */
	std::string ArrayDimension;
	EAccess Access = EAccess::Public;
	int32 Line = 0;

	// Derived.
	FPropertyType Resolved;
	uint64 PropertyFlags = 0;
};

/** A UCLASS or a USTRUCT. */
struct FParsedClass
{
	bool bIsStruct = false;
	FSpecifierList Specifiers;
	std::string Name;
	/** Empty for a structure without a base. */
	std::string SuperName;
	/** The export macro of the class head ("MYSQL_API"), if any. */
	std::string ApiMacro;
	int32 Line = 0;
	int32 GeneratedBodyLine = 0;
	/** The access in force where GENERATED_BODY() stands. */
	EAccess GeneratedBodyAccess = EAccess::Private;
	std::vector<FParsedFunction> Functions;
	std::vector<FParsedProperty> Properties;
	/** Thunks the class declares itself with DECLARE_FUNCTION(execX). */
	std::set<std::string> DeclaredThunks;
	bool bDeclaresDefaultConstructor = false;
	bool bDeclaresObjectInitializerConstructor = false;
	/** The declaration's source text, UCLASS through the closing brace. */
	std::string DeclarationText;

	// Derived.
	uint32 ClassFlags = 0;
	std::string ConfigName;
	std::string WithinName;
};

struct FParsedEnumerator
{
	std::string Name;
	int32 Line = 0;
};

struct FParsedEnum
{
	FSpecifierList Specifiers;
	std::string Name;
	/** enum class Name : Underlying { }, else namespace Name { enum Type { }; }. */
	bool bEnumClass = true;
	std::string UnderlyingType;
	std::vector<FParsedEnumerator> Enumerators;
	int32 Line = 0;

	/** The C++ type of the enumeration: "EFoo" or "EFoo::Type". */
	std::string CppType() const { return bEnumClass ? Name : Name + "::Type"; }
};

struct FParsedHeader
{
	/** The path as given to the tool, for messages. */
	std::string Path;
	std::vector<FParsedClass> Classes;
	std::vector<FParsedClass> Structs;
	std::vector<FParsedEnum> Enums;
};

/** What the run is about: the module, its package and where things go. */
struct FModuleInfo
{
	std::string Name;
	/** "/Script/<Name>". */
	std::string PackageName;
	/** "<NAME>_API". */
	std::string ApiMacro;
	std::string RootDirectory;
	std::string ModuleDirectory;
	std::string OutputDirectory;
	/** Classes queued first, in this order; the others follow in the order of the headers and their declarations. */
	std::vector<std::string> RegistrationOrder;
};
