#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"

/**
 * UTF-16 to UTF-8 over an exact number of code units, zero units included. A surrogate pair
 * becomes one four-byte sequence; a surrogate without its partner becomes U+FFFD.
 */
struct CORE_API FTCHARToUTF8_Convert
{
	typedef TCHAR FromType;
	typedef ANSICHAR ToType;

	/** Largest number of UTF-8 bytes that one UTF-16 code unit can turn into. */
	static constexpr int32 MaxConvertedPerSourceUnit = 3;

	/** Units before the first NUL at Source, looking at no more than MaxLen of them (all when negative). */
	static int32 SourceLength(const TCHAR* Source, int32 MaxLen);

	/** Number of bytes that Convert writes for the SourceLen units at Source. */
	static int32 ConvertedLength(const TCHAR* Source, int32 SourceLen);

	/** Writes the UTF-8 form of SourceLen units, stopping before a character that would not fit in DestLen bytes; adds no NUL. Answers the bytes written. */
	static int32 Convert(ANSICHAR* Dest, int32 DestLen, const TCHAR* Source, int32 SourceLen);
};

/**
 * UTF-8 to UTF-16 over an exact number of bytes, zero bytes included. Code points above U+FFFF
 * become surrogate pairs; every maximal ill-formed subsequence (invalid lead byte, truncated or
 * overlong sequence, encoded surrogate, value above U+10FFFF) becomes one U+FFFD. Never reads a
 * byte beyond SourceLen.
 */
struct CORE_API FUTF8ToTCHAR_Convert
{
	typedef ANSICHAR FromType;
	typedef TCHAR ToType;

	/** Largest number of UTF-16 units that one UTF-8 byte can turn into. */
	static constexpr int32 MaxConvertedPerSourceUnit = 1;

	/** Bytes before the first zero byte at Source, looking at no more than MaxLen of them (all when negative). */
	static int32 SourceLength(const ANSICHAR* Source, int32 MaxLen);

	/** Number of units that Convert writes for the SourceLen bytes at Source. */
	static int32 ConvertedLength(const ANSICHAR* Source, int32 SourceLen);

	/** Writes the UTF-16 form of SourceLen bytes, stopping before a character that would not fit in DestLen units; adds no NUL. Answers the units written. */
	static int32 Convert(TCHAR* Dest, int32 DestLen, const ANSICHAR* Source, int32 SourceLen);
};

/**
 * A converted copy of a text that lives as long as this object: the text ends at its first NUL
 * (or at the given length, whichever comes first). Short texts stay in the object itself, longer
 * ones go to FMemory. Neither copyable nor movable, so Get() stays valid for the object's life.
 */
template<typename ConverterType, int32 InlineCapacity = 128>
class TStringConversion
{
public:
	typedef typename ConverterType::FromType FromType;
	typedef typename ConverterType::ToType ToType;

	/** Converts the text up to its first NUL; a null Source gives an empty text. */
	explicit TStringConversion(const FromType* Source)
	{
		Init(Source, Source ? BoundedLength(Source, -1) : 0);
	}

	/** Converts at most SourceLen units, fewer when a NUL comes first; reads nothing beyond them. */
	TStringConversion(const FromType* Source, int32 SourceLen)
	{
		Init(Source, (Source && SourceLen > 0) ? BoundedLength(Source, SourceLen) : 0);
	}

	~TStringConversion();

	TStringConversion(const TStringConversion&) = delete;
	TStringConversion& operator=(const TStringConversion&) = delete;

	/** The converted text, NUL-terminated; never null. */
	const ToType* Get() const
	{
		return Buffer;
	}

	/** Number of converted units, without the NUL. */
	int32 Length() const
	{
		return ConvertedLen;
	}

private:
	/** Units before the first NUL, looking at no more than MaxLen of them (all when negative). */
	static int32 BoundedLength(const FromType* Source, int32 MaxLen)
	{
		return ConverterType::SourceLength(Source, MaxLen);
	}

	void Init(const FromType* Source, int32 SourceLen);

	ToType InlineBuffer[InlineCapacity];
	ToType* Buffer = InlineBuffer;
	int32 ConvertedLen = 0;
};

/** A NUL-terminated UTF-8 copy of a UTF-16 text. */
class FTCHARToUTF8 : public TStringConversion<FTCHARToUTF8_Convert>
{
public:
	using TStringConversion<FTCHARToUTF8_Convert>::TStringConversion;
};

/** A NUL-terminated UTF-16 copy of a UTF-8 text. */
class FUTF8ToTCHAR : public TStringConversion<FUTF8ToTCHAR_Convert>
{
public:
	using TStringConversion<FUTF8ToTCHAR_Convert>::TStringConversion;
};

/** UTF-8 form of a TCHAR text, valid to the end of the full expression. */
#define TCHAR_TO_UTF8(str) (ANSICHAR*)FTCHARToUTF8((const TCHAR*)(str)).Get()

/** TCHAR form of a UTF-8 text, valid to the end of the full expression. */
#define UTF8_TO_TCHAR(str) (TCHAR*)FUTF8ToTCHAR((const ANSICHAR*)(str)).Get()

template<typename ConverterType, int32 InlineCapacity>
void TStringConversion<ConverterType, InlineCapacity>::Init(const FromType* Source, int32 SourceLen)
{
	// Where the worst case fits (inline, or at one unit per source unit), the text is not
	// measured first: that would read it twice.
	int32 Capacity = InlineCapacity;
	if (SourceLen >= InlineCapacity / ConverterType::MaxConvertedPerSourceUnit)
	{
		Capacity = (ConverterType::MaxConvertedPerSourceUnit == 1 ? SourceLen : ConverterType::ConvertedLength(Source, SourceLen)) + 1;
		if (Capacity > InlineCapacity)
		{
			Buffer = static_cast<ToType*>(FMemory::Malloc(sizeof(ToType) * Capacity));
			check(Buffer != nullptr);
		}
	}
	ConvertedLen = SourceLen > 0 ? ConverterType::Convert(Buffer, Capacity - 1, Source, SourceLen) : 0;
	Buffer[ConvertedLen] = 0;
}

template<typename ConverterType, int32 InlineCapacity>
TStringConversion<ConverterType, InlineCapacity>::~TStringConversion()
{
	if (Buffer != InlineBuffer)
	{
		FMemory::Free(Buffer);
	}
}
