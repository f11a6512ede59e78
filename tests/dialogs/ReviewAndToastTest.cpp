// The review prompt's turns and its store link; the toast queue.
#include "DialogFixture.h"

#include "core/Define.h"
#include "platform/device/Device.h"
#include "platform/device/FakeDevice.h"

namespace {

// Members are built before SetUp runs, so the fake phone already stands in for the device when the
// dialog fixture starts, and use, declared after phone, is destroyed before it. Pages the prompt
// opens land in phone.openedUrls instead of a browser.
class ReviewDialogTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // The store link is a global that one test overwrites. Keeping it here and putting it back in
    // TearDown, which runs even after a failed ASSERT, stops a bad link from reaching the next
    // test.
    link = Define::URL_ANDROID_STORE;
  }
  void TearDown() override {
    Define::URL_ANDROID_STORE = link;
    DialogFixture::TearDown();
  }
  // Needs an open prompt, since it takes the front button without checking that there is one. The
  // first wait lets the dialog finish opening before the input; the second lets it finish closing,
  // so callers can check IsOpen straight away.
  void Answer(bool rate) {
    RunUntilDialogSettled();
    if (rate)
      TapAt(PointOf(Dm().Buttons().front()->gameObject()));
    else
      PressBack();
    RunUntilDialogSettled();
  }
  std::string link;
  eng::device::FakeDevice phone;
  eng::device::ScopedDevice use{phone};
};

TEST_F(ReviewDialogTest, ThePromptComesOnTheThirdTenthAndTwentiethRequest) {
  std::vector<int> shown;
  for (int call = 1; call <= 25; ++call) {
    // A prompt left open would make the later requests refuse without counting, so each one is
    // answered at once. It is answered with the back key because rating would end the prompts for
    // good.
    if (ReviewDialog::Show()) {
      shown.push_back(call);
      EXPECT_TRUE(ReviewDialog::IsOpen());
      EXPECT_EQ(Dm().Buttons().size(), 2u);
      EXPECT_EQ(Dm().mDialog->Dimensions(), glm::vec2(630.0f, 550.0f));
      EXPECT_GT(Dm().mTouchBlock->ColorA(), 0.0f) << "the screen behind is dimmed";
      EXPECT_EQ(Shown("DialogText").rfind("If you enjoy playing Pen Catch,\nplease take a moment\n", 0), 0u)
          << "it names this game: " << Shown("DialogText");
      Answer(false);
      EXPECT_FALSE(ReviewDialog::IsOpen());
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{3, 10, 20}));
  // Requests that show nothing count too, and so do the three that show the prompt: 25 calls give
  // 25.
  EXPECT_EQ(Saved("SAVE_REVIEW_COUNT1"), 25);
  EXPECT_TRUE(phone.openedUrls.empty());
}

TEST_F(ReviewDialogTest, AfterRateNowItNeverAsksAgain) {
  // Two refused requests bring the count to 2, so the next is the third and shows the prompt.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(ReviewDialog::Show());
  ASSERT_TRUE(ReviewDialog::Show());
  Answer(true);
  EXPECT_EQ(phone.openedUrls, std::vector<std::string>{Define::URL_ANDROID_STORE});
  EXPECT_EQ(Saved("SAVE_REVIEW_FLG1"), 1);
  // Thirty more requests would carry the count from 3 past both 10 and 20, so a prompt that
  // ignored the saved flag would appear here.
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(ReviewDialog::Show());
  EXPECT_EQ(Saved("SAVE_REVIEW_COUNT1"), 3) << "no more counting either";
}

TEST_F(ReviewDialogTest, WhileAnotherDialogIsOpenItNeitherShowsNorCounts) {
  Dm().OpenDialog({"dialog_text", "busy"});
  // Five requests are more than the three a prompt needs. Had they been counted, the save would
  // read 5 and the third would have tried to open.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(ReviewDialog::Show());
  EXPECT_EQ(Saved("SAVE_REVIEW_COUNT1"), -1);
}

TEST_F(ReviewDialogTest, OnlyASoundHttpsLinkIsOpened) {
  // Each link breaks a different rule: wrong scheme, no host, a space in the host, a user name, a
  // port above 65535, a host label starting with a hyphen, a line break, a broken percent escape,
  // or no URL at all.
  const std::vector<std::string> bad = {"http://example.com/app", "https://", "https://exa mple.com/",
                                        "javascript:alert(1)", "https://user@example.com/", "file:///etc/passwd",
                                        "https://example.com:99999/", "https://-bad.example.com/",
                                        "https://example.com/a\nb", "https://example.com/%zz", "--help"};
  for (const std::string& url : bad) {
    Define::URL_ANDROID_STORE = url;
    // Without this, the refusal logged for an earlier link would satisfy the check for the next
    // one.
    eng::Log::Clear();
    ReviewDialog::OpenStore();
    EXPECT_TRUE(eng::Log::Contains("ReviewDialog: the store link is refused", eng::LogLevel::Error)) << url;
    EXPECT_EQ(Saved("SAVE_REVIEW_FLG1"), -1) << url;
    EXPECT_FALSE(ReviewDialog::IsOpen());
  }
  EXPECT_TRUE(phone.openedUrls.empty());

  // A page the device fails to open leaves the prompt to ask again.
  Define::URL_ANDROID_STORE = "https://store.example.com/app?id=pencatch&hl=en#top";
  phone.openUrlSucceeds = false;
  ReviewDialog::OpenStore();
  EXPECT_EQ(Saved("SAVE_REVIEW_FLG1"), -1);
  phone.openUrlSucceeds = true;
  ReviewDialog::OpenStore();
  EXPECT_EQ(Saved("SAVE_REVIEW_FLG1"), 1);
  // The fake phone records the failed attempt as well as the successful one, and the refused links
  // added nothing, hence 2.
  EXPECT_EQ(phone.openedUrls.size(), 2u);
}

TEST_F(ReviewDialogTest, AFinishedGameAsksOnItsThirdResult) {
  // The test never calls Show itself: the finished game makes the request, once per result, so
  // games 1 and 2 pass quietly and the third brings the prompt.
  for (int game = 1; game <= 3; ++game) {
    Play();
    ASSERT_GT(RunUntil([&] { return Game()->IsGameEnd(); }), 0);
    RunSeconds(1.0f);
    EXPECT_TRUE(Active("ResultRoot"));
    EXPECT_EQ(ReviewDialog::IsOpen(), game == 3) << "game " << game;
    // Leaves the third result on screen with its prompt still open for the checks below.
    if (game == 3) break;
    TapOn("NextButton");
    RunUntilNoFade();
  }
  // The result's button is behind the prompt until it is answered.
  TapOn("NextButton");
  EXPECT_FALSE(SceneManager::Instance()->GetFadeFlg());
  Answer(false);
  TapOn("NextButton");
  EXPECT_TRUE(SceneManager::Instance()->GetFadeFlg());
}

class ToastTest : public DialogFixture {
 protected:
  ToastManager& Toasts() { return *ToastManager::Instance(); }
  // The messages in the order they were on screen, one entry per message shown.
  std::vector<std::string> Watch(int frames) {
    // Looks once after every frame and adds a message only when it is visible and differs from the
    // last one added. Frames at zero alpha are skipped, so the same text twice in a row gives one
    // entry; use different texts to tell toasts apart.
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      Run(1);
      const std::string now = Toasts().Alpha() > 0.0f ? Toasts().Showing() : "";
      if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
    }
    return seen;
  }
};

TEST_F(ToastTest, ThreeToastsInOneFrameShowOneAfterAnother) {
  Toasts().ShowToast("one");
  Toasts().ShowToast("two");
  Toasts().ShowToast("three");
  // The first message is taken up inside ShowToast, before any frame has run.
  EXPECT_EQ(Shown("ToastText"), "one");
  // Each: fade in, stay, fade out.
  const float each = 2.0f * Toasts().FADE_TIME + Toasts().FADE_INTERVAL;
  // Three full cycles at 60 frames a second, with 10 frames to spare for rounding.
  const int frames = static_cast<int>(3.0f * each * 60.0f) + 10;
  EXPECT_EQ(Watch(frames), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Toasts().Queued(), 0u);
  EXPECT_EQ(Toasts().Alpha(), 0.0f);
}

TEST_F(ToastTest, AMessageWaitsUnseenWhileADialogDimsTheScreen) {
  Toasts().ShowToast("first");
  RunSeconds(Toasts().FADE_TIME + 0.2f);  // in, and staying
  ASSERT_GT(Toasts().Alpha(), 0.0f);
  Dm().OpenDialog({"dialog_text", "?", "show_back_fade", true});
  // One frame is enough: the toast drops to zero at once instead of fading out.
  Run(1);
  EXPECT_EQ(Toasts().Alpha(), 0.0f) << "not over the dialog's backdrop";
  EXPECT_TRUE(Toasts().IsWaiting());
  RunSeconds(5.0f);  // far longer than a message stays
  EXPECT_EQ(Toasts().Showing(), "first") << "kept for after the dialog";
  EXPECT_EQ(Toasts().Alpha(), 0.0f);
  Dm().ClickDialogButton();
  // A dialog that has begun to close already counts as gone here. The single frame after it lets
  // the toast manager notice.
  ASSERT_GT(RunUntil([&] { return Dm().State() == DM::DIALOG_STATE::NON || Dm().State() == DM::DIALOG_STATE::CLOSE; }), 0);
  Run(1);
  EXPECT_FALSE(Toasts().IsWaiting());
  // Then it fades in afresh and has its whole stay.
  EXPECT_EQ(Watch(static_cast<int>((2.0f * Toasts().FADE_TIME + Toasts().FADE_INTERVAL) * 60.0f) + 10),
            std::vector<std::string>{"first"});
  EXPECT_EQ(Toasts().Queued(), 0u);
}

TEST_F(ToastTest, AMessageQueuedDuringAStayWaitsForTheFadeOut) {
  Toasts().ShowToast("first");
  RunSeconds(Toasts().FADE_TIME + 0.5f);  // in, and staying
  EXPECT_NEAR(Toasts().Alpha(), Toasts().FADE_ALPHA, 1e-5f);
  Toasts().ShowToast("second");
  EXPECT_EQ(Shown("ToastText"), "first");
  // Half a second of the stay has passed, so this runs the rest of it and all but 0.05 s of the
  // fade-out. The 0.1 s below then ends 0.05 s after the changeover, early in the second fade-in.
  RunSeconds(Toasts().FADE_INTERVAL - 0.5f + Toasts().FADE_TIME - 0.05f);
  EXPECT_EQ(Shown("ToastText"), "first") << "still fading out";
  RunSeconds(0.1f);
  EXPECT_EQ(Shown("ToastText"), "second");
  EXPECT_LT(Toasts().Alpha(), 0.2f) << "and fading in from nothing";
}

TEST_F(ToastTest, ANewBestIsToasted) {
  // The first game ends without a catch and sets no toast. The second catches one pen, which beats
  // it. Stopping at two games also keeps clear of the review prompt on the third result.
  Play();
  ASSERT_GT(RunUntil([&] { return Game()->IsGameEnd(); }), 0);
  EXPECT_EQ(Toasts().Queued(), 0u) << "not on the very first game";
  RunSeconds(1.0f);
  TapOn("NextButton");
  RunUntilNoFade();
  Play();
  ASSERT_TRUE(CatchOne());
  ASSERT_GT(RunUntil([&] { return Game()->IsGameEnd(); }), 0);
  EXPECT_EQ(Toasts().Showing(), "New best: 1!") << "pens caught, as the result says";
}

}  // namespace
