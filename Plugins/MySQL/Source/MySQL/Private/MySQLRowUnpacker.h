// Row texts: the separator that the query writes after every value, and the work behind the two
// unpack functions: a row text split into pieces, each piece converted into one field of a
// structure of the caller's type.

#pragma once

#include "CoreMinimal.h"

class UProperty;
class UScriptStruct;

namespace MySQLRowUnpacker
{
	/** What the query writes after every column value of a row text, the last one included. */
	inline constexpr TCHAR RowSeparator[] = TEXT("/@");
	inline constexpr int32 RowSeparatorLength = UE_ARRAY_COUNT(RowSeparator) - 1;

	/** Gives the pieces of RowText to the fields of a StructType value at StructData, in field order. */
	bool UnpackRowToStruct(const FString& RowText, const UScriptStruct* StructType, void* StructData);

	/** Sets the value at ValuePtr, described by Property, from Text; false for an unsupported kind. */
	bool SetPropertyFromText(const FString& Text, const UProperty* Property, void* ValuePtr);
}
