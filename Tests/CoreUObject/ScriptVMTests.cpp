/*
 * Builds a small class with script functions at run time, runs them through ProcessEvent and
 * checks what ends up in parameter blocks and member variables. The fixture makes the class with
 * its variables, two functions (one with a return value, one with an out parameter) and one rooted
 * instance. Tests then either fill a parameter block for those functions or build a further graph
 * on the same class, finish it and run it on the instance. Results are read straight from object
 * memory through the properties, so the properties and the object must belong to the same class.
 */
#include "KismetCompiler.h"
#include "TestPackages.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	std::string Utf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	typedef FGraphFunctionBuilder G;

	/** A content class with a string and an int member, and graph functions between them. */
	class ScriptVMTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Package = CreateRootedTestPackage(TEXT("ScriptVMTest"));
			FBlueprintClassBuilder ClassBuilder(Package, TEXT("GraphHost"), UObject::StaticClass());
			Label = ClassBuilder.AddVariable(TEXT("Label"), FPinType::String());
			Count = ClassBuilder.AddVariable(TEXT("Count"), FPinType::Int());
			Peer = ClassBuilder.AddVariable(TEXT("Peer"), FPinType::Object(UObject::StaticClass()));
			Class = ClassBuilder.GetClass();

			// Echo(In) -> In
			{
				G Echo(Class, TEXT("Echo"));
				UProperty* In = Echo.AddParameter(TEXT("In"), FPinType::String());
				UProperty* Result = Echo.SetReturnType(FPinType::String());
				// The return value is written like a local of the function's own frame;
				// ProcessEvent then has to bring it back into the caller's block.
				Echo.Let(G::Local(Result), G::Local(In));
				EchoFunction = Echo.Finish();
			}
			// CopyOut(In, out Copied): Copied = In
			{
				G CopyOut(Class, TEXT("CopyOut"));
				UProperty* In = CopyOut.AddParameter(TEXT("In"), FPinType::String());
				UProperty* Copied = CopyOut.AddOutParameter(TEXT("Copied"), FPinType::String());
				// The target is addressed as OutParam and not as Local, because an out parameter
				// stands for storage that the caller owns.
				CopyOut.Let(G::OutParam(Copied), G::Local(In));
				CopyOutFunction = CopyOut.Finish();
			}
			// Both functions exist before the class is finished. Tests still add functions to the
			// finished class later, each by building a graph on Class.
			ClassBuilder.Finish();
			// Content types live as long as something holds them, as an asset would.
			Class->AddToRoot();
			// The instance is rooted below because one test collects garbage and then expects to
			// find it by name.
			Instance = NewObject<UObject>(Package, Class, TEXT("Instance"));
			Instance->AddToRoot();
		}

		// Returns a reference into the object's own memory, so tests can write through it as well
		// as read. The object must be an instance of Class, or the offset points at something
		// else.
		FString& LabelOf(UObject* Object) const { return *Label->ContainerPtrToValuePtr<FString>(Object); }
		int32& CountOf(UObject* Object) const { return *Count->ContainerPtrToValuePtr<int32>(Object); }

		UPackage* Package = nullptr;
		UClass* Class = nullptr;
		UProperty* Label = nullptr;
		UProperty* Count = nullptr;
		UProperty* Peer = nullptr;
		UFunction* EchoFunction = nullptr;
		UFunction* CopyOutFunction = nullptr;
		UObject* Instance = nullptr;
	};

	TEST_F(ScriptVMTest, ProcessEventPassesParametersAndReturnsTheResultInTheBlock)
	{
		FFunctionParameterBlock Parms(EchoFunction);
		// The text holds a two-byte and a four-byte UTF-8 character, so the round trip also covers
		// text outside ASCII and outside the 16-bit range.
		Parms.Get<FString>(TEXT("In")) = FString(UTF8_TO_TCHAR("h\xC3\xA9llo \xF0\x9F\x98\x80"));
		Instance->ProcessEvent(EchoFunction, Parms.GetData());
		EXPECT_EQ(Utf8(Parms.Get<FString>(TEXT("ReturnValue"))), "h\xC3\xA9llo \xF0\x9F\x98\x80");
		// The return value counts as a parameter: In and ReturnValue make 2.
		EXPECT_EQ(EchoFunction->NumParms, 2);
		EXPECT_EQ(EchoFunction->ReturnValueOffset, Parms.FindParameter(TEXT("ReturnValue"))->GetOffset_ForInternal());
	}

	TEST_F(ScriptVMTest, OutParametersWriteTheCallersStorage)
	{
		FFunctionParameterBlock Parms(CopyOutFunction);
		Parms.Get<FString>(TEXT("In")) = TEXT("through the block");
		Instance->ProcessEvent(CopyOutFunction, Parms.GetData());
		EXPECT_EQ(Utf8(Parms.Get<FString>(TEXT("Copied"))), "through the block");

		// From a graph: the out argument is a member variable, which receives the text itself.
		G Caller(Class, TEXT("CallCopyOut"));
		Caller.Do(G::Call(CopyOutFunction, {G::String(TEXT("from a graph")), G::Member(Label)}));
		// The calling graph has no parameters of its own, so it runs with a null block.
		Instance->ProcessEvent(Caller.Finish(), nullptr);
		EXPECT_EQ(Utf8(LabelOf(Instance)), "from a graph");
	}

	TEST_F(ScriptVMTest, AssignmentsTakeConstantsAndCallResults)
	{
		G Graph(Class, TEXT("Assign"));
		UProperty* Temp = Graph.AddLocal(TEXT("Temp"), FPinType::String());
		// The result goes through a local first, so the test covers both a call result stored in a
		// local and a local copied to a member.
		Graph.Let(G::Local(Temp), G::Call(EchoFunction, {G::String(TEXT("echoed"))}));
		Graph.Let(G::Member(Label), G::Local(Temp));
		Graph.Let(G::Member(Count), G::Int(-42));
		Instance->ProcessEvent(Graph.Finish(), nullptr);
		EXPECT_EQ(Utf8(LabelOf(Instance)), "echoed");
		EXPECT_EQ(CountOf(Instance), -42);
	}

	TEST_F(ScriptVMTest, CallsOnAnObjectHeldInAVariableRunOnThatObject)
	{
		// Other has the same class and thus a Label of its own, which would receive the text if
		// the out argument were looked up on the called object.
		UObject* Other = NewObject<UObject>(Package, Class, TEXT("Other"));
		*Peer->ContainerPtrToValuePtr<UObject*>(Instance) = Other;

		G Graph(Class, TEXT("CallPeer"));
		Graph.Do(G::CallOn(G::Member(Peer), CopyOutFunction, {G::String(TEXT("for the peer")), G::Member(Label)}));
		Instance->ProcessEvent(Graph.Finish(), nullptr);
		// The arguments are evaluated in the caller's frame: the caller's own Label is the out argument.
		EXPECT_EQ(Utf8(LabelOf(Instance)), "for the peer");
		EXPECT_TRUE(LabelOf(Other).IsEmpty());
	}

	TEST_F(ScriptVMTest, ACallOnNoObjectIsSkippedAndItsResultCleared)
	{
		G Graph(Class, TEXT("CallNone"));
		UProperty* Temp = Graph.AddLocal(TEXT("Temp"), FPinType::String());
		// The text makes the clearing visible: had Temp started empty, a skipped call that left
		// its target untouched would pass too.
		Graph.Let(G::Local(Temp), G::String(TEXT("kept until the call")));
		Graph.Let(G::Local(Temp), G::CallOn(G::NoObject(), EchoFunction, {G::String(TEXT("never"))}));
		Graph.Let(G::Member(Label), G::Local(Temp));
		// This assignment shows that the graph goes on after the skipped call.
		Graph.Let(G::Member(Count), G::Int(7));
		Instance->ProcessEvent(Graph.Finish(), nullptr);
		EXPECT_TRUE(LabelOf(Instance).IsEmpty());
		EXPECT_EQ(CountOf(Instance), 7);
	}

	TEST_F(ScriptVMTest, InstancesConstructAndDestroyContentVariables)
	{
		// This object is not rooted, unlike Instance, so the collection below can take it.
		UObject* Object = NewObject<UObject>(Package, Class);
		EXPECT_TRUE(LabelOf(Object).IsEmpty());
		EXPECT_EQ(CountOf(Object), 0);
		LabelOf(Object) = TEXT("a label long enough to need memory of its own");
		// The name is copied out now, since Object must not be dereferenced after the collection.
		const FName Name = Object->GetFName();
		// Collecting it must free the label (the sanitizer build reports a leak otherwise).
		CollectGarbage();
		EXPECT_EQ(StaticFindObjectFast(nullptr, Package, Name), nullptr);
		// The rooted instance in the same package survives, so the collection took the
		// unreferenced object and not the whole package.
		EXPECT_NE(StaticFindObjectFast(nullptr, Package, Instance->GetFName()), nullptr);
	}
}
