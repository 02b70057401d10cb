/*
 * Walks the reflected properties of a structure type, either to fill a value with known contents
 * or to turn it into one line of text. The variable functions find the value inside its container,
 * tell a structure from an array of structures and pass each structure on to Prefill or Describe.
 * Those go through the fields and their fixed-size array elements and leave the single element to
 * a helper that chooses by property kind. Nothing is kept between calls, so a test prefills, runs
 * its code and describes in that order.
 */
#include "UnpackTestValues.h"

#include <charconv>

namespace UnpackTestValues
{
	namespace
	{
		/** The shortest decimal text that converts back to exactly Value. */
		template<typename TFloat>
		std::string Shortest(TFloat Value)
		{
			// Ample room: the shortest exact text of a double takes at most 24 characters.
			char Buffer[64];
			const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
			// to_chars writes no terminating zero, so the end pointer sets the length. Without a
			// format it picks the shorter notation, which is why 3000000000 reads "3e+09" and 99.0
			// reads "99".
			return std::string(Buffer, Result.ptr);
		}

		// Does no check of its own; the caller must have matched T to the property's kind first.
		template<typename T>
		const T& As(const void* Value)
		{
			return *static_cast<const T*>(Value);
		}

		// Quotes around texts make blanks visible, as in " 42". A kind without a branch yields a
		// marker text, so it shows up in a comparison.
		std::string DescribeElement(const UProperty* Property, const void* Value)
		{
			if (Property->IsA<UIntProperty>()) { return std::to_string(As<int32>(Value)); }
			if (Property->IsA<UUInt32Property>()) { return std::to_string(As<uint32>(Value)); }
			if (Property->IsA<UInt64Property>()) { return std::to_string(As<int64>(Value)); }
			if (Property->IsA<UUInt64Property>()) { return std::to_string(As<uint64>(Value)); }
			if (Property->IsA<UFloatProperty>()) { return Shortest(As<float>(Value)); }
			if (Property->IsA<UDoubleProperty>()) { return Shortest(As<double>(Value)); }
			if (Property->IsA<UStrProperty>()) { return "\"" + Utf8(As<FString>(Value)) + "\""; }
			if (Property->IsA<UBoolProperty>()) { return UBoolProperty::GetPropertyValue(Value) ? "true" : "false"; }
			return "<kind the tests do not describe>";
		}

		// Assigns to an existing value, so the memory must already be constructed; the FString
		// branch releases the old text. Kinds without a branch are left as they are.
		void PrefillElement(const UProperty* Property, void* Value)
		{
			if (Property->IsA<UIntProperty>()) { *static_cast<int32*>(Value) = 99; }
			else if (Property->IsA<UUInt32Property>()) { *static_cast<uint32*>(Value) = 99; }
			else if (Property->IsA<UInt64Property>()) { *static_cast<int64*>(Value) = 99; }
			else if (Property->IsA<UUInt64Property>()) { *static_cast<uint64*>(Value) = 99; }
			else if (Property->IsA<UFloatProperty>()) { *static_cast<float*>(Value) = 99.0f; }
			else if (Property->IsA<UDoubleProperty>()) { *static_cast<double*>(Value) = 99.0; }
			else if (Property->IsA<UStrProperty>()) { *static_cast<FString*>(Value) = TEXT("old"); }
			else if (Property->IsA<UBoolProperty>()) { UBoolProperty::SetPropertyValue(Value, true); }
		}
	}

	std::string Utf8(const FString& Text)
	{
		// The converted text lives only until the end of this statement, so it is copied into the
		// string here.
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	void Prefill(const UScriptStruct* Type, void* Data)
	{
		for (TFieldIterator<UProperty> It(Type); It; ++It)
		{
			// ArrayDim is 1 for an ordinary field, so single values and fixed-size arrays take the
			// same path.
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				PrefillElement(*It, It->ContainerPtrToValuePtr<void>(Data, Index));
			}
		}
	}

	std::string Describe(const UScriptStruct* Type, const void* Data)
	{
		std::string Description;
		for (TFieldIterator<UProperty> It(Type); It; ++It)
		{
			std::string Value;
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				Value += (Index > 0 ? "," : "") + DescribeElement(*It, It->ContainerPtrToValuePtr<void>(Data, Index));
			}
			// Only fixed-size arrays get brackets: Slots with 8 and 99 becomes [8,99], while a
			// single 8 stays bare.
			if (It->ArrayDim > 1)
			{
				Value = "[" + Value + "]";
			}
			// The blank goes in front of later entries only, so the text has none at either end,
			// and a type without fields gives empty text.
			Description += (Description.empty() ? "" : " ") + Utf8(It->GetName()) + "=" + Value;
		}
		return Description;
	}

	std::string DescribeVariable(const UProperty* Variable, const void* Container)
	{
		const void* Value = Variable->ContainerPtrToValuePtr<void>(Container);
		if (const UStructProperty* StructVariable = Cast<UStructProperty>(Variable))
		{
			return Describe(StructVariable->Struct, Value);
		}
		const UArrayProperty* ArrayVariable = Cast<UArrayProperty>(Variable);
		// Any other kind of variable stops the run here, before the inner type is read.
		checkf(ArrayVariable, TEXT("A test variable is a structure or an array of structures"));
		const UScriptStruct* ElementType = CastChecked<UStructProperty>(ArrayVariable->Inner)->Struct;
		FScriptArrayHelper Elements(ArrayVariable, Value);
		std::string Description;
		// An array without elements gives empty text, which differs from the "[]" of one element
		// without fields.
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			Description += "[" + Describe(ElementType, Elements.GetRawPtr(Index)) + "]";
		}
		return Description;
	}

	void PrefillVariable(const UProperty* Variable, void* Container)
	{
		void* Value = Variable->ContainerPtrToValuePtr<void>(Container);
		if (const UStructProperty* StructVariable = Cast<UStructProperty>(Variable))
		{
			Prefill(StructVariable->Struct, Value);
			return;
		}
		const UArrayProperty* ArrayVariable = Cast<UArrayProperty>(Variable);
		checkf(ArrayVariable, TEXT("A test variable is a structure or an array of structures"));
		FScriptArrayHelper Elements(ArrayVariable, Value);
		// Drops what an earlier call appended, so that the element added next is the only one.
		Elements.EmptyValues();
		// AddValue constructs the element before Prefill assigns to it, which its text fields
		// need, and returns the index that GetRawPtr turns into an address.
		Prefill(CastChecked<UStructProperty>(ArrayVariable->Inner)->Struct, Elements.GetRawPtr(Elements.AddValue()));
	}
}
