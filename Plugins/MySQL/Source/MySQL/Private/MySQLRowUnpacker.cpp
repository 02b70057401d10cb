// Copies row texts of the query into structures of the caller's own type, field by field.

#include "MySQLRowUnpacker.h"
#include "MySQLHelperFunctionLib.h"
#include "CustomStructValue.h"

#include "HAL/UnrealMemory.h"
#include "Misc/CString.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/ScriptMacros.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

using MySQLRowUnpacker::RowSeparator;
using MySQLRowUnpacker::SetPropertyFromText;
using MySQLRowUnpacker::UnpackRowToStruct;

namespace
{
	/** The property and storage that the frame recorded for an argument stepped without a copy. */
	struct FSteppedArgument
	{
		UProperty* Property = nullptr;
		uint8* Address = nullptr;
	};

	/** Steps the next argument only for where it lies (FFrame::StepCompiledInPlace). */
	template<class TProperty>
	FSteppedArgument StepArgumentInPlace(FFrame& Stack)
	{
		Stack.StepCompiledInPlace<TProperty>();
		return FSteppedArgument{Stack.MostRecentProperty, Stack.MostRecentPropertyAddress};
	}

	/** The non-empty pieces of a row text, in order: an empty column value leaves no piece. */
	TArray<FString> SplitRowText(const FString& RowText)
	{
		TArray<FString> Pieces;
		RowText.ParseIntoArray(Pieces, RowSeparator, true);
		return Pieces;
	}

	/** The number of fields the unpacker visits, deprecated and unsupported ones included. */
	int32 CountFields(const UScriptStruct* StructType)
	{
		int32 Count = 0;
		for (TFieldIterator<UProperty> It(StructType); It; ++It)
		{
			++Count;
		}
		return Count;
	}

	/**
	 * Gives Pieces[FirstPiece + i] to field i. A field past the last piece gets an empty text,
	 * which sets nothing, so running out of pieces ends the fill like an unsupported field.
	 */
	bool FillStructFromPieces(const TArray<FString>& Pieces, int32 FirstPiece, const UScriptStruct* StructType, void* StructData)
	{
		static const FString NoPiece;
		int32 PieceIndex = FirstPiece;
		for (TFieldIterator<UProperty> It(StructType); It; ++It, ++PieceIndex)
		{
			const FString& Piece = Pieces.IsValidIndex(PieceIndex) ? Pieces[PieceIndex] : NoPiece;
			if (!SetPropertyFromText(Piece, *It, It->ContainerPtrToValuePtr<void>(StructData)))
			{
				return false;
			}
		}
		return true;
	}

	/**
	 * Values of one structure type, constructed away from their destination, so that a failed
	 * unpack leaves the destination as it was; destroyed with the scratch.
	 */
	class FScratchStructValues
	{
	public:
		FScratchStructValues(const UScriptStruct* InType, int32 InNum)
			: Type(InType)
			, Num(InNum)
			, Stride(SIZE_T(InType->GetPropertiesSize()))
		{
			const SIZE_T Size = SIZE_T(Num) * Stride;
			Memory = static_cast<uint8*>(FMemory::Malloc(Size, uint32(Type->GetMinAlignment())));
			FMemory::Memzero(Memory, Size);
			Type->InitializeStruct(Memory, Num);
		}
		~FScratchStructValues()
		{
			Type->DestroyStruct(Memory, Num);
			FMemory::Free(Memory);
		}
		FScratchStructValues(const FScratchStructValues&) = delete;
		FScratchStructValues& operator=(const FScratchStructValues&) = delete;

		int32 GetNum() const { return Num; }
		uint8* GetValue(int32 Index) const { return Memory + SIZE_T(Index) * Stride; }

	private:
		const UScriptStruct* Type;
		int32 Num;
		SIZE_T Stride;
		uint8* Memory = nullptr;
	};

	/**
	 * Fills one scratch value per group of pieces, a group being as many pieces as the type has
	 * fields. Answers false, leaving the scratch to be thrown away, unless every piece went into
	 * a completely filled value.
	 */
	bool FillScratchFromPieces(const TArray<FString>& Pieces, int32 FieldCount, const FScratchStructValues& Scratch, const UScriptStruct* ElementType)
	{
		for (int32 Group = 0; Group < Scratch.GetNum(); ++Group)
		{
			if (!FillStructFromPieces(Pieces, Group * FieldCount, ElementType, Scratch.GetValue(Group)))
			{
				return false;
			}
		}
		return true;
	}

	/**
	 * Unpacks a text of consecutive rows into new values of ElementType and, only when all of
	 * them are complete, hands them to AppendValues (which copies them after the destination's
	 * existing elements).
	 */
	template<typename TAppendValues>
	bool UnpackRowsToStructs(const FString& RowText, const UScriptStruct* ElementType, TAppendValues&& AppendValues)
	{
		if (RowText.IsEmpty() || !ElementType)
		{
			return false;
		}
		const int32 FieldCount = CountFields(ElementType);
		const TArray<FString> Pieces = SplitRowText(RowText);
		// Rows carry no separator of their own, so only the piece count can tell whether the
		// text is made of whole rows; a leftover part of a row could belong to no element.
		if (FieldCount == 0 || Pieces.Num() == 0 || Pieces.Num() % FieldCount != 0)
		{
			return false;
		}
		const FScratchStructValues Scratch(ElementType, Pieces.Num() / FieldCount);
		if (!FillScratchFromPieces(Pieces, FieldCount, Scratch, ElementType))
		{
			return false;
		}
		AppendValues(Scratch);
		return true;
	}

	/** Appends copies of the scratch values to an array that reflection describes. */
	void AppendToScriptArray(const UArrayProperty* ArrayProperty, const UScriptStruct* ElementType, void* ArrayData, const FScratchStructValues& Scratch)
	{
		FScriptArrayHelper Array(ArrayProperty, ArrayData);
		const int32 FirstNew = Array.AddValues(Scratch.GetNum());
		for (int32 Index = 0; Index < Scratch.GetNum(); ++Index)
		{
			ElementType->CopyScriptStruct(Array.GetRawPtr(FirstNew + Index), Scratch.GetValue(Index));
		}
	}
}

bool UMySQLHelperFunctionLib::UnpackMySQLDataToBPStruct(const FString StrRst, FCustomStructValue& Value)
{
	return !StrRst.IsEmpty() && UnpackRowToStruct(StrRst, FCustomStructValue::StaticStruct(), &Value);
}

DEFINE_FUNCTION(UMySQLHelperFunctionLib::execUnpackMySQLDataToBPStruct)
{
	(void)Context;
	P_GET_PROPERTY(UStrProperty, Z_Param_StrRst);
	const FSteppedArgument Value = StepArgumentInPlace<UStructProperty>(Stack);
	P_FINISH;

	P_NATIVE_BEGIN;
	// The caller's own structure type stands where FCustomStructValue is declared.
	const UStructProperty* StructProperty = Cast<UStructProperty>(Value.Property);
	*static_cast<bool*>(RESULT_PARAM) = !Z_Param_StrRst.IsEmpty()
		&& StructProperty
		&& Value.Address
		&& UnpackRowToStruct(Z_Param_StrRst, StructProperty->Struct, Value.Address);
	P_NATIVE_END;
}

bool UMySQLHelperFunctionLib::UnpackMySQLDataToBPStructArray(const FString StrRst, TArray<FCustomStructValue>& ValueArray)
{
	const UScriptStruct* ElementType = FCustomStructValue::StaticStruct();
	return UnpackRowsToStructs(StrRst, ElementType, [&ValueArray, ElementType](const FScratchStructValues& Scratch)
	{
		const int32 FirstNew = ValueArray.AddDefaulted(Scratch.GetNum());
		for (int32 Index = 0; Index < Scratch.GetNum(); ++Index)
		{
			ElementType->CopyScriptStruct(&ValueArray[FirstNew + Index], Scratch.GetValue(Index));
		}
	});
}

DEFINE_FUNCTION(UMySQLHelperFunctionLib::execUnpackMySQLDataToBPStructArray)
{
	(void)Context;
	P_GET_PROPERTY(UStrProperty, Z_Param_StrRst);
	const FSteppedArgument ValueArray = StepArgumentInPlace<UArrayProperty>(Stack);
	P_FINISH;

	P_NATIVE_BEGIN;
	const UArrayProperty* ArrayProperty = Cast<UArrayProperty>(ValueArray.Property);
	const UStructProperty* ElementProperty = ArrayProperty ? Cast<UStructProperty>(ArrayProperty->Inner) : nullptr;
	const UScriptStruct* ElementType = ElementProperty ? ElementProperty->Struct : nullptr;
	*static_cast<bool*>(RESULT_PARAM) = ValueArray.Address
		&& UnpackRowsToStructs(Z_Param_StrRst, ElementType, [ArrayProperty, ElementType, &ValueArray](const FScratchStructValues& Scratch)
		{
			AppendToScriptArray(ArrayProperty, ElementType, ValueArray.Address, Scratch);
		});
	P_NATIVE_END;
}

bool MySQLRowUnpacker::UnpackRowToStruct(const FString& RowText, const UScriptStruct* StructType, void* StructData)
{
	// Without a type or storage there is nothing to write into, and nothing may be written elsewhere.
	return StructType && StructData && FillStructFromPieces(SplitRowText(RowText), 0, StructType, StructData);
}

bool MySQLRowUnpacker::SetPropertyFromText(const FString& Text, const UProperty* Property, void* ValuePtr)
{
	if (Text.IsEmpty() || !Property || !ValuePtr)
	{
		return false;
	}
	const TCHAR* Chars = *Text;
	// Tested in this order, by class chain, so that a property class derived from one of these
	// converts as its base does.
	if (Property->IsA<UIntProperty>())
	{
		*static_cast<int32*>(ValuePtr) = FCString::Atoi(Chars);
	}
	else if (Property->IsA<UUInt32Property>())
	{
		// The bits of the signed result: -1 reads as 4294967295, 4294967295 saturates first.
		*static_cast<uint32*>(ValuePtr) = uint32(FCString::Atoi(Chars));
	}
	else if (Property->IsA<UInt64Property>())
	{
		*static_cast<int64*>(ValuePtr) = FCString::Atoi64(Chars);
	}
	else if (Property->IsA<UUInt64Property>())
	{
		*static_cast<uint64*>(ValuePtr) = uint64(FCString::Atoi64(Chars));
	}
	else if (Property->IsA<UFloatProperty>())
	{
		*static_cast<float*>(ValuePtr) = FCString::Atof(Chars);
	}
	else if (Property->IsA<UDoubleProperty>())
	{
		*static_cast<double*>(ValuePtr) = FCString::Strtod(Chars, nullptr);
	}
	else if (Property->IsA<UStrProperty>())
	{
		*static_cast<FString*>(ValuePtr) = Text;
	}
	else
	{
		return false;
	}
	return true;
}
