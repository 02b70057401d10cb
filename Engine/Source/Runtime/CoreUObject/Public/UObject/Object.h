// The base class of every reflected object.
#pragma once

#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"

class UFunction;
class UPackage;
class FReferenceCollector;
struct FFrame;

class COREUOBJECT_API UObject : public UObjectBase
{
	DECLARE_CLASS(UObject, UObject, CLASS_Abstract | CLASS_NoExport | CLASS_Intrinsic | CLASS_Native | CLASS_MatchedSerializers, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UObject)
	typedef UObject WithinClass;
	static void StaticRegisterNativesUObject();
	/** Classes that name no configuration file of their own use the engine's. */
	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }

public:
	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);
	virtual ~UObject();

	UObject(UObject&&) = delete;
	UObject(const UObject&) = delete;

	/** Reports the objects this object holds outside reflected properties; derived classes chain to Super. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	/** Called after the constructor and the initialisation of content-defined properties. */
	virtual void PostInitProperties() {}
	/** First step of destruction by the garbage collector; other unreachable objects still exist. */
	virtual void BeginDestroy() {}
	/** Last step before the destructor. */
	virtual void FinishDestroy() {}

	FString GetName() const { return GetFName().ToString(); }
	/** "Package.Outer:Name" for objects within objects, "Package.Name" for objects of a package. */
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	/** Class name, a blank and the path name. */
	FString GetFullName() const;
	UPackage* GetOutermost() const;

	bool IsA(const UClass* SomeBase) const;
	template<class T>
	bool IsA() const { return IsA(T::StaticClass()); }

	template<class T>
	T* GetTypedOuter() const
	{
		for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
		{
			if (Outer->IsA<T>())
			{
				return static_cast<T*>(Outer);
			}
		}
		return nullptr;
	}

	/** A class default object or another archetype. */
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

	void AddToRoot() { SetInternalFlags(EInternalObjectFlags::RootSet); }
	void RemoveFromRoot() { ClearInternalFlags(EInternalObjectFlags::RootSet); }
	bool IsRooted() const { return HasAnyInternalFlags(EInternalObjectFlags::RootSet); }

	/** The reflected function of this object's class (or a base) with that name. */
	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;

	/**
	 * Calls a reflected function by name with a prepared parameter block laid out as the
	 * function's parameters: inputs are read from it, outputs and "ReturnValue" land in it.
	 */
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	/** Calls Function from script code: its arguments are the next expressions of Stack. */
	void CallFunction(FFrame& Stack, RESULT_DECL, UFunction* Function);

	/** The script interpreter: the native entry of every function defined by content. */
	DECLARE_FUNCTION(ProcessInternal);

	// The instructions of the script virtual machine, indexed by EExprToken.
	DECLARE_FUNCTION(execUndefined);
	DECLARE_FUNCTION(execLocalVariable);
	DECLARE_FUNCTION(execInstanceVariable);
	DECLARE_FUNCTION(execDefaultVariable);
	DECLARE_FUNCTION(execLocalOutVariable);
	DECLARE_FUNCTION(execReturn);
	DECLARE_FUNCTION(execJump);
	DECLARE_FUNCTION(execJumpIfNot);
	DECLARE_FUNCTION(execNothing);
	DECLARE_FUNCTION(execLet);
	DECLARE_FUNCTION(execLetBool);
	DECLARE_FUNCTION(execLetObj);
	DECLARE_FUNCTION(execStructMemberContext);
	DECLARE_FUNCTION(execEndFunctionParms);
	DECLARE_FUNCTION(execSelf);
	DECLARE_FUNCTION(execContext);
	DECLARE_FUNCTION(execContext_FailSilent);
	DECLARE_FUNCTION(execVirtualFunction);
	DECLARE_FUNCTION(execFinalFunction);
	DECLARE_FUNCTION(execLocalVirtualFunction);
	DECLARE_FUNCTION(execLocalFinalFunction);
	DECLARE_FUNCTION(execCallMath);
	DECLARE_FUNCTION(execIntConst);
	DECLARE_FUNCTION(execInt64Const);
	DECLARE_FUNCTION(execUInt64Const);
	DECLARE_FUNCTION(execFloatConst);
	DECLARE_FUNCTION(execStringConst);
	DECLARE_FUNCTION(execUnicodeStringConst);
	DECLARE_FUNCTION(execTextConst);
	DECLARE_FUNCTION(execObjectConst);
	DECLARE_FUNCTION(execNameConst);
	DECLARE_FUNCTION(execByteConst);
	DECLARE_FUNCTION(execIntZero);
	DECLARE_FUNCTION(execIntOne);
	DECLARE_FUNCTION(execTrue);
	DECLARE_FUNCTION(execFalse);
	DECLARE_FUNCTION(execNoObject);
	DECLARE_FUNCTION(execIntConstByte);
	DECLARE_FUNCTION(execEndOfScript);
};
