/*
 * Turns a JSON content file into reflection types: structures, and a level class whose events
 * become script functions. LoadContentFile parses the text and hands the tree to an
 * FContentBuilder, whose methods carry the JSON pointer of the node they read; a mistake is thrown
 * with that pointer, and the loader turns it into a line number. The order of the build matters:
 * structures first, since type names refer to them, then variables, since statements name them,
 * then events, and default values last, once the class is finished. Literals without a script
 * constant join those default values.
 */
#include "ContentLoader.h"

#include "Content/ContentSourceLines.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "Kismet/KismetArrayLibrary.h"
#include "Kismet/KismetMathLibrary.h"
#include "Kismet/GameplayStatics.h"
#include "KismetCompiler.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
	// Order matters in content: the columns of a map given to a table, the fields of a structure.
	using FJson = nlohmann::ordered_json;
	typedef FGraphFunctionBuilder G;

	/** A mistake in the content: where (a JSON pointer) and what was expected there. */
	struct FContentError
	{
		// Empty for the root of the content; otherwise steps joined by '/', such as
		// "/Level/ParentClass".
		std::string Pointer;
		// Follows the word "expected" in the final message, so it is worded as the thing wanted,
		// usually with ", found ..." after it.
		std::string Expected;
	};

	[[noreturn]] void Fail(const std::string& Pointer, const std::string& Expected)
	{
		// As Fail does not return, functions such as ParseType and VariableNamed can end with it
		// and need no return value there.
		throw FContentError{Pointer, Expected};
	}

	std::string ToUtf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	FString FromUtf8(const std::string& Text)
	{
		return FString(UTF8_TO_TCHAR(Text.c_str()));
	}

	std::string Quoted(const std::string& Text)
	{
		return "\"" + Text + "\"";
	}

	/** How a JSON value reads in a message: its kind, and a short value where that helps. */
	std::string DescribeJson(const FJson& Value)
	{
		switch (Value.type())
		{
		// dump keeps the quotes of a string, so the string "1" and the number 1 read differently
		// in a message.
		case FJson::value_t::string: return "the string " + Value.dump();
		case FJson::value_t::boolean: return "the boolean " + Value.dump();
		case FJson::value_t::number_integer:
		case FJson::value_t::number_unsigned:
		case FJson::value_t::number_float: return "the number " + Value.dump();
		case FJson::value_t::object: return "an object";
		case FJson::value_t::array: return "an array";
		case FJson::value_t::null: return "null";
		default: return "nothing";
		}
	}

	/** Replaces every ${NAME} with the environment variable NAME; an unset one is a mistake of the content. */
	std::string SubstituteEnvironment(const std::string& Text, const std::string& Pointer)
	{
		// Copies the text between the markers and puts the values in their place: with X set to 1,
		// "a${X}b" gives "a1b". The search runs over Text and not over Result, so a ${ inside a
		// variable's value is left as it is.
		std::string Result;
		std::size_t Position = 0;
		for (;;)
		{
			const std::size_t Start = Text.find("${", Position);
			if (Start == std::string::npos)
			{
				return Result + Text.substr(Position);
			}
			const std::size_t End = Text.find('}', Start + 2);
			if (End == std::string::npos)
			{
				Fail(Pointer, "a closing } after ${ in " + Quoted(Text));
			}
			const std::string Name = Text.substr(Start + 2, End - Start - 2);
			// Null alone counts as unset. An empty name, as in "${}", skips the lookup and fails
			// in the same way.
			const char* Value = Name.empty() ? nullptr : std::getenv(Name.c_str());
			if (!Value)
			{
				Fail(Pointer, "the environment variable " + Name + " to be set, for ${" + Name + "}");
			}
			Result += Text.substr(Position, Start - Position) + Value;
			Position = End + 1;
		}
	}

	/** The type of a property as content writes it. */
	std::string DescribeType(const UProperty* Property)
	{
		// A call of a function without a result has no type, and ends up here when the content
		// asks for its result.
		if (!Property)
		{
			return "no value";
		}
		if (const UArrayProperty* Array = Cast<UArrayProperty>(Property))
		{
			// IsAssignable compares these texts for the inner types of arrays and maps, so a
			// change of the spelling here also changes which containers match.
			return "array<" + DescribeType(Array->Inner) + ">";
		}
		if (const UMapProperty* Map = Cast<UMapProperty>(Property))
		{
			return "map<" + DescribeType(Map->KeyProp) + "," + DescribeType(Map->ValueProp) + ">";
		}
		if (const UStructProperty* Struct = Cast<UStructProperty>(Property))
		{
			return ToUtf8(Struct->Struct->GetName());
		}
		// Has to stand before the object test: a UClassProperty is a UObjectProperty too, and
		// would be described there by its PropertyClass instead of its meta class.
		if (const UClassProperty* ClassProperty = Cast<UClassProperty>(Property))
		{
			return "class<" + ToUtf8(ClassProperty->MetaClass->GetPathName()) + ">";
		}
		if (const UObjectProperty* Object = Cast<UObjectProperty>(Property))
		{
			return ToUtf8(Object->PropertyClass->GetPathName());
		}
		if (Property->IsA<UBoolProperty>()) return "bool";
		if (Property->IsA<UIntProperty>()) return "int";
		if (Property->IsA<UInt64Property>()) return "int64";
		if (Property->IsA<UFloatProperty>()) return "float";
		if (Property->IsA<UDoubleProperty>()) return "double";
		if (Property->IsA<UStrProperty>()) return "string";
		return ToUtf8(Property->GetClass()->GetName());
	}

	/** Whether a value of type From may be passed where To is declared. */
	bool IsAssignable(const UProperty* To, const UProperty* From)
	{
		// The property classes must be the same, so nothing is converted: an int is refused where
		// an int64 or a float is declared. The static_casts of From below rest on this check.
		if (!To || !From || To->GetClass() != From->GetClass())
		{
			return false;
		}
		if (const UArrayProperty* Array = Cast<UArrayProperty>(To))
		{
			// Inner types have to match exactly. An array of pawns is refused for an array of
			// actors, although a single pawn passes for an actor.
			return DescribeType(Array->Inner) == DescribeType(static_cast<const UArrayProperty*>(From)->Inner);
		}
		if (const UMapProperty* Map = Cast<UMapProperty>(To))
		{
			const UMapProperty* Other = static_cast<const UMapProperty*>(From);
			return DescribeType(Map->KeyProp) == DescribeType(Other->KeyProp) && DescribeType(Map->ValueProp) == DescribeType(Other->ValueProp);
		}
		if (const UStructProperty* Struct = Cast<UStructProperty>(To))
		{
			return Struct->Struct == static_cast<const UStructProperty*>(From)->Struct;
		}
		if (const UClassProperty* ClassProperty = Cast<UClassProperty>(To))
		{
			// The value may be of a narrower class than the place it goes to, not of a wider one;
			// the same holds for objects below.
			return static_cast<const UClassProperty*>(From)->MetaClass->IsChildOf(ClassProperty->MetaClass);
		}
		if (const UObjectProperty* Object = Cast<UObjectProperty>(To))
		{
			return static_cast<const UObjectProperty*>(From)->PropertyClass->IsChildOf(Object->PropertyClass);
		}
		return true;
	}

	/** The pin type that makes a property of the same type as Property. */
	FPinType PinTypeOf(const UProperty* Property)
	{
		// Containers recurse, so a variable made from the result has the same element type. Loop
		// items, unread outputs and hidden literals get their types this way.
		if (const UArrayProperty* Array = Cast<UArrayProperty>(Property))
		{
			return FPinType::Array(PinTypeOf(Array->Inner));
		}
		if (const UMapProperty* Map = Cast<UMapProperty>(Property))
		{
			return FPinType::Map(PinTypeOf(Map->KeyProp), PinTypeOf(Map->ValueProp));
		}
		if (const UStructProperty* Struct = Cast<UStructProperty>(Property))
		{
			return FPinType::Struct(Struct->Struct);
		}
		// Before the object test for the same reason as in DescribeType: a class property would
		// pass that one as well.
		if (const UClassProperty* ClassProperty = Cast<UClassProperty>(Property))
		{
			return FPinType::Class(ClassProperty->MetaClass);
		}
		if (const UObjectProperty* Object = Cast<UObjectProperty>(Property))
		{
			return FPinType::Object(Object->PropertyClass);
		}
		if (Property->IsA<UBoolProperty>()) return FPinType::Bool();
		if (Property->IsA<UInt64Property>()) return FPinType::Of(FPinType::EKind::Int64);
		if (Property->IsA<UFloatProperty>()) return FPinType::Of(FPinType::EKind::Float);
		if (Property->IsA<UDoubleProperty>()) return FPinType::Of(FPinType::EKind::Double);
		if (Property->IsA<UStrProperty>()) return FPinType::String();
		return FPinType::Int();
	}

	/** Parameters that take any type of their kind: the editor knows them from the functions' metadata. */
	enum class EWildcard
	{
		None,
		AnyArray,
		AnyStruct,
		AnyStructArray,
		ElementOfTargetArray,
	};

	// Goes by names, as the declared type of such a parameter does not say what it takes. For the
	// array library the owning class decides together with the parameter; the two unpack functions
	// are known by function and parameter name, whatever class they are in. BuildCall and
	// BuildOutput use the answer to replace the usual type check.
	EWildcard WildcardOf(const UFunction* Function, const FName ParamName)
	{
		const UClass* Owner = Function->GetOuterUClass();
		if (Owner == UKismetArrayLibrary::StaticClass())
		{
			return ParamName == FName("TargetArray") ? EWildcard::AnyArray : ParamName == FName("Item") ? EWildcard::ElementOfTargetArray : EWildcard::None;
		}
		if (Function->GetName() == TEXT("UnpackMySQLDataToBPStruct") && ParamName == FName("Value"))
		{
			return EWildcard::AnyStruct;
		}
		if (Function->GetName() == TEXT("UnpackMySQLDataToBPStructArray") && ParamName == FName("ValueArray"))
		{
			return EWildcard::AnyStructArray;
		}
		return EWildcard::None;
	}

	/** Whether a parameter is an output pin: written by the function, not read (a constant reference is read). */
	bool IsOutputParameter(const UProperty* Param)
	{
		// A parameter with CPF_ReferenceParm is an input even when CPF_OutParm is set as well, so
		// content gives it under "Args" and not under "Out".
		return Param->HasAnyPropertyFlags(CPF_OutParm) && !Param->HasAnyPropertyFlags(CPF_ReferenceParm | CPF_ReturnParm);
	}

	/** Parameters that the graph fills by itself, as the editor does for a function's world context. */
	bool IsWorldContext(const UProperty* Param)
	{
		return Param->GetFName() == FName("WorldContextObject");
	}

	// Lists the parameters in declaration order without the return value. BuildCall passes
	// arguments by position, so this order is also that of the call. The loop ends at the first
	// property that is not a parameter, because a function's locals follow its parameters.
	std::vector<const UProperty*> ParametersOf(const UFunction* Function)
	{
		std::vector<const UProperty*> Params;
		for (TFieldIterator<UProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			if (!It->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				Params.push_back(*It);
			}
		}
		return Params;
	}

	/** An expression with the type of the value it gives. */
	struct FTypedExpr
	{
		FGraphExpr Expr;
		// Null for a call of a function that returns nothing; BuildValue refuses such a call where
		// a value is needed.
		const UProperty* Type = nullptr;
	};

	/** A value written into a default object once the class is complete. */
	struct FPendingDefault
	{
		UProperty* Property;
		FJson Value;
		// Kept because the value is checked when it is written, long after the node was read, and
		// a mistake must still lead to its line.
		std::string Pointer;
	};

	/** Builds the types and the level Blueprint of one content file. */
	class FContentBuilder
	{
	public:
		// InRoot is kept as a reference and has to outlive the builder. The bool property is there
		// to be compared with: BuildStatement passes it to BuildValue as the expected type of a
		// condition.
		FContentBuilder(const FJson& InRoot, UPackage* InPackage)
			: Root(InRoot)
			, Package(InPackage)
			, BoolType(CreatePropertyOfType(InPackage, FName("BranchCondition"), FPinType::Bool()))
		{
		}

		void Build(FLoadedContent& Out)
		{
			ExpectObject(Root, "", "the content: an object with \"Level\"");
			// Unknown keys are refused before anything is read, so a misspelt optional key is
			// reported instead of being ignored.
			CheckKeys(Root, "", {"Structs", "GameMode", "DefaultPawnClass", "Level"});
			BuildStructs();
			// Both classes are optional and null when absent. Out is filled step by step: after a
			// later mistake it still holds what was set before, so its contents count only when
			// LoadContentFile returns true.
			Out.GameModeClass = Root.contains("GameMode") ? FindClass(Root["GameMode"], "/GameMode", AGameModeBase::StaticClass()) : nullptr;
			Out.DefaultPawnClass = Root.contains("DefaultPawnClass") ? FindClass(Root["DefaultPawnClass"], "/DefaultPawnClass", APawn::StaticClass()) : nullptr;
			Out.LevelScriptClass = BuildLevel(Member(Root, "", "Level"), "/Level");
			Out.Package = Package;
		}

	private:
		// JSON reading

		static const FJson& Member(const FJson& Object, const std::string& Pointer, const char* Key)
		{
			// The const operator[] of the JSON library must not be asked for a key that is
			// missing. The error points at the object, as the missing key has no place of its own.
			if (!Object.contains(Key))
			{
				Fail(Pointer, Quoted(Key) + " in this object");
			}
			return Object[Key];
		}

		static void ExpectObject(const FJson& Value, const std::string& Pointer, const std::string& What)
		{
			if (!Value.is_object())
			{
				Fail(Pointer, What + ", found " + DescribeJson(Value));
			}
		}

		static void ExpectArray(const FJson& Value, const std::string& Pointer, const std::string& What)
		{
			if (!Value.is_array())
			{
				Fail(Pointer, What + ", found " + DescribeJson(Value));
			}
		}

		static std::string StringOf(const FJson& Value, const std::string& Pointer, const std::string& What)
		{
			if (!Value.is_string())
			{
				Fail(Pointer, What + ", found " + DescribeJson(Value));
			}
			return Value.get<std::string>();
		}

		static void CheckKeys(const FJson& Object, const std::string& Pointer, std::initializer_list<const char*> Allowed)
		{
			// The first unknown key in the order of the file is reported, at its own place and
			// with the list of the allowed ones.
			for (auto It = Object.begin(); It != Object.end(); ++It)
			{
				bool bKnown = false;
				std::string List;
				for (const char* Key : Allowed)
				{
					bKnown |= It.key() == Key;
					List += (List.empty() ? "" : ", ") + std::string(Key);
				}
				if (!bKnown)
				{
					Fail(FContentSourceLines::Child(Pointer, It.key()), "one of " + List + ", found " + Quoted(It.key()));
				}
			}
		}

		// Types

		UClass* FindClass(const FJson& Value, const std::string& Pointer, UClass* Base)
		{
			const std::string Path = StringOf(Value, Pointer, "a class by its reflected name, such as \"/Script/Engine.Actor\"");
			// FindObject looks among the objects in memory and loads nothing, so the class must
			// exist by now.
			UClass* Class = FindObject<UClass>(nullptr, *FromUtf8(Path));
			if (!Class)
			{
				Fail(Pointer, "a class by its reflected name, such as \"/Script/Engine.Actor\"; no class is named " + Quoted(Path));
			}
			// A null Base lets any class pass; Base itself counts as derived from Base.
			if (Base && !Class->IsChildOf(Base))
			{
				Fail(Pointer, "a class derived from " + ToUtf8(Base->GetPathName()) + ", found " + Quoted(Path));
			}
			return Class;
		}

		FPinType ParseType(const std::string& Text, const std::string& Pointer)
		{
			static const std::map<std::string, FPinType::EKind> Plain = {
				{"bool", FPinType::EKind::Bool}, {"int", FPinType::EKind::Int}, {"int64", FPinType::EKind::Int64},
				{"float", FPinType::EKind::Float}, {"double", FPinType::EKind::Double}, {"string", FPinType::EKind::String}};
			const auto Found = Plain.find(Text);
			if (Found != Plain.end())
			{
				return FPinType::Of(Found->second);
			}
			// Cuts off the wrapper and parses the rest: "array<int>" has 10 characters, so 3 are
			// taken from offset 6, "int". Inner types may be nested; an empty one fails at the end
			// of this method.
			if (Text.rfind("array<", 0) == 0 && Text.back() == '>')
			{
				return FPinType::Array(ParseType(Text.substr(6, Text.size() - 7), Pointer));
			}
			if (Text.rfind("map<", 0) == 0 && Text.back() == '>')
			{
				const std::string Inner = Text.substr(4, Text.size() - 5);
				// The first comma is the right one as long as the key holds none:
				// "string,map<int,bool>" splits into "string" and "map<int,bool>". Blanks are not
				// trimmed, so "map<string, int>" looks for a type named " int".
				const std::size_t Comma = Inner.find(',');
				if (Comma == std::string::npos)
				{
					Fail(Pointer, "map<key,value>, found " + Quoted(Text));
				}
				return FPinType::Map(ParseType(Inner.substr(0, Comma), Pointer), ParseType(Inner.substr(Comma + 1), Pointer));
			}
			if (!Text.empty() && Text[0] == '/')
			{
				// The path is wrapped in a JSON value again because FindClass reads one; the error
				// keeps the place of the whole type.
				return FPinType::Object(FindClass(FJson(Text), Pointer, nullptr));
			}
			const auto Struct = Structs.find(Text);
			if (Struct != Structs.end())
			{
				return FPinType::Struct(Struct->second);
			}
			Fail(Pointer, "a type: bool, int, int64, float, double, string, a structure of the content, a class path, array<type> or map<key,value>; found " + Quoted(Text));
		}

		void BuildStructs()
		{
			if (!Root.contains("Structs"))
			{
				return;
			}
			const FJson& List = Root["Structs"];
			ExpectArray(List, "/Structs", "a list of structure types");
			for (std::size_t Index = 0; Index < List.size(); ++Index)
			{
				const std::string Pointer = FContentSourceLines::Child("/Structs", Index);
				const FJson& Entry = List[Index];
				ExpectObject(Entry, Pointer, "a structure type: an object with \"Name\" and \"Fields\"");
				CheckKeys(Entry, Pointer, {"Name", "Fields"});
				const std::string Name = StringOf(Member(Entry, Pointer, "Name"), Pointer + "/Name", "the structure's name");
				// Names are the keys of Structs, so a second structure of the same name would
				// replace the first for the fields and variables that follow.
				if (Structs.count(Name))
				{
					Fail(Pointer + "/Name", "a structure name not used before, found " + Quoted(Name) + " again");
				}
				FUserStructBuilder Builder(Package, FName(*FromUtf8(Name)));
				const FJson& Fields = Member(Entry, Pointer, "Fields");
				ExpectArray(Fields, Pointer + "/Fields", "a list of fields");
				for (std::size_t FieldIndex = 0; FieldIndex < Fields.size(); ++FieldIndex)
				{
					const std::string FieldPointer = FContentSourceLines::Child(Pointer + "/Fields", FieldIndex);
					const FJson& Field = Fields[FieldIndex];
					ExpectObject(Field, FieldPointer, "a field: an object with \"Name\" and \"Type\"");
					CheckKeys(Field, FieldPointer, {"Name", "Type"});
					const std::string FieldName = StringOf(Member(Field, FieldPointer, "Name"), FieldPointer + "/Name", "the field's name");
					Builder.AddField(FName(*FromUtf8(FieldName)),
						ParseType(StringOf(Member(Field, FieldPointer, "Type"), FieldPointer + "/Type", "the field's type"), FieldPointer + "/Type"));
				}
				// Entered only when finished: a field can use the structures listed before its
				// own, but neither its own nor a later one.
				Structs[Name] = Builder.Finish();
			}
		}

		// Values written into default objects

		void WriteValue(const UProperty* Property, void* Address, const FJson& Value, const std::string& Pointer)
		{
			// Address is the storage of the value itself and must hold a constructed value, since
			// strings are assigned to and containers are added to. Each branch tests the property
			// type together with the JSON kind, so a mismatch falls through to the failure at the
			// end. Arrays, maps and structures call this method again for their parts, with a
			// longer pointer.
			const std::string Expected = "a value of type " + DescribeType(Property);
			if (Property->IsA<UStrProperty>() && Value.is_string())
			{
				*static_cast<FString*>(Address) = FromUtf8(SubstituteEnvironment(Value.get<std::string>(), Pointer));
			}
			else if (Property->IsA<UBoolProperty>() && Value.is_boolean())
			{
				UBoolProperty::SetPropertyValue(Address, Value.get<bool>());
			}
			else if (Property->IsA<UIntProperty>() && Value.is_number_integer())
			{
				*static_cast<int32*>(Address) = int32(IntegerOf(Value, Pointer, false));
			}
			else if (Property->IsA<UInt64Property>() && Value.is_number_integer())
			{
				*static_cast<int64*>(Address) = IntegerOf(Value, Pointer, true);
			}
			else if (Property->IsA<UFloatProperty>() && Value.is_number())
			{
				*static_cast<float*>(Address) = Value.get<float>();
			}
			else if (Property->IsA<UDoubleProperty>() && Value.is_number())
			{
				*static_cast<double*>(Address) = Value.get<double>();
			}
			else if (const UArrayProperty* Array = Cast<UArrayProperty>(Property); Array && Value.is_array())
			{
				FScriptArrayHelper Helper(Array, Address);
				for (std::size_t Index = 0; Index < Value.size(); ++Index)
				{
					// The element is added before its address is taken, because adding can move
					// the array's storage. Values go behind the elements the array already has.
					WriteValue(Array->Inner, Helper.GetRawPtr(Helper.AddValue()), Value[Index], FContentSourceLines::Child(Pointer, Index));
				}
			}
			else if (const UMapProperty* Map = Cast<UMapProperty>(Property); Map && Map->KeyProp->IsA<UStrProperty>() && Value.is_object())
			{
				FScriptMapHelper Helper(Map, Address);
				for (auto It = Value.begin(); It != Value.end(); ++It)
				{
					// Adds a pair that lookups cannot find yet; key and value are filled in first
					// and hashed together by the Rehash after the loop.
					const int32 Pair = Helper.AddDefaultValue_Invalid_NeedsRehash();
					const std::string PairPointer = FContentSourceLines::Child(Pointer, It.key());
					*reinterpret_cast<FString*>(Helper.GetKeyPtr(Pair)) = FromUtf8(SubstituteEnvironment(It.key(), PairPointer));
					WriteValue(Map->ValueProp, Helper.GetValuePtr(Pair), It.value(), PairPointer);
				}
				// Needed before the map is used: the hash has to be built from the final keys,
				// after their environment variables were substituted.
				Helper.Rehash();
			}
			else if (const UStructProperty* Struct = Cast<UStructProperty>(Property); Struct && Value.is_object())
			{
				for (auto It = Value.begin(); It != Value.end(); ++It)
				{
					// Fields that the content leaves out keep the value they have, and an unknown
					// name is an error.
					const UProperty* Field = FindField(Struct->Struct, It.key());
					if (!Field)
					{
						Fail(FContentSourceLines::Child(Pointer, It.key()), "a field of " + ToUtf8(Struct->Struct->GetName()) + ", found " + Quoted(It.key()));
					}
					WriteValue(Field, Field->ContainerPtrToValuePtr<void>(Address), It.value(), FContentSourceLines::Child(Pointer, It.key()));
				}
			}
			else
			{
				// Also reached for types that have no branch above, such as a map whose keys are
				// not strings.
				Fail(Pointer, Expected + ", found " + DescribeJson(Value));
			}
		}

		/** An integer literal of an int or int64: one that does not fit is a mistake, not a number to wrap. */
		static int64 IntegerOf(const FJson& Value, const std::string& Pointer, bool bInt64)
		{
			const int64 Min = bInt64 ? MIN_int64 : int64(MIN_int32);
			const int64 Max = bInt64 ? MAX_int64 : int64(MAX_int32);
			// Has to be tested first: 9223372036854775808 read as an int64 would wrap to the
			// smallest int64 and pass the range check of an int64.
			const bool bBeyondInt64 = Value.is_number_unsigned() && Value.get<uint64>() > uint64(MAX_int64);
			// For an int the limits are those of 32 bits: 3000000000 fits the int64 it is read as,
			// but is above 2147483647 and fails.
			if (bBeyondInt64 || Value.get<int64>() < Min || Value.get<int64>() > Max)
			{
				Fail(Pointer, std::string(bInt64 ? "an int64" : "an int") + " between " + std::to_string(Min) + " and " + std::to_string(Max) + ", found " + Value.dump());
			}
			return Value.get<int64>();
		}

		static UProperty* FindField(const UStruct* Struct, const std::string& Name)
		{
			for (TFieldIterator<UProperty> It(Struct); It; ++It)
			{
				// Compares the spelling exactly, while an FName ignores case: "health" does not
				// find a field "Health". Inherited fields are searched too.
				if (ToUtf8(It->GetName()) == Name)
				{
					return *It;
				}
			}
			return nullptr;
		}

		// The level Blueprint

		UClass* BuildLevel(const FJson& Level, const std::string& Pointer)
		{
			ExpectObject(Level, Pointer, "the level: an object with \"ParentClass\" and \"Events\"");
			CheckKeys(Level, Pointer, {"Name", "ParentClass", "Variables", "Events"});
			// The name is optional; without it the class is called "Level_C", with the suffix that
			// generated Blueprint classes carry.
			const std::string Name = Level.contains("Name") ? StringOf(Level["Name"], Pointer + "/Name", "the level's name") : std::string("Level");
			UClass* Parent = FindClass(Member(Level, Pointer, "ParentClass"), Pointer + "/ParentClass", AActor::StaticClass());
			FBlueprintClassBuilder ClassBuilder(Package, FName(*FromUtf8(Name + "_C")), Parent);
			// Set before variables and events are built: BuildEvent, BuildCall and HiddenVariable
			// all work on Class.
			Class = ClassBuilder.GetClass();

			if (Level.contains("Variables"))
			{
				const FJson& Variables = Level["Variables"];
				ExpectArray(Variables, Pointer + "/Variables", "a list of variables");
				for (std::size_t Index = 0; Index < Variables.size(); ++Index)
				{
					AddVariable(ClassBuilder, Variables[Index], FContentSourceLines::Child(Pointer + "/Variables", Index));
				}
			}

			const FJson& Events = Member(Level, Pointer, "Events");
			ExpectObject(Events, Pointer + "/Events", "the events: an object with \"BeginPlay\" and \"Tick\"");
			CheckKeys(Events, Pointer + "/Events", {"BeginPlay", "Tick"});
			for (auto It = Events.begin(); It != Events.end(); ++It)
			{
				// The key can be joined without FContentSourceLines::Child, since CheckKeys has
				// let through just the two plain names.
				BuildEvent(It.key(), It.value(), Pointer + "/Events/" + It.key());
			}

			// Comes after the events because their literals may still add hidden variables to the
			// class, and before the default object, whose layout depends on the complete list of
			// variables.
			ClassBuilder.Finish();
			UObject* Defaults = Class->GetDefaultObject();
			for (const FPendingDefault& Pending : PendingDefaults)
			{
				// Mistakes in these values show up only now, after the events were built, and are
				// thrown with the pointer stored at the time.
				WriteValue(Pending.Property, Pending.Property->ContainerPtrToValuePtr<void>(Defaults), Pending.Value, Pending.Pointer);
			}
			return Class;
		}

		void AddVariable(FBlueprintClassBuilder& ClassBuilder, const FJson& Variable, const std::string& Pointer)
		{
			ExpectObject(Variable, Pointer, "a variable: an object with \"Name\" and \"Type\"");
			CheckKeys(Variable, Pointer, {"Name", "Type", "Value"});
			const std::string Name = StringOf(Member(Variable, Pointer, "Name"), Pointer + "/Name", "the variable's name");
			// Members holds the variables declared in the content and no inherited ones, so this
			// check does not see the parent's fields, and statements cannot name them.
			if (Members.count(Name))
			{
				Fail(Pointer + "/Name", "a variable name not used before, found " + Quoted(Name) + " again");
			}
			const FPinType Type = ParseType(StringOf(Member(Variable, Pointer, "Type"), Pointer + "/Type", "the variable's type"), Pointer + "/Type");
			UProperty* Property = ClassBuilder.AddVariable(FName(*FromUtf8(Name)), Type);
			Members[Name] = Property;
			if (Variable.contains("Value"))
			{
				// There is no default object to write to while the class is still being built, so
				// the value waits for BuildLevel.
				PendingDefaults.push_back(FPendingDefault{Property, Variable["Value"], Pointer + "/Value"});
			}
		}

		/** The variables a statement can name: the event's own (parameters, loop items) before the level's. */
		struct FScope
		{
			// Not owned: it points to the graph that lives in BuildEvent while the statements are
			// built.
			G* Graph = nullptr;
			// One map for the whole event and not for each block. The names of a loop stay visible
			// after it, and a second loop in the same event has to choose others.
			std::map<std::string, UProperty*> Locals;
		};

		void BuildEvent(const std::string& EventName, const FJson& Statements, const std::string& Pointer)
		{
			// The name ties the function to the actor's event: "BeginPlay" gives ReceiveBeginPlay,
			// "Tick" gives ReceiveTick.
			G Graph(Class, FName(*FromUtf8("Receive" + EventName)));
			FScope Scope;
			Scope.Graph = &Graph;
			if (EventName == "Tick")
			{
				// Part of the signature of ReceiveTick, so it is added before any local. It enters
				// the scope without a check for duplicates: a level variable called DeltaSeconds
				// is hidden inside Tick.
				Scope.Locals["DeltaSeconds"] = Graph.AddParameter(FName("DeltaSeconds"), FPinType::Of(FPinType::EKind::Float));
			}
			BuildStatements(Scope, Statements, Pointer);
			Graph.Finish();
		}

		void BuildStatements(FScope& Scope, const FJson& Statements, const std::string& Pointer)
		{
			ExpectArray(Statements, Pointer, "a list of statements");
			for (std::size_t Index = 0; Index < Statements.size(); ++Index)
			{
				BuildStatement(Scope, Statements[Index], FContentSourceLines::Child(Pointer, Index));
			}
		}

		void BuildStatement(FScope& Scope, const FJson& Statement, const std::string& Pointer)
		{
			const char* const Kinds = "a statement: an object with \"Call\", \"Set\", \"Branch\", \"ForEach\" or \"Construct\"";
			ExpectObject(Statement, Pointer, Kinds);
			G& Graph = *Scope.Graph;
			// The first of the five keys found decides the kind. The key check of that kind then
			// refuses the others, so "Call" and "Set" in one statement is an error at "Set".
			if (Statement.contains("Call"))
			{
				CheckKeys(Statement, Pointer, {"Call", "Target", "Args", "Out", "Result"});
				FTypedExpr Call = BuildCall(Scope, Statement, Pointer);
				if (Statement.contains("Result"))
				{
					const FTypedExpr Target = VariableNamed(Scope, Statement["Result"], Pointer + "/Result");
					// A function without a result has a null type here, which is not assignable to
					// anything, so "Result" on such a call fails.
					ExpectAssignable(Target.Type, Call.Type, Pointer + "/Result", "the function's result");
					Graph.Let(Target.Expr, Call.Expr);
				}
				else
				{
					Graph.Do(Call.Expr);
				}
			}
			else if (Statement.contains("Set"))
			{
				CheckKeys(Statement, Pointer, {"Set", "Value"});
				const FTypedExpr Target = VariableNamed(Scope, Statement["Set"], Pointer + "/Set");
				// The target comes first because its type decides how the value is read: the
				// literal 1 becomes an int for an int variable and an int64 for an int64 one.
				const FTypedExpr Value = BuildValue(Scope, Member(Statement, Pointer, "Value"), Pointer + "/Value", Target.Type);
				Graph.Let(Target.Expr, Value.Expr);
			}
			else if (Statement.contains("Branch"))
			{
				CheckKeys(Statement, Pointer, {"Branch", "True", "False"});
				const FTypedExpr Condition = BuildValue(Scope, Statement["Branch"], Pointer + "/Branch", BoolType);
				// Labels are reserved here and placed further down, which lets the jumps go
				// forward to code not yet written.
				const int32 Else = Graph.NewLabel();
				const int32 End = Graph.NewLabel();
				Graph.JumpIfNot(Else, Condition.Expr);
				if (Statement.contains("True"))
				{
					BuildStatements(Scope, Statement["True"], Pointer + "/True");
				}
				// Without this jump the true side would run on into the false side. It is written
				// even when "False" is missing; both labels then stand at the same place.
				Graph.Jump(End);
				Graph.SetLabel(Else);
				if (Statement.contains("False"))
				{
					BuildStatements(Scope, Statement["False"], Pointer + "/False");
				}
				Graph.SetLabel(End);
			}
			else if (Statement.contains("ForEach"))
			{
				BuildForEach(Scope, Statement, Pointer);
			}
			else if (Statement.contains("Construct"))
			{
				CheckKeys(Statement, Pointer, {"Construct", "Result"});
				UClass* ObjectClass = FindClass(Statement["Construct"], Pointer + "/Construct", UObject::StaticClass());
				const FTypedExpr Target = VariableNamed(Scope, Member(Statement, Pointer, "Result"), Pointer + "/Result");
				const UObjectProperty* TargetObject = Cast<UObjectProperty>(Target.Type);
				// Class variables are turned away explicitly: they pass the cast to
				// UObjectProperty, but hold a class and not an instance of it. The last test makes
				// sure that the new object fits the variable, as the call below is stored without
				// a cast.
				if (!TargetObject || Target.Type->IsA<UClassProperty>() || !ObjectClass->IsChildOf(TargetObject->PropertyClass))
				{
					Fail(Pointer + "/Result", "a variable that can hold a " + ToUtf8(ObjectClass->GetPathName()) + ", found one of type " + DescribeType(Target.Type));
				}
				UFunction* Spawn = UGameplayStatics::StaticClass()->FindFunctionByName(FName("SpawnObject"));
				// The arguments are the class to create and the outer of the new object, here the
				// level actor that runs the event.
				Graph.Let(Target.Expr, G::Call(Spawn, {G::Object(ObjectClass), G::Self()}));
			}
			else
			{
				Fail(Pointer, Kinds);
			}
		}

		void BuildForEach(FScope& Scope, const FJson& Statement, const std::string& Pointer)
		{
			CheckKeys(Statement, Pointer, {"ForEach", "Item", "Index", "Do"});
			G& Graph = *Scope.Graph;
			// Without an expected type BuildValue takes a variable or a call but no literal, since
			// nothing says what the elements of a literal would be.
			const FTypedExpr Array = BuildValue(Scope, Statement["ForEach"], Pointer + "/ForEach", nullptr);
			const UArrayProperty* ArrayType = Cast<UArrayProperty>(Array.Type);
			// The expression has to be tied to a property: it is put into the loop twice, for the
			// length and for the element, and is evaluated anew on each pass.
			if (!ArrayType || Array.Expr.Property == nullptr)
			{
				Fail(Pointer + "/ForEach", "an array variable to loop over, found " + DescribeType(Array.Type));
			}
			const std::string ItemName = StringOf(Member(Statement, Pointer, "Item"), Pointer + "/Item", "the name of the loop's item");
			const std::string IndexName = Statement.contains("Index") ? StringOf(Statement["Index"], Pointer + "/Index", "the name of the loop's index") : std::string();
			UProperty* Item = AddLocal(Scope, ItemName, PinTypeOf(ArrayType->Inner), Pointer + "/Item");
			// Without "Index" the name is empty and the counter becomes a hidden local. With the
			// same name as the item it is refused, since the item is already in the scope.
			UProperty* Index = AddLocal(Scope, IndexName, FPinType::Int(), Pointer + "/Index");

			UClass* ArrayLibrary = UKismetArrayLibrary::StaticClass();
			UClass* MathLibrary = UKismetMathLibrary::StaticClass();
			const int32 Loop = Graph.NewLabel();
			const int32 End = Graph.NewLabel();
			// The counter is a local of the event and not of the loop, so an inner loop has to set
			// it back to 0 each time the outer one reaches it.
			Graph.Let(G::Local(Index), G::Int(0));
			Graph.SetLabel(Loop);
			// With two elements the body runs for index 0 and 1, and at 2 the comparison is false
			// and jumps to End. The length is asked for on each pass, so a body that changes the
			// array's size also changes the number of passes.
			Graph.JumpIfNot(End, G::Call(MathLibrary->FindFunctionByName(FName("Less_IntInt")),
				{G::Local(Index), G::Call(ArrayLibrary->FindFunctionByName(FName("Array_Length")), {Array.Expr})}));
			// Array_Get copies the element out, so a body that sets the item changes the copy and
			// not the array.
			Graph.Do(G::Call(ArrayLibrary->FindFunctionByName(FName("Array_Get")), {Array.Expr, G::Local(Index), G::Local(Item)}));
			BuildStatements(Scope, Member(Statement, Pointer, "Do"), Pointer + "/Do");
			// Comes after the body and reads the variable again: a body that sets the named index
			// moves the loop.
			Graph.Let(G::Local(Index), G::Call(MathLibrary->FindFunctionByName(FName("Add_IntInt")), {G::Local(Index), G::Int(1)}));
			Graph.Jump(Loop);
			Graph.SetLabel(End);
		}

		/** A local of the event; an empty name makes one that no statement can name. */
		UProperty* AddLocal(FScope& Scope, const std::string& Name, const FPinType& Type, const std::string& Pointer)
		{
			if (!Name.empty() && (Scope.Locals.count(Name) || Members.count(Name)))
			{
				Fail(Pointer, "a name not used by another variable, found " + Quoted(Name) + " again");
			}
			// The counter belongs to the builder and not to the event, so hidden names do not
			// repeat: __Temp0, __Temp1 and so on.
			const std::string LocalName = Name.empty() ? "__Temp" + std::to_string(NumTemporaries++) : Name;
			UProperty* Local = Scope.Graph->AddLocal(FName(*FromUtf8(LocalName)), Type);
			// Hidden locals stay out of the scope, which is why no statement can reach them.
			if (!Name.empty())
			{
				Scope.Locals[Name] = Local;
			}
			return Local;
		}

		void ExpectAssignable(const UProperty* To, const UProperty* From, const std::string& Pointer, const std::string& What)
		{
			if (!IsAssignable(To, From))
			{
				// The type of the value is the one asked for and that of the variable the one
				// found, since the variable is what the content has to change.
				Fail(Pointer, "a variable of type " + DescribeType(From) + " for " + What + ", found one of type " + DescribeType(To));
			}
		}

		/** A variable by name: {"Var": "Name"}, or the bare name where only a variable can stand. */
		FTypedExpr VariableNamed(FScope& Scope, const FJson& Name, const std::string& Pointer)
		{
			const std::string Text = StringOf(Name, Pointer, "the name of a variable");
			const auto Local = Scope.Locals.find(Text);
			if (Local != Scope.Locals.end())
			{
				return FTypedExpr{G::Local(Local->second), Local->second};
			}
			const auto Found = Members.find(Text);
			if (Found != Members.end())
			{
				return FTypedExpr{G::Member(Found->second), Found->second};
			}
			Fail(Pointer, "the name of a variable of the level or of the event, found " + Quoted(Text));
		}

		/**
		 * A value for a place of type Expected (none where any type will do): a literal of the
		 * JSON kind that the type takes, {"Var": name} with an optional "Member" field of a
		 * structure, or {"Call": ...} of a function that has a result.
		 */
		FTypedExpr BuildValue(FScope& Scope, const FJson& Value, const std::string& Pointer, const UProperty* Expected)
		{
			// Looked at before the expected type: an object with a "Var" or "Call" key is an
			// expression, so a structure or map literal reaches BuildLiteral only when it has
			// neither key.
			if (Value.is_object() && Value.contains("Var"))
			{
				CheckKeys(Value, Pointer, {"Var", "Member"});
				FTypedExpr Variable = VariableNamed(Scope, Value["Var"], Pointer + "/Var");
				if (Value.contains("Member"))
				{
					const UStructProperty* Struct = Cast<UStructProperty>(Variable.Type);
					const std::string FieldName = StringOf(Value["Member"], Pointer + "/Member", "the name of a field");
					UProperty* Field = Struct ? FindField(Struct->Struct, FieldName) : nullptr;
					if (!Field)
					{
						Fail(Pointer + "/Member", Struct ? "a field of " + ToUtf8(Struct->Struct->GetName()) + ", found " + Quoted(FieldName)
							: "a structure variable to take a field of, found one of type " + DescribeType(Variable.Type));
					}
					// From here on the value is the field: its type is checked against Expected,
					// not that of the structure. One field name is taken, so a field of a field
					// needs a variable in between.
					Variable = FTypedExpr{G::StructMember(Variable.Expr, Field), Field};
				}
				if (Expected && !IsAssignable(Expected, Variable.Type))
				{
					Fail(Pointer, "a value of type " + DescribeType(Expected) + ", found a variable of type " + DescribeType(Variable.Type));
				}
				return Variable;
			}
			if (Value.is_object() && Value.contains("Call"))
			{
				// "Out" and "Result" belong to the call statement. Outputs of a call used as a
				// value go to unread locals, or fail in BuildOutput if they take any type.
				CheckKeys(Value, Pointer, {"Call", "Target", "Args"});
				FTypedExpr Call = BuildCall(Scope, Value, Pointer);
				if (!Call.Type)
				{
					Fail(Pointer + "/Call", "a function with a result where a value is needed");
				}
				if (Expected && !IsAssignable(Expected, Call.Type))
				{
					Fail(Pointer, "a value of type " + DescribeType(Expected) + ", found a call whose result is of type " + DescribeType(Call.Type));
				}
				return Call;
			}
			// A bare literal has no type of its own, as 1 could be an int, an int64 or a float, so
			// without an expected type only the two forms above will do.
			if (!Expected)
			{
				Fail(Pointer, "a variable here, found " + DescribeJson(Value));
			}
			return BuildLiteral(Value, Pointer, Expected);
		}

		FTypedExpr BuildLiteral(const FJson& Value, const std::string& Pointer, const UProperty* Expected)
		{
			const std::string Mismatch = "a value of type " + DescribeType(Expected) + ", found " + DescribeJson(Value);
			if (Expected->IsA<UStrProperty>())
			{
				if (!Value.is_string())
				{
					Fail(Pointer, Mismatch);
				}
				// The environment is read while loading; the script gets the finished text as a
				// constant.
				return FTypedExpr{G::String(FromUtf8(SubstituteEnvironment(Value.get<std::string>(), Pointer))), Expected};
			}
			if (Expected->IsA<UBoolProperty>())
			{
				if (!Value.is_boolean())
				{
					Fail(Pointer, Mismatch);
				}
				return FTypedExpr{G::Bool(Value.get<bool>()), Expected};
			}
			if (Expected->IsA<UIntProperty>() || Expected->IsA<UInt64Property>())
			{
				if (!Value.is_number_integer())
				{
					Fail(Pointer, Mismatch);
				}
				const bool bInt64 = Expected->IsA<UInt64Property>();
				const int64 Number = IntegerOf(Value, Pointer, bInt64);
				return FTypedExpr{bInt64 ? G::Int64(Number) : G::Int(int32(Number)), Expected};
			}
			if (Expected->IsA<UFloatProperty>())
			{
				if (!Value.is_number())
				{
					Fail(Pointer, Mismatch);
				}
				return FTypedExpr{G::Float(Value.get<float>()), Expected};
			}
			// Before the object test, which a class property would pass too; there a class path
			// would be refused as not being null.
			if (const UClassProperty* ClassProperty = Cast<UClassProperty>(Expected))
			{
				return FTypedExpr{G::Object(FindClass(Value, Pointer, ClassProperty->MetaClass)), Expected};
			}
			if (Expected->IsA<UObjectProperty>())
			{
				if (!Value.is_null())
				{
					Fail(Pointer, "an object variable, or null for none; found " + DescribeJson(Value));
				}
				return FTypedExpr{G::NoObject(), Expected};
			}
			// Arrays, maps, structures and doubles have no constant in script code: the value
			// lives in a variable of the level that nobody can name, as the editor makes it.
			UProperty* Hidden = HiddenVariable(Expected);
			// The literal is not checked here. WriteValue does that when BuildLevel fills the
			// default object, so a wrong kind is reported then, still at this pointer.
			PendingDefaults.push_back(FPendingDefault{Hidden, Value, Pointer});
			return FTypedExpr{G::Member(Hidden), Hidden};
		}

		UProperty* HiddenVariable(const UProperty* TypeOf)
		{
			UProperty* Property = CreatePropertyOfType(Class, FName(*FromUtf8("__Literal" + std::to_string(NumLiterals++))), PinTypeOf(TypeOf));
			// Adds to the class directly, so it can be used only before BuildLevel finishes the
			// class. The number in the name keeps two literals apart.
			Class->AddChild(Property);
			return Property;
		}

		/** A call statement or value: {"Call": "/Script/Package.Class:Function", "Target", "Args", "Out"}. */
		FTypedExpr BuildCall(FScope& Scope, const FJson& Node, const std::string& Pointer)
		{
			const std::string Path = StringOf(Node["Call"], Pointer + "/Call", "a function as \"/Script/Package.Class:Function\"");
			// In "/Script/Engine.Actor:Name" the class path stands before the last colon and the
			// function name behind it.
			const std::size_t Colon = Path.rfind(':');
			if (Colon == std::string::npos)
			{
				Fail(Pointer + "/Call", "a function as \"/Script/Package.Class:Function\", found " + Quoted(Path));
			}
			UClass* Owner = FindClass(FJson(Path.substr(0, Colon)), Pointer + "/Call", nullptr);
			UFunction* Function = Owner->FindFunctionByName(FName(*FromUtf8(Path.substr(Colon + 1))));
			// One of the two flags is enough. Functions that are reflected but marked with neither
			// are refused like unknown ones.
			if (!Function || !Function->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure))
			{
				Fail(Pointer + "/Call", "a function that graphs can call on " + ToUtf8(Owner->GetPathName()) + ", found " + Quoted(Path.substr(Colon + 1)));
			}

			// A named object and not a temporary, because Args and Outs are references that are
			// used until the end of the method. Missing "Args" or "Out" then read as empty
			// objects.
			const FJson NoArgs = FJson::object();
			const FJson& Args = Node.contains("Args") ? Node["Args"] : NoArgs;
			const FJson& Outs = Node.contains("Out") ? Node["Out"] : NoArgs;
			ExpectObject(Args, Pointer + "/Args", "the arguments: an object of parameter names and values");
			ExpectObject(Outs, Pointer + "/Out", "the outputs: an object of parameter names and variable names");

			const std::vector<const UProperty*> Params = ParametersOf(Function);
			std::string Inputs;
			std::string Outputs;
			for (const UProperty* Param : Params)
			{
				// The two lists only serve the messages: they show the signature as content sees
				// it, without the world context.
				std::string& List = IsOutputParameter(Param) ? Outputs : Inputs;
				if (!IsWorldContext(Param))
				{
					List += (List.empty() ? "" : ", ") + ToUtf8(Param->GetName());
				}
			}
			const std::string Signature = ToUtf8(Function->GetName()) + "(" + Inputs + ")" + (Outputs.empty() ? "" : " with outputs " + Outputs);
			// Names are checked before values, so a misspelt parameter is reported as such and not
			// as a missing argument.
			CheckNamesAreParameters(Args, Params, false, Pointer + "/Args", Signature);
			CheckNamesAreParameters(Outs, Params, true, Pointer + "/Out", Signature);

			TArray<FGraphExpr> Arguments;
			// The type of the array passed as TargetArray, remembered for the Item output after
			// it. This relies on the parameters being visited in declaration order.
			const UProperty* ArrayArgumentType = nullptr;
			for (const UProperty* Param : Params)
			{
				const std::string Name = ToUtf8(Param->GetName());
				const EWildcard Wildcard = WildcardOf(Function, Param->GetFName());
				if (IsWorldContext(Param))
				{
					Arguments.Add(G::Self());
				}
				else if (IsOutputParameter(Param))
				{
					Arguments.Add(BuildOutput(Scope, Outs, Param, Wildcard, ArrayArgumentType, Pointer + "/Out", Signature).Expr);
				}
				else
				{
					if (!Args.contains(Name))
					{
						Fail(Pointer + "/Args", "an argument for every parameter of " + Signature + "; " + Name + " has none");
					}
					// A parameter that takes any type passes no expected type, so its argument
					// must be a variable or a call. The others are checked against the parameter
					// itself.
					const FTypedExpr Argument = BuildValue(Scope, Args[Name], FContentSourceLines::Child(Pointer + "/Args", Name),
						Wildcard == EWildcard::None ? Param : nullptr);
					if (Wildcard == EWildcard::AnyArray)
					{
						// As in BuildForEach, the array has to be an expression tied to a
						// property.
						if (!Cast<UArrayProperty>(Argument.Type) || !Argument.Expr.Property)
						{
							Fail(FContentSourceLines::Child(Pointer + "/Args", Name), "an array variable, found one of type " + DescribeType(Argument.Type));
						}
						ArrayArgumentType = Argument.Type;
					}
					Arguments.Add(Argument.Expr);
				}
			}

			const UProperty* ResultType = Function->GetReturnProperty();
			FGraphExpr Call;
			if (Node.contains("Target"))
			{
				if (Function->HasAnyFunctionFlags(FUNC_Static))
				{
					Fail(Pointer + "/Target", "no \"Target\": " + ToUtf8(Function->GetName()) + " is a static function");
				}
				const FTypedExpr Target = VariableNamed(Scope, Node["Target"], Pointer + "/Target");
				const UObjectProperty* TargetObject = Cast<UObjectProperty>(Target.Type);
				// The declared class of the variable counts, not that of the object it will hold:
				// a variable of a base class is refused even if it holds an Owner at run time.
				if (!TargetObject || !TargetObject->PropertyClass->IsChildOf(Owner))
				{
					Fail(Pointer + "/Target", "a variable that holds a " + ToUtf8(Owner->GetPathName()) + ", found one of type " + DescribeType(Target.Type));
				}
				Call = G::CallOn(Target.Expr, Function, Arguments);
			}
			else
			{
				// Without a target the level itself is called, so its class has to be or derive
				// from the function's owner; a static function needs no object.
				if (!Function->HasAnyFunctionFlags(FUNC_Static) && !Class->IsChildOf(Owner))
				{
					Fail(Pointer, "a \"Target\" variable that holds the object to call " + ToUtf8(Function->GetName()) + " on");
				}
				Call = G::Call(Function, Arguments);
			}
			return FTypedExpr{Call, ResultType};
		}

		void CheckNamesAreParameters(const FJson& Names, const std::vector<const UProperty*>& Params, bool bOutputs, const std::string& Pointer, const std::string& Signature)
		{
			for (auto It = Names.begin(); It != Names.end(); ++It)
			{
				bool bFound = false;
				for (const UProperty* Param : Params)
				{
					// A name counts on its own side only: an input listed under "Out" is refused,
					// and so is the world context, which the graph fills in.
					bFound |= !IsWorldContext(Param) && IsOutputParameter(Param) == bOutputs && ToUtf8(Param->GetName()) == It.key();
				}
				if (!bFound)
				{
					Fail(FContentSourceLines::Child(Pointer, It.key()), std::string(bOutputs ? "an output" : "an input") + " parameter of " + Signature + ", found " + Quoted(It.key()));
				}
			}
		}

		/** The variable that receives an output, or a local nobody reads when the content names none. */
		FTypedExpr BuildOutput(FScope& Scope, const FJson& Outs, const UProperty* Param, EWildcard Wildcard, const UProperty* ArrayArgumentType,
			const std::string& Pointer, const std::string& Signature)
		{
			const std::string Name = ToUtf8(Param->GetName());
			if (!Outs.contains(Name))
			{
				if (Wildcard != EWildcard::None)
				{
					// The local for an unread output is made from the parameter's type, and here
					// the declared type does not say what is needed.
					Fail(Pointer, "a variable for the output " + Name + " of " + Signature + ", which takes the type of what it is given");
				}
				UProperty* Unused = AddLocal(Scope, std::string(), PinTypeOf(Param), Pointer);
				return FTypedExpr{G::Local(Unused), Unused};
			}
			const std::string OutPointer = FContentSourceLines::Child(Pointer, Name);
			const FTypedExpr Target = VariableNamed(Scope, Outs[Name], OutPointer);
			bool bFits = false;
			switch (Wildcard)
			{
			case EWildcard::None:
				// The value flows from the parameter to the variable, so the variable may be of a
				// base class: an output of type pawn fits an actor variable.
				bFits = IsAssignable(Target.Type, Param);
				break;
			case EWildcard::AnyStruct:
				bFits = Target.Type->IsA<UStructProperty>();
				break;
			case EWildcard::AnyStructArray:
				bFits = Target.Type->IsA<UArrayProperty>() && static_cast<const UArrayProperty*>(Target.Type)->Inner->IsA<UStructProperty>();
				break;
			case EWildcard::AnyArray:
				bFits = Target.Type->IsA<UArrayProperty>();
				break;
			case EWildcard::ElementOfTargetArray:
				// Null when no array argument came before this output; it then fits no variable.
				bFits = ArrayArgumentType && IsAssignable(Target.Type, static_cast<const UArrayProperty*>(ArrayArgumentType)->Inner);
				break;
			}
			if (!bFits)
			{
				const std::string Wanted = Wildcard == EWildcard::AnyStruct ? "a structure" : Wildcard == EWildcard::AnyStructArray ? "an array of structures"
					: Wildcard == EWildcard::ElementOfTargetArray && ArrayArgumentType ? DescribeType(static_cast<const UArrayProperty*>(ArrayArgumentType)->Inner)
					: DescribeType(Param);
				Fail(OutPointer, "a variable of type " + Wanted + " for the output " + Name + ", found one of type " + DescribeType(Target.Type));
			}
			return Target;
		}

		const FJson& Root;
		UPackage* Package;
		/** The type a branch's condition must have. */
		const UProperty* BoolType;
		// Null until BuildLevel has created the class.
		UClass* Class = nullptr;
		std::map<std::string, UScriptStruct*> Structs;
		std::map<std::string, UProperty*> Members;
		std::vector<FPendingDefault> PendingDefaults;
		int32 NumTemporaries = 0;
		int32 NumLiterals = 0;
	};

	/** The part of a parser message that says what went wrong, without its own position. */
	std::string ParseErrorText(const nlohmann::json::parse_error& Error)
	{
		std::string Text = Error.what();
		const std::size_t Colon = Text.find(": ", Text.find("parse error"));
		return Colon == std::string::npos ? Text : Text.substr(Colon + 2);
	}
}

// An unreadable file, invalid JSON and a mistake in the content all return false with OutError as
// "file:line: expected ...". On success the package stays rooted and is handed over in OutContent.
bool LoadContentFile(const FString& FileName, FLoadedContent& OutContent, FString& OutError)
{
	const std::string File = ToUtf8(FileName);
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *FileName))
	{
		OutError = FileName + TEXT(":1: expected a content file that can be read");
		return false;
	}
	// The parser's byte offsets and the line lookup must refer to the same text, so both use this
	// UTF-8 copy and not the file's own bytes.
	const std::string Source = ToUtf8(Text);
	FJson Root;
	try
	{
		Root = FJson::parse(Source);
	}
	catch (const nlohmann::json::parse_error& Error)
	{
		// The parser counts bytes from 1 and the line lookup from 0; a position of 0 stays 0
		// instead of wrapping around.
		OutError = FromUtf8(File + ":" + std::to_string(FContentSourceLines::LineOfOffset(Source, Error.byte > 0 ? Error.byte - 1 : 0))
			+ ": expected JSON: " + ParseErrorText(Error));
		return false;
	}

	static int32 NumLoaded = 0;
	// The counter lives as long as the program, so each load builds into a package of its own,
	// Content0, Content1 and so on, and equal type names in two files do not meet.
	UPackage* Package = CreatePackage(nullptr, *FromUtf8("/Game/Content" + std::to_string(NumLoaded++)));
	// Keeps the package from being garbage collected; the failure path below has to take it off
	// the root again.
	Package->AddToRoot();
	try
	{
		FContentBuilder(Root, Package).Build(OutContent);
	}
	catch (const FContentError& Error)
	{
		const FContentSourceLines Lines(Source);
		OutError = FromUtf8(File + ":" + std::to_string(Lines.LineOf(Error.Pointer)) + ": expected " + Error.Expected);
		Package->RemoveFromRoot();
		return false;
	}
	return true;
}
