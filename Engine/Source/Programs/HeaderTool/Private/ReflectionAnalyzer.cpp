/*
 * Turns the raw declarations of one parsed header into property kinds and flag words, throwing at
 * the first thing it cannot represent. AnalyzeHeader runs an FHeaderAnalyzer, which walks
 * enumerations, structures and classes and writes its results back into the header. Types go
 * through FTypeResolver, while specifiers are looked up in constant tables whose flags are ORed
 * together. The enumeration and class tables are read just for what the parser recorded, not for
 * derived flags, so it does not matter which header is analyzed first. Within a class, properties
 * come before functions, and class flags are collected from both specifiers and properties.
 */
#include "ReflectionAnalyzer.h"

#include "HeaderToolError.h"
#include "ReflectionFlags.h"
#include "StringUtilities.h"

#include <cctype>

namespace
{
	// Maps a type name to its kind. FindSimpleType compares names exactly, including case, unlike
	// the specifier tables below.
	struct FSimpleType
	{
		const char* Name;
		EPropertyKind Kind;
	};

	// FString, FName and FText also fit the F prefix of structures, so Resolve searches this table
	// before it looks at prefixes.
	constexpr FSimpleType SimpleTypes[] = {
		{ "bool", EPropertyKind::Bool },
		{ "int8", EPropertyKind::Int8 },
		{ "int16", EPropertyKind::Int16 },
		{ "int32", EPropertyKind::Int },
		{ "int64", EPropertyKind::Int64 },
		{ "uint8", EPropertyKind::Byte },
		{ "uint16", EPropertyKind::UInt16 },
		{ "uint32", EPropertyKind::UInt32 },
		{ "uint64", EPropertyKind::UInt64 },
		{ "float", EPropertyKind::Float },
		{ "double", EPropertyKind::Double },
		{ "FString", EPropertyKind::Str },
		{ "FName", EPropertyKind::Name },
		{ "FText", EPropertyKind::Text },
	};

	/** A specifier and the flags it adds; 0 for specifiers accepted for the editor and recorded nowhere. */
	template<typename FlagType>
	struct TSpecifierFlags
	{
		const char* Name;
		// Zero is a valid answer and differs from a missing entry, which makes SpecifierFlags
		// throw.
		FlagType Flags;
	};

	// Entries hold full combinations because the caller simply ORs them: EditDefaultsOnly gives
	// 0x1 | 0x10000 = 0x10001, and VisibleAnywhere gives 0x1 | 0x20000 = 0x20001. Specifier order
	// therefore has no effect, and no entry can take away a bit that another one set.
	constexpr TSpecifierFlags<uint64> PropertySpecifiers[] = {
		{ "EditAnywhere", CPF_Edit },
		{ "EditDefaultsOnly", CPF_Edit | CPF_DisableEditOnInstance },
		{ "EditInstanceOnly", CPF_Edit | CPF_DisableEditOnTemplate },
		{ "VisibleAnywhere", CPF_Edit | CPF_EditConst },
		{ "VisibleDefaultsOnly", CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance },
		{ "VisibleInstanceOnly", CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate },
		{ "BlueprintReadWrite", CPF_BlueprintVisible },
		{ "BlueprintReadOnly", CPF_BlueprintVisible | CPF_BlueprintReadOnly },
		{ "Config", CPF_Config },
		{ "GlobalConfig", CPF_GlobalConfig | CPF_Config },
		{ "Transient", CPF_Transient },
		{ "DuplicateTransient", CPF_DuplicateTransient },
		{ "NonPIEDuplicateTransient", CPF_NonPIEDuplicateTransient },
		{ "TextExportTransient", CPF_TextExportTransient },
		{ "Instanced", CPF_InstancedReference | CPF_ExportObject },
		{ "Export", CPF_ExportObject },
		{ "SaveGame", CPF_SaveGame },
		{ "EditFixedSize", CPF_EditFixedSize },
		{ "NoClear", CPF_NoClear },
		{ "Interp", CPF_Edit | CPF_BlueprintVisible | CPF_Interp },
		{ "NonTransactional", CPF_NonTransactional },
		{ "AdvancedDisplay", CPF_AdvancedDisplay },
		{ "SimpleDisplay", CPF_SimpleDisplay },
		{ "AssetRegistrySearchable", CPF_AssetRegistrySearchable },
		{ "SkipSerialization", CPF_SkipSerialization },
		{ "Category", 0 },
		{ "DisplayName", 0 },
	};

	// BlueprintPure implies BlueprintCallable, so a pure function needs just the one specifier.
	// CustomThunk adds no flag here, but AnalyzeFunction looks for it by name.
	constexpr TSpecifierFlags<uint32> FunctionSpecifiers[] = {
		{ "BlueprintCallable", FUNC_BlueprintCallable },
		{ "BlueprintPure", FUNC_BlueprintCallable | FUNC_BlueprintPure },
		{ "BlueprintAuthorityOnly", FUNC_BlueprintAuthorityOnly },
		{ "BlueprintCosmetic", FUNC_BlueprintCosmetic },
		{ "BlueprintImplementableEvent", FUNC_Event | FUNC_BlueprintEvent },
		{ "CustomThunk", 0 },
		{ "Category", 0 },
		{ "DisplayName", 0 },
		{ "CallInEditor", 0 },
	};

	// Config and Within carry 0 because AnalyzeClass stores their values as names instead. The
	// negative forms, such as NotPlaceable's counterpart Placeable, are accepted but clear
	// nothing.
	constexpr TSpecifierFlags<uint32> ClassSpecifiers[] = {
		{ "Abstract", CLASS_Abstract },
		{ "Transient", CLASS_Transient },
		{ "NotPlaceable", CLASS_NotPlaceable },
		{ "Const", CLASS_Const },
		{ "Deprecated", CLASS_Deprecated },
		{ "DefaultToInstanced", CLASS_DefaultToInstanced },
		{ "EditInlineNew", CLASS_EditInlineNew },
		{ "DefaultConfig", CLASS_DefaultConfig | CLASS_Config },
		{ "PerObjectConfig", CLASS_PerObjectConfig },
		{ "GlobalUserConfig", CLASS_GlobalUserConfig },
		{ "ProjectUserConfig", CLASS_ProjectUserConfig },
		{ "ConfigDoNotCheckDefaults", CLASS_ConfigDoNotCheckDefaults },
		{ "CollapseCategories", CLASS_CollapseCategories },
		{ "HideDropdown", CLASS_HideDropDown },
		{ "MinimalAPI", CLASS_MinimalAPI },
		{ "Config", 0 },
		{ "Within", 0 },
		{ "Blueprintable", 0 },
		{ "NotBlueprintable", 0 },
		{ "BlueprintType", 0 },
		{ "NotBlueprintType", 0 },
		{ "Placeable", 0 },
		{ "NotEditInlineNew", 0 },
		{ "NonTransient", 0 },
		{ "ClassGroup", 0 },
		{ "Category", 0 },
		{ "HideCategories", 0 },
		{ "ShowCategories", 0 },
		{ "AutoExpandCategories", 0 },
		{ "AutoCollapseCategories", 0 },
		{ "DontAutoCollapseCategories", 0 },
		{ "DontCollapseCategories", 0 },
		{ "AdvancedClassDisplay", 0 },
		{ "HideFunctions", 0 },
		{ "ShowFunctions", 0 },
		{ "ConversionRoot", 0 },
		{ "ComponentWrapperClass", 0 },
	};

	// With zeros throughout, this table and the next serve as lists of accepted names for
	// CheckSpecifiers.
	constexpr TSpecifierFlags<uint32> StructSpecifiers[] = {
		{ "BlueprintType", 0 },
		{ "NotBlueprintType", 0 },
		{ "Atomic", 0 },
		{ "Immutable", 0 },
	};

	constexpr TSpecifierFlags<uint32> EnumSpecifiers[] = {
		{ "BlueprintType", 0 },
		{ "Flags", 0 },
	};

	/** The flags of a specifier; throws when the table does not know it. */
	template<typename FlagType, size_t Count>
	FlagType SpecifierFlags(const TSpecifierFlags<FlagType> (&Table)[Count], const FSpecifier& Specifier, const std::string& Path, const char* Markup)
	{
		// Names are matched without regard to case, so editanywhere finds EditAnywhere. Count is
		// deduced from the array, so a table can grow without other changes.
		for (const TSpecifierFlags<FlagType>& Entry : Table)
		{
			if (EqualsIgnoreCase(Specifier.Name, Entry.Name))
			{
				return Entry.Flags;
			}
		}
		throw FHeaderToolError(Path, Specifier.Line, std::string("expected a specifier of ") + Markup + " that this tool supports, found '" + Specifier.Name + "'");
	}

	template<size_t Count>
	void CheckSpecifiers(const TSpecifierFlags<uint32> (&Table)[Count], const FSpecifierList& List, const std::string& Path, const char* Markup)
	{
		for (const FSpecifier& Specifier : List.Specifiers)
		{
			// The flags are dropped on purpose: the call is made for the exception it throws on an
			// unknown name.
			SpecifierFlags(Table, Specifier, Path, Markup);
		}
	}

	bool HasSpecifier(const FSpecifierList& List, const char* Name)
	{
		for (const FSpecifier& Specifier : List.Specifiers)
		{
			if (EqualsIgnoreCase(Specifier.Name, Name))
			{
				return true;
			}
		}
		return false;
	}

	// True when the first letter is one of Prefixes and the second is upper case. With "UA",
	// UObject passes, while Unit fails on its lower-case n and a lone U fails on length. The cast
	// is needed because std::isupper is undefined for negative char values.
	bool HasPrefix(const std::string& Name, const char* Prefixes)
	{
		return Name.size() > 1 && std::string(Prefixes).find(Name[0]) != std::string::npos
			&& std::isupper(static_cast<unsigned char>(Name[1]));
	}

	bool IsObjectClassName(const std::string& Name)
	{
		return HasPrefix(Name, "UA");
	}

	/** The type as the header wrote it, for messages. */
	std::string Describe(const FCppType& Type)
	{
		return (Type.bConst ? "const " : "") + Type.Spell() + (Type.bReference ? "&" : "");
	}

	// Translates a parsed C++ type into an FPropertyType, or throws with the line of that type. It
	// holds no state of its own beyond two references, so one instance serves properties,
	// parameters and return values alike.
	class FTypeResolver
	{
	public:
		FTypeResolver(const std::string& InPath, const FEnumTable& InEnums)
			: Path(InPath)
			, Enums(InEnums)
		{
		}

		/** The property kind of a value of Type; bElement forbids nested containers. */
		FPropertyType Resolve(const FCppType& Type, bool bElement = false) const
		{
			FPropertyType Resolved;
			Resolved.CppType = Type.Spell();
			if (const FSimpleType* Simple = FindSimpleType(Type.Name))
			{
				RequireNoTemplateArguments(Type);
				RequireNotPointer(Type);
				Resolved.Kind = Simple->Kind;
			}
			else if (Type.Name == "TArray" || Type.Name == "TSet" || Type.Name == "TMap")
			{
				ResolveContainer(Type, bElement, Resolved);
			}
			else if (Type.Name == "TSubclassOf")
			{
				RequireNotPointer(Type);
				// TSubclassOf<AActor> yields kind Class with ClassName AActor. The argument must
				// be the bare class name, so TSubclassOf<AActor*> fails.
				const FCppType& MetaClass = SingleArgument(Type);
				if (!IsObjectClassName(MetaClass.Name) || MetaClass.bPointer || !MetaClass.TemplateArguments.empty())
				{
					Fail(Type, "expected TSubclassOf<UClassName>, found '" + Describe(Type) + "'");
				}
				Resolved.Kind = EPropertyKind::Class;
				Resolved.ClassName = MetaClass.Name;
				Resolved.bSubclassOf = true;
			}
			else if (Type.Name == "UClass")
			{
				RequireNoTemplateArguments(Type);
				RequirePointer(Type);
				Resolved.Kind = EPropertyKind::Class;
				// A plain UClass pointer names no base class, so UObject stands as the widest one,
				// and bSubclassOf is not set.
				Resolved.ClassName = "UObject";
			}
			else if (Type.Name == "TEnumAsByte")
			{
				RequireNotPointer(Type);
				const FCppType& Enum = SingleArgument(Type);
				// For EMode::Type the part before the colons, EMode, becomes EnumName and the full
				// spelling is kept in EnumCppType. Without colons find returns npos and substr
				// keeps the whole name. The name is not looked up in Enums, so the enumeration
				// need not belong to this module.
				const std::string EnumName = Enum.Name.substr(0, Enum.Name.find("::"));
				if (!HasPrefix(EnumName, "E") || Enum.bPointer || !Enum.TemplateArguments.empty())
				{
					Fail(Type, "expected TEnumAsByte<EEnumName>, found '" + Describe(Type) + "'");
				}
				Resolved.Kind = EPropertyKind::Byte;
				Resolved.EnumName = EnumName;
				Resolved.EnumCppType = Enum.Name;
			}
			else if (IsObjectClassName(Type.Name))
			{
				RequireNoTemplateArguments(Type);
				RequirePointer(Type);
				Resolved.Kind = EPropertyKind::Object;
				Resolved.ClassName = Type.Name;
			}
			else if (HasPrefix(Type.Name, "F") && Type.Name.find("::") == std::string::npos)
			{
				RequireNoTemplateArguments(Type);
				RequireNotPointer(Type);
				Resolved.Kind = EPropertyKind::Struct;
				Resolved.StructName = Type.Name;
			}
			else if (HasPrefix(Type.Name, "E"))
			{
				ResolveEnum(Type, Resolved);
			}
			else
			{
				Fail(Type, "expected a reflectable type (bool, a sized number, FString, FName, FText, an object pointer, "
					"TSubclassOf, a structure, an enumeration, TArray, TMap or TSet), found '" + Describe(Type) + "'");
			}
			return Resolved;
		}

	private:
		static const FSimpleType* FindSimpleType(const std::string& Name)
		{
			for (const FSimpleType& Simple : SimpleTypes)
			{
				if (Name == Simple.Name)
				{
					return &Simple;
				}
			}
			return nullptr;
		}

		void ResolveContainer(const FCppType& Type, bool bElement, FPropertyType& Resolved) const
		{
			// Set when Resolve was called for an element, so TArray<TArray<int32>> fails on the
			// inner array. This also limits the recursion to one level of containers.
			if (bElement)
			{
				Fail(Type, "expected a container element that is not itself a container, found '" + Describe(Type) + "'");
			}
			RequireNotPointer(Type);
			// The count must match exactly, so a container with an explicit allocator argument is
			// rejected too.
			const size_t Expected = Type.Name == "TMap" ? 2 : 1;
			if (Type.TemplateArguments.size() != Expected)
			{
				Fail(Type, "expected " + std::to_string(Expected) + " template argument(s) for " + Type.Name + ", found '" + Describe(Type) + "'");
			}
			for (const FCppType& Argument : Type.TemplateArguments)
			{
				if (Argument.bReference || Argument.bConst)
				{
					Fail(Type, "expected a container element by value, found '" + Describe(Argument) + "'");
				}
				// Inner follows the order of the template arguments: for TMap<FName, int32> the
				// key kind Name is at index 0 and the value kind Int at index 1.
				Resolved.Inner.push_back(Resolve(Argument, true));
			}
			Resolved.Kind = Type.Name == "TArray" ? EPropertyKind::Array : Type.Name == "TSet" ? EPropertyKind::Set : EPropertyKind::Map;
		}

		void ResolveEnum(const FCppType& Type, FPropertyType& Resolved) const
		{
			RequireNoTemplateArguments(Type);
			RequireNotPointer(Type);
			// Both EMode and EMode::Type lead to the table key EMode, so a namespaced enumeration
			// used directly gets the TEnumAsByte advice below rather than a message that it is
			// unknown.
			const std::string EnumName = Type.Name.substr(0, Type.Name.find("::"));
			const auto Found = Enums.find(EnumName);
			if (Found == Enums.end())
			{
				Fail(Type, "expected an enumeration declared with UENUM in this module, found '" + Describe(Type) + "'");
			}
			const FParsedEnum& Enum = *Found->second;
			if (!Enum.bEnumClass)
			{
				Fail(Type, "expected TEnumAsByte<" + Enum.CppType() + "> for the namespaced enumeration " + EnumName);
			}
			FCppType Underlying;
			Underlying.Name = Enum.UnderlyingType;
			Underlying.Line = Type.Line;
			const FSimpleType* Simple = FindSimpleType(Underlying.Name);
			// Admits the integer kinds only. The >= test depends on EPropertyKind declaring them
			// before Float and the other non-integer simple kinds, so reordering that enumeration
			// would change what passes. An empty underlying type finds no entry and fails as well.
			if (!Simple || Simple->Kind == EPropertyKind::Bool || Simple->Kind >= EPropertyKind::Float)
			{
				Fail(Type, "expected an integer underlying type of " + EnumName + ", found '" + Enum.UnderlyingType + "'");
			}
			Resolved.Kind = EPropertyKind::Enum;
			Resolved.EnumName = EnumName;
			Resolved.EnumCppType = EnumName;
			// The integer that stores the value becomes the single inner type: an enum class over
			// uint8 gets kind Enum with Inner[0] of kind Byte. The recursion ends at once, as the
			// name was just found in SimpleTypes.
			Resolved.Inner.push_back(Resolve(Underlying, true));
		}

		const FCppType& SingleArgument(const FCppType& Type) const
		{
			if (Type.TemplateArguments.size() != 1)
			{
				Fail(Type, "expected one template argument for " + Type.Name + ", found '" + Describe(Type) + "'");
			}
			// The reference points into Type and is valid as long as Type is.
			return Type.TemplateArguments[0];
		}

		void RequireNoTemplateArguments(const FCppType& Type) const
		{
			if (!Type.TemplateArguments.empty())
			{
				Fail(Type, "expected a reflectable type, found the template '" + Describe(Type) + "'");
			}
		}

		void RequirePointer(const FCppType& Type) const
		{
			if (!Type.bPointer)
			{
				Fail(Type, "expected a pointer to " + Type.Name + " (objects are passed by pointer), found '" + Describe(Type) + "'");
			}
		}

		void RequireNotPointer(const FCppType& Type) const
		{
			if (Type.bPointer)
			{
				// Drops the last character of the spelling to suggest the type without its star,
				// which counts on Spell putting the star at the end.
				Fail(Type, "expected " + Type.Spell().substr(0, Type.Spell().size() - 1) + " by value or by reference, not a pointer");
			}
		}

		// Being noreturn lets callers go on without a return, as ResolveEnum does when it
		// dereferences Found after the check.
		[[noreturn]] void Fail(const FCppType& Type, const std::string& Message) const
		{
			throw FHeaderToolError(Path, Type.Line, Message);
		}

		// Both are references, so the path string and the table must outlive the resolver; the
		// path is the one inside the header being analyzed.
		const std::string& Path;
		const FEnumTable& Enums;
	};

	uint64 AccessPropertyFlag(EAccess Access)
	{
		switch (Access)
		{
		case EAccess::Public: return CPF_NativeAccessSpecifierPublic;
		case EAccess::Protected: return CPF_NativeAccessSpecifierProtected;
		case EAccess::Private: return CPF_NativeAccessSpecifierPrivate;
		}
		// Reached only for a value outside the three enumerators; it also gives the function a
		// result on each path.
		return 0;
	}

	uint32 AccessFunctionFlag(EAccess Access)
	{
		switch (Access)
		{
		case EAccess::Public: return FUNC_Public;
		case EAccess::Protected: return FUNC_Protected;
		case EAccess::Private: return FUNC_Private;
		}
		return 0;
	}

	// Strings are not in this group, so a const FString& parameter is treated as a plain input.
	bool IsPassedByReferenceKind(EPropertyKind Kind)
	{
		return Kind == EPropertyKind::Struct || Kind == EPropertyKind::Array || Kind == EPropertyKind::Map || Kind == EPropertyKind::Set;
	}

	/** Parameter flags: how a graph sees the parameter follows from how C++ passes it. */
	uint64 ParameterFlags(const FParsedParameter& Parameter)
	{
		// Four outcomes: int32& gives 0x80 | 0x100 = 0x180, plus 0x8000000 if marked as ref; const
		// FVector& gives 0x8000182; const int32& stays at 0x80; and const int32 by value gives
		// 0x82. Parameter.Resolved must be filled before this call, since the second case depends
		// on its kind.
		const FCppType& Type = Parameter.Type;
		uint64 Flags = CPF_Parm;
		if (Type.bReference && !Type.bConst)
		{
			Flags |= CPF_OutParm | (Parameter.bMarkedRef ? CPF_ReferenceParm : 0);
		}
		else if (Type.bReference)
		{
			// A constant reference to a small value is an input like a value; a large one is read in place.
			Flags |= IsPassedByReferenceKind(Parameter.Resolved.Kind) ? CPF_ConstParm | CPF_OutParm | CPF_ReferenceParm : 0;
		}
		else if (Type.bConst)
		{
			Flags |= CPF_ConstParm;
		}
		return Flags;
	}

	// Works on one header in place. The methods are const because they change the declarations
	// passed to them, not the analyzer itself.
	class FHeaderAnalyzer
	{
	public:
		FHeaderAnalyzer(FParsedHeader& InHeader, const FEnumTable& Enums, const FClassTable& InClasses)
			: Header(InHeader)
			, Types(InHeader.Path, Enums)
			, Classes(InClasses)
		{
		}

		void Run()
		{
			for (FParsedEnum& Enum : Header.Enums)
			{
				AnalyzeEnum(Enum);
			}
			for (FParsedClass& Struct : Header.Structs)
			{
				AnalyzeStruct(Struct);
			}
			for (FParsedClass& Class : Header.Classes)
			{
				AnalyzeClass(Class);
			}
		}

	private:
		void AnalyzeEnum(const FParsedEnum& Enum) const
		{
			RequirePrefix(Enum.Name, "E", Enum.Line, "an enumeration");
			CheckSpecifiers(EnumSpecifiers, Enum.Specifiers, Header.Path, "UENUM");
		}

		void AnalyzeStruct(FParsedClass& Struct) const
		{
			RequirePrefix(Struct.Name, "F", Struct.Line, "a structure");
			// A structure may stand without a base. A class may not: AnalyzeClass passes its base
			// name on unconditionally, and an empty name fails the prefix test.
			if (!Struct.SuperName.empty())
			{
				RequirePrefix(Struct.SuperName, "F", Struct.Line, "the base of a structure");
			}
			CheckSpecifiers(StructSpecifiers, Struct.Specifiers, Header.Path, "USTRUCT");
			for (FParsedProperty& Property : Struct.Properties)
			{
				AnalyzeProperty(Property);
			}
		}

		void AnalyzeClass(FParsedClass& Class) const
		{
			RequirePrefix(Class.Name, "UA", Class.Line, "a class");
			RequirePrefix(Class.SuperName, "UA", Class.Line, "the base of a class");
			for (const FSpecifier& Specifier : Class.Specifiers.Specifiers)
			{
				// ORed into the existing value, so flags already present on the class are kept.
				Class.ClassFlags |= SpecifierFlags(ClassSpecifiers, Specifier, Header.Path, "UCLASS");
				if (EqualsIgnoreCase(Specifier.Name, "Config"))
				{
					// Only the name is stored here. CLASS_Config itself comes from DefaultConfig
					// or from a property that carries CPF_Config.
					Class.ConfigName = RequireValue(Specifier);
				}
				else if (EqualsIgnoreCase(Specifier.Name, "Within"))
				{
					// Within=Foo names UFoo, as class names in markup may leave the prefix out.
					const std::string Within = RequireValue(Specifier);
					// Testing two letters matters for names that merely begin with U or A:
					// Within=Unit becomes UUnit, whereas Within=UFoo is left alone.
					Class.WithinName = HasPrefix(Within, "UA") ? Within : "U" + Within;
				}
			}
			if (!Class.ApiMacro.empty())
			{
				Class.ClassFlags |= CLASS_RequiredAPI;
			}
			for (FParsedProperty& Property : Class.Properties)
			{
				AnalyzeProperty(Property);
				// Must follow AnalyzeProperty, which computes PropertyFlags. GlobalConfig includes
				// CPF_Config, so one such property also marks the class.
				Class.ClassFlags |= (Property.PropertyFlags & CPF_Config) ? CLASS_Config : 0;
				Class.ClassFlags |= (Property.PropertyFlags & CPF_InstancedReference) ? CLASS_HasInstancedReference : 0;
			}
			std::set<std::string> FunctionNames;
			for (FParsedFunction& Function : Class.Functions)
			{
				// insert reports false in second for a name already present. The set is local to
				// this class, so a function with the same name in a base class is not reported.
				if (!FunctionNames.insert(Function.Name).second)
				{
					Fail(Function.Line, "expected one UFUNCTION named " + Function.Name + " in " + Class.Name + " (reflected functions cannot be overloaded)");
				}
				AnalyzeFunction(Class, Function);
			}
		}

		void AnalyzeProperty(FParsedProperty& Property) const
		{
			// Resolved first because the instancing test below reads the kind and class name. The
			// flags then start afresh from the access level.
			Property.Resolved = Types.Resolve(Property.Type);
			Property.PropertyFlags = AccessPropertyFlag(Property.Access);
			for (const FSpecifier& Specifier : Property.Specifiers.Specifiers)
			{
				Property.PropertyFlags |= SpecifierFlags(PropertySpecifiers, Specifier, Header.Path, "UPROPERTY");
			}
			if (EndsWith(Property.Name, "_DEPRECATED"))
			{
				Property.PropertyFlags |= CPF_Deprecated;
			}
			if (Property.Resolved.Kind == EPropertyKind::Object && IsInstancedByDefault(Property.Resolved.ClassName))
			{
				// An object of such a class (a component) belongs to the object that refers to it.
				Property.PropertyFlags |= CPF_InstancedReference | CPF_ExportObject;
			}
		}

		/**
		 * Whether the class, or one of its bases, is declared DefaultToInstanced in this module.
		 * The tool sees one module's headers: classes of other modules count as not instanced.
		 */
		bool IsInstancedByDefault(const std::string& ClassName) const
		{
			// Follows SuperName from class to class until a name is not in the table. Visited ends
			// the walk if bases form a loop, such as UA1 deriving from UB1 and UB1 from UA1.
			std::set<std::string> Visited;
			for (auto Found = Classes.find(ClassName); Found != Classes.end() && Visited.insert(Found->first).second;
				Found = Classes.find(Found->second->SuperName))
			{
				// Reads the parsed specifiers instead of ClassFlags, because the class may not
				// have been analyzed yet.
				if (HasSpecifier(Found->second->Specifiers, "DefaultToInstanced"))
				{
					return true;
				}
			}
			return false;
		}

		void AnalyzeFunction(const FParsedClass& Class, FParsedFunction& Function) const
		{
			// Determined before the flags, as it decides between native and event and suppresses
			// FUNC_Final.
			Function.bEvent = HasSpecifier(Function.Specifiers, "BlueprintImplementableEvent");
			if (Function.bEvent)
			{
				RequireImplementableEvent(Function);
			}
			// An event has no native code and a class defined by content may replace it.
			Function.FunctionFlags = (Function.bEvent ? 0 : FUNC_Native) | AccessFunctionFlag(Function.Access);
			// The conditional applies to the whole || expression. A public, const, non-virtual
			// BlueprintPure function ends up with 0x400 | 0x20000 | 0x1 | 0x40000000 | 0x14000000
			// = 0x54020401.
			Function.FunctionFlags |= Function.bVirtual || Function.bEvent ? 0 : FUNC_Final;
			Function.FunctionFlags |= Function.bStatic ? FUNC_Static : 0;
			Function.FunctionFlags |= Function.bConst ? FUNC_Const : 0;
			for (const FSpecifier& Specifier : Function.Specifiers.Specifiers)
			{
				// A specifier set to false adds no flags: BlueprintCallable with
				// BlueprintPure=false leaves the function callable but not pure.
				const bool bTurnedOff = EqualsIgnoreCase(Specifier.Value, "false");
				Function.FunctionFlags |= bTurnedOff ? 0 : SpecifierFlags(FunctionSpecifiers, Specifier, Header.Path, "UFUNCTION");
			}
			Function.bCustomThunk = HasSpecifier(Function.Specifiers, "CustomThunk");
			// A CustomThunk function Foo needs a matching execFoo among the thunks declared in the
			// class.
			if (Function.bCustomThunk && !Class.DeclaredThunks.count("exec" + Function.Name))
			{
				Fail(Function.Line, "expected DECLARE_FUNCTION(exec" + Function.Name + ") in " + Class.Name + " for the CustomThunk function " + Function.Name);
			}

			std::set<std::string> ParameterNames;
			for (FParsedParameter& Parameter : Function.Parameters)
			{
				// ReturnValue is reserved because AnalyzeReturnValue gives that name to the
				// result, which would otherwise clash with a parameter.
				if (Parameter.Name == "ReturnValue" || !ParameterNames.insert(Parameter.Name).second)
				{
					Fail(Parameter.Line, "expected a unique parameter name other than ReturnValue, found '" + Parameter.Name + "'");
				}
				AnalyzeParameter(Parameter);
				Function.FunctionFlags |= (Parameter.PropertyFlags & CPF_OutParm) ? FUNC_HasOutParms : 0;
				Function.FunctionFlags |= Parameter.bHasDefault ? FUNC_HasDefaults : 0;
			}
			// An empty type name stands for void, in which case ReturnValue is left untouched.
			if (!Function.ReturnType.Name.empty())
			{
				AnalyzeReturnValue(Function);
			}
		}

		void RequireImplementableEvent(const FParsedFunction& Function) const
		{
			if (Function.bStatic || Function.bVirtual || !Function.ReturnType.Name.empty() || HasSpecifier(Function.Specifiers, "CustomThunk"))
			{
				Fail(Function.Line, "expected the BlueprintImplementableEvent " + Function.Name + " to be a non-static, non-virtual member returning void, without CustomThunk");
			}
		}

		void AnalyzeParameter(FParsedParameter& Parameter) const
		{
			Parameter.Resolved = Types.Resolve(Parameter.Type);
			// Refuses const UFoo*&, while const UFoo* and UFoo*& pass. Resolve runs first, so an
			// unsupported type is reported as such before this check.
			if (Parameter.Type.bReference && Parameter.Type.bPointer && Parameter.Type.bConst)
			{
				Fail(Parameter.Type.Line, "expected a reference to a non-const object pointer, found '" + Describe(Parameter.Type) + "'");
			}
			Parameter.PropertyFlags = ParameterFlags(Parameter);
		}

		void AnalyzeReturnValue(FParsedFunction& Function) const
		{
			if (Function.ReturnType.bReference)
			{
				Fail(Function.ReturnType.Line, "expected the result of " + Function.Name + " by value, found a reference");
			}
			FParsedParameter Result;
			Result.Name = "ReturnValue";
			Result.Type = Function.ReturnType;
			Result.Line = Function.ReturnType.Line;
			Result.Resolved = Types.Resolve(Result.Type);
			// Set directly rather than through ParameterFlags: 0x80 | 0x100 | 0x400 = 0x580,
			// whether or not the returned type is const.
			Result.PropertyFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm;
			Function.ReturnValue = std::move(Result);
		}

		void RequirePrefix(const std::string& Name, const char* Prefixes, int32 Line, const char* What) const
		{
			if (!HasPrefix(Name, Prefixes))
			{
				std::string Choices;
				// Each character of Prefixes is one choice, so "UA" is printed as 'U' or 'A'.
				for (const char* Prefix = Prefixes; *Prefix; ++Prefix)
				{
					Choices += std::string(Choices.empty() ? "" : " or ") + "'" + *Prefix + "'";
				}
				Fail(Line, std::string("expected ") + What + " name that starts with " + Choices + ", found '" + Name + "'");
			}
		}

		std::string RequireValue(const FSpecifier& Specifier) const
		{
			if (Specifier.Value.empty())
			{
				Fail(Specifier.Line, "expected a value for " + Specifier.Name + "=");
			}
			return Specifier.Value;
		}

		[[noreturn]] void Fail(int32 Line, const std::string& Message) const
		{
			throw FHeaderToolError(Header.Path, Line, Message);
		}

		// The declarations are modified through this reference, so the caller sees the results
		// without a copy.
		FParsedHeader& Header;
		FTypeResolver Types;
		const FClassTable& Classes;
	};
}

void AnalyzeHeader(FParsedHeader& Header, const FEnumTable& Enums, const FClassTable& Classes)
{
	// The analyzer is a temporary that lives until Run returns, so its references to the arguments
	// hold throughout. If an exception leaves Run, the declarations handled before it keep their
	// derived values.
	FHeaderAnalyzer(Header, Enums, Classes).Run();
}
