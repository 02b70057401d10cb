/*
 * Runs the whole text through zlib's crc32; empty text gives 0.
 */
#include "Checksum.h"

#include <zlib.h>

uint32 Crc32(const std::string& Text)
{
	const uLong Initial = crc32(0L, Z_NULL, 0);
	return static_cast<uint32>(crc32(Initial, reinterpret_cast<const Bytef*>(Text.data()), static_cast<uInt>(Text.size())));
}
