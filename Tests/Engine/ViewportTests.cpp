// The game viewport of the stand-in: on-screen messages on the terminal, once each, in colour
// on request, for as many frames as their time lasts; nothing at all in Shipping.
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// Connects an engine with a viewport and captures standard output, so tests can compare what
	// the viewport prints. Adding a message and drawing frames are separate steps: adding prints,
	// drawing lets time pass.
	class FViewportTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			EngineObject = NewObject<UEngine>(GetTransientPackage());
			EngineObject->AddToRoot();
			Viewport = NewObject<UGameViewportClient>(EngineObject);
			Viewport->AddToRoot();
			EngineObject->GameViewport = Viewport;
			GEngine = EngineObject;
			::testing::internal::CaptureStdout();
		}

		void TearDown() override
		{
			Shown();
			GEngine = nullptr;
			Viewport->RemoveFromRoot();
			EngineObject->RemoveFromRoot();
		}

		/** What reached the terminal since the last call. */
		std::string Shown()
		{
			// Fetching the captured text ends the capture, so a new one starts at once. Each call
			// therefore returns what was printed since the call before.
			const std::string Text = ::testing::internal::GetCapturedStdout();
			::testing::internal::CaptureStdout();
			return Text;
		}

		/** Runs frames of the loop's fixed length. */
		void RunFrames(int32 Count) const
		{
			for (int32 Frame = 0; Frame < Count; ++Frame)
			{
				// Thirty frames make one second; the frame counts in the tests are worked out from
				// this length.
				Viewport->Draw(1.0f / 30.0f);
			}
		}

		UEngine* EngineObject = nullptr;
		UGameViewportClient* Viewport = nullptr;
	};

#if UE_BUILD_SHIPPING
	TEST_F(FViewportTest, ShowsNothingInShipping)
	{
		// Colour is switched on so that stray escape codes would show up as well as text.
		Viewport->bColoredOutput = true;
		GEngine->AddOnScreenDebugMessage(-1, 3.0f, FColor::Red, TEXT("Searched data successfully!"));
		GEngine->AddOnScreenDebugMessage(4, 3.0f, FColor::Red, TEXT("keyed"));
		RunFrames(2);
		EXPECT_EQ(Shown(), "");
	}
#else
	TEST_F(FViewportTest, EachNewMessageIsOneLineWhenItIsAdded)
	{
		GEngine->AddOnScreenDebugMessage(-1, 3.0f, FColor::Red, TEXT("first"));
		EXPECT_EQ(Shown(), "first\n");
		// With key -1 the same text is a new message and is printed again. Adding it at the back
		// changes the stored order but not the order on the terminal.
		GEngine->AddOnScreenDebugMessage(-1, 3.0f, FColor::Red, TEXT("first"), false);
		GEngine->AddOnScreenDebugMessage(-1, 3.0f, FColor::Red, FString(UTF8_TO_TCHAR("caf\xC3\xA9 \xE6\x9D\xB1")));
		EXPECT_EQ(Shown(), "first\ncaf\xC3\xA9 \xE6\x9D\xB1\n");
	}

	TEST_F(FViewportTest, ColouredOutputWrapsTheLineInItsColour)
	{
		Viewport->bColoredOutput = true;
		GEngine->AddOnScreenDebugMessage(-1, 3.0f, FColor(255, 0, 0), TEXT("red"));
		GEngine->AddOnScreenDebugMessage(-1, 3.0f, FColor(0, 168, 255), TEXT("blue"));
		// The sequence 38;2;r;g;b sets a 24-bit text colour and 0 resets it. The reset stands
		// before the line break, so the colour does not run into the next line.
		EXPECT_EQ(Shown(), "\x1b[38;2;255;0;0mred\x1b[0m\n\x1b[38;2;0;168;255mblue\x1b[0m\n");
	}

	TEST_F(FViewportTest, AKeyedLineIsShownAgainOnlyWhenItChangesOrItsTimeRanOut)
	{
		GEngine->AddOnScreenDebugMessage(7, 1.0f, FColor::Red, TEXT("frame text"));
		// Same key, text and colour: the line is renewed without being printed again.
		GEngine->AddOnScreenDebugMessage(7, 1.0f, FColor::Red, TEXT("frame text"));
		EXPECT_EQ(Shown(), "frame text\n");

		// A new colour counts as a change even with coloured output off, so the same text is
		// printed a second time.
		GEngine->AddOnScreenDebugMessage(7, 1.0f, FColor::Green, TEXT("frame text"));
		GEngine->AddOnScreenDebugMessage(7, 1.0f, FColor::Green, TEXT("new text"));
		EXPECT_EQ(Shown(), "frame text\nnew text\n");

		// One second is thirty frames: on the last of them the line's time is up.
		RunFrames(29);
		// After 29 frames the line is still there, so adding it again prints nothing. It gets a
		// full second once more, hence the 30 frames that follow.
		GEngine->AddOnScreenDebugMessage(7, 1.0f, FColor::Green, TEXT("new text"));
		EXPECT_EQ(Shown(), "");
		RunFrames(30);
		EXPECT_EQ(GEngine->ScreenMessages.Num(), 0);
		// The entry has expired, so the unchanged text is printed as a new line.
		GEngine->AddOnScreenDebugMessage(7, 1.0f, FColor::Green, TEXT("new text"));
		EXPECT_EQ(Shown(), "new text\n");
	}

	TEST_F(FViewportTest, LinesLeaveWhenTheirTimeIsUp)
	{
		GEngine->AddOnScreenDebugMessage(-1, 3.0f, FColor::Red, TEXT("three seconds"));
		GEngine->AddOnScreenDebugMessage(-1, 0.5f, FColor::Red, TEXT("half a second"));
		// Sixteen frames are about 0.53 seconds. Fifteen would be exactly half a second, where
		// float rounding could decide the result.
		RunFrames(16);
		ASSERT_EQ(GEngine->PriorityScreenMessages.Num(), 1);
		EXPECT_EQ(std::string(TCHAR_TO_UTF8(*GEngine->PriorityScreenMessages[0].ScreenMessage)), "three seconds");
		// Together with the first 16 this makes 91 frames, one more than the 90 that last three
		// seconds.
		RunFrames(75);
		EXPECT_EQ(GEngine->PriorityScreenMessages.Num(), 0);
	}
#endif
}
