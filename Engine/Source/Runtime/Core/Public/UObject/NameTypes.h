#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

/** Names that exist before any code runs; their value is their index in the name table. */
enum EName
{
	/** The empty name, "None". */
	NAME_None = 0,
};

/** What an FName constructor does with a name that is not in the table yet. */
enum EFindName
{
	/** Answer None. */
	FNAME_Find,
	/** Add it. */
	FNAME_Add,
};

/**
 * One entry of the name table: the name's first spelling. Entries are made once and never
 * change or go away, so a pointer to one stays valid for the whole run. The characters
 * follow the entry in the same block, NUL-terminated.
 */
struct CORE_API FNameEntry
{
	/** The entry's index in the name table. */
	int32 GetIndex() const { return Index; }

	/** The number of characters. */
	int32 GetNameLength() const { return Length; }

	/** The characters, NUL-terminated. */
	const TCHAR* GetName() const { return reinterpret_cast<const TCHAR*>(this + 1); }

	/** The characters as a string. */
	FString GetPlainNameString() const { return FString(Length, GetName()); }

	/** Makes an entry for Length characters of Name (in FMemory's memory; never freed). */
	static FNameEntry* Create(int32 Index, const TCHAR* Name, int32 Length);

private:
	FNameEntry() = default;

	int32 Index = 0;
	int32 Length = 0;
};

/**
 * A name: an index into one global, thread-safe table of unique strings, so that names copy
 * and compare as cheaply as integers. Names ignore case; the table keeps the spelling with
 * which a name was first added, and ToString gives that spelling. The default name is None,
 * which is also what an empty text gives.
 */
class CORE_API FName
{
public:
	/** None. */
	constexpr FName() = default;

	/** A name fixed at compile time (NAME_None). */
	constexpr FName(EName Name)
		: ComparisonIndex((int32)Name)
		, DisplayIndex((int32)Name)
	{
	}

	/** The name of a NUL-terminated text; with FNAME_Find an unknown name gives None instead of being added. */
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);

	/** The name of an 8-bit NUL-terminated text, each byte one character. */
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);

	/** The name of Length characters of Name. */
	FName(int32 Length, const TCHAR* Name, EFindName FindType = FNAME_Add);

	/** The name's first spelling. */
	FString ToString() const;

	/** Replaces Out with the name's first spelling. */
	void ToString(FString& Out) const;

	/** Appends the name's first spelling to Out. */
	void AppendString(FString& Out) const;

	/** The name's first spelling (names here carry no number suffix, so the same as ToString). */
	FString GetPlainNameString() const;

	/** Whether this is None. */
	FORCEINLINE bool IsNone() const { return ComparisonIndex == NAME_None; }

	/** Whether the index names an entry of the table. */
	bool IsValid() const;

	/** The index that comparisons use: the same for every spelling of the name. */
	FORCEINLINE int32 GetComparisonIndex() const { return ComparisonIndex; }

	/** The index of the spelling that ToString gives. */
	FORCEINLINE int32 GetDisplayIndex() const { return DisplayIndex; }

	/** The table entry of the spelling that ToString gives. */
	const FNameEntry* GetDisplayNameEntry() const;

	FORCEINLINE bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex; }
	FORCEINLINE bool operator!=(const FName& Other) const { return ComparisonIndex != Other.ComparisonIndex; }
	FORCEINLINE bool operator==(EName Name) const { return ComparisonIndex == (int32)Name; }
	FORCEINLINE bool operator!=(EName Name) const { return ComparisonIndex != (int32)Name; }
	friend FORCEINLINE bool operator==(EName Name, const FName& Other) { return Other == Name; }
	friend FORCEINLINE bool operator!=(EName Name, const FName& Other) { return Other != Name; }

	/** Whether this name's text sorts before Other's, ignoring case. */
	bool LexicalLess(const FName& Other) const;

	/** How many entry pointers one chunk of the name table holds. */
	static constexpr int32 NameEntriesPerChunk = 16384;

	/**
	 * The address of the name table's root, for debugger visualisers: an array of chunk
	 * pointers, each chunk an array of NameEntriesPerChunk entry pointers, so the entry of
	 * index I is Root[I / NameEntriesPerChunk][I % NameEntriesPerChunk]. Stable for the whole run.
	 */
	static FNameEntry*** GetNameTableForDebuggerVisualizers_MT();

	friend FORCEINLINE uint32 GetTypeHash(const FName& Name)
	{
		return GetTypeHash(Name.ComparisonIndex);
	}

private:
	void Init(const TCHAR* Name, int32 Length, EFindName FindType);

	int32 ComparisonIndex = NAME_None;
	int32 DisplayIndex = NAME_None;
};
