/*
 * Collects the registrations made during static initialisation and turns the generated parameter
 * records into packages, classes, structs, enumerations and functions. ProcessNewlyLoadedUObjects
 * drives this: it registers the classes, runs the queued construct functions and creates the
 * default objects last. The ConstructU functions call one another through function pointers in the
 * records. They therefore work recursively, and an already filled out pointer or CLASS_Constructed
 * ends the recursion.
 */
#include "UObject/UObjectGlobals.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "Templates/Casts.h"

namespace
{
	/** Registrations queued during static initialisation and not yet processed. */
	struct FPendingRegistrations
	{
		TArray<FFieldCompiledInInfo*> Classes;
		// How far Classes has been processed. The array is never cleared, so a later call
		// continues from here and registers just the new entries.
		int32 NumClassesRegistered = 0;
		TArray<UClass* (*)()> ClassRecords;
		TArray<UScriptStruct* (*)()> StructRecords;
		TArray<UEnum* (*)()> EnumRecords;
	};

	FPendingRegistrations& GetPendingRegistrations()
	{
		// Created on first use, since registrations come from static initialisers, whose order
		// across source files is not fixed.
		static FPendingRegistrations Pending;
		return Pending;
	}

	/** Runs every queued function, including those that running them queues, then forgets them. */
	template<typename FunctionType>
	void RunQueued(TArray<FunctionType>& Queue)
	{
		while (Queue.Num() > 0)
		{
			// The batch is moved out first, so that a function which queues more does not change
			// the array being iterated. The outer loop then picks up the additions.
			TArray<FunctionType> Batch = MoveTemp(Queue);
			Queue.Reset();
			for (FunctionType Function : Batch)
			{
				Function();
			}
		}
	}
}

FFieldCompiledInInfo::FFieldCompiledInInfo(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc)
	: Name(InName)
	, Size(InClassSize)
	, Crc(InCrc)
{
	// Only the pointer is kept, so the info must still exist when its class is registered.
	GetPendingRegistrations().Classes.Add(this);
}

const TArray<FFieldCompiledInInfo*>& GetDeferredClassRegistrations()
{
	return GetPendingRegistrations().Classes;
}

// The stand-in queues the register functions only: it has no loader that would look records
// up by name or build dynamic classes, so the rest of the arguments go unused.

FCompiledInDefer::FCompiledInDefer(UClass* (*InRegister)(), UClass* (* /*InStaticClass*/)(), const TCHAR* /*PackageName*/, const TCHAR* /*Name*/,
	bool /*bDynamic*/, const TCHAR* /*DynamicPackageName*/, const TCHAR* /*DynamicPathName*/, void (* /*InInitSearchableValues*/)(TMap<FName, FName>&))
{
	GetPendingRegistrations().ClassRecords.Add(InRegister);
}

FCompiledInDeferStruct::FCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* /*PackageName*/, const TCHAR* /*Name*/, bool /*bDynamic*/,
	const TCHAR* /*DynamicPackageName*/, const TCHAR* /*DynamicPathName*/)
{
	GetPendingRegistrations().StructRecords.Add(InRegister);
}

FCompiledInDeferEnum::FCompiledInDeferEnum(UEnum* (*InRegister)(), const TCHAR* /*PackageName*/, const TCHAR* /*Name*/, bool /*bDynamic*/,
	const TCHAR* /*DynamicPackageName*/, const TCHAR* /*DynamicPathName*/)
{
	GetPendingRegistrations().EnumRecords.Add(InRegister);
}

void ProcessNewlyLoadedUObjects()
{
	FPendingRegistrations& Pending = GetPendingRegistrations();
	TArray<UClass*> NewClasses;
	// The size is read again in each round, so entries added while a class registers are handled
	// too.
	for (; Pending.NumClassesRegistered < Pending.Classes.Num(); ++Pending.NumClassesRegistered)
	{
		NewClasses.Add(Pending.Classes[Pending.NumClassesRegistered]->Register());
	}
	// Enumerations and structs come before the classes, whose properties may refer to them. A
	// record needed earlier is still built on demand through the functions in the parameters.
	RunQueued(Pending.EnumRecords);
	RunQueued(Pending.StructRecords);
	RunQueued(Pending.ClassRecords);
	for (UClass* Class : NewClasses)
	{
		// Default objects wait until the class records have run, because their construction relies
		// on classes with linked properties.
		Class->GetDefaultObject();
	}
}

namespace UE4CodeGen_Private
{
	namespace
	{
		UClass* GetPropertyClass(EPropertyGenFlags Kind)
		{
			switch (Kind)
			{
			case EPropertyGenFlags::Byte: return UByteProperty::StaticClass();
			case EPropertyGenFlags::Int8: return UInt8Property::StaticClass();
			case EPropertyGenFlags::Int16: return UInt16Property::StaticClass();
			case EPropertyGenFlags::Int: return UIntProperty::StaticClass();
			case EPropertyGenFlags::Int64: return UInt64Property::StaticClass();
			case EPropertyGenFlags::UInt16: return UUInt16Property::StaticClass();
			case EPropertyGenFlags::UInt32: return UUInt32Property::StaticClass();
			case EPropertyGenFlags::UInt64: return UUInt64Property::StaticClass();
			case EPropertyGenFlags::Float: return UFloatProperty::StaticClass();
			case EPropertyGenFlags::Double: return UDoubleProperty::StaticClass();
			case EPropertyGenFlags::Bool: return UBoolProperty::StaticClass();
			case EPropertyGenFlags::Str: return UStrProperty::StaticClass();
			case EPropertyGenFlags::Name: return UNameProperty::StaticClass();
			case EPropertyGenFlags::Text: return UTextProperty::StaticClass();
			case EPropertyGenFlags::Object: return UObjectProperty::StaticClass();
			case EPropertyGenFlags::Class: return UClassProperty::StaticClass();
			case EPropertyGenFlags::Struct: return UStructProperty::StaticClass();
			case EPropertyGenFlags::Array: return UArrayProperty::StaticClass();
			case EPropertyGenFlags::Map: return UMapProperty::StaticClass();
			case EPropertyGenFlags::Set: return USetProperty::StaticClass();
			case EPropertyGenFlags::Enum: return UEnumProperty::StaticClass();
			}
			checkNoEntry();
			return nullptr;
		}

		/**
		 * Builds the property of the record at Index in Outer and moves Index past it and past
		 * the records of its inner properties.
		 */
		UProperty* ConstructUProperty(UObject* Outer, const FPropertyParamsBase* const* PropertyArray, int32 NumProperties, int32& Index)
		{
			// A container's record is followed directly by those of its inner properties. A map
			// record at index 3 takes its key from 4 and its value from 5, and Index comes back as
			// 6.
			checkf(Index < NumProperties, TEXT("A container property record lacks the records of its inner properties"));
			const FPropertyParamsBase& Params = *PropertyArray[Index++];
			UProperty* Property = static_cast<UProperty*>(StaticConstructObject_Internal(
				GetPropertyClass(Params.Flags), Outer, FName(Params.NameUTF8), Params.ObjectFlags & ~RF_MarkAsNative));
			Property->ArrayDim = Params.ArrayDim;
			Property->PropertyFlags = Params.PropertyFlags;
			Property->Offset_Internal = Params.Offset;

			switch (Params.Flags)
			{
			case EPropertyGenFlags::Byte:
				// A plain byte has no enumeration function, and Enum then stays null.
				static_cast<UByteProperty*>(Property)->Enum = static_cast<const FBytePropertyParams&>(Params).EnumFunc
					? static_cast<const FBytePropertyParams&>(Params).EnumFunc() : nullptr;
				break;
			case EPropertyGenFlags::Bool:
				// The size of a bool comes from its record; the other kinds get no element size
				// here.
				Property->ElementSize = int32(static_cast<const FBoolPropertyParams&>(Params).ElementSize);
				break;
			case EPropertyGenFlags::Object:
				static_cast<UObjectProperty*>(Property)->PropertyClass = static_cast<const FObjectPropertyParams&>(Params).ClassFunc();
				break;
			case EPropertyGenFlags::Class:
			{
				const FClassPropertyParams& ClassParams = static_cast<const FClassPropertyParams&>(Params);
				// A record without a class function means a reference to UClass itself.
				static_cast<UClassProperty*>(Property)->PropertyClass = ClassParams.ClassFunc ? ClassParams.ClassFunc() : UClass::StaticClass();
				static_cast<UClassProperty*>(Property)->MetaClass = ClassParams.MetaClassFunc();
				break;
			}
			case EPropertyGenFlags::Struct:
				static_cast<UStructProperty*>(Property)->Struct = static_cast<const FStructPropertyParams&>(Params).ScriptStructFunc();
				break;
			case EPropertyGenFlags::Enum:
			{
				UEnumProperty* EnumProperty = static_cast<UEnumProperty*>(Property);
				EnumProperty->Enum = static_cast<const FEnumPropertyParams&>(Params).EnumFunc();
				// The inner property gets the enumeration property as its outer. The cast gives
				// null for a kind that is not numeric, which the check below catches.
				EnumProperty->UnderlyingProp = Cast<UNumericProperty>(ConstructUProperty(Property, PropertyArray, NumProperties, Index));
				checkf(EnumProperty->UnderlyingProp, TEXT("An enumeration property needs a numeric underlying property"));
				break;
			}
			case EPropertyGenFlags::Array:
				static_cast<UArrayProperty*>(Property)->Inner = ConstructUProperty(Property, PropertyArray, NumProperties, Index);
				break;
			case EPropertyGenFlags::Map:
				// The order of these two calls matters, since each takes the next record: key
				// first, then value.
				static_cast<UMapProperty*>(Property)->KeyProp = ConstructUProperty(Property, PropertyArray, NumProperties, Index);
				static_cast<UMapProperty*>(Property)->ValueProp = ConstructUProperty(Property, PropertyArray, NumProperties, Index);
				break;
			case EPropertyGenFlags::Set:
				static_cast<USetProperty*>(Property)->ElementProp = ConstructUProperty(Property, PropertyArray, NumProperties, Index);
				break;
			// The remaining kinds carry nothing beyond the common fields set above.
			default:
				break;
			}
			return Property;
		}

		void ConstructUProperties(UStruct* Owner, const FPropertyParamsBase* const* PropertyArray, int32 NumProperties)
		{
			// The header has no increment because ConstructUProperty moves Index, possibly by
			// several records. Just the outermost property becomes a child of Owner; inner ones
			// hang on their container.
			for (int32 Index = 0; Index < NumProperties;)
			{
				Owner->AddChild(ConstructUProperty(Owner, PropertyArray, NumProperties, Index));
			}
		}
	}

	void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params)
	{
		// The outer object must exist first, and asking for it can build this function, so the
		// test has to come after this call.
		UObject* Outer = Params.OuterFunc();
		if (OutFunction)
		{
			// Building the outer class built this function on the way.
			return;
		}
		UFunction* NewFunction = static_cast<UFunction*>(StaticConstructObject_Internal(
			UFunction::StaticClass(), Outer, FName(Params.NameUTF8), RF_Public | RF_Transient | RF_MarkAsNative));
		// Set before the function is complete, so that a nested request finds this object and does
		// not build a second one.
		OutFunction = NewFunction;
		NewFunction->FunctionFlags = Params.FunctionFlags;
		NewFunction->SetPropertiesSize(Params.StructureSize);
		// A record may give an alignment of 0, which is raised to 1.
		NewFunction->SetMinAlignment(Params.StructureAlignment > 0 ? Params.StructureAlignment : 1);
		ConstructUProperties(NewFunction, Params.PropertyArray, Params.NumProperties);
		// Linked after size, alignment and properties are in place, since it works from them.
		NewFunction->Link();
		// The outer object need not be a class; in that case the function is not entered in any
		// function map.
		if (UClass* OwnerClass = Cast<UClass>(Outer))
		{
			OwnerClass->AddChild(NewFunction);
			OwnerClass->AddFunctionToFunctionMap(NewFunction, NewFunction->GetFName());
		}
		NewFunction->Bind();
	}

	void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
	{
		UObject* Outer = Params.OuterFunc();
		if (OutEnum)
		{
			return;
		}
		UEnum* NewEnum = static_cast<UEnum*>(StaticConstructObject_Internal(UEnum::StaticClass(), Outer, FName(Params.NameUTF8), Params.ObjectFlags));
		OutEnum = NewEnum;
		TArray<TPair<FName, int64>> Names;
		for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
		{
			// The enumerators keep the order of the record, and their values are taken as given.
			Names.Add(TPair<FName, int64>{FName(Params.EnumeratorParams[Index].NameUTF8), Params.EnumeratorParams[Index].Value});
		}
		NewEnum->SetEnums(Names, UEnum::ECppForm(Params.CppForm));
		NewEnum->CppType = FString(Params.CppTypeUTF8);
	}

	void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
	{
		UObject* Outer = Params.OuterFunc();
		// Building the outer object or the parent struct can lead back to this struct, so
		// OutStruct is tested after both calls.
		UScriptStruct* SuperStruct = Params.SuperFunc ? Params.SuperFunc() : nullptr;
		if (OutStruct)
		{
			return;
		}
		UScriptStruct* NewStruct = static_cast<UScriptStruct*>(StaticConstructObject_Internal(
			UScriptStruct::StaticClass(), Outer, FName(Params.NameUTF8), Params.ObjectFlags));
		OutStruct = NewStruct;
		// The parent must be set before Link, which lays the struct out on top of it.
		NewStruct->SetSuperStruct(SuperStruct);
		NewStruct->StructFlags = EStructFlags(Params.StructFlags);
		NewStruct->SetPropertiesSize(int32(Params.SizeOf));
		NewStruct->SetMinAlignment(int32(Params.AlignOf));
		NewStruct->PrepareCppStructOps();
		ConstructUProperties(NewStruct, Params.PropertyArray, Params.NumProperties);
		NewStruct->Link();
	}

	void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
	{
		if (OutPackage)
		{
			return;
		}
		UPackage* NewPackage = CreatePackage(nullptr, *FString(Params.NameUTF8));
		// Set before the singletons run, because they may ask for this package as their outer and
		// must get this one.
		OutPackage = NewPackage;
		NewPackage->SetPackageFlags(EPackageFlags(Params.PackageFlags));
		// Rooting keeps the package from being garbage collected even when nothing refers to it.
		NewPackage->AddToRoot();
		for (int32 Index = 0; Index < Params.NumSingletons; ++Index)
		{
			Params.SingletonFuncArray[Index]();
		}
	}

	void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		// A class may be registered but not yet constructed, so a filled pointer alone is not
		// enough to return early here.
		if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		for (int32 Index = 0; Index < Params.NumDependencySingletons; ++Index)
		{
			// Dependencies, such as a parent class, are built first. One of them can lead back to
			// this class, which is why the flag is tested again below.
			Params.DependencySingletonFuncArray[Index]();
		}
		UClass* NewClass = Params.ClassNoRegisterFunc();
		OutClass = NewClass;
		if (NewClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		// The flag is set before properties and functions are built: these ask for this class
		// again as their outer, and would otherwise start constructing it a second time.
		NewClass->ClassFlags |= EClassFlags(Params.ClassFlags) | CLASS_Constructed;
		if (Params.ClassConfigNameUTF8)
		{
			NewClass->ClassConfigName = FName(Params.ClassConfigNameUTF8);
		}
		ConstructUProperties(NewClass, Params.PropertyArray, Params.NumProperties);
		for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
		{
			// The created function adds itself to the class in ConstructUFunction, so its return
			// value is not needed here.
			Params.FunctionLinkArray[Index].CreateFuncPtr();
		}
		// Comes last, when the properties and functions of the class are in place.
		NewClass->Link();
	}
}
