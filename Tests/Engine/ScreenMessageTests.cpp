/*
 * Checks how the engine object stores on-screen debug messages: key -1 adds to an ordered list,
 * while another key owns one entry of a map that later calls replace. Each test gets a new engine
 * installed as GEngine, adds messages through that global and then reads the two containers
 * directly. In Shipping the same calls have to leave both containers empty, so the tests of stored
 * content are compiled for other builds.
 */
#include "Engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	/** Gives the program an engine object for one test, as the program would for its run. */
	class FScreenMessageTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			EngineObject = NewObject<UEngine>(GetTransientPackage());
			// The root reference keeps the engine alive while the test holds it through plain
			// pointers.
			EngineObject->AddToRoot();
			GEngine = EngineObject;
		}

		void TearDown() override
		{
			// The global is cleared before the root reference goes, so GEngine does not point at
			// an object that a collection may take.
			GEngine = nullptr;
			EngineObject->RemoveFromRoot();
		}

		UEngine* EngineObject = nullptr;
		UEngine& Engine() const { return *EngineObject; }
	};

	TEST_F(FScreenMessageTest, TheCallRecordsOnlyOutsideShipping)
	{
		// One call for each container: key -1 belongs to PriorityScreenMessages, key 5 to
		// ScreenMessages.
		GEngine->AddOnScreenDebugMessage(-1, 3.0f, FColor::Red, TEXT("Searched data successfully!"));
		GEngine->AddOnScreenDebugMessage(5, 3.0f, FColor::Red, TEXT("Keyed"));

#if UE_BUILD_SHIPPING
		EXPECT_EQ(Engine().PriorityScreenMessages.Num(), 0);
		EXPECT_EQ(Engine().ScreenMessages.Num(), 0);
#else
		EXPECT_EQ(Engine().PriorityScreenMessages.Num(), 1);
		EXPECT_EQ(Engine().ScreenMessages.Num(), 1);
#endif
	}

#if !UE_BUILD_SHIPPING
	std::string Utf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	// Lists the texts in storage order, front first, so a test can compare the whole order at
	// once.
	std::vector<std::string> PriorityTexts(const UEngine& Engine)
	{
		std::vector<std::string> Texts;
		for (const FScreenMessageString& Message : Engine.PriorityScreenMessages)
		{
			Texts.push_back(Utf8(Message.ScreenMessage));
		}
		return Texts;
	}

	TEST_F(FScreenMessageTest, KeyMinusOneRecordsEveryFieldOfTheCall)
	{
		GEngine->AddOnScreenDebugMessage(-1, 3.0f, FColor(255, 0, 0, 255), TEXT("The database connect Successful! "), true, FVector2D(1.0f, 1.0f));

		ASSERT_EQ(Engine().PriorityScreenMessages.Num(), 1);
		const FScreenMessageString& Message = Engine().PriorityScreenMessages[0];
		EXPECT_EQ(Message.Key, -1);
		EXPECT_EQ(Message.TimeToDisplay, 3.0f);
		EXPECT_EQ(Message.CurrentTimeDisplayed, 0.0f);
		// The packed value has alpha in the top byte, then red, green and blue: 255, 255, 0, 0
		// gives 0xFFFF0000.
		EXPECT_EQ(Message.DisplayColor.DWColor(), 0xFFFF0000u);
		EXPECT_EQ(Utf8(Message.ScreenMessage), "The database connect Successful! ");
		EXPECT_EQ(Message.TextScale, FVector2D(1.0f, 1.0f));
		EXPECT_EQ(Engine().ScreenMessages.Num(), 0);
	}

	TEST_F(FScreenMessageTest, KeyMinusOneAddsAtTheFrontWhenNewerOnTopElseAtTheBack)
	{
		// The same three calls run for both settings. With true, each text goes before the earlier
		// ones, so "first" ends up last; with false, the order of the calls is kept.
		const struct
		{
			bool bNewerOnTop;
			std::vector<std::string> Expected;
		} Cases[] =
		{
			{true, {"third", "second", "first"}},
			{false, {"first", "second", "third"}},
		};
		for (const auto& Case : Cases)
		{
			// Both cases share one engine, so lines of the first case would otherwise be counted
			// in the second.
			Engine().ClearOnScreenDebugMessages();
			for (const TCHAR* Text : {TEXT("first"), TEXT("second"), TEXT("third")})
			{
				GEngine->AddOnScreenDebugMessage(-1, 3.0f, FColor::Red, Text, Case.bNewerOnTop);
			}
			EXPECT_EQ(PriorityTexts(Engine()), Case.Expected) << "bNewerOnTop " << Case.bNewerOnTop;
		}
	}

	TEST_F(FScreenMessageTest, AnotherKeyReplacesItsOwnLineOnly)
	{
		GEngine->AddOnScreenDebugMessage(7, 1.0f, FColor::Green, TEXT("old"));
		// Pretends that 0.8 of the line's 1.0 seconds have passed. The replacement must set this
		// back to 0, or the new text would inherit the old line's age.
		Engine().ScreenMessages.FindChecked(7).CurrentTimeDisplayed = 0.8f;
		GEngine->AddOnScreenDebugMessage(8, 2.0f, FColor::Blue, TEXT("other"));
		GEngine->AddOnScreenDebugMessage(7, 5.0f, FColor::Red, TEXT("new"), false, FVector2D(2.0f, 0.5f));

		// Three calls leave two entries, since the second use of key 7 replaces the first.
		ASSERT_EQ(Engine().ScreenMessages.Num(), 2);
		const FScreenMessageString* Replaced = Engine().ScreenMessages.Find(7);
		ASSERT_NE(Replaced, nullptr);
		EXPECT_EQ(Replaced->Key, 7);
		EXPECT_EQ(Utf8(Replaced->ScreenMessage), "new");
		EXPECT_EQ(Replaced->DisplayColor, FColor::Red);
		EXPECT_EQ(Replaced->TimeToDisplay, 5.0f);
		EXPECT_EQ(Replaced->CurrentTimeDisplayed, 0.0f);
		EXPECT_EQ(Replaced->TextScale, FVector2D(2.0f, 0.5f));
		EXPECT_EQ(Utf8(Engine().ScreenMessages.FindChecked(8).ScreenMessage), "other");
		EXPECT_EQ(Engine().PriorityScreenMessages.Num(), 0);
	}

	TEST_F(FScreenMessageTest, ClearRemovesEveryLine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 3.0f, FColor::Red, TEXT("Priority"));
		GEngine->AddOnScreenDebugMessage(1, 3.0f, FColor::Red, TEXT("Keyed"));

		GEngine->ClearOnScreenDebugMessages();

		EXPECT_EQ(Engine().PriorityScreenMessages.Num(), 0);
		EXPECT_EQ(Engine().ScreenMessages.Num(), 0);
	}
#endif
}
