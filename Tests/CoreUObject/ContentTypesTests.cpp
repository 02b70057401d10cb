/*
 * Checks structure types that are built at run time: the order in which their fields are visited,
 * their memory layout, and how their values are constructed, copied and destroyed. The value tests
 * keep structures in plain byte arrays sized by GetPropertiesSize. Such a buffer has to go through
 * InitializeStruct before its fields are used and through DestroyStruct before the array is freed,
 * because the array knows nothing of the strings and containers inside it.
 */
#include "KismetCompiler.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	std::string Utf8(const FString& Text)
	{
		// The result is copied into a std::string because the converted text lives only until the
		// end of the expression.
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	class ContentTypesTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Package = CreatePackage(nullptr, TEXT("/Game/ContentTypesTest"));
			// Rooting keeps a collection from destroying the package. Every test asks for the same
			// package name, so the tests give their structures different names.
			Package->AddToRoot();
		}

		/** A parent with (Base, Tags[2], Ready, Total) and a child with (Id, Name, Old (deprecated), Flag). */
		UScriptStruct* MakeChildStruct(const TCHAR* Name)
		{
			// Ready leaves Total one byte past an eight-byte boundary unless the layout aligns it.
			UScriptStruct* Parent = FUserStructBuilder(Package, FName(*(FString(Name) + TEXT("Parent"))))
				.AddField(TEXT("Base"), FPinType::Int())
				.AddField(TEXT("Tags"), FPinType::String(), 2)
				.AddField(TEXT("Ready"), FPinType::Bool())
				.AddField(TEXT("Total"), FPinType::Of(FPinType::EKind::Int64))
				.Finish();
			// The parent is finished first, because the child's fields are placed behind the
			// parent's. For Old, the 1 is the array size and true marks the field as deprecated.
			return FUserStructBuilder(Package, FName(Name), Parent)
				.AddField(TEXT("Id"), FPinType::Of(FPinType::EKind::Int64))
				.AddField(TEXT("Name"), FPinType::String())
				.AddField(TEXT("Old"), FPinType::Of(FPinType::EKind::Double), 1, true)
				.AddField(TEXT("Flag"), FPinType::Bool())
				.Finish();
		}

		UPackage* Package = nullptr;
	};

	TEST_F(ContentTypesTest, FieldsVisitOwnThenParentInDeclarationOrder)
	{
		UScriptStruct* Child = MakeChildStruct(TEXT("OrderRow"));
		std::string Order;
		for (TFieldIterator<UProperty> It(Child); It; ++It)
		{
			Order += Utf8(It->GetName()) + " ";
		}
		// Visiting order is the reverse of memory order between the levels: the child's fields
		// come first here, although the parent's lie first in memory.
		EXPECT_EQ(Order, "Id Name Old Flag Base Tags Ready Total ");

		std::string WithoutDeprecated;
		for (TFieldIterator<UProperty> It(Child, EFieldIteratorFlags::ExcludeSuper, EFieldIteratorFlags::ExcludeDeprecated); It; ++It)
		{
			WithoutDeprecated += Utf8(It->GetName()) + " ";
		}
		// Of the eight fields, ExcludeSuper drops the parent's four and ExcludeDeprecated drops
		// Old.
		EXPECT_EQ(WithoutDeprecated, "Id Name Flag ");
	}

	TEST_F(ContentTypesTest, ParentFieldsLieFirstInMemoryAndLayoutIsAligned)
	{
		UScriptStruct* Child = MakeChildStruct(TEXT("LayoutRow"));
		UScriptStruct* Parent = static_cast<UScriptStruct*>(Child->GetSuperStruct());
		for (TFieldIterator<UProperty> It(Child, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			// None of the child's own fields may start inside the parent's part, so the address of
			// a child value also serves as that of a parent value.
			EXPECT_GE(It->GetOffset_ForInternal(), Parent->GetPropertiesSize()) << Utf8(It->GetName());
		}
		// Every field, the parent's included: a value of the child is as aligned as the child.
		for (TFieldIterator<UProperty> It(Child); It; ++It)
		{
			EXPECT_EQ(It->GetOffset_ForInternal() % It->GetMinAlignment(), 0) << Utf8(It->GetName());
			// An aligned offset gives an aligned address only if the whole structure is at least
			// as strictly aligned as each of its fields.
			EXPECT_LE(It->GetMinAlignment(), Child->GetMinAlignment()) << Utf8(It->GetName());
			EXPECT_LE(It->GetOffset_ForInternal() + It->GetSize(), Child->GetPropertiesSize()) << Utf8(It->GetName());
		}
		// A size that is a multiple of the alignment keeps values aligned when they lie side by
		// side in an array.
		EXPECT_EQ(Parent->GetPropertiesSize() % Parent->GetMinAlignment(), 0);
		UProperty* Tags = FindObjectChecked<UProperty>(Parent, TEXT("Tags"));
		EXPECT_EQ(Tags->ArrayDim, 2);
		// GetSize covers the whole fixed-size array, not a single element.
		EXPECT_EQ(Tags->GetSize(), 2 * int32(sizeof(FString)));
		EXPECT_EQ(Child->GetPropertiesSize() % Child->GetMinAlignment(), 0);
	}

	TEST_F(ContentTypesTest, ValuesAreConstructedCopiedAndDestroyedFieldByField)
	{
		UScriptStruct* Child = MakeChildStruct(TEXT("ValueRow"));
		UProperty* Name = FindObjectChecked<UProperty>(Child, TEXT("Name"));
		UProperty* Tags = FindObjectChecked<UProperty>(Child->GetSuperStruct(), TEXT("Tags"));

		TArray<uint8> First;
		TArray<uint8> Second;
		// The arrays only provide zeroed bytes; the strings inside come to life with
		// InitializeStruct.
		First.SetNumZeroed(Child->GetPropertiesSize());
		Second.SetNumZeroed(Child->GetPropertiesSize());
		Child->InitializeStruct(First.GetData());
		Child->InitializeStruct(Second.GetData());

		*Name->ContainerPtrToValuePtr<FString>(First.GetData()) = TEXT("a name long enough to allocate");
		*Tags->ContainerPtrToValuePtr<FString>(First.GetData(), 1) = TEXT("second tag");
		// The destination comes first. Each buffer must end up with strings of its own: after a
		// plain byte copy both would point at the same allocation, and destroying both would free
		// it twice.
		Child->CopyStruct(Second.GetData(), First.GetData());
		EXPECT_EQ(Utf8(*Name->ContainerPtrToValuePtr<FString>(Second.GetData())), "a name long enough to allocate");
		// Index 1 is the second element of a parent field, so the copy has to cover inherited
		// fields and whole fixed-size arrays.
		EXPECT_EQ(Utf8(*Tags->ContainerPtrToValuePtr<FString>(Second.GetData(), 1)), "second tag");

		// The sanitizer build reports any string the destruction misses.
		Child->DestroyStruct(First.GetData());
		Child->DestroyStruct(Second.GetData());
	}

	TEST_F(ContentTypesTest, ContainerPropertiesCopyTheirElements)
	{
		UScriptStruct* Holder = FUserStructBuilder(Package, TEXT("ContainerHolder"))
			.AddField(TEXT("Names"), FPinType::Array(FPinType::String()))
			.AddField(TEXT("Columns"), FPinType::Map(FPinType::String(), FPinType::String()))
			.AddField(TEXT("Ids"), FPinType::Set(FPinType::Int()))
			.Finish();
		TArray<uint8> Source;
		TArray<uint8> Copy;
		Source.SetNumZeroed(Holder->GetPropertiesSize());
		Copy.SetNumZeroed(Holder->GetPropertiesSize());
		Holder->InitializeStruct(Source.GetData());
		Holder->InitializeStruct(Copy.GetData());

		UProperty* Names = FindObjectChecked<UProperty>(Holder, TEXT("Names"));
		UProperty* Columns = FindObjectChecked<UProperty>(Holder, TEXT("Columns"));
		UProperty* Ids = FindObjectChecked<UProperty>(Holder, TEXT("Ids"));
		// The property supplies only the offset; the type named here has to be the native
		// counterpart of the pin type given to the builder.
		Names->ContainerPtrToValuePtr<TArray<FString>>(Source.GetData())->Add(TEXT("first"));
		Columns->ContainerPtrToValuePtr<TMap<FString, FString>>(Source.GetData())->Add(TEXT("id"), TEXT("INT"));
		Columns->ContainerPtrToValuePtr<TMap<FString, FString>>(Source.GetData())->Add(TEXT("name"), TEXT("TEXT"));
		Ids->ContainerPtrToValuePtr<TSet<int32>>(Source.GetData())->Add(7);
		Holder->CopyStruct(Copy.GetData(), Source.GetData());

		const TMap<FString, FString>& CopiedColumns = *Columns->ContainerPtrToValuePtr<TMap<FString, FString>>(Copy.GetData());
		ASSERT_EQ(CopiedColumns.Num(), 2);
		// Fatal on failure, because the next line dereferences the result of the same lookup.
		ASSERT_NE(CopiedColumns.Find(TEXT("name")), nullptr);
		EXPECT_EQ(Utf8(*CopiedColumns.Find(TEXT("name"))), "TEXT");
		EXPECT_EQ(Utf8((*Names->ContainerPtrToValuePtr<TArray<FString>>(Copy.GetData()))[0]), "first");
		EXPECT_TRUE(Ids->ContainerPtrToValuePtr<TSet<int32>>(Copy.GetData())->Contains(7));

		// Source and copy are destroyed separately, which works only if the copy has containers of
		// its own.
		Holder->DestroyStruct(Source.GetData());
		Holder->DestroyStruct(Copy.GetData());
	}
}
