#include "UObject/NameTypes.h"

#include "Containers/StringHashing.h"

#include <atomic>
#include <mutex>
#include <new>
#include <string>

namespace
{
	int32 TextLength(const TCHAR* Text)
	{
		return Text ? (int32)std::char_traits<TCHAR>::length(Text) : 0;
	}

	/**
	 * The global name table. Entries live in chunks of entry pointers below a fixed root, so
	 * an entry never moves and readers need no lock: an index is only handed out after its
	 * entry is published. Adding and finding take the lock, which guards the hash index.
	 */
	class FNameTable
	{
	public:
		/** The one table, made on first use (possibly during static initialisation) and never destroyed, so names stay usable during static destruction. */
		static FNameTable& Get()
		{
			alignas(FNameTable) static uint8 Storage[sizeof(FNameTable)];
			static FNameTable* const Table = new (Storage) FNameTable();
			return *Table;
		}

		/** The index of the name that Length characters of Name spell in any case; INDEX_NONE when unknown and FindType is FNAME_Find. */
		int32 FindOrAdd(const TCHAR* Name, int32 Length, EFindName FindType)
		{
			const uint32 Hash = HashTextIgnoreCase(Name, Length);
			const std::lock_guard<std::mutex> Lock(Mutex);
			const int32 Mask = Buckets.Num() - 1;
			int32 Slot = (int32)(Hash & (uint32)Mask);
			for (; Buckets[Slot] != INDEX_NONE; Slot = (Slot + 1) & Mask)
			{
				const FNameEntry* Entry = GetEntry(Buckets[Slot]);
				if (Entry->GetNameLength() == Length && CompareTextIgnoreCase(Entry->GetName(), Name, Length) == 0)
				{
					return Buckets[Slot];
				}
			}
			if (FindType == FNAME_Find)
			{
				return INDEX_NONE;
			}
			const int32 Index = Publish(Name, Length);
			Buckets[Slot] = Index;
			if (Index * 2 >= Buckets.Num())
			{
				Rehash(Buckets.Num() * 2);
			}
			return Index;
		}

		/** The entry at an index that was handed out. */
		const FNameEntry* GetEntry(int32 Index) const
		{
			return Chunks[Index / ChunkSize][Index % ChunkSize];
		}

		/** The number of entries published so far. */
		int32 Num() const
		{
			return NumEntries.load(std::memory_order_acquire);
		}

		FNameEntry*** GetRoot()
		{
			return Chunks;
		}

	private:
		static constexpr int32 ChunkSize = FName::NameEntriesPerChunk;
		static constexpr int32 MaxChunks = 4096;

		FNameTable()
		{
			Rehash(1024);
			FindOrAdd(TEXT("None"), 4, FNAME_Add);
		}

		/** Stores a new entry and makes its index visible to readers; called with the lock held. */
		int32 Publish(const TCHAR* Name, int32 Length)
		{
			const int32 Index = NumEntries.load(std::memory_order_relaxed);
			const int32 ChunkIndex = Index / ChunkSize;
			checkf(ChunkIndex < MaxChunks, TEXT("Name table full"));
			if (!Chunks[ChunkIndex])
			{
				Chunks[ChunkIndex] = static_cast<FNameEntry**>(FMemory::Malloc(ChunkSize * sizeof(FNameEntry*)));
				FMemory::Memzero(Chunks[ChunkIndex], ChunkSize * sizeof(FNameEntry*));
			}
			Chunks[ChunkIndex][Index % ChunkSize] = FNameEntry::Create(Index, Name, Length);
			NumEntries.store(Index + 1, std::memory_order_release);
			return Index;
		}

		void Rehash(int32 NewSize)
		{
			Buckets.Init(INDEX_NONE, NewSize);
			const int32 Mask = NewSize - 1;
			for (int32 Index = 0; Index < Num(); ++Index)
			{
				const FNameEntry* Entry = GetEntry(Index);
				int32 Slot = (int32)(HashTextIgnoreCase(Entry->GetName(), Entry->GetNameLength()) & (uint32)Mask);
				while (Buckets[Slot] != INDEX_NONE)
				{
					Slot = (Slot + 1) & Mask;
				}
				Buckets[Slot] = Index;
			}
		}

		FNameEntry** Chunks[MaxChunks] = {};
		std::atomic<int32> NumEntries{0};
		std::mutex Mutex;
		/** Open-addressing index of entry indices, at most half full. */
		TArray<int32> Buckets;
	};
}

FNameEntry* FNameEntry::Create(int32 Index, const TCHAR* Name, int32 Length)
{
	void* Block = FMemory::Malloc(sizeof(FNameEntry) + (SIZE_T)(Length + 1) * sizeof(TCHAR), alignof(FNameEntry));
	FNameEntry* Entry = new (Block) FNameEntry();
	Entry->Index = Index;
	Entry->Length = Length;
	TCHAR* Characters = reinterpret_cast<TCHAR*>(Entry + 1);
	FMemory::Memcpy(Characters, Name, (SIZE_T)Length * sizeof(TCHAR));
	Characters[Length] = TEXT('\0');
	return Entry;
}

FName::FName(const TCHAR* Name, EFindName FindType)
{
	Init(Name, TextLength(Name), FindType);
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
{
	const FString Wide(Name);
	Init(*Wide, Wide.Len(), FindType);
}

FName::FName(int32 Length, const TCHAR* Name, EFindName FindType)
{
	Init(Name, Length, FindType);
}

void FName::Init(const TCHAR* Name, int32 Length, EFindName FindType)
{
	checkf(Length >= 0, TEXT("Negative name length"));
	if (Length == 0)
	{
		return;
	}
	const int32 Index = FNameTable::Get().FindOrAdd(Name, Length, FindType);
	if (Index != INDEX_NONE)
	{
		ComparisonIndex = Index;
		DisplayIndex = Index;
	}
}

const FNameEntry* FName::GetDisplayNameEntry() const
{
	checkf(IsValid(), TEXT("Name index out of the name table"));
	return FNameTable::Get().GetEntry(DisplayIndex);
}

FString FName::ToString() const
{
	return GetDisplayNameEntry()->GetPlainNameString();
}

void FName::ToString(FString& Out) const
{
	Out = ToString();
}

void FName::AppendString(FString& Out) const
{
	const FNameEntry* Entry = GetDisplayNameEntry();
	Out.Append(Entry->GetName(), Entry->GetNameLength());
}

FString FName::GetPlainNameString() const
{
	return ToString();
}

bool FName::IsValid() const
{
	return ComparisonIndex >= 0 && ComparisonIndex < FNameTable::Get().Num();
}

bool FName::LexicalLess(const FName& Other) const
{
	const FNameEntry* A = GetDisplayNameEntry();
	const FNameEntry* B = Other.GetDisplayNameEntry();
	const int32 Common = A->GetNameLength() < B->GetNameLength() ? A->GetNameLength() : B->GetNameLength();
	const int32 Result = CompareTextIgnoreCase(A->GetName(), B->GetName(), Common);
	return Result != 0 ? Result < 0 : A->GetNameLength() < B->GetNameLength();
}

FNameEntry*** FName::GetNameTableForDebuggerVisualizers_MT()
{
	return FNameTable::Get().GetRoot();
}
