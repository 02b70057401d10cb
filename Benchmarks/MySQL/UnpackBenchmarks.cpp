// Unpacking a row text into a structure as content does it, from a graph through the engine's
// reflection, beside a hand-written parser that splits the same text and converts each piece
// with std::from_chars into a plain structure of the same fields. Also the reflected call
// itself: through ProcessEvent and from a graph, beside a direct call.

#include "BenchmarkRow.h"
#include "BenchmarkSupport.h"
#include "BenchmarkWideRow.h"
#include "CoreMinimal.h"
#include "KismetCompiler.h"
#include "MySQLConnectionObj.h"
#include "MySQLHelperFunctionLib.h"
#include "UObject/UnrealType.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace
{
	const TCHAR* const RowText6 = TEXT("4711/@Kestrel of the North/@9000000000/@0.8125/@72.5/@255/@");
	const TCHAR* const RowText20 = TEXT("4711/@Kestrel of the North/@9000000000/@0.8125/@72.5/@255/@")
		TEXT("37/@Wardens of Ardmore/@1234567890123/@1031.25/@-2048.5/@87.5/@42.25/@281474976710655/@")
		TEXT("99999/@Keeper of the Flame/@-7/@1767225600/@4.875/@4294967/@");

	/** The plain structures the hand parser fills: the same fields as the reflected rows. */
	struct FPlainRow6
	{
		int32 Id;
		FString Name;
		int64 Score;
		double Ratio;
		float Weight;
		uint32 Flags;
	};

	struct FPlainRow20
	{
		int32 Id;
		FString Name;
		int64 Score;
		double Ratio;
		float Weight;
		uint32 Flags;
		int32 Level;
		FString Guild;
		int64 Experience;
		double PositionX;
		double PositionY;
		float Health;
		float Stamina;
		uint64 Achievements;
		int32 Gold;
		FString Title;
		int32 Kills;
		int64 LastSeen;
		double Rating;
		uint32 Permissions;
	};

	/** A hand-written reader of a row text's pieces: the next piece between separators, empty ones skipped. */
	class FHandSplitter
	{
	public:
		explicit FHandSplitter(const FString& Text) : Cursor(*Text), End(*Text + Text.Len()) {}

		/** The next piece's place in the text; false when no piece is left. */
		bool Next(const TCHAR*& OutStart, int32& OutLen)
		{
			while (Cursor < End)
			{
				const TCHAR* Start = Cursor;
				while (Cursor < End && !(Cursor[0] == u'/' && Cursor + 1 < End && Cursor[1] == u'@'))
				{
					++Cursor;
				}
				OutStart = Start;
				OutLen = int32(Cursor - Start);
				if (Cursor < End)
				{
					Cursor += 2;
				}
				if (OutLen > 0)
				{
					return true;
				}
			}
			return false;
		}

		template<typename T>
		void Number(T& Out)
		{
			const TCHAR* Start = nullptr;
			int32 Len = 0;
			Next(Start, Len);
			char Ascii[64];
			for (int32 Index = 0; Index < Len; ++Index)
			{
				Ascii[Index] = char(Start[Index]);
			}
			std::from_chars(Ascii, Ascii + Len, Out);
		}

		void String(FString& Out)
		{
			const TCHAR* Start = nullptr;
			int32 Len = 0;
			Next(Start, Len);
			Out = FString(Len, Start);
		}

	private:
		const TCHAR* Cursor;
		const TCHAR* End;
	};

	void HandParse(const FString& Text, FPlainRow6& Row)
	{
		FHandSplitter Pieces(Text);
		Pieces.Number(Row.Id);
		Pieces.String(Row.Name);
		Pieces.Number(Row.Score);
		Pieces.Number(Row.Ratio);
		Pieces.Number(Row.Weight);
		Pieces.Number(Row.Flags);
	}

	void HandParse(const FString& Text, FPlainRow20& Row)
	{
		FHandSplitter Pieces(Text);
		Pieces.Number(Row.Id);
		Pieces.String(Row.Name);
		Pieces.Number(Row.Score);
		Pieces.Number(Row.Ratio);
		Pieces.Number(Row.Weight);
		Pieces.Number(Row.Flags);
		Pieces.Number(Row.Level);
		Pieces.String(Row.Guild);
		Pieces.Number(Row.Experience);
		Pieces.Number(Row.PositionX);
		Pieces.Number(Row.PositionY);
		Pieces.Number(Row.Health);
		Pieces.Number(Row.Stamina);
		Pieces.Number(Row.Achievements);
		Pieces.Number(Row.Gold);
		Pieces.String(Row.Title);
		Pieces.Number(Row.Kills);
		Pieces.Number(Row.LastSeen);
		Pieces.Number(Row.Rating);
		Pieces.Number(Row.Permissions);
	}

	/** Whether the reflected row holds what the hand parser read: field by field, in the plain row's order. */
	template<typename TPlainRow>
	bool SameValues(const UScriptStruct* RowType, const void* Reflected, const TPlainRow& Plain)
	{
		// Both structures declare the same fields in the same order, so a plain row's fields are
		// compared through the reflected ones' types and offsets of a copy laid out alike.
		const uint8* PlainBytes = reinterpret_cast<const uint8*>(&Plain);
		for (TFieldIterator<UProperty> It(RowType); It; ++It)
		{
			const void* A = It->ContainerPtrToValuePtr<void>(Reflected);
			const void* B = PlainBytes + It->GetOffset_ForInternal();
			if (It->GetClass()->HasAnyCastFlag(CASTCLASS_UStrProperty))
			{
				if (!static_cast<const FString*>(A)->Equals(*static_cast<const FString*>(B)))
				{
					return false;
				}
			}
			else if (std::memcmp(A, B, SIZE_T(It->ElementSize)) != 0)
			{
				return false;
			}
		}
		return true;
	}

	/** A content class whose one graph unpacks its member RowText into its member Row, as a graph node does. */
	struct FUnpackGraph
	{
		UObject* Host = nullptr;
		UFunction* Graph = nullptr;
		UProperty* RowVariable = nullptr;
		UProperty* UnpackedVariable = nullptr;

		FUnpackGraph(UScriptStruct* RowType, const TCHAR* RowText, const TCHAR* Name)
		{
			UPackage* Package = BenchmarkSupport::CreateRootedPackage(Name);
			UFunction* Unpack = UMySQLHelperFunctionLib::StaticClass()->FindFunctionByName(TEXT("UnpackMySQLDataToBPStruct"));
			FBlueprintClassBuilder ClassBuilder(Package, TEXT("UnpackHost"), UObject::StaticClass());
			UProperty* TextVariable = ClassBuilder.AddVariable(TEXT("RowText"), FPinType::String());
			RowVariable = ClassBuilder.AddVariable(TEXT("Row"), FPinType::Struct(RowType));
			UnpackedVariable = ClassBuilder.AddVariable(TEXT("bUnpacked"), FPinType::Bool());
			FGraphFunctionBuilder Builder(ClassBuilder.GetClass(), TEXT("UnpackRow"));
			Builder.Let(FGraphFunctionBuilder::Member(UnpackedVariable),
				FGraphFunctionBuilder::Call(Unpack, {FGraphFunctionBuilder::Member(TextVariable), FGraphFunctionBuilder::Member(RowVariable)}));
			Graph = Builder.Finish();
			UClass* Class = ClassBuilder.Finish();
			Host = NewObject<UObject>(Package, Class, TEXT("Host"));
			*TextVariable->ContainerPtrToValuePtr<FString>(Host) = RowText;
		}

		bool Run()
		{
			Host->ProcessEvent(Graph, nullptr);
			return *UnpackedVariable->ContainerPtrToValuePtr<bool>(Host);
		}
	};

	template<typename TPlainRow>
	void UnpackFromGraph(benchmark::State& State, UScriptStruct* RowType, const TCHAR* RowText, const TCHAR* Name)
	{
		FUnpackGraph Unpack(RowType, RowText, Name);
		TPlainRow Expected{};
		HandParse(FString(RowText), Expected);
		if (!Unpack.Run() || !SameValues(RowType, Unpack.RowVariable->ContainerPtrToValuePtr<void>(Unpack.Host), Expected))
		{
			State.SkipWithError("the graph's unpack and the hand parser disagree");
			return;
		}
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Unpack.Run());
		}
		State.SetItemsProcessed(State.iterations());
	}

	template<typename TPlainRow>
	void HandParser(benchmark::State& State, const TCHAR* RowText)
	{
		const FString Text(RowText);
		TPlainRow Row{};
		for (auto _ : State)
		{
			HandParse(Text, Row);
			benchmark::DoNotOptimize(&Row);
			benchmark::ClobberMemory();
		}
		State.SetItemsProcessed(State.iterations());
	}

	void BM_UnpackFromGraph_6Fields(benchmark::State& State)
	{
		UnpackFromGraph<FPlainRow6>(State, FBenchmarkRow::StaticStruct(), RowText6, TEXT("UnpackGraph6"));
	}
	BENCHMARK(BM_UnpackFromGraph_6Fields);

	/** The graph's fixed part: the same call with an empty row text, which answers false before any field. */
	void BM_UnpackFromGraph_EmptyRowText(benchmark::State& State)
	{
		FUnpackGraph Unpack(FBenchmarkRow::StaticStruct(), TEXT(""), TEXT("UnpackGraphEmpty"));
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Unpack.Run());
		}
		State.SetItemsProcessed(State.iterations());
	}
	BENCHMARK(BM_UnpackFromGraph_EmptyRowText);

	void BM_HandParser_6Fields(benchmark::State& State)
	{
		HandParser<FPlainRow6>(State, RowText6);
	}
	BENCHMARK(BM_HandParser_6Fields);

	void BM_UnpackFromGraph_20Fields(benchmark::State& State)
	{
		UnpackFromGraph<FPlainRow20>(State, FBenchmarkWideRow::StaticStruct(), RowText20, TEXT("UnpackGraph20"));
	}
	BENCHMARK(BM_UnpackFromGraph_20Fields);

	void BM_HandParser_20Fields(benchmark::State& State)
	{
		HandParser<FPlainRow20>(State, RowText20);
	}
	BENCHMARK(BM_HandParser_20Fields);

	/** The plugin's cheapest reflected function: the state of a connection object that holds no connection. */
	UMySQLConnectionObj* NewIdleConnectionObject()
	{
		BenchmarkSupport::RegisterCompiledInTypes();
		UMySQLConnectionObj* ConnectionObj = NewObject<UMySQLConnectionObj>();
		ConnectionObj->AddToRoot();
		return ConnectionObj;
	}

	UFunction* StateFunction()
	{
		return UMySQLConnectionObj::StaticClass()->FindFunctionByName(TEXT("GetMySQLConnectionStateIsClosed"));
	}

	void BM_ReflectedCall_Direct(benchmark::State& State)
	{
		UMySQLConnectionObj* ConnectionObj = NewIdleConnectionObject();
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(ConnectionObj);
			benchmark::DoNotOptimize(ConnectionObj->GetMySQLConnectionStateIsClosed());
		}
		ConnectionObj->RemoveFromRoot();
	}
	BENCHMARK(BM_ReflectedCall_Direct);

	void BM_ReflectedCall_ProcessEvent(benchmark::State& State)
	{
		UMySQLConnectionObj* ConnectionObj = NewIdleConnectionObject();
		UFunction* Function = StateFunction();
		FFunctionParameterBlock Parameters(Function);
		const bool& bClosed = Parameters.Get<bool>(TEXT("ReturnValue"));
		for (auto _ : State)
		{
			ConnectionObj->ProcessEvent(Function, Parameters.GetData());
			benchmark::DoNotOptimize(bClosed);
		}
		ConnectionObj->RemoveFromRoot();
	}
	BENCHMARK(BM_ReflectedCall_ProcessEvent);

	/** Calls per run of the graph, so that the cost of running the graph itself spreads over many calls. */
	constexpr int32 CallsPerGraph = 16;

	void BM_ReflectedCall_FromGraph(benchmark::State& State)
	{
		UMySQLConnectionObj* ConnectionObj = NewIdleConnectionObject();
		UPackage* Package = BenchmarkSupport::CreateRootedPackage(TEXT("ReflectedCallGraph"));
		FBlueprintClassBuilder ClassBuilder(Package, TEXT("CallHost"), UObject::StaticClass());
		UProperty* Target = ClassBuilder.AddVariable(TEXT("Target"), FPinType::Object(UMySQLConnectionObj::StaticClass()));
		UProperty* Closed = ClassBuilder.AddVariable(TEXT("bClosed"), FPinType::Bool());
		FGraphFunctionBuilder Builder(ClassBuilder.GetClass(), TEXT("AskState"));
		for (int32 Call = 0; Call < CallsPerGraph; ++Call)
		{
			Builder.Let(FGraphFunctionBuilder::Member(Closed), FGraphFunctionBuilder::CallOn(FGraphFunctionBuilder::Member(Target), StateFunction(), {}));
		}
		UFunction* Graph = Builder.Finish();
		UClass* Class = ClassBuilder.Finish();
		UObject* Host = NewObject<UObject>(Package, Class, TEXT("Host"));
		*Target->ContainerPtrToValuePtr<UObject*>(Host) = ConnectionObj;
		for (auto _ : State)
		{
			Host->ProcessEvent(Graph, nullptr);
			benchmark::DoNotOptimize(*Closed->ContainerPtrToValuePtr<bool>(Host));
		}
		State.SetItemsProcessed(State.iterations() * CallsPerGraph);
		State.counters["calls_per_run"] = CallsPerGraph;
		ConnectionObj->RemoveFromRoot();
	}
	BENCHMARK(BM_ReflectedCall_FromGraph);
}
