/*
 * Checks how files are read and decoded into strings, using real files in a temporary directory
 * and a fake file manager for failures that are hard to provoke on disk. The decoding table writes
 * each byte sequence to a file and compares the loaded string with the expected UTF-16. Together
 * the tests fix a rule about failure: a file that cannot be opened leaves the result alone, while
 * an error after opening still replaces it with what was read.
 */
#include "Misc/FileHelper.h"

#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "Serialization/Archive.h"
#include "CaseTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
	// Passes the length explicitly, so zero characters inside the string survive the copy.
	std::u16string CharsOf(const FString& String)
	{
		return std::u16string(*String, String.Len());
	}

	/** A fresh directory for one test, removed with everything in it afterwards. */
	class FileHelperTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// A writable array is needed because mkdtemp replaces the X characters in place with
			// the name it chose.
			char Template[] = "/tmp/FileHelperTest.XXXXXX";
			ASSERT_NE(mkdtemp(Template), nullptr);
			Directory = Template;
		}

		void TearDown() override
		{
			const std::string Command = "rm -rf '" + Directory + "'";
			EXPECT_EQ(std::system(Command.c_str()), 0);
		}

		/** Writes the bytes to a file in the test directory and answers its path as UTF-16. */
		std::u16string WriteFile(const std::string& Utf8Name, const std::string& Bytes)
		{
			const std::string Path = Directory + "/" + Utf8Name;
			// The temporary stream closes at the end of the statement, so the bytes are on file
			// before a test reads them. Binary mode keeps line ends as given.
			std::ofstream(Path, std::ios::binary).write(Bytes.data(), std::streamsize(Bytes.size()));
			return Utf16(Path);
		}

		std::u16string Utf16(const std::string& Utf8)
		{
			const FUTF8ToTCHAR Converted(Utf8.c_str());
			return std::u16string(Converted.Get(), Converted.Length());
		}

		std::string Directory;
	};

	// Bytes and Expected are string objects rather than pointers, so they can hold embedded zeros.
	struct FDecodeCase
	{
		const char* Name;
		std::string Bytes;
		std::u16string Expected;
	};

	void PrintTo(const FDecodeCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	// The replacement character as a string, so the table can join it with +. It must stay above
	// the table, whose initialization uses it.
	const std::u16string Fffd(1, u'\uFFFD');

	// Rows with zero bytes give their length, as a plain literal would end at the first zero. Some
	// literals are split so that a following letter such as A is not read as part of the hex
	// escape. In the surrogate row, 3D D8 00 DE reads as D83D DE00, which is U+1F600. A UTF-16
	// mark counts only at an even size; otherwise the bytes are taken as UTF-8 and FF and FE are
	// each replaced.
	const FDecodeCase DecodeCases[] = {
		{ "EmptyFile", "", u"" },
		{ "OnlyUtf8Mark", "\xEF\xBB\xBF", u"" },
		{ "OnlyLittleEndianMark", "\xFF\xFE", u"" },
		{ "OnlyBigEndianMark", "\xFE\xFF", u"" },
		{ "Utf16LittleEndian", std::string("\xFF\xFEh\0i\0\xE9\0", 8), u"hi\u00E9" },
		{ "Utf16BigEndian", std::string("\xFE\xFF\0h\0i\0\xE9", 8), u"hi\u00E9" },
		{ "Utf16LittleEndianSurrogatePair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), u"\U0001F600" },
		{ "Utf16KeepsZeroUnitsAndLineEnds", std::string("\xFF\xFE" "a\0\0\0\r\0\n\0", 10), std::u16string(u"a\0\r\n", 4) },
		{ "LittleEndianMarkAtOddSizeIsUtf8", std::string("\xFF\xFEh\0i\0x", 7), Fffd + Fffd + std::u16string(u"h\0i\0x", 5) },
		{ "BigEndianMarkAtOddSizeIsUtf8", "\xFE\xFF" "A", Fffd + Fffd + u"A" },
		{ "Utf8WithoutMark", "h\xC3\xA9llo \xE4\xB8\xAD \xF0\x9F\x98\x80", u"h\u00E9llo \u4E2D \U0001F600" },
		{ "Utf8WithMark", "\xEF\xBB\xBF\xE4\xB8\xAD", u"\u4E2D" },
		{ "MarkOnlyDroppedAtStart", "a\xEF\xBB\xBF", u"a\uFEFF" },
		{ "LineEndsKept", "a\r\nb\nc\r", u"a\r\nb\nc\r" },
		{ "ZeroBytesKept", std::string("a\0b\0", 4), std::u16string(u"a\0b\0", 4) },
		{ "MalformedUtf8Replaced", "a\x80" "b\xE4\xB8", u"a" + Fffd + u"b" + Fffd },
		{ "TruncatedUtf8Mark", "\xEF\xBB", Fffd },
	};

	using FileHelperDecodeTest = TCaseTest<FileHelperTest, FDecodeCase>;
}

TEST_P(FileHelperDecodeTest, ReplacesResultWithDecodedFile)
{
	const std::u16string Path = WriteFile("file.txt", GetParam().Bytes);
	// The earlier text would show if the decoded file were appended, or if an empty file left the
	// string alone.
	FString Result(u"previous text");
	EXPECT_TRUE(FFileHelper::LoadFileToString(Result, Path.c_str()));
	EXPECT_EQ(CharsOf(Result), GetParam().Expected);
	if (GetParam().Expected.empty())
	{
		EXPECT_TRUE(Result.IsEmpty());
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, FileHelperDecodeTest, ::testing::ValuesIn(DecodeCases), FCaseName());

TEST_F(FileHelperTest, UnopenableFileLeavesResultUntouched)
{
	const std::u16string Missing = Utf16(Directory + "/missing.txt");
	const std::u16string TheDirectory = Utf16(Directory);
	const std::u16string WithSlash = Utf16(Directory + "/");
	// A directory fails like a missing file, with or without the trailing slash, and so does an
	// empty path.
	for (const std::u16string& Path : { Missing, TheDirectory, WithSlash, std::u16string() })
	{
		FString Result(u"keep me");
		EXPECT_FALSE(FFileHelper::LoadFileToString(Result, Path.c_str()));
		EXPECT_EQ(CharsOf(Result), u"keep me");
	}
	FString Result(u"keep me");
	// Null is tested apart from the loop because a std::u16string cannot be built from it.
	EXPECT_FALSE(FFileHelper::LoadFileToString(Result, nullptr));
	EXPECT_EQ(CharsOf(Result), u"keep me");
}

TEST_F(FileHelperTest, NonAsciiPathIsOpened)
{
	const std::u16string Path = WriteFile("f\xC3\xAFle \xE4\xB8\xAD.txt", "ok");
	FString Result;
	EXPECT_TRUE(FFileHelper::LoadFileToString(Result, Path.c_str()));
	EXPECT_EQ(CharsOf(Result), u"ok");
}

TEST_F(FileHelperTest, LargeFileIsReadWhole)
{
	std::string Bytes;
	std::u16string Expected;
	// Each round adds four bytes but two UTF-16 units: 1,200,000 bytes become 600,000 units.
	for (int32 Index = 0; Index < 300000; ++Index)
	{
		Bytes += "\xE4\xB8\xAD\n";
		Expected += u"\u4E2D\n";
	}
	const std::u16string Path = WriteFile("large.txt", Bytes);
	FString Result;
	EXPECT_TRUE(FFileHelper::LoadFileToString(Result, Path.c_str()));
	// A plain truth check keeps a failure from printing both huge strings.
	EXPECT_TRUE(CharsOf(Result) == Expected);
}

TEST_F(FileHelperTest, LoadFileToArrayReadsEveryByte)
{
	// The bytes begin like a UTF-16 mark, yet a load into an array must deliver them undecoded.
	const std::string Bytes("\xFF\xFE\0x", 4);
	const std::u16string Path = WriteFile("bytes.bin", Bytes);
	TArray<uint8> Result;
	// This element must be gone afterwards, so the count is 4 and not 5.
	Result.Add(7);
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Result, Path.c_str()));
	ASSERT_EQ(Result.Num(), 4);
	EXPECT_EQ(std::memcmp(Result.GetData(), Bytes.data(), 4), 0);

	EXPECT_FALSE(FFileHelper::LoadFileToArray(Result, Utf16(Directory + "/missing").c_str()));
	EXPECT_EQ(Result.Num(), 4);
}

TEST_F(FileHelperTest, FileManagerAnswersForFilesOnly)
{
	const std::u16string Path = WriteFile("five.txt", "12345");
	IFileManager& Manager = IFileManager::Get();
	EXPECT_EQ(Manager.FileSize(Path.c_str()), 5);
	EXPECT_TRUE(Manager.FileExists(Path.c_str()));
	EXPECT_EQ(Manager.FileSize(Utf16(Directory).c_str()), -1);
	EXPECT_FALSE(Manager.FileExists(Utf16(Directory).c_str()));
	EXPECT_EQ(Manager.CreateFileReader(Utf16(Directory).c_str()), nullptr);
	EXPECT_EQ(Manager.FileSize(Utf16(Directory + "/missing").c_str()), -1);
}

TEST_F(FileHelperTest, ReaderReportsAShortRead)
{
	const std::u16string Path = WriteFile("short.txt", "abc");
	FArchive* Reader = IFileManager::Get().CreateFileReader(Path.c_str());
	ASSERT_NE(Reader, nullptr);
	EXPECT_EQ(Reader->TotalSize(), 3);
	// The nines show which bytes were written: a read of 5 from a 3-byte file yields abc, and the
	// rest is zeroed.
	uint8 Bytes[5] = { 9, 9, 9, 9, 9 };
	Reader->Serialize(Bytes, 5);
	EXPECT_TRUE(Reader->IsError());
	EXPECT_EQ(std::memcmp(Bytes, "abc\0\0", 5), 0);
	// The earlier read error makes Close answer false. The reader belongs to the caller, who still
	// has to delete it.
	EXPECT_FALSE(Reader->Close());
	delete Reader;
}

namespace
{
	/** Hands out the given bytes, then reports a failure where the test asks for one. */
	class FFailingReader : public FArchive
	{
	public:
		FFailingReader(std::string InBytes, bool bInFailRead, bool bInFailClose)
			: Bytes(std::move(InBytes))
			, bFailRead(bInFailRead)
			, bFailClose(bInFailClose)
		{
		}

		void Serialize(void* V, int64 Length) override
		{
			// The bytes are delivered even when the read is to fail, so the test can see whether
			// they reach the result. Each call copies from the start, and Length must not exceed
			// TotalSize.
			std::memcpy(V, Bytes.data(), size_t(Length));
			if (bFailRead)
			{
				SetError();
			}
		}

		int64 TotalSize() override
		{
			return int64(Bytes.size());
		}

		bool Close() override
		{
			if (bFailClose)
			{
				SetError();
			}
			return !IsError();
		}

	private:
		std::string Bytes;
		bool bFailRead;
		bool bFailClose;
	};

	// Stands in for the real file manager and gives each caller a new reader to own; the counter
	// lets the test check how often a file was opened.
	class FFailingFileManager : public IFileManager
	{
	public:
		FFailingFileManager(bool bInFailRead, bool bInFailClose)
			: bFailRead(bInFailRead)
			, bFailClose(bInFailClose)
		{
		}

		FArchive* CreateFileReader(const TCHAR*, uint32) override
		{
			++ReadersCreated;
			return new FFailingReader("\xEF\xBB\xBFpartial \xC3\xA9", bFailRead, bFailClose);
		}

		int64 FileSize(const TCHAR*) override
		{
			// Matches the reader's content: 3 bytes of mark, 8 of text with its space, and 2 for
			// the accented letter.
			return 13;
		}

		bool FileExists(const TCHAR*) override
		{
			return true;
		}

		int32 ReadersCreated = 0;

	private:
		bool bFailRead;
		bool bFailClose;
	};
}

TEST(FileHelperFailureTest, FailureAfterOpeningStillReplacesResult)
{
	for (const bool bFailRead : { true, false })
	{
		SCOPED_TRACE(bFailRead ? "read fails" : "close fails");
		// Exactly one of the two steps fails in each round.
		FFailingFileManager Failing(bFailRead, !bFailRead);
		FString Result(u"previous");
		{
			// The override lasts as long as this object, so the inner block restores the earlier
			// manager before the final check.
			const FScopedFileManagerOverride Override(Failing);
			EXPECT_EQ(&IFileManager::Get(), &Failing);
			EXPECT_FALSE(FFileHelper::LoadFileToString(Result, u"any.txt"));
		}
		EXPECT_EQ(Failing.ReadersCreated, 1);
		// The mark is dropped and the accented letter decoded, so the bytes went through normal
		// decoding despite the failure.
		EXPECT_EQ(CharsOf(Result), u"partial \u00E9");
		EXPECT_NE(&IFileManager::Get(), &Failing);
	}
}
