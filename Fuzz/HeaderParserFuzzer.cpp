// The header tool's tokenizer and parser on any text: a header is parsed, or refused with the
// tool's own error; nothing else may come out of them.

#include "HeaderParser.h"
#include "HeaderToolError.h"
#include "Tokenizer.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string Path = "Fuzz/Public/Fuzzed.h";
	try
	{
		const FTokenizedHeader Header = TokenizeHeader(std::string(reinterpret_cast<const char*>(Data), Size), Path);
		(void)ParseHeader(Header, Path);
	}
	catch (const FHeaderToolError&)
	{
		// A refused header is a correct answer.
	}
	return 0;
}
