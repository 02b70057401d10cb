// The row-text unpacker on any text into structures of every supported field kind: native
// ones (every kind; a parent chain with a fixed-size array and a deprecated field; a field
// of a kind it does not convert) and a content-defined one whose parent is native. The first
// byte picks the structure, the rest is the row text. Whatever the text, a text field that
// the unpacker reached holds exactly its piece of the row.

#include "FuzzSupport.h"
#include "FuzzText.h"

#include "KismetCompiler.h"
#include "MySQLRowUnpacker.h"
#include "UnpackFixtureStructs.h"

#include "HAL/UnrealMemory.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"

#include <vector>

using FuzzSupport::Require;

namespace
{
	std::vector<UScriptStruct*> MakeStructures()
	{
		// The object system's start-up registers every type the linked modules queued, as the engine's does.
		FModuleManager::Get().LoadModuleChecked(FName("CoreUObject"));
		UPackage* Package = CreatePackage(nullptr, TEXT("/Game/RowUnpackerFuzzer"));
		Package->AddToRoot();
		UScriptStruct* Content = FUserStructBuilder(Package, TEXT("FuzzContentRow"), FUnpackNumbers::StaticStruct())
			.AddField(TEXT("Count"), FPinType::Int())
			.AddField(TEXT("Label"), FPinType::String(), 2)
			.AddField(TEXT("Big"), FPinType::Of(FPinType::EKind::UInt64))
			.AddField(TEXT("Small"), FPinType::Of(FPinType::EKind::UInt32))
			.AddField(TEXT("Ratio"), FPinType::Of(FPinType::EKind::Float))
			.AddField(TEXT("Wide"), FPinType::Of(FPinType::EKind::Int64))
			.AddField(TEXT("Exact"), FPinType::Of(FPinType::EKind::Double))
			.Finish();
		Content->AddToRoot();
		return {FUnpackNumbers::StaticStruct(), FUnpackChild::StaticStruct(), FUnpackFlagged::StaticStruct(), Content};
	}

	/** The row's pieces, split without the engine's string routines: at every "/@", empty ones dropped. */
	std::vector<FString> ReferencePieces(const FString& Row)
	{
		std::vector<FString> Pieces;
		const TCHAR* Chars = *Row;
		const int32 Length = Row.Len();
		int32 Start = 0;
		for (int32 Index = 0; Index <= Length; ++Index)
		{
			const bool bSeparator = Index + 1 < Length && Chars[Index] == TEXT('/') && Chars[Index + 1] == TEXT('@');
			if (Index == Length || bSeparator)
			{
				if (Index > Start)
				{
					Pieces.push_back(Row.Mid(Start, Index - Start));
				}
				Start = Index + 2;
				Index += bSeparator ? 1 : 0;
			}
		}
		return Pieces;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static const std::vector<UScriptStruct*> Structures = MakeStructures();
	if (Size == 0)
	{
		return 0;
	}
	UScriptStruct* Type = Structures[Data[0] % Structures.size()];
	const FString Row = FuzzSupport::TextFromBytes(Data + 1, Size - 1);

	uint8* Value = static_cast<uint8*>(FMemory::Malloc(SIZE_T(Type->GetPropertiesSize()), uint32(Type->GetMinAlignment())));
	FMemory::Memzero(Value, SIZE_T(Type->GetPropertiesSize()));
	Type->InitializeStruct(Value);
	const bool bUnpacked = MySQLRowUnpacker::UnpackRowToStruct(Row, Type, Value);

	// Field i takes piece i, element by element for a fixed-size array; the unpacker stops at
	// the first field it cannot fill, so only a complete unpack says every text field was set.
	if (bUnpacked)
	{
		const std::vector<FString> Pieces = ReferencePieces(Row);
		size_t PieceIndex = 0;
		for (TFieldIterator<UProperty> It(Type); It; ++It, ++PieceIndex)
		{
			Require(PieceIndex < Pieces.size(), "a row with too few pieces was unpacked");
			if (It->IsA<UStrProperty>())
			{
				const FString& Field = *It->ContainerPtrToValuePtr<FString>(Value);
				Require(Field.Equals(Pieces[PieceIndex], ESearchCase::CaseSensitive), "a text field does not hold its piece");
			}
		}
	}
	Type->DestroyStruct(Value);
	FMemory::Free(Value);
	return 0;
}
