// Writing and reading structure values by reflection, independently of the unpacker under test.
#pragma once

#include "CoreUObject.h"

#include <string>

namespace UnpackTestValues
{
	/** The text as UTF-8, for comparisons that respect case. */
	std::string Utf8(const FString& Text);

	/**
	 * Puts a value that no case expects as a result into every element of every field
	 * (numbers 99, texts "old", booleans true), so that a field the unpacker left alone shows.
	 */
	void Prefill(const UScriptStruct* Type, void* Data);

	/**
	 * "Name=Value" for every field, in the order the unpacker visits them, separated by blanks.
	 * Integers in decimal, floating point in the shortest text that reads back exactly, texts
	 * in double quotes, a fixed-size array as [a,b,c].
	 */
	std::string Describe(const UScriptStruct* Type, const void* Data);

	/** Describe() of a structure value, or of each element of an array of structures as [..][..]. */
	std::string DescribeVariable(const UProperty* Variable, const void* Container);

	/** Prefill() of a structure variable; an array of structures gets exactly one prefilled element. */
	void PrefillVariable(const UProperty* Variable, void* Container);
}
