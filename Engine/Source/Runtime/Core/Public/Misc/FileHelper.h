#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

/** Whole-file loading through IFileManager. */
struct CORE_API FFileHelper
{
	/** How LoadFileToString treats a file's hash. The stand-in has no signed files, so there is never a hash to check. */
	enum class EHashOptions
	{
		None = 0,
		/** Verify the file against its signature, when it has one. */
		EnableVerify = 1 << 0,
		/** Report a missing signature as a warning instead of an error. */
		ErrorMissingAsWarning = 1 << 1,
	};

	/**
	 * Reads the whole file into one buffer and decodes it into Result, replacing its text: an
	 * even-sized file that starts with FF FE is UTF-16LE, one that starts with FE FF is UTF-16BE
	 * (the mark dropped); anything else is UTF-8 after a leading EF BB BF is dropped. A file that
	 * cannot be opened leaves Result untouched and answers false; an empty file empties Result.
	 * False also when reading or closing failed, with Result then holding what was decoded.
	 */
	static bool LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags = EHashOptions::None);

	/** Reads the whole file into Result, replacing its bytes; false when it cannot be opened (Result untouched) or read. */
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags = 0);

	/**
	 * Decodes Size bytes as LoadFileToString does and puts them into Result in place of its text.
	 * Every character within Size is kept, zero bytes or units included, and line ends are left as they are.
	 */
	static void BufferToString(FString& Result, const uint8* Buffer, int32 Size);
};
