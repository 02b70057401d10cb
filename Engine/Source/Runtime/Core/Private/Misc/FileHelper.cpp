#include "Misc/FileHelper.h"

#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "Serialization/Archive.h"

#include <initializer_list>
#include <memory>

namespace
{
	enum class EReadOutcome
	{
		/** The file could not be opened, or is too large for one buffer; nothing was written. */
		NotLoaded,
		/** Every byte was read and the reader closed without error. */
		Read,
		/** The bytes are in place, but reading or closing reported an error. */
		Failed,
	};

	/** Reads the whole file into OutBytes, replacing them, unless the file cannot be loaded at all. */
	EReadOutcome ReadWholeFile(const TCHAR* Filename, uint32 Flags, TArray<uint8>& OutBytes)
	{
		std::unique_ptr<FArchive> Reader(IFileManager::Get().CreateFileReader(Filename, Flags));
		if (!Reader)
		{
			return EReadOutcome::NotLoaded;
		}
		const int64 Size = Reader->TotalSize();
		if (Size < 0 || Size > MAX_int32)
		{
			return EReadOutcome::NotLoaded;
		}
		OutBytes.Reset(int32(Size));
		OutBytes.AddUninitialized(int32(Size));
		Reader->Serialize(OutBytes.GetData(), Size);
		return Reader->Close() ? EReadOutcome::Read : EReadOutcome::Failed;
	}

	bool StartsWith(const uint8* Buffer, int32 Size, std::initializer_list<uint8> Mark)
	{
		if (Size < int32(Mark.size()))
		{
			return false;
		}
		int32 Index = 0;
		for (uint8 Byte : Mark)
		{
			if (Buffer[Index++] != Byte)
			{
				return false;
			}
		}
		return true;
	}

	/** A UTF-16 mark counts only in a file of even size: in any other it is just two bytes of UTF-8. */
	bool HasUTF16Mark(const uint8* Buffer, int32 Size, uint8 First, uint8 Second)
	{
		return Size % 2 == 0 && StartsWith(Buffer, Size, { First, Second });
	}

	/** Replaces Result's text with Length characters that Fill writes; no characters leave Result empty. */
	template<typename FillFunction>
	void AssignCharacters(FString& Result, int32 Length, FillFunction&& Fill)
	{
		if (Length <= 0)
		{
			Result.Empty();
			return;
		}
		TArray<TCHAR>& Chars = Result.GetCharArray();
		Chars.Reset(Length + 1);
		Chars.AddUninitialized(Length + 1);
		Fill(Chars.GetData());
		Chars[Length] = 0;
	}

	void DecodeUTF16(FString& Result, const uint8* Units, int32 UnitCount, bool bBigEndian)
	{
		const int32 HighByte = bBigEndian ? 0 : 1;
		AssignCharacters(Result, UnitCount, [&](TCHAR* Dest)
		{
			for (int32 Index = 0; Index < UnitCount; ++Index)
			{
				const uint8* Unit = Units + 2 * Index;
				Dest[Index] = TCHAR((Unit[HighByte] << 8) | Unit[1 - HighByte]);
			}
		});
	}

	void DecodeUTF8(FString& Result, const uint8* Bytes, int32 Size)
	{
		const ANSICHAR* Text = reinterpret_cast<const ANSICHAR*>(Bytes);
		const int32 Length = FUTF8ToTCHAR_Convert::ConvertedLength(Text, Size);
		AssignCharacters(Result, Length, [&](TCHAR* Dest)
		{
			FUTF8ToTCHAR_Convert::Convert(Dest, Length, Text, Size);
		});
	}
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags)
{
	// Only signed package files carry a hash, and the stand-in reads none.
	(void)VerifyFlags;

	TArray<uint8> Bytes;
	const EReadOutcome Outcome = ReadWholeFile(Filename, 0, Bytes);
	if (Outcome == EReadOutcome::NotLoaded)
	{
		return false;
	}
	BufferToString(Result, Bytes.GetData(), Bytes.Num());
	return Outcome == EReadOutcome::Read;
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags)
{
	return ReadWholeFile(Filename, Flags, Result) == EReadOutcome::Read;
}

void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
	if (!Buffer || Size <= 0)
	{
		Result.Empty();
	}
	else if (HasUTF16Mark(Buffer, Size, 0xFF, 0xFE))
	{
		DecodeUTF16(Result, Buffer + 2, Size / 2 - 1, false);
	}
	else if (HasUTF16Mark(Buffer, Size, 0xFE, 0xFF))
	{
		DecodeUTF16(Result, Buffer + 2, Size / 2 - 1, true);
	}
	else if (StartsWith(Buffer, Size, { 0xEF, 0xBB, 0xBF }))
	{
		DecodeUTF8(Result, Buffer + 3, Size - 3);
	}
	else
	{
		DecodeUTF8(Result, Buffer, Size);
	}
}
