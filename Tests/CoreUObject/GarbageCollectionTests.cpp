/*
 * Checks which objects survive a garbage collection: those reachable from a rooted object through
 * variables, arrays and maps, those an FGCObject reports, and those in the root set. SetUp builds
 * a class with one variable of each kind and roots an instance of it. The tests attach fresh
 * objects to that instance, collect, and look the objects up by name, because a pointer to a
 * collected object would dangle.
 */
#include "KismetCompiler.h"
#include "TestPackages.h"

#include <gtest/gtest.h>

namespace
{
	class GarbageCollectionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Package = CreateRootedTestPackage(TEXT("GarbageCollectionTest"));
			FBlueprintClassBuilder ClassBuilder(Package, TEXT("Holder"), UObject::StaticClass());
			Single = ClassBuilder.AddVariable(TEXT("Single"), FPinType::Object(UObject::StaticClass()));
			Many = ClassBuilder.AddVariable(TEXT("Many"), FPinType::Array(FPinType::Object(UObject::StaticClass())));
			ByName = ClassBuilder.AddVariable(TEXT("ByName"), FPinType::Map(FPinType::String(), FPinType::Object(UObject::StaticClass())));
			HolderClass = ClassBuilder.Finish();
			HolderClass->AddToRoot();
			Holder = NewObject<UObject>(Package, HolderClass, TEXT("HolderInstance"));
			// The rooted instance is where reachability starts for whatever its variables hold.
			Holder->AddToRoot();
		}

		void TearDown() override
		{
			Holder->RemoveFromRoot();
			Package->RemoveFromRoot();
			// The collection comes after the unrooting, since rooted objects would survive it.
			CollectGarbage();
		}

		/** A fresh object nothing references yet, known by its name. */
		FName MakeLoose(const TCHAR* Name)
		{
			NewObject<UObject>(Package, HolderClass, Name);
			return FName(Name);
		}

		// The null class matches objects of any class; a null result means that the object is
		// gone.
		UObject* Find(FName Name) const { return StaticFindObjectFast(nullptr, Package, Name); }

		UPackage* Package = nullptr;
		UClass* HolderClass = nullptr;
		UProperty* Single = nullptr;
		UProperty* Many = nullptr;
		UProperty* ByName = nullptr;
		UObject* Holder = nullptr;
	};

	class FTestReferencer : public FGCObject
	{
	public:
		UObject* Held = nullptr;
		// Held is a plain member without reflection, so the collector learns of it only through
		// this call.
		void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
	};

	TEST_F(GarbageCollectionTest, AnObjectNothingReferencesIsDestroyed)
	{
		const FName Loose = MakeLoose(TEXT("Loose"));
		// Shows that the object existed, so that the null after the collection means it was
		// destroyed.
		ASSERT_NE(Find(Loose), nullptr);
		CollectGarbage();
		EXPECT_EQ(Find(Loose), nullptr);
	}

	TEST_F(GarbageCollectionTest, ReferencesThroughVariablesAndContainersKeepObjectsAlive)
	{
		*Single->ContainerPtrToValuePtr<UObject*>(Holder) = Find(MakeLoose(TEXT("InVariable")));
		Many->ContainerPtrToValuePtr<TArray<UObject*>>(Holder)->Add(Find(MakeLoose(TEXT("InArray"))));
		ByName->ContainerPtrToValuePtr<TMap<FString, UObject*>>(Holder)->Add(TEXT("key"), Find(MakeLoose(TEXT("InMap"))));
		// Attached to nothing, as proof that the collection really removes objects while the other
		// three stay.
		const FName Unheld = MakeLoose(TEXT("Unheld"));

		CollectGarbage();
		EXPECT_NE(Find(TEXT("InVariable")), nullptr);
		EXPECT_NE(Find(TEXT("InArray")), nullptr);
		EXPECT_NE(Find(TEXT("InMap")), nullptr);
		EXPECT_EQ(Find(Unheld), nullptr);

		*Single->ContainerPtrToValuePtr<UObject*>(Holder) = nullptr;
		// The variable and the array are cleared but the map is not, so the next collection must
		// take two objects and leave the third.
		Many->ContainerPtrToValuePtr<TArray<UObject*>>(Holder)->Empty();
		CollectGarbage();
		EXPECT_EQ(Find(TEXT("InVariable")), nullptr);
		EXPECT_EQ(Find(TEXT("InArray")), nullptr);
		EXPECT_NE(Find(TEXT("InMap")), nullptr);
	}

	TEST_F(GarbageCollectionTest, ReferencersAndTheRootSetKeepObjectsAlive)
	{
		FTestReferencer Referencer;
		Referencer.Held = Find(MakeLoose(TEXT("Referenced")));
		UObject* Rooted = Find(MakeLoose(TEXT("Rooted")));
		// The local pointer alone does not keep the object alive; the root set does.
		Rooted->AddToRoot();
		CollectGarbage();
		EXPECT_NE(Find(TEXT("Referenced")), nullptr);
		EXPECT_NE(Find(TEXT("Rooted")), nullptr);

		Rooted->RemoveFromRoot();
		Referencer.Held = nullptr;
		CollectGarbage();
		EXPECT_EQ(Find(TEXT("Referenced")), nullptr);
		EXPECT_EQ(Find(TEXT("Rooted")), nullptr);
	}
}
