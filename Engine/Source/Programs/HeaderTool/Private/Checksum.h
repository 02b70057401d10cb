// Checksums that generated code carries so that a changed declaration is told apart.
#pragma once

#include "HeaderToolTypes.h"

#include <string>

/** The CRC-32 of Text (the common polynomial, as zlib computes it). */
uint32 Crc32(const std::string& Text);
