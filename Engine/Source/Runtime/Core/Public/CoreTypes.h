#pragma once

#include <cstddef>
#include <cstdint>

/** The platform this build targets: the stand-in only runs on Linux. */
#define PLATFORM_LINUX 1
#define PLATFORM_WINDOWS 0

typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef std::int64_t int64;
typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;

/** Unsigned and signed sizes of memory blocks. */
typedef std::size_t SIZE_T;
typedef std::ptrdiff_t SSIZE_T;

/** Integers as wide as a pointer. */
typedef std::intptr_t PTRINT;
typedef std::uintptr_t UPTRINT;

/** One UTF-16 code unit: the character type of every engine string. */
typedef char16_t TCHAR;
/** One byte of 8-bit text. */
typedef char ANSICHAR;
/** One byte of UTF-8 text. */
typedef uint8 UTF8CHAR;
/** A wide character; the same as TCHAR here. */
typedef char16_t WIDECHAR;

// Two levels, so that TEXT(SOME_MACRO) expands the macro before pasting the prefix.
#define UE_TEXT_PASTE(x) u ## x
/** Makes a UTF-16 literal of a narrow literal. */
#define TEXT(x) UE_TEXT_PASTE(x)

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)

/** The index that no element has: what searches answer when they find nothing. */
constexpr int32 INDEX_NONE = -1;

/** Asks the allocator for its default alignment (16 bytes). */
constexpr uint32 DEFAULT_ALIGNMENT = 0;

#define MIN_uint8 ((uint8)0x00)
#define MIN_uint16 ((uint16)0x0000)
#define MIN_uint32 ((uint32)0x00000000)
#define MIN_uint64 ((uint64)0x0000000000000000)
#define MIN_int8 ((int8)-128)
#define MIN_int16 ((int16)-32768)
#define MIN_int32 ((int32)0x80000000)
#define MIN_int64 ((int64)0x8000000000000000)
#define MAX_uint8 ((uint8)0xff)
#define MAX_uint16 ((uint16)0xffff)
#define MAX_uint32 ((uint32)0xffffffff)
#define MAX_uint64 ((uint64)0xffffffffffffffff)
#define MAX_int8 ((int8)0x7f)
#define MAX_int16 ((int16)0x7fff)
#define MAX_int32 ((int32)0x7fffffff)
#define MAX_int64 ((int64)0x7fffffffffffffff)

/** Declared only, never defined: its return type carries the element count of an array. */
template<typename T, SIZE_T N>
char (&UEArrayCountHelper(const T (&)[N]))[N + 1];

/** The number of elements of a C array; refuses to compile for a pointer. */
#define UE_ARRAY_COUNT(Array) (sizeof(UEArrayCountHelper(Array)) - 1)

/** The byte offset of a member within its structure. */
#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)

#include "Misc/AssertionMacros.h"
