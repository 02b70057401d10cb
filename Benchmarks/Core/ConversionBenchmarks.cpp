// The engine's text conversions at the connector boundary, FUTF8ToTCHAR and FTCHARToUTF8, beside
// simple scalar loops that convert the same text one character at a time into a buffer of the
// worst-case size. 1 MiB of ASCII, and 1 MiB of mixed text (mostly ASCII words with Latin
// accents, Cyrillic, CJK and an emoji); bytes per second count the UTF-8 side in both directions.

#include "CoreMinimal.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
	constexpr size_t TextBytes = 1 << 20;

	std::string MakeUtf8Text(bool bMixed)
	{
		const std::string Words = bMixed
			? "Grüße aus Köln, Ærø og Zürich; Москва и 東京 встречают 🎉 the players at noon. "
			: "Greetings from the north: the players meet at noon, 42 of them, ready. ";
		std::string Text;
		while (Text.size() + Words.size() <= TextBytes)
		{
			Text += Words;
		}
		return Text;
	}

	/** The UTF-16 form of well-formed UTF-8, by the same simple loop the benchmark measures. */
	size_t ScalarUtf8ToUtf16(char16_t* Dest, const std::string& Source)
	{
		size_t Written = 0;
		for (size_t Index = 0; Index < Source.size();)
		{
			const unsigned char Lead = static_cast<unsigned char>(Source[Index]);
			const int Length = Lead < 0x80 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
			char32_t CodePoint = Length == 1 ? Lead : Lead & (0x7F >> Length);
			for (int Trail = 1; Trail < Length; ++Trail)
			{
				CodePoint = (CodePoint << 6) | (static_cast<unsigned char>(Source[Index + Trail]) & 0x3F);
			}
			Index += Length;
			if (CodePoint >= 0x10000)
			{
				CodePoint -= 0x10000;
				Dest[Written++] = char16_t(0xD800 + (CodePoint >> 10));
				Dest[Written++] = char16_t(0xDC00 + (CodePoint & 0x3FF));
			}
			else
			{
				Dest[Written++] = char16_t(CodePoint);
			}
		}
		return Written;
	}

	/** The UTF-8 form of well-formed UTF-16, one character at a time. */
	size_t ScalarUtf16ToUtf8(char* Dest, const std::u16string& Source)
	{
		size_t Written = 0;
		for (size_t Index = 0; Index < Source.size(); ++Index)
		{
			char32_t CodePoint = Source[Index];
			if (CodePoint >= 0xD800 && CodePoint < 0xDC00 && Index + 1 < Source.size())
			{
				CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Source[++Index] - 0xDC00);
			}
			if (CodePoint < 0x80)
			{
				Dest[Written++] = char(CodePoint);
			}
			else if (CodePoint < 0x800)
			{
				Dest[Written++] = char(0xC0 | (CodePoint >> 6));
				Dest[Written++] = char(0x80 | (CodePoint & 0x3F));
			}
			else if (CodePoint < 0x10000)
			{
				Dest[Written++] = char(0xE0 | (CodePoint >> 12));
				Dest[Written++] = char(0x80 | ((CodePoint >> 6) & 0x3F));
				Dest[Written++] = char(0x80 | (CodePoint & 0x3F));
			}
			else
			{
				Dest[Written++] = char(0xF0 | (CodePoint >> 18));
				Dest[Written++] = char(0x80 | ((CodePoint >> 12) & 0x3F));
				Dest[Written++] = char(0x80 | ((CodePoint >> 6) & 0x3F));
				Dest[Written++] = char(0x80 | (CodePoint & 0x3F));
			}
		}
		return Written;
	}

	std::u16string ToUtf16(const std::string& Utf8)
	{
		std::u16string Text(Utf8.size(), u'\0');
		Text.resize(ScalarUtf8ToUtf16(Text.data(), Utf8));
		return Text;
	}

	/** Both conversions of the text must agree with the simple loops before any timing. */
	bool ConversionsAgree(const std::string& Utf8, const std::u16string& Utf16)
	{
		const FUTF8ToTCHAR ToTchar(Utf8.data(), int32(Utf8.size()));
		const FTCHARToUTF8 ToUtf8(Utf16.data(), int32(Utf16.size()));
		return std::u16string(ToTchar.Get(), ToTchar.Length()) == Utf16 && std::string(ToUtf8.Get(), ToUtf8.Length()) == Utf8;
	}

	void Utf8ToTchar(benchmark::State& State, bool bMixed, bool bEngine)
	{
		const std::string Utf8 = MakeUtf8Text(bMixed);
		const std::u16string Utf16 = ToUtf16(Utf8);
		if (!ConversionsAgree(Utf8, Utf16))
		{
			State.SkipWithError("the conversions and the simple loops disagree");
			return;
		}
		std::u16string Dest(Utf8.size(), u'\0');
		for (auto _ : State)
		{
			if (bEngine)
			{
				const FUTF8ToTCHAR Converted(Utf8.data(), int32(Utf8.size()));
				benchmark::DoNotOptimize(Converted.Get());
			}
			else
			{
				benchmark::DoNotOptimize(ScalarUtf8ToUtf16(Dest.data(), Utf8));
				benchmark::ClobberMemory();
			}
		}
		State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Utf8.size()));
	}

	void TcharToUtf8(benchmark::State& State, bool bMixed, bool bEngine)
	{
		const std::string Utf8 = MakeUtf8Text(bMixed);
		const std::u16string Utf16 = ToUtf16(Utf8);
		if (!ConversionsAgree(Utf8, Utf16))
		{
			State.SkipWithError("the conversions and the simple loops disagree");
			return;
		}
		std::string Dest(Utf8.size(), '\0');
		for (auto _ : State)
		{
			if (bEngine)
			{
				const FTCHARToUTF8 Converted(Utf16.data(), int32(Utf16.size()));
				benchmark::DoNotOptimize(Converted.Get());
			}
			else
			{
				benchmark::DoNotOptimize(ScalarUtf16ToUtf8(Dest.data(), Utf16));
				benchmark::ClobberMemory();
			}
		}
		State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Utf8.size()));
	}

	BENCHMARK_CAPTURE(Utf8ToTchar, FUTF8ToTCHAR_Ascii, false, true);
	BENCHMARK_CAPTURE(Utf8ToTchar, ScalarLoop_Ascii, false, false);
	BENCHMARK_CAPTURE(Utf8ToTchar, FUTF8ToTCHAR_Mixed, true, true);
	BENCHMARK_CAPTURE(Utf8ToTchar, ScalarLoop_Mixed, true, false);
	BENCHMARK_CAPTURE(TcharToUtf8, FTCHARToUTF8_Ascii, false, true);
	BENCHMARK_CAPTURE(TcharToUtf8, ScalarLoop_Ascii, false, false);
	BENCHMARK_CAPTURE(TcharToUtf8, FTCHARToUTF8_Mixed, true, true);
	BENCHMARK_CAPTURE(TcharToUtf8, ScalarLoop_Mixed, true, false);

	/** The form of the conversion that finds the text's end itself, as TCHAR_TO_UTF8 does. */
	void BM_TcharToUtf8_NulTerminated(benchmark::State& State)
	{
		const std::u16string Utf16 = ToUtf16(MakeUtf8Text(false));
		for (auto _ : State)
		{
			const FTCHARToUTF8 Converted(Utf16.c_str());
			benchmark::DoNotOptimize(Converted.Get());
		}
		State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Utf16.size()));
	}
	BENCHMARK(BM_TcharToUtf8_NulTerminated);
}
