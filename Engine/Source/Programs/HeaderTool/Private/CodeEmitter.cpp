#include "CodeEmitter.h"

#include "Checksum.h"
#include "ReflectionFlags.h"
#include "StringUtilities.h"

#include <cctype>
#include <cstdio>
#include <set>
#include <vector>

namespace
{
	const char* const ObjectFlagsOfRecords = "RF_Public | RF_Transient | RF_MarkAsNative";

	std::string Hex32(uint32 Value)
	{
		char Buffer[16];
		std::snprintf(Buffer, sizeof(Buffer), "0x%08X", Value);
		return Buffer;
	}

	std::string Hex64(uint64 Value)
	{
		char Buffer[24];
		std::snprintf(Buffer, sizeof(Buffer), "0x%016llX", static_cast<unsigned long long>(Value));
		return Buffer;
	}

	std::string Quoted(const std::string& Text)
	{
		return "\"" + Text + "\"";
	}

	std::string AccessLabel(EAccess Access)
	{
		switch (Access)
		{
		case EAccess::Public: return "public:";
		case EAccess::Protected: return "protected:";
		case EAccess::Private: return "private:";
		}
		return "private:";
	}

	const char* GenFlagName(EPropertyKind Kind)
	{
		switch (Kind)
		{
		case EPropertyKind::Byte: return "Byte";
		case EPropertyKind::Int8: return "Int8";
		case EPropertyKind::Int16: return "Int16";
		case EPropertyKind::Int: return "Int";
		case EPropertyKind::Int64: return "Int64";
		case EPropertyKind::UInt16: return "UInt16";
		case EPropertyKind::UInt32: return "UInt32";
		case EPropertyKind::UInt64: return "UInt64";
		case EPropertyKind::Float: return "Float";
		case EPropertyKind::Double: return "Double";
		case EPropertyKind::Bool: return "Bool";
		case EPropertyKind::Str: return "Str";
		case EPropertyKind::Name: return "Name";
		case EPropertyKind::Text: return "Text";
		case EPropertyKind::Object: return "Object";
		case EPropertyKind::Class: return "Class";
		case EPropertyKind::Struct: return "Struct";
		case EPropertyKind::Array: return "Array";
		case EPropertyKind::Map: return "Map";
		case EPropertyKind::Set: return "Set";
		case EPropertyKind::Enum: return "Enum";
		}
		return "Int";
	}

	/** The record type of a property kind in UE4CodeGen_Private. */
	const char* RecordTypeName(EPropertyKind Kind)
	{
		switch (Kind)
		{
		case EPropertyKind::Bool: return "FBoolPropertyParams";
		case EPropertyKind::Byte: return "FBytePropertyParams";
		case EPropertyKind::Object: return "FObjectPropertyParams";
		case EPropertyKind::Class: return "FClassPropertyParams";
		case EPropertyKind::Struct: return "FStructPropertyParams";
		case EPropertyKind::Enum: return "FEnumPropertyParams";
		case EPropertyKind::Array: return "FArrayPropertyParams";
		case EPropertyKind::Map: return "FMapPropertyParams";
		case EPropertyKind::Set: return "FSetPropertyParams";
		default: return "FGenericPropertyParams";
		}
	}

	/** The property class whose TCppType a numeric, string, name or text argument is read as. */
	const char* PropertyClassName(EPropertyKind Kind)
	{
		switch (Kind)
		{
		case EPropertyKind::Byte: return "UByteProperty";
		case EPropertyKind::Int8: return "UInt8Property";
		case EPropertyKind::Int16: return "UInt16Property";
		case EPropertyKind::Int: return "UIntProperty";
		case EPropertyKind::Int64: return "UInt64Property";
		case EPropertyKind::UInt16: return "UUInt16Property";
		case EPropertyKind::UInt32: return "UUInt32Property";
		case EPropertyKind::UInt64: return "UUInt64Property";
		case EPropertyKind::Float: return "UFloatProperty";
		case EPropertyKind::Double: return "UDoubleProperty";
		case EPropertyKind::Str: return "UStrProperty";
		case EPropertyKind::Name: return "UNameProperty";
		case EPropertyKind::Text: return "UTextProperty";
		default: return nullptr;
		}
	}

	std::string ClassConstructorName(const std::string& ClassName)
	{
		return "Z_Construct_UClass_" + ClassName;
	}

	std::string StructConstructorName(const std::string& StructName)
	{
		return "Z_Construct_UScriptStruct_" + StructName;
	}

	std::string EnumConstructorName(const std::string& EnumName)
	{
		return "Z_Construct_UEnum_" + EnumName;
	}

	std::string OuterLambda(const std::string& ConstructorName)
	{
		return "[] () -> UObject* { return " + ConstructorName + "(); }";
	}

	/** Text built line by line; lines carry their own tabs. */
	class FCodeText
	{
	public:
		void Line(const std::string& Text = std::string())
		{
			Buffer += Text;
			Buffer += '\n';
		}

		/** One line of a multi-line macro: continued with a backslash. */
		void MacroLine(const std::string& Text)
		{
			Line(Text + " \\");
		}

		void Append(const FCodeText& Other)
		{
			Buffer += Other.Buffer;
		}

		const std::string& Str() const
		{
			return Buffer;
		}

	private:
		std::string Buffer;
	};

	/** The records of the properties of one owner (class, structure, parameter block). */
	struct FPropertyRecords
	{
		/** "static const UE4CodeGen_Private::F...Params NewProp_X;" inside the owner's Statics. */
		std::vector<std::string> Declarations;
		/** The definitions with their aggregate initialisers, after the Statics. */
		std::vector<std::string> Definitions;
		/** Member names in PropPointers order: each container before its inner records. */
		std::vector<std::string> Members;
	};

	class FHeaderEmitter
	{
	public:
		FHeaderEmitter(const FModuleInfo& InModule, const FParsedHeader& InHeader, const FHeaderLocation& InLocation)
			: Module(InModule)
			, Header(InHeader)
			, Location(InLocation)
			, PackageConstructor(PackageConstructorName(InModule))
		{
		}

		FGeneratedFiles Run()
		{
			FGeneratedFiles Files;
			Files.Header = EmitGeneratedHeader();
			Files.Source = EmitGeneratedSource();
			return Files;
		}

	private:
		// The .generated.h.

		std::string EmitGeneratedHeader() const
		{
			const std::string Guard = Location.FileId + "_generated_h";
			FCodeText Text;
			Text.Line("// Reflection declarations of " + Location.RelativePath + ", written by the header tool. Do not edit.");
			Text.Line("#include \"UObject/ObjectMacros.h\"");
			Text.Line("#include \"UObject/ScriptMacros.h\"");
			Text.Line();
			Text.Line("#ifdef " + Guard);
			Text.Line("#error \"" + Location.Stem + ".generated.h included twice: " + Location.Stem + ".h needs #pragma once\"");
			Text.Line("#endif");
			Text.Line("#define " + Guard);
			Text.Line();
			EmitForwardDeclarations(Text);
			for (const FParsedClass& Struct : Header.Structs)
			{
				EmitStructBodyMacro(Text, Struct);
			}
			for (const FParsedClass& Class : Header.Classes)
			{
				EmitClassBodyMacro(Text, Class);
			}
			Text.Line("#undef CURRENT_FILE_ID");
			Text.Line("#define CURRENT_FILE_ID " + Location.FileId);
			return Text.Str();
		}

		void EmitForwardDeclarations(FCodeText& Text) const
		{
			std::set<std::string> Declarations;
			for (const FParsedClass& Class : Header.Classes)
			{
				Declarations.insert("class " + Class.Name + ";");
				for (const FParsedFunction& Function : Class.Functions)
				{
					for (const FParsedParameter& Parameter : Function.Parameters)
					{
						CollectForwardDeclarations(Parameter.Resolved, Declarations);
					}
					if (Function.ReturnValue)
					{
						CollectForwardDeclarations(Function.ReturnValue->Resolved, Declarations);
					}
				}
			}
			for (const FParsedClass& Struct : Header.Structs)
			{
				Declarations.insert("struct " + Struct.Name + ";");
			}
			for (const std::string& Declaration : Declarations)
			{
				Text.Line(Declaration);
			}
			for (const FParsedEnum& Enum : Header.Enums)
			{
				// A namespaced enumeration cannot be declared ahead; its StaticEnum is defined with it.
				if (Enum.bEnumClass)
				{
					Text.Line("enum class " + Enum.Name + " : " + Enum.UnderlyingType + ";");
					Text.Line("template<> " + Module.ApiMacro + " UEnum* StaticEnum<" + Enum.Name + ">();");
				}
			}
			Text.Line();
		}

		static void CollectForwardDeclarations(const FPropertyType& Type, std::set<std::string>& Declarations)
		{
			if ((Type.Kind == EPropertyKind::Object || Type.Kind == EPropertyKind::Class) && Type.ClassName != "UObject")
			{
				Declarations.insert("class " + Type.ClassName + ";");
			}
			else if (Type.Kind == EPropertyKind::Struct)
			{
				Declarations.insert("struct " + Type.StructName + ";");
			}
			for (const FPropertyType& Inner : Type.Inner)
			{
				CollectForwardDeclarations(Inner, Declarations);
			}
		}

		std::string BodyMacroName(const FParsedClass& Class) const
		{
			return Location.FileId + "_" + std::to_string(Class.GeneratedBodyLine) + "_GENERATED_BODY";
		}

		void EmitStructBodyMacro(FCodeText& Text, const FParsedClass& Struct) const
		{
			Text.MacroLine("#define " + BodyMacroName(Struct));
			Text.MacroLine("public:");
			Text.MacroLine("\tfriend struct " + StructConstructorName(Struct.Name) + "_Statics;");
			Text.MacroLine("\tstatic class UScriptStruct* StaticStruct();");
			if (!Struct.SuperName.empty())
			{
				Text.MacroLine("\ttypedef " + Struct.SuperName + " Super;");
			}
			Text.Line(AccessLabel(Struct.GeneratedBodyAccess));
			Text.Line();
		}

		void EmitClassBodyMacro(FCodeText& Text, const FParsedClass& Class) const
		{
			const std::string& Name = Class.Name;
			const std::string Api = Class.ApiMacro.empty() ? Module.ApiMacro : Class.ApiMacro;
			Text.MacroLine("#define " + BodyMacroName(Class));
			Text.MacroLine("public:");
			for (const FParsedFunction& Function : Class.Functions)
			{
				if (HasGeneratedThunk(Function))
				{
					Text.MacroLine("\tDECLARE_FUNCTION(exec" + Function.Name + ");");
				}
			}
			Text.MacroLine("private:");
			Text.MacroLine("\tstatic void StaticRegisterNatives" + Name + "();");
			Text.MacroLine("\tfriend struct " + ClassConstructorName(Name) + "_Statics;");
			Text.MacroLine("public:");
			Text.MacroLine("\tDECLARE_CLASS(" + Name + ", " + Class.SuperName + ", COMPILED_IN_FLAGS(" + DeclaredClassFlags(Class)
				+ "), CASTCLASS_None, TEXT(" + Quoted(Module.PackageName) + "), " + Api + ")");
			if (!Class.WithinName.empty())
			{
				Text.MacroLine("\tDECLARE_WITHIN(" + Class.WithinName + ")");
			}
			if (!Class.ConfigName.empty())
			{
				Text.MacroLine("\tstatic const TCHAR* StaticConfigName() { return TEXT(" + Quoted(Class.ConfigName) + "); }");
			}
			if (!Class.bDeclaresObjectInitializerConstructor && !Class.bDeclaresDefaultConstructor)
			{
				Text.MacroLine("\t" + Api + " " + Name + "(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {}");
			}
			Text.MacroLine("\t" + Name + "(" + Name + "&&) = delete;");
			Text.MacroLine("\t" + Name + "(const " + Name + "&) = delete;");
			const bool bDefaultConstructorOnly = Class.bDeclaresDefaultConstructor && !Class.bDeclaresObjectInitializerConstructor;
			Text.MacroLine(std::string("\t") + (bDefaultConstructorOnly ? "DEFINE_DEFAULT_CONSTRUCTOR_CALL(" : "DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(")
				+ Name + ")");
			Text.Line(AccessLabel(Class.GeneratedBodyAccess));
			Text.Line();
		}

		/** Events have no native code; custom thunks are written by hand. */
		static bool HasGeneratedThunk(const FParsedFunction& Function)
		{
			return !Function.bCustomThunk && !Function.bEvent;
		}

		static std::string DeclaredClassFlags(const FParsedClass& Class)
		{
			std::string Flags = "0";
			for (const FNamedClassFlag& Flag : NamedClassFlags)
			{
				if (Class.ClassFlags & Flag.Value)
				{
					Flags += std::string(" | ") + Flag.Name;
				}
			}
			return Flags;
		}

		// The .gen.cpp.

		std::string EmitGeneratedSource()
		{
			FCodeText Body;
			for (const FParsedEnum& Enum : Header.Enums)
			{
				EmitEnum(Body, Enum);
			}
			for (const FParsedClass& Struct : Header.Structs)
			{
				EmitStruct(Body, Struct);
			}
			for (const FParsedClass& Class : Header.Classes)
			{
				EmitClass(Body, Class);
			}

			FCodeText Text;
			Text.Line("// Reflection code of " + Location.RelativePath + ", written by the header tool. Do not edit.");
			Text.Line("#include \"UObject/GeneratedCppIncludes.h\"");
			Text.Line("#include \"" + Location.IncludePath + "\"");
			Text.Line();
			for (const std::string& Declaration : UsedConstructors)
			{
				Text.Line(Declaration);
			}
			Text.Line();
			Text.Append(Body);
			return Text.Str();
		}

		void UsePackage()
		{
			UsedConstructors.insert("UPackage* " + PackageConstructor + "();");
		}

		void UseClass(const std::string& ClassName)
		{
			UsedConstructors.insert("UClass* " + ClassConstructorName(ClassName) + "();");
		}

		void UseClassNoRegister(const std::string& ClassName)
		{
			UsedConstructors.insert("UClass* " + ClassConstructorName(ClassName) + "_NoRegister();");
		}

		void UseStruct(const std::string& StructName)
		{
			UsedConstructors.insert("UScriptStruct* " + StructConstructorName(StructName) + "();");
		}

		void UseEnum(const std::string& EnumName)
		{
			UsedConstructors.insert("UEnum* " + EnumConstructorName(EnumName) + "();");
		}

		// Property records.

		/** Adds the record of a property (and of its inner properties) to Records. */
		void AddPropertyRecords(FPropertyRecords& Records, const std::string& Statics, const std::string& Member, const std::string& Name,
			const FPropertyType& Type, uint64 Flags, const std::string& ArrayDim, const std::string& Offset)
		{
			const std::string RecordType = std::string("UE4CodeGen_Private::") + RecordTypeName(Type.Kind);
			Records.Declarations.push_back("\tstatic const " + RecordType + " " + Member + ";");
			const std::string Base = "{ " + Quoted(Name) + ", nullptr, (EPropertyFlags)" + Hex64(Flags) + ", UE4CodeGen_Private::EPropertyGenFlags::"
				+ GenFlagName(Type.Kind) + ", " + ObjectFlagsOfRecords + ", " + ArrayDim + ", " + Offset + " }";
			Records.Definitions.push_back("const " + RecordType + " " + Statics + "::" + Member + " = { " + Base + RecordExtras(Type) + " };");
			Records.Members.push_back(Member);

			switch (Type.Kind)
			{
			case EPropertyKind::Array:
				AddInnerRecords(Records, Statics, Member + "_Inner", Name, Type.Inner[0]);
				break;
			case EPropertyKind::Set:
				AddInnerRecords(Records, Statics, Member + "_ElementProp", Name, Type.Inner[0]);
				break;
			case EPropertyKind::Map:
				AddInnerRecords(Records, Statics, Member + "_Key_KeyProp", Name + "_Key", Type.Inner[0]);
				AddInnerRecords(Records, Statics, Member + "_ValueProp", Name, Type.Inner[1]);
				break;
			case EPropertyKind::Enum:
				AddInnerRecords(Records, Statics, Member + "_Underlying", "UnderlyingType", Type.Inner[0]);
				break;
			default:
				break;
			}
		}

		void AddInnerRecords(FPropertyRecords& Records, const std::string& Statics, const std::string& Member, const std::string& Name, const FPropertyType& Type)
		{
			AddPropertyRecords(Records, Statics, Member, Name, Type, 0, "1", "0");
		}

		/** The fields a record type adds to FPropertyParamsBase. */
		std::string RecordExtras(const FPropertyType& Type)
		{
			switch (Type.Kind)
			{
			case EPropertyKind::Bool:
				return ", (uint32)sizeof(bool)";
			case EPropertyKind::Byte:
				if (Type.EnumName.empty())
				{
					return ", nullptr";
				}
				UseEnum(Type.EnumName);
				return ", " + EnumConstructorName(Type.EnumName);
			case EPropertyKind::Object:
				UseClassNoRegister(Type.ClassName);
				return ", " + ClassConstructorName(Type.ClassName) + "_NoRegister";
			case EPropertyKind::Class:
				UseClassNoRegister(Type.ClassName);
				return ", nullptr, " + ClassConstructorName(Type.ClassName) + "_NoRegister";
			case EPropertyKind::Struct:
				UseStruct(Type.StructName);
				return ", " + StructConstructorName(Type.StructName);
			case EPropertyKind::Enum:
				UseEnum(Type.EnumName);
				return ", " + EnumConstructorName(Type.EnumName);
			default:
				return std::string();
			}
		}

		/** The Statics members that hold Records, and the PropPointers declaration if there are any. */
		static void DeclareRecords(FCodeText& Text, const FPropertyRecords& Records)
		{
			for (const std::string& Declaration : Records.Declarations)
			{
				Text.Line(Declaration);
			}
			if (!Records.Members.empty())
			{
				Text.Line("\tstatic const UE4CodeGen_Private::FPropertyParamsBase* const PropPointers[];");
			}
		}

		static void DefineRecords(FCodeText& Text, const std::string& Statics, const FPropertyRecords& Records)
		{
			for (const std::string& Definition : Records.Definitions)
			{
				Text.Line(Definition);
			}
			if (Records.Members.empty())
			{
				return;
			}
			Text.Line("const UE4CodeGen_Private::FPropertyParamsBase* const " + Statics + "::PropPointers[] = {");
			for (const std::string& Member : Records.Members)
			{
				Text.Line("\t&" + Statics + "::" + Member + ",");
			}
			Text.Line("};");
		}

		static std::string PropPointersAndCount(const FPropertyRecords& Records)
		{
			return Records.Members.empty() ? "nullptr, 0" : "PropPointers, UE_ARRAY_COUNT(PropPointers)";
		}

		static std::string ArrayDimOf(const std::string& OwnerName, const FParsedProperty& Property)
		{
			if (Property.ArrayDimension.empty())
			{
				return "1";
			}
			const bool bLiteral = Property.ArrayDimension.find_first_not_of("0123456789") == std::string::npos;
			return bLiteral ? Property.ArrayDimension : "(int32)UE_ARRAY_COUNT(" + OwnerName + "::" + Property.Name + ")";
		}

		FPropertyRecords MemberRecords(const FParsedClass& Owner, const std::string& Statics)
		{
			FPropertyRecords Records;
			for (const FParsedProperty& Property : Owner.Properties)
			{
				AddPropertyRecords(Records, Statics, "NewProp_" + Property.Name, Property.Name, Property.Resolved, Property.PropertyFlags,
					ArrayDimOf(Owner.Name, Property), "STRUCT_OFFSET(" + Owner.Name + ", " + Property.Name + ")");
			}
			return Records;
		}

		/** One "construct once" function: the static object, built from the Statics' parameters on first call. */
		static void EmitConstructFunction(FCodeText& Text, const std::string& ReturnType, const std::string& FunctionName, const std::string& Variable,
			const std::string& Builder, const std::string& Params)
		{
			Text.Line(ReturnType + "* " + FunctionName + "()");
			Text.Line("{");
			Text.Line("\tstatic " + ReturnType + "* " + Variable + " = nullptr;");
			Text.Line("\tif (!" + Variable + ")");
			Text.Line("\t{");
			Text.Line("\t\tUE4CodeGen_Private::" + Builder + "(" + Variable + ", " + Params + ");");
			Text.Line("\t}");
			Text.Line("\treturn " + Variable + ";");
			Text.Line("}");
		}

		// Enumerations.

		void EmitEnum(FCodeText& Text, const FParsedEnum& Enum)
		{
			const std::string Constructor = EnumConstructorName(Enum.Name);
			const std::string Statics = Constructor + "_Statics";
			UseEnum(Enum.Name);
			UsePackage();
			Text.Line("static FCompiledInDeferEnum Z_CompiledInDeferEnum_UEnum_" + Enum.Name + "(" + Constructor + ", TEXT(" + Quoted(Module.PackageName)
				+ "), TEXT(" + Quoted(Enum.Name) + "), false, nullptr, nullptr);");
			Text.Line("template<> UEnum* StaticEnum<" + Enum.CppType() + ">()");
			Text.Line("{");
			Text.Line("\treturn " + Constructor + "();");
			Text.Line("}");
			Text.Line("struct " + Statics);
			Text.Line("{");
			Text.Line("\tstatic const UE4CodeGen_Private::FEnumeratorParam Enumerators[];");
			Text.Line("\tstatic const UE4CodeGen_Private::FEnumParams EnumParams;");
			Text.Line("};");
			Text.Line("const UE4CodeGen_Private::FEnumeratorParam " + Statics + "::Enumerators[] = {");
			for (const FParsedEnumerator& Enumerator : Enum.Enumerators)
			{
				const std::string Qualified = Enum.Name + "::" + Enumerator.Name;
				Text.Line("\t{ " + Quoted(Qualified) + ", (int64)" + Qualified + " },");
			}
			Text.Line("};");
			Text.Line("const UE4CodeGen_Private::FEnumParams " + Statics + "::EnumParams = {");
			Text.Line("\t" + OuterLambda(PackageConstructor) + ",");
			Text.Line("\t" + Quoted(Enum.Name) + ",");
			Text.Line("\t" + Quoted(Enum.CppType()) + ",");
			Text.Line("\tEnumerators,");
			Text.Line("\tUE_ARRAY_COUNT(Enumerators),");
			Text.Line(std::string("\t") + ObjectFlagsOfRecords + ",");
			Text.Line(std::string("\t") + (Enum.bEnumClass ? "2" : "0") + ",");
			Text.Line("};");
			EmitConstructFunction(Text, "UEnum", Constructor, "ReturnEnum", "ConstructUEnum", Statics + "::EnumParams");
			Text.Line();
		}

		// Structures.

		void EmitStruct(FCodeText& Text, const FParsedClass& Struct)
		{
			const std::string& Name = Struct.Name;
			const std::string ReflectedName = WithoutPrefix(Name);
			const std::string Constructor = StructConstructorName(Name);
			const std::string Statics = Constructor + "_Statics";
			const std::string Registrar = "FScriptStruct_" + Module.Name + "_StaticRegisterNatives" + Name;
			UseStruct(Name);
			UsePackage();
			if (!Struct.SuperName.empty())
			{
				UseStruct(Struct.SuperName);
			}

			Text.Line("class UScriptStruct* " + Name + "::StaticStruct()");
			Text.Line("{");
			Text.Line("\treturn " + Constructor + "();");
			Text.Line("}");
			Text.Line("static FCompiledInDeferStruct Z_CompiledInDeferStruct_UScriptStruct_" + Name + "(" + Name + "::StaticStruct, TEXT("
				+ Quoted(Module.PackageName) + "), TEXT(" + Quoted(ReflectedName) + "), false, nullptr, nullptr);");
			Text.Line("static struct " + Registrar);
			Text.Line("{");
			Text.Line("\t" + Registrar + "()");
			Text.Line("\t{");
			Text.Line("\t\tUScriptStruct::DeferCppStructOps(FName(TEXT(" + Quoted(ReflectedName) + ")), new UScriptStruct::TCppStructOps<" + Name + ">);");
			Text.Line("\t}");
			Text.Line("} ScriptStruct_" + Module.Name + "_StaticRegisterNatives" + Name + ";");

			const FPropertyRecords Records = MemberRecords(Struct, Statics);
			Text.Line("struct " + Statics);
			Text.Line("{");
			DeclareRecords(Text, Records);
			Text.Line("\tstatic const UE4CodeGen_Private::FStructParams ReturnStructParams;");
			Text.Line("};");
			DefineRecords(Text, Statics, Records);
			Text.Line("const UE4CodeGen_Private::FStructParams " + Statics + "::ReturnStructParams = {");
			Text.Line("\t" + OuterLambda(PackageConstructor) + ",");
			Text.Line("\t" + (Struct.SuperName.empty() ? std::string("nullptr") : StructConstructorName(Struct.SuperName)) + ",");
			Text.Line("\t" + Quoted(ReflectedName) + ",");
			Text.Line("\tsizeof(" + Name + "),");
			Text.Line("\talignof(" + Name + "),");
			Text.Line("\t" + PropPointersAndCount(Records) + ",");
			Text.Line(std::string("\t") + ObjectFlagsOfRecords + ",");
			Text.Line("\t" + Hex32(STRUCT_Native) + ",");
			Text.Line("};");
			EmitConstructFunction(Text, "UScriptStruct", Constructor, "ReturnStruct", "ConstructUScriptStruct", Statics + "::ReturnStructParams");
			Text.Line();
		}

		// Classes.

		void EmitClass(FCodeText& Text, const FParsedClass& Class)
		{
			UseClass(Class.Name);
			UseClassNoRegister(Class.Name);
			UseClass(Class.SuperName);
			UsePackage();
			EmitRegisterNatives(Text, Class);
			for (const FParsedFunction& Function : Class.Functions)
			{
				if (HasGeneratedThunk(Function))
				{
					EmitThunk(Text, Class, Function);
				}
			}
			for (const FParsedFunction& Function : Class.Functions)
			{
				EmitFunctionRecord(Text, Class, Function);
				if (Function.bEvent)
				{
					EmitEventBody(Text, Class, Function);
				}
			}
			EmitClassRecord(Text, Class);
		}

		static void EmitRegisterNatives(FCodeText& Text, const FParsedClass& Class)
		{
			const std::string& Name = Class.Name;
			std::vector<const FParsedFunction*> NativeFunctions;
			for (const FParsedFunction& Function : Class.Functions)
			{
				if (!Function.bEvent)
				{
					NativeFunctions.push_back(&Function);
				}
			}
			Text.Line("void " + Name + "::StaticRegisterNatives" + Name + "()");
			Text.Line("{");
			if (!NativeFunctions.empty())
			{
				Text.Line("\tUClass* Class = " + Name + "::StaticClass();");
				Text.Line("\tstatic const FNameNativePtrPair Funcs[] = {");
				for (const FParsedFunction* Function : NativeFunctions)
				{
					Text.Line("\t\t{ " + Quoted(Function->Name) + ", &" + Name + "::exec" + Function->Name + " },");
				}
				Text.Line("\t};");
				Text.Line("\tFNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));");
			}
			Text.Line("}");
		}

		/** How a thunk reads one argument from the frame, and how it passes it on. */
		struct FThunkArgument
		{
			std::string Read;
			std::string Pass;
		};

		static FThunkArgument ThunkArgument(const FParsedParameter& Parameter)
		{
			const FPropertyType& Type = Parameter.Resolved;
			// What the frame hands over as an out parameter (any non-const reference, and a constant
			// one to a structure or container) is read in place: from a parameter block the step
			// records the caller's address and copies nothing into a local.
			const bool bByReference = Parameter.Type.bReference && (Parameter.PropertyFlags & CPF_OutParm) != 0;
			const std::string Variable = (bByReference ? "Z_Param_Out_" : "Z_Param_") + Parameter.Name;
			const std::string Ref = bByReference ? "_REF" : "";
			FThunkArgument Argument{ std::string(), Variable };
			switch (Type.Kind)
			{
			case EPropertyKind::Bool:
				Argument.Read = "P_GET_UBOOL" + Ref + "(" + Variable + ");";
				break;
			case EPropertyKind::Object:
				Argument.Read = "P_GET_OBJECT" + Ref + "(" + Type.ClassName + ", " + Variable + ");";
				break;
			case EPropertyKind::Class:
				Argument.Read = "P_GET_OBJECT" + Ref + "(UClass, " + Variable + ");";
				if (Type.bSubclassOf)
				{
					// TSubclassOf holds nothing but the class pointer, so the reference can be reinterpreted.
					Argument.Pass = bByReference ? "*(" + Type.CppType + "*)&" + Variable : Type.CppType + "(" + Variable + ")";
				}
				break;
			case EPropertyKind::Struct:
				Argument.Read = "P_GET_STRUCT" + Ref + "(" + Type.StructName + ", " + Variable + ");";
				break;
			case EPropertyKind::Array:
				Argument.Read = "P_GET_TARRAY" + Ref + "(" + Type.Inner[0].CppType + ", " + Variable + ");";
				break;
			case EPropertyKind::Set:
				Argument.Read = "P_GET_TSET" + Ref + "(" + Type.Inner[0].CppType + ", " + Variable + ");";
				break;
			case EPropertyKind::Map:
				Argument.Read = "P_GET_TMAP" + Ref + "(" + Type.Inner[0].CppType + ", " + Type.Inner[1].CppType + ", " + Variable + ");";
				break;
			case EPropertyKind::Enum:
				Argument.Read = "P_GET_ENUM" + Ref + "(" + Type.EnumCppType + ", " + Variable + ");";
				break;
			default:
				Argument.Read = "P_GET_PROPERTY" + Ref + "(" + PropertyClassName(Type.Kind) + ", " + Variable + ");";
				if (!Type.EnumName.empty())
				{
					Argument.Pass = bByReference ? "(" + Type.CppType + "&)(" + Variable + ")" : Type.EnumCppType + "(" + Variable + ")";
				}
				break;
			}
			return Argument;
		}

		static void EmitThunk(FCodeText& Text, const FParsedClass& Class, const FParsedFunction& Function)
		{
			std::string Arguments;
			Text.Line("DEFINE_FUNCTION(" + Class.Name + "::exec" + Function.Name + ")");
			Text.Line("{");
			if (Function.bStatic)
			{
				Text.Line("\t(void)Context;");
			}
			if (!Function.ReturnValue)
			{
				Text.Line("\t(void)Z_Param__Result;");
			}
			for (const FParsedParameter& Parameter : Function.Parameters)
			{
				const FThunkArgument Argument = ThunkArgument(Parameter);
				Text.Line("\t" + Argument.Read);
				Arguments += (Arguments.empty() ? "" : ", ") + Argument.Pass;
			}
			Text.Line("\tP_FINISH;");
			Text.Line("\tP_NATIVE_BEGIN;");
			const std::string Callee = Function.bStatic ? Class.Name + "::" : std::string("P_THIS->");
			const std::string Store = Function.ReturnValue ? "*(" + Function.ReturnValue->Type.Spell(true) + "*)Z_Param__Result = " : std::string();
			Text.Line("\t" + Store + Callee + Function.Name + "(" + Arguments + ");");
			Text.Line("\tP_NATIVE_END;");
			Text.Line("}");
		}

		static std::string FunctionStaticsName(const FParsedClass& Class, const FParsedFunction& Function)
		{
			return "Z_Construct_UFunction_" + Class.Name + "_" + Function.Name + "_Statics";
		}

		static std::string ParmsName(const FParsedClass& Class, const FParsedFunction& Function)
		{
			return WithoutPrefix(Class.Name) + "_event" + Function.Name + "_Parms";
		}

		/**
		 * The C++ body of an event: its arguments go into a parameter block, the call goes by name
		 * to the object's class (where content may have replaced it), and out arguments come back.
		 */
		static void EmitEventBody(FCodeText& Text, const FParsedClass& Class, const FParsedFunction& Function)
		{
			std::string Declaration;
			for (const FParsedParameter& Parameter : Function.Parameters)
			{
				const FCppType& Type = Parameter.Type;
				Declaration += (Declaration.empty() ? "" : ", ") + std::string(Type.bConst && !Type.bPointer ? "const " : "") + Type.Spell(true)
					+ (Type.bReference ? "&" : "") + " " + Parameter.Name;
			}
			Text.Line("void " + Class.Name + "::" + Function.Name + "(" + Declaration + ")" + (Function.bConst ? " const" : ""));
			Text.Line("{");
			Text.Line("\tstatic const FName FunctionName(TEXT(" + Quoted(Function.Name) + "));");
			std::string Block = "nullptr";
			if (!Function.Parameters.empty())
			{
				Block = "&Parms";
				Text.Line("\t" + FunctionStaticsName(Class, Function) + "::" + ParmsName(Class, Function) + " Parms;");
				for (const FParsedParameter& Parameter : Function.Parameters)
				{
					Text.Line("\tParms." + Parameter.Name + " = " + Parameter.Name + ";");
				}
			}
			const std::string Self = Function.bConst ? "const_cast<" + Class.Name + "*>(this)->" : std::string();
			Text.Line("\t" + Self + "ProcessEvent(FindFunctionChecked(FunctionName), " + Block + ");");
			for (const FParsedParameter& Parameter : Function.Parameters)
			{
				if ((Parameter.PropertyFlags & CPF_OutParm) && !Parameter.Type.bConst)
				{
					Text.Line("\t" + Parameter.Name + " = Parms." + Parameter.Name + ";");
				}
			}
			Text.Line("}");
		}

		void EmitFunctionRecord(FCodeText& Text, const FParsedClass& Class, const FParsedFunction& Function)
		{
			const std::string Constructor = "Z_Construct_UFunction_" + Class.Name + "_" + Function.Name;
			const std::string Statics = FunctionStaticsName(Class, Function);
			const std::string Parms = ParmsName(Class, Function);

			std::vector<const FParsedParameter*> Parameters;
			for (const FParsedParameter& Parameter : Function.Parameters)
			{
				Parameters.push_back(&Parameter);
			}
			if (Function.ReturnValue)
			{
				Parameters.push_back(&*Function.ReturnValue);
			}
			FPropertyRecords Records;
			for (const FParsedParameter* Parameter : Parameters)
			{
				AddPropertyRecords(Records, Statics, "NewProp_" + Parameter->Name, Parameter->Name, Parameter->Resolved, Parameter->PropertyFlags, "1",
					"STRUCT_OFFSET(" + Parms + ", " + Parameter->Name + ")");
			}

			Text.Line("struct " + Statics);
			Text.Line("{");
			if (!Parameters.empty())
			{
				Text.Line("\tstruct " + Parms);
				Text.Line("\t{");
				for (const FParsedParameter* Parameter : Parameters)
				{
					Text.Line("\t\t" + Parameter->Resolved.CppType + " " + Parameter->Name + ";");
				}
				Text.Line("\t};");
			}
			DeclareRecords(Text, Records);
			Text.Line("\tstatic const UE4CodeGen_Private::FFunctionParams FuncParams;");
			Text.Line("};");
			DefineRecords(Text, Statics, Records);
			const std::string Layout = Parameters.empty() ? "0, 0" : "sizeof(" + Parms + "), alignof(" + Parms + ")";
			Text.Line("const UE4CodeGen_Private::FFunctionParams " + Statics + "::FuncParams = { " + OuterLambda(ClassConstructorName(Class.Name)) + ", "
				+ Quoted(Function.Name) + ", " + PropPointersAndCount(Records) + ", " + Layout + ", (EFunctionFlags)" + Hex32(Function.FunctionFlags) + " };");
			EmitConstructFunction(Text, "UFunction", Constructor, "ReturnFunction", "ConstructUFunction", Statics + "::FuncParams");
		}

		void EmitClassRecord(FCodeText& Text, const FParsedClass& Class)
		{
			const std::string& Name = Class.Name;
			const std::string Constructor = ClassConstructorName(Name);
			const std::string Statics = Constructor + "_Statics";
			const FPropertyRecords Records = MemberRecords(Class, Statics);

			Text.Line("UClass* " + Constructor + "_NoRegister()");
			Text.Line("{");
			Text.Line("\treturn " + Name + "::StaticClass();");
			Text.Line("}");
			Text.Line("struct " + Statics);
			Text.Line("{");
			Text.Line("\tstatic UObject* (*const DependentSingletons[])();");
			if (!Class.Functions.empty())
			{
				Text.Line("\tstatic const UE4CodeGen_Private::FClassFunctionLinkInfo FuncInfo[];");
			}
			DeclareRecords(Text, Records);
			Text.Line("\tstatic const UE4CodeGen_Private::FClassParams ClassParams;");
			Text.Line("};");
			Text.Line("UObject* (*const " + Statics + "::DependentSingletons[])() = {");
			Text.Line("\t" + OuterLambda(ClassConstructorName(Class.SuperName)) + ",");
			Text.Line("\t" + OuterLambda(PackageConstructor) + ",");
			Text.Line("};");
			if (!Class.Functions.empty())
			{
				Text.Line("const UE4CodeGen_Private::FClassFunctionLinkInfo " + Statics + "::FuncInfo[] = {");
				for (const FParsedFunction& Function : Class.Functions)
				{
					Text.Line("\t{ &Z_Construct_UFunction_" + Name + "_" + Function.Name + ", " + Quoted(Function.Name) + " },");
				}
				Text.Line("};");
			}
			DefineRecords(Text, Statics, Records);
			Text.Line("const UE4CodeGen_Private::FClassParams " + Statics + "::ClassParams = {");
			Text.Line("\t&" + Name + "::StaticClass,");
			Text.Line("\tDependentSingletons, UE_ARRAY_COUNT(DependentSingletons),");
			Text.Line("\t" + Hex32(Class.ClassFlags | CLASS_Native | CLASS_MatchedSerializers) + "u,");
			Text.Line(std::string("\t") + (Class.Functions.empty() ? "nullptr, 0" : "FuncInfo, UE_ARRAY_COUNT(FuncInfo)") + ",");
			Text.Line("\t" + PropPointersAndCount(Records) + ",");
			Text.Line("\t" + (Class.ConfigName.empty() ? std::string("nullptr") : Quoted(Class.ConfigName)) + ",");
			Text.Line("};");
			EmitConstructFunction(Text, "UClass", Constructor, "OuterClass", "ConstructUClass", Statics + "::ClassParams");
			// The module's package source queues the class, in the module's registration order.
			Text.Line("IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(" + Name + ");");
			Text.Line();
		}

		const FModuleInfo& Module;
		const FParsedHeader& Header;
		const FHeaderLocation& Location;
		const std::string PackageConstructor;
		/** Declarations of the construction functions the file refers to, sorted so that output is stable. */
		std::set<std::string> UsedConstructors;
	};
}

std::string PackageConstructorName(const FModuleInfo& Module)
{
	std::string Name = "Z_Construct_UPackage_";
	for (const char Character : Module.PackageName)
	{
		Name += std::isalnum(static_cast<unsigned char>(Character)) ? Character : '_';
	}
	return Name;
}

FGeneratedFiles EmitHeaderFiles(const FModuleInfo& Module, const FParsedHeader& Header, const FHeaderLocation& Location)
{
	return FHeaderEmitter(Module, Header, Location).Run();
}

std::string EmitPackageSource(const FModuleInfo& Module, const std::vector<FClassRegistration>& Registrations, uint32 BodyCrc, uint32 DeclarationsCrc)
{
	const std::string Constructor = PackageConstructorName(Module);
	FCodeText Text;
	Text.Line("// The package of the module " + Module.Name + " and the queueing of its classes, written by the header tool. Do not edit.");
	Text.Line("#include \"UObject/GeneratedCppIncludes.h\"");
	std::set<std::string> Included;
	for (const FClassRegistration& Registration : Registrations)
	{
		if (Included.insert(Registration.IncludePath).second)
		{
			Text.Line("#include \"" + Registration.IncludePath + "\"");
		}
	}
	Text.Line();
	Text.Line("UPackage* " + Constructor + "()");
	Text.Line("{");
	Text.Line("\tstatic UPackage* ReturnPackage = nullptr;");
	Text.Line("\tif (!ReturnPackage)");
	Text.Line("\t{");
	Text.Line("\t\tstatic const UE4CodeGen_Private::FPackageParams PackageParams = {");
	Text.Line("\t\t\t" + Quoted(Module.PackageName) + ",");
	Text.Line("\t\t\tnullptr,");
	Text.Line("\t\t\t0,");
	Text.Line("\t\t\tPKG_CompiledIn | 0x00000000,");
	Text.Line("\t\t\t" + Hex32(BodyCrc) + ",");
	Text.Line("\t\t\t" + Hex32(DeclarationsCrc) + ",");
	Text.Line("\t\t};");
	Text.Line("\t\tUE4CodeGen_Private::ConstructUPackage(ReturnPackage, PackageParams);");
	Text.Line("\t}");
	Text.Line("\treturn ReturnPackage;");
	Text.Line("}");
	// Static initialisation runs the definitions of one file in order: each class is queued,
	// then the construction of its record, before the next class.
	for (const FClassRegistration& Registration : Registrations)
	{
		const std::string& Name = Registration.Class->Name;
		const std::string ClassConstructor = ClassConstructorName(Name);
		Text.Line();
		Text.Line("UClass* " + ClassConstructor + "();");
		Text.Line("static TClassCompiledInDefer<" + Name + "> AutoInitialize" + Name + "(TEXT(" + Quoted(Name) + "), sizeof(" + Name + "), "
			+ Hex32(Crc32(Registration.Class->DeclarationText)) + ");");
		Text.Line("static FCompiledInDefer Z_CompiledInDefer_UClass_" + Name + "(" + ClassConstructor + ", &" + Name + "::StaticClass, TEXT("
			+ Quoted(Module.PackageName) + "), TEXT(" + Quoted(Name) + "), false, nullptr, nullptr, nullptr);");
	}
	return Text.Str();
}
