// The work behind the two unpack functions: a row text split into pieces, and each piece
// converted into one field of a structure of the caller's type.

#pragma once

#include "CoreMinimal.h"

class UProperty;
class UScriptStruct;

namespace MySQLRowUnpacker
{
	/** Gives the pieces of RowText to the fields of a StructType value at StructData, in field order. */
	bool UnpackRowToStruct(const FString& RowText, const UScriptStruct* StructType, void* StructData);

	/** Sets the value at ValuePtr, described by Property, from Text; false for an unsupported kind. */
	bool SetPropertyFromText(const FString& Text, const UProperty* Property, void* ValuePtr);
}
