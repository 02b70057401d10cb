// The character in a running world: its tick settings, and content classes derived from it
// that count their begin-play and tick events while the world plays.
#include "GameTestSupport.h"
#include "CaseTables.h"
#include "TestPackages.h"

#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameTestLibrary.h"
#include "KismetCompiler.h"
#include "MyCharacter.h"
#include "StBlueprintFunctionLibrary.h"

#include <vector>

namespace
{
	using G = FGraphFunctionBuilder;

	// Compares the settings that the character should take over unchanged. bCanEverTick and Target
	// are left out because they are meant to differ, and the caller checks them itself.
	void ExpectOtherTickSettingsEqual(const FActorTickFunction& Actual, const FActorTickFunction& Base)
	{
		EXPECT_EQ(Actual.bTickEvenWhenPaused, Base.bTickEvenWhenPaused);
		EXPECT_EQ(Actual.bStartWithTickEnabled, Base.bStartWithTickEnabled);
		EXPECT_EQ(Actual.bAllowTickOnDedicatedServer, Base.bAllowTickOnDedicatedServer);
		EXPECT_EQ(Actual.IsTickFunctionEnabled(), Base.IsTickFunctionEnabled());
	}

	/** A world of the test's own, played for the test and ended after it. */
	class FWorldTest : public FGameModuleTest
	{
	protected:
		void SetUp() override
		{
			FGameModuleTest::SetUp();
			Package = CreateRootedTestPackage(TEXT("WorldTest"));
			World = NewObject<UWorld>(Package);
			// Rooted so that a garbage collection during a test cannot free the world. The actors
			// need no root of their own, since the world refers to them.
			World->AddToRoot();
		}

		void TearDown() override
		{
			// Runs after tests in which play never began or has already ended, so EndPlay has to
			// accept both.
			World->EndPlay(EEndPlayReason::Quit);
			World->RemoveFromRoot();
		}

		/** A content class whose begin-play and tick events count their calls and keep the latest elapsed time. */
		struct FCountingClass
		{
			UClass* Class = nullptr;
			UProperty* BeginPlays = nullptr;
			UProperty* Ticks = nullptr;
			UProperty* LastDeltaSeconds = nullptr;

			// These readers take the value at the property's place inside the object. They are
			// valid only for actors of Class or of a class derived from it.
			int32 BeginPlaysOf(const AActor* Actor) const { return *BeginPlays->ContainerPtrToValuePtr<int32>(Actor); }
			int32 TicksOf(const AActor* Actor) const { return *Ticks->ContainerPtrToValuePtr<int32>(Actor); }
			float LastDeltaSecondsOf(const AActor* Actor) const { return *LastDeltaSeconds->ContainerPtrToValuePtr<float>(Actor); }
		};

		// Works in two stages. The variables are added first and Finish yields the class; the two
		// event functions are then built on that class, because their code refers to the finished
		// properties. The class is named after its parent, which keeps the classes of different
		// parents apart in the package.
		FCountingClass MakeCountingClass(UClass* Parent) const
		{
			FCountingClass Counting;
			FBlueprintClassBuilder Builder(Package, FName(*(TEXT("Counting") + Parent->GetName())), Parent);
			Counting.BeginPlays = Builder.AddVariable(TEXT("BeginPlays"), FPinType::Int());
			Counting.Ticks = Builder.AddVariable(TEXT("Ticks"), FPinType::Int());
			Counting.LastDeltaSeconds = Builder.AddVariable(TEXT("LastDeltaSeconds"), FPinType::Of(FPinType::EKind::Float));
			Counting.Class = Builder.Finish();

			UFunction* AddOne = UGameTestLibrary::StaticClass()->FindFunctionByName(TEXT("AddOne"));
			G BeginPlay(Counting.Class, TEXT("ReceiveBeginPlay"));
			// Amounts to BeginPlays = AddOne(BeginPlays), so each run of the event adds one to
			// that actor's own counter.
			BeginPlay.Let(G::Member(Counting.BeginPlays), G::Call(AddOne, { G::Member(Counting.BeginPlays) }));
			BeginPlay.Finish();
			G Tick(Counting.Class, TEXT("ReceiveTick"));
			UProperty* DeltaSeconds = Tick.AddParameter(TEXT("DeltaSeconds"), FPinType::Of(FPinType::EKind::Float));
			Tick.Let(G::Member(Counting.Ticks), G::Call(AddOne, { G::Member(Counting.Ticks) }));
			// Stores the time as it was passed in, which lets the tests compare it exactly instead
			// of within a tolerance.
			Tick.Let(G::Member(Counting.LastDeltaSeconds), G::Local(DeltaSeconds));
			Tick.Finish();
			return Counting;
		}

		UPackage* Package = nullptr;
		UWorld* World = nullptr;
	};

	TEST_F(FWorldTest, TheCharacterCanEverTickAndKeepsEveryOtherTickSettingOfItsBase)
	{
		const ACharacter* Base = ACharacter::StaticClass()->GetDefaultObject<ACharacter>();
		const AMyCharacter* Default = AMyCharacter::StaticClass()->GetDefaultObject<AMyCharacter>();
		const AMyCharacter* Spawned = World->SpawnActor<AMyCharacter>(AMyCharacter::StaticClass());
		ASSERT_NE(Spawned, nullptr);

		// The base does not tick: the character's own constructor turns ticking on.
		EXPECT_FALSE(Base->PrimaryActorTick.bCanEverTick);
		// Both objects are checked because a spawned actor must have the settings of the class
		// default, while its tick function must point at itself and not at the default object.
		for (const AMyCharacter* Character : { Default, Spawned })
		{
			EXPECT_TRUE(Character->PrimaryActorTick.bCanEverTick);
			EXPECT_EQ(Character->PrimaryActorTick.Target, Character);
			ExpectOtherTickSettingsEqual(Character->PrimaryActorTick, Base->PrimaryActorTick);
		}
	}

	struct FContentClassCase
	{
		const char* Name;
		// A function instead of a class, so the class is not asked for until the test body calls
		// Parent.
		UClass* (*Parent)();
		bool bTicks;
	};

	using FContentClassInWorldTest = TCaseTest<FWorldTest, FContentClassCase>;

	TEST_P(FContentClassInWorldTest, BeginsPlayOnceAndTicksEveryFrameWithTheFramesTimeWhenItsParentTicks)
	{
		const FCountingClass Counting = MakeCountingClass(GetParam().Parent());
		const AActor* Actor = World->SpawnActor(Counting.Class);
		ASSERT_NE(Actor, nullptr);

		World->Tick(0.25f);
		EXPECT_EQ(Counting.TicksOf(Actor), 0) << "no tick before play begins";
		World->BeginPlay();
		// The repeated call must change nothing, so the counter below is still 1.
		World->BeginPlay();
		EXPECT_EQ(Counting.BeginPlaysOf(Actor), 1);

		// The frame of 0.0 must still count as a tick and replace the earlier 0.5, and the
		// repeated 0.016 must count again. With a ticking parent the five frames end at 5 ticks
		// and a latest time of 0.016.
		const std::vector<float> Frames = { 0.016f, 0.033f, 0.5f, 0.0f, 0.016f };
		for (size_t Frame = 0; Frame < Frames.size(); ++Frame)
		{
			World->Tick(Frames[Frame]);
			EXPECT_EQ(Counting.TicksOf(Actor), GetParam().bTicks ? int32(Frame) + 1 : 0) << "frame " << Frame;
			// Without ticking, the variable keeps its initial 0.0 through all the frames.
			EXPECT_EQ(Counting.LastDeltaSecondsOf(Actor), GetParam().bTicks ? Frames[Frame] : 0.0f) << "frame " << Frame;
		}
		EXPECT_EQ(Counting.BeginPlaysOf(Actor), 1);
	}

	// Both content classes get the same ReceiveTick event. What differs is whether the parent can
	// ever tick, so the second case shows that having the event does not turn ticking on.
	INSTANTIATE_TEST_SUITE_P(Quarnatel, FContentClassInWorldTest, ::testing::Values(
		FContentClassCase{ "DerivedFromMyCharacter", &AMyCharacter::StaticClass, true },
		FContentClassCase{ "DerivedFromTheEnginesCharacter", &ACharacter::StaticClass, false }), FCaseName());

	TEST_F(FWorldTest, AnActorSpawnedDuringPlayBeginsPlayAtOnceLivesWithTheWorldAndOnceDestroyedTicksNoMore)
	{
		const FCountingClass Counting = MakeCountingClass(AMyCharacter::StaticClass());
		World->BeginPlay();
		AActor* Actor = World->SpawnActor(Counting.Class);
		ASSERT_NE(Actor, nullptr);
		// Play had already begun, so the spawn itself starts the actor's play, before any tick.
		EXPECT_EQ(Counting.BeginPlaysOf(Actor), 1);
		World->Tick(0.1f);
		EXPECT_EQ(Counting.TicksOf(Actor), 1);

		// Nothing but the world refers to the actor and its class.
		CollectGarbage();
		ASSERT_EQ(World->GetActors().Num(), 1);
		EXPECT_EQ(World->GetActors()[0], Actor);
		World->Tick(0.1f);
		EXPECT_EQ(Counting.TicksOf(Actor), 2);

		// Destroy takes the actor out of the world, but the object stays readable below because no
		// garbage collection runs before the checks.
		EXPECT_TRUE(Actor->Destroy());
		World->Tick(0.1f);

		EXPECT_EQ(Counting.TicksOf(Actor), 2);
		EXPECT_FALSE(Actor->HasActorBegunPlay());
		EXPECT_TRUE(Actor->IsActorBeingDestroyed());
		EXPECT_FALSE(World->GetActors().Contains(Actor));
		// The actor is already destroyed, so a second request is refused.
		EXPECT_FALSE(World->DestroyActor(Actor));
	}

	TEST_F(FWorldTest, ADisabledTickFunctionIsSkippedUntilEnabledAgain)
	{
		const FCountingClass Counting = MakeCountingClass(AMyCharacter::StaticClass());
		AActor* Actor = World->SpawnActor(Counting.Class);
		World->BeginPlay();

		Actor->SetActorTickEnabled(false);
		World->Tick(0.1f);
		EXPECT_EQ(Counting.TicksOf(Actor), 0);
		Actor->SetActorTickEnabled(true);
		World->Tick(0.1f);
		// The skipped frame is not made up for: two frames have passed and the count is 1.
		EXPECT_EQ(Counting.TicksOf(Actor), 1);
	}

	TEST_F(FWorldTest, EndingPlayEndsEveryActorsPlayAndEmptiesTheWorld)
	{
		const FCountingClass Counting = MakeCountingClass(AMyCharacter::StaticClass());
		AActor* First = World->SpawnActor(Counting.Class);
		AActor* Second = World->SpawnActor(AMyCharacter::StaticClass());
		World->BeginPlay();

		World->EndPlay(EEndPlayReason::Quit);
		// Ticks a world whose play has ended. First's counter must stay at 0, which shows that no
		// tick reaches an actor that was removed.
		World->Tick(0.1f);

		EXPECT_FALSE(World->HasBegunPlay());
		EXPECT_EQ(World->GetActors().Num(), 0);
		EXPECT_EQ(Counting.TicksOf(First), 0);
		for (const AActor* Actor : { First, Second })
		{
			EXPECT_FALSE(Actor->HasActorBegunPlay());
			EXPECT_TRUE(Actor->IsActorBeingDestroyed());
		}
	}

	TEST_F(FWorldTest, OnlyConcreteActorClassesAreSpawned)
	{
		EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
		EXPECT_EQ(World->SpawnActor(UStBlueprintFunctionLibrary::StaticClass()), nullptr);
		// ACharacter can be spawned but is not an AMyCharacter, so the typed form answers null.
		// The empty actor list below shows that no character was made and left behind.
		EXPECT_EQ(World->SpawnActor<AMyCharacter>(ACharacter::StaticClass()), nullptr);
		EXPECT_EQ(World->GetActors().Num(), 0);
	}
}
