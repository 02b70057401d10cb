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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using MySQLRowUnpacker::RowSeparator;
using MySQLRowUnpacker::RowSeparatorLength;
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

	/** One piece of a row text, in place: never empty unless there was no piece left. */
	struct FRowPiece
	{
		const TCHAR* Chars = nullptr;
		int32 Len = 0;
	};

	/**
	 * Reads the non-empty pieces of a row text in order, without copying them: the text is
	 * searched from its start for the separator, and an empty column value leaves no piece,
	 * as ParseIntoArray with empty pieces culled splits it. The characters stay those of the
	 * row text, so it must outlive the reader and stay unchanged.
	 */
	class FRowPieceReader
	{
	public:
		explicit FRowPieceReader(const FString& RowText)
			: Cursor(*RowText)
			, End(*RowText + RowText.Len())
		{
		}

		/** The next piece, or an empty one once the text is used up. */
		FRowPiece Next()
		{
			while (Cursor < End)
			{
				const TCHAR* const Start = Cursor;
				const TCHAR* const Separator = FindSeparator(Start);
				Cursor = Separator == End ? End : Separator + RowSeparatorLength;
				if (Separator > Start)
				{
					return FRowPiece{Start, int32(Separator - Start)};
				}
			}
			return FRowPiece{};
		}

	private:
		/**
		 * A non-empty FString ends in a NUL, so the character after any position before End can
		 * be read: a "/" in the last place meets the NUL and is no separator.
		 */
		const TCHAR* FindSeparator(const TCHAR* From) const
		{
			static_assert(RowSeparatorLength == 2, "The search compares the separator's two characters");
			const TCHAR* Position = From;
#if defined(__SSE2__)
			// Eight places at a time: one comparison of the characters with "/" and of their
			// successors with "@" marks every separator among them, so a piece costs no branch
			// per character. The last successor read is at most the NUL.
			constexpr int32 BlockLength = 8;
			const __m128i Firsts = _mm_set1_epi16(int16(RowSeparator[0]));
			const __m128i Seconds = _mm_set1_epi16(int16(RowSeparator[1]));
			for (; End - Position >= BlockLength; Position += BlockLength)
			{
				const __m128i Here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Position));
				const __m128i Next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Position + 1));
				const __m128i Separators = _mm_and_si128(_mm_cmpeq_epi16(Here, Firsts), _mm_cmpeq_epi16(Next, Seconds));
				// Two bits, one per byte, for each place where a separator starts.
				const uint32 Marks = uint32(_mm_movemask_epi8(Separators));
				if (Marks != 0)
				{
					return Position + __builtin_ctz(Marks) / 2;
				}
			}
#endif
			for (; Position < End; ++Position)
			{
				if (Position[0] == RowSeparator[0] && Position[1] == RowSeparator[1])
				{
					return Position;
				}
			}
			return End;
		}

		const TCHAR* Cursor;
		const TCHAR* const End;
	};

	/** The number of pieces of a row text. */
	int32 CountPieces(const FString& RowText)
	{
		FRowPieceReader Reader(RowText);
		int32 Count = 0;
		while (Reader.Next().Len > 0)
		{
			++Count;
		}
		return Count;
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
	 * Sets the value at ValuePtr from a piece. A piece is followed by the separator or by the
	 * text's terminating NUL, and no number takes in either, so the numbers are read in place
	 * exactly as from a string of the piece alone. Each field's kind is one test of its
	 * property class's cast flags, in the order that makes a class derived from one of these
	 * kinds convert as its base does.
	 */
	bool SetPropertyFromPiece(FRowPiece Piece, const UProperty* Property, void* ValuePtr)
	{
		if (Piece.Len == 0 || !Property || !ValuePtr)
		{
			return false;
		}
		const UClass* Kind = Property->GetClass();
		if (Kind->HasAnyCastFlag(CASTCLASS_UIntProperty))
		{
			*static_cast<int32*>(ValuePtr) = FCString::Atoi(Piece.Chars);
		}
		else if (Kind->HasAnyCastFlag(CASTCLASS_UUInt32Property))
		{
			// The bits of the signed result: -1 reads as 4294967295, 4294967295 saturates first.
			*static_cast<uint32*>(ValuePtr) = uint32(FCString::Atoi(Piece.Chars));
		}
		else if (Kind->HasAnyCastFlag(CASTCLASS_UInt64Property))
		{
			*static_cast<int64*>(ValuePtr) = FCString::Atoi64(Piece.Chars);
		}
		else if (Kind->HasAnyCastFlag(CASTCLASS_UUInt64Property))
		{
			*static_cast<uint64*>(ValuePtr) = uint64(FCString::Atoi64(Piece.Chars));
		}
		else if (Kind->HasAnyCastFlag(CASTCLASS_UFloatProperty))
		{
			*static_cast<float*>(ValuePtr) = FCString::Atof(Piece.Chars);
		}
		else if (Kind->HasAnyCastFlag(CASTCLASS_UDoubleProperty))
		{
			*static_cast<double*>(ValuePtr) = FCString::Strtod(Piece.Chars, nullptr);
		}
		else if (Kind->HasAnyCastFlag(CASTCLASS_UStrProperty))
		{
			// Into the field's own memory, as a copy assignment writes, so that a structure
			// unpacked row after row allocates only when a text outgrows its field's. Append
			// reads a piece that lies in the field's old text before it overwrites it.
			FString& Field = *static_cast<FString*>(ValuePtr);
			Field.Reset();
			Field.AppendChars(Piece.Chars, Piece.Len);
		}
		else
		{
			return false;
		}
		return true;
	}

	/**
	 * Gives the reader's next piece to each field in turn. A field past the last piece gets an
	 * empty one, which sets nothing, so running out of pieces ends the fill like an unsupported field.
	 */
	bool FillStructFromPieces(FRowPieceReader& Pieces, const UScriptStruct* StructType, void* StructData)
	{
		for (TFieldIterator<UProperty> It(StructType); It; ++It)
		{
			if (!SetPropertyFromPiece(Pieces.Next(), *It, It->ContainerPtrToValuePtr<void>(StructData)))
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
	bool FillScratchFromPieces(FRowPieceReader& Pieces, const FScratchStructValues& Scratch, const UScriptStruct* ElementType)
	{
		for (int32 Group = 0; Group < Scratch.GetNum(); ++Group)
		{
			if (!FillStructFromPieces(Pieces, ElementType, Scratch.GetValue(Group)))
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
		const int32 PieceCount = CountPieces(RowText);
		// Rows carry no separator of their own, so only the piece count can tell whether the
		// text is made of whole rows; a leftover part of a row could belong to no element.
		if (FieldCount == 0 || PieceCount == 0 || PieceCount % FieldCount != 0)
		{
			return false;
		}
		const FScratchStructValues Scratch(ElementType, PieceCount / FieldCount);
		FRowPieceReader Pieces(RowText);
		if (!FillScratchFromPieces(Pieces, Scratch, ElementType))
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
	if (!StructType || !StructData)
	{
		return false;
	}
	// The pieces are read in place: a row text that is itself a field of the structure is read
	// from a copy, since setting that field would free the characters still to be read.
	const uint8* const StructBytes = static_cast<const uint8*>(StructData);
	const uint8* const TextObject = reinterpret_cast<const uint8*>(&RowText);
	if (TextObject >= StructBytes && TextObject < StructBytes + StructType->GetPropertiesSize())
	{
		const FString Copy(RowText);
		return UnpackRowToStruct(Copy, StructType, StructData);
	}
	FRowPieceReader Pieces(RowText);
	return FillStructFromPieces(Pieces, StructType, StructData);
}

bool MySQLRowUnpacker::SetPropertyFromText(const FString& Text, const UProperty* Property, void* ValuePtr)
{
	return SetPropertyFromPiece(FRowPiece{*Text, Text.Len()}, Property, ValuePtr);
}
