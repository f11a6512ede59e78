// The general dialog in the running game: opening, pressing, the back key,
// closing with its callbacks, screen changes and bad arguments.
#include "DialogFixture.h"

namespace {

// The tests open dialogs with DM::OpenDialog, which takes a flat list of keys and values in turn,
// then run frames and compare the state, the buttons and the screen's layers. A dialog grows in
// EXPAND, rests in OPEN, shrinks in DEDUCTION after a press and ends in CLOSE, and its callbacks
// run only after the shrink. RunUntilDialogSettled waits out either animation, so it follows both
// an open and a press. Callbacks made by Record add their names to one list, which shows which ran
// and in what order.
class GeneralDialogTest : public DialogFixture {
 protected:
  std::vector<std::string> calls;
  // The name is captured by value because the action runs many frames after this call returns. It
  // also holds the fixture, so it must not outlive the test.
  DM::Action Record(std::string name) {
    return [this, name] { calls.push_back(name); };
  }
};

TEST_F(GeneralDialogTest, ATextOnlyDialogClosesOnATapAnywhereAfterItsShrink) {
  const std::size_t layers = Layers();
  Dm().OpenDialog({"dialog_text", DM::List({"Your device", "is not supported."})});
  // No frame has run yet: the text, the layer and the active state are all set inside OpenDialog
  // itself. The two list entries become two lines.
  EXPECT_EQ(DialogText(), "Your device\nis not supported.");
  EXPECT_EQ(Layers(), layers + 1);
  EXPECT_TRUE(Dm().IsActive());
  EXPECT_TRUE(Dm().Buttons().empty());
  RunUntilDialogSettled();
  EXPECT_EQ(Dm().State(), DM::DIALOG_STATE::OPEN);

  TapAt({60.0f, 60.0f});  // far from the panel: a button-less dialog closes on any tap
  EXPECT_EQ(Dm().State(), DM::DIALOG_STATE::DEDUCTION);
  // Thirty frames are half a second at 60 frames a second. TapAt has already run past the start of
  // the shrink, hence the room for two frames.
  const int frames = RunUntil([&] { return Dm().State() == DM::DIALOG_STATE::CLOSE; });
  EXPECT_NEAR(frames, 30, 2) << "the shrink takes half a second";
  EXPECT_FALSE(Active("DialogPanel"));
  EXPECT_FALSE(Active("DialogTouchBlock"));
  EXPECT_EQ(Layers(), layers);
}

TEST_F(GeneralDialogTest, ButtonsAndCallbacksFollowTheArguments) {
  // One callback, no captions: no buttons, and a tap runs it after the shrink.
  Dm().OpenDialog({"dialog_text", "one", "call_back", Record("only")});
  EXPECT_TRUE(Dm().Buttons().empty());
  RunUntilDialogSettled();
  TapAt({375.0f, 667.0f});
  EXPECT_TRUE(calls.empty()) << "callbacks wait for the shrink";
  RunUntilDialogSettled();
  EXPECT_EQ(calls, std::vector<std::string>{"only"});

  // Two callbacks and "non_button": a tap runs both, in order.
  calls.clear();
  // Without "non_button" two callbacks would bring two buttons, as the next case shows. With it,
  // no single callback can be picked, so the tap runs the whole list.
  Dm().OpenDialog({"dialog_text", "two", "call_back", DM::List({Record("a"), Record("b")}), "non_button", true});
  EXPECT_TRUE(Dm().Buttons().empty());
  RunUntilDialogSettled();
  TapAt({375.0f, 667.0f});
  RunUntilDialogSettled();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

  // Two callbacks, no captions: "はい" and "いいえ" faces; the left one runs the first callback.
  calls.clear();
  Dm().OpenDialog({"dialog_text", "yes or no", "call_back", DM::List({Record("yes"), Record("no")})});
  ASSERT_EQ(Dm().Buttons().size(), 2u);
  // The face is told by its texture name, as these captions are part of the picture.
  auto face = [&](std::size_t i) {
    return Dm().Buttons()[i]->gameObject().GetComponent<SlicedSpriteController>()->TextureName();
  };
  EXPECT_EQ(face(0), "common_yes");
  EXPECT_EQ(face(1), "common_no");
  EXPECT_EQ(Dm().Buttons()[0]->gameObject().name(), "DialogButton0");
  RunUntilDialogSettled();
  TapAt({60.0f, 60.0f});  // the blocker: nothing
  EXPECT_EQ(Dm().State(), DM::DIALOG_STATE::OPEN);
  TapAt(PointOf(Dm().Buttons()[0]->gameObject()));
  RunUntilDialogSettled();
  EXPECT_EQ(calls, std::vector<std::string>{"yes"});
  EXPECT_EQ(engine.Find("DialogButton0"), nullptr) << "the buttons go with the dialog";
}

TEST_F(GeneralDialogTest, CaptionsWithoutCallbacksStillGetButtonsThatOnlyClose) {
  // Two captions are enough for two buttons. The second has no callback to run, so pressing it
  // does no more than close the dialog.
  Dm().OpenDialog({"dialog_text", "notice", "button_text", DM::List({"Fine", "Later"})});
  ASSERT_EQ(Dm().Buttons().size(), 2u);
  RunUntilDialogSettled();
  TapAt(PointOf(Dm().Buttons()[1]->gameObject()));
  RunUntilDialogSettled();
  EXPECT_FALSE(Dm().IsOpen());
  EXPECT_TRUE(calls.empty());
}

TEST_F(GeneralDialogTest, TheBackKeyPressesTheLastButtonOrTheWholeDialog) {
  Dm().OpenDialog({"dialog_text", "?", "button_text", DM::List({"Rate now", "Not now"}), "call_back",
                   DM::List({Record("rate"), Record("later")})});
  RunUntilDialogSettled();
  // The back key stands for the last button, here index 1, so "later" runs and "rate" does not.
  PressBack();
  RunUntilDialogSettled();
  EXPECT_EQ(calls, std::vector<std::string>{"later"});

  calls.clear();
  Dm().OpenDialog({"dialog_text", "tap", "call_back", DM::List({Record("a"), Record("b")}), "non_button", true});
  RunUntilDialogSettled();
  // With no buttons to choose from, the back key acts like a tap on the dialog and runs both
  // callbacks.
  PressBack();
  RunUntilDialogSettled();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

  // With the dialog gone the back key reaches the screen again, which ignores it.
  calls.clear();
  PressBack();
  // Forty frames outlast the shrink of about thirty, so a callback run late by a second close
  // would show up here.
  Run(40);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Active("TitleRoot"));
}

TEST_F(GeneralDialogTest, EnglishCaptionsUseThePlainFaceAndJapaneseOnesTheirOwn) {
  Dm().OpenDialog({"dialog_text", "?", "button_text", DM::List({"Rate now", "今すぐ評価"}), "call_back",
                   DM::List({Record("a"), Record("b")})});
  ASSERT_EQ(Dm().Buttons().size(), 2u);
  // These raw pointers hold only while the dialog is open, since its buttons are destroyed when it
  // closes.
  auto* first = Dm().Buttons()[0].Get();
  auto* second = Dm().Buttons()[1].Get();
  EXPECT_EQ(first->mTexture->TextureName(), "common_underlay");
  EXPECT_EQ(first->mText->text(), "Rate now");
  // This Japanese caption selects a texture of its own, so the text over it must stay empty or the
  // words would appear twice.
  EXPECT_EQ(second->mTexture->TextureName(), "common_rating_now");
  EXPECT_EQ(second->mText->text(), "") << "the caption is drawn into that face";
  EXPECT_FLOAT_EQ(first->GetWidth(), 223.0f);
}

TEST_F(GeneralDialogTest, TwoOpensInOneFrameShowTheFirstOnly) {
  // The log is emptied first, so the warning found below can only come from the refused second
  // open.
  eng::Log::Clear();
  Dm().OpenDialog({"dialog_text", "first"});
  Dm().OpenDialog({"dialog_text", "second"});
  EXPECT_EQ(DialogText(), "first");
  EXPECT_TRUE(eng::Log::Contains("ダイアログがActive状態", eng::LogLevel::Warning));
  RunUntilDialogSettled();
  EXPECT_EQ(DialogText(), "first");
}

TEST_F(GeneralDialogTest, QuickSecondPressesAreRefused) {
  Dm().OpenDialog({"dialog_text", "?", "call_back", DM::List({Record("a"), Record("b")})});
  Run(3);  // still growing: a press is taken and the shrink starts part-way
  // The first press is taken even while the dialog grows. From then on the choice is fixed: the
  // second press returns false, the clicked number stays 0 and only "a" runs.
  EXPECT_TRUE(Dm().ClickButton(0));
  EXPECT_FALSE(Dm().ClickButton(1));
  EXPECT_EQ(Dm().ClickedButtonNo(), 0);
  RunUntilDialogSettled();
  EXPECT_EQ(calls, std::vector<std::string>{"a"});
  EXPECT_FALSE(Dm().ClickButton(0)) << "closed";
}

TEST_F(GeneralDialogTest, ACallbackCanOpenTheNextDialog) {
  // An open is refused while a dialog is active, so this works only because the first dialog is
  // fully closed before its callback runs.
  Dm().OpenDialog({"dialog_text", "first", "call_back", DM::Action([this] {
                     Dm().OpenDialog({"dialog_text", "second", "call_back", Record("second closed")});
                   })});
  RunUntilDialogSettled();
  // Counted with the first dialog open, so the figure includes one dialog layer. It must be the
  // same with the second dialog up and one less when both are gone.
  const std::size_t layers = Layers();
  TapAt({375.0f, 667.0f});
  // The wait is for the text, not the state: the second dialog may start growing in the very frame
  // the first one closes, and RunUntilDialogSettled would then run on through both.
  RunUntil([&] { return DialogText() == "second"; }, 60);
  EXPECT_EQ(DialogText(), "second");
  EXPECT_TRUE(Dm().IsActive());
  EXPECT_EQ(Layers(), layers) << "the first popped its layer, the second pushed its own";
  RunUntilDialogSettled();
  PressBack();
  RunUntilDialogSettled();
  EXPECT_EQ(calls, std::vector<std::string>{"second closed"});
  EXPECT_EQ(Layers(), layers - 1);
}

TEST_F(GeneralDialogTest, AScreenChangeClosesTheDialogQuietlyForGood) {
  Dm().OpenDialog({"dialog_text", "?", "call_back", DM::List({Record("a"), Record("b")})});
  Run(2);  // still growing
  SceneManager::Instance()->NextScene(SceneType::MAIN_GAME);
  RunUntilNoFade();
  EXPECT_FALSE(Active("DialogPanel"));
  EXPECT_FALSE(Active("DialogTouchBlock"));
  EXPECT_EQ(Dm().State(), DM::DIALOG_STATE::CLOSE);
  EXPECT_TRUE(Dm().Buttons().empty());
  // A second of further frames gives any animation left over from the old screen the time to show
  // itself.
  RunSeconds(1.0f);
  EXPECT_FALSE(Active("DialogPanel")) << "a grow cut short must not finish on the new screen";
  EXPECT_TRUE(calls.empty()) << "a screen change runs no callbacks";
  EXPECT_FALSE(Dm().IsActive());
  // The new screen takes touches and the back key as before.
  Play();
  EXPECT_TRUE(Game()->IsGameStart());
}

TEST_F(GeneralDialogTest, TheScreenBehindTakesNoTouches) {
  Dm().OpenDialog({"dialog_text", "?", "call_back", DM::List({Record("a"), Record("b")})});
  RunUntilDialogSettled();
  TapAt({375.0f, 227.0f});  // where Play is
  EXPECT_FALSE(Game()->IsGameStart());
  // The button is still there to be found and aimed at, but the blocker takes the tap, so no
  // option dialog is built.
  TapOn("OptionButton");
  EXPECT_EQ(Options(), nullptr);
}

TEST_F(GeneralDialogTest, ThePanelGrowsAroundATallText) {
  // The default size is read before any open changes it; every expected height below is worked out
  // from it.
  const glm::vec2 def = Dm().mDialog->Dimensions();
  std::vector<std::string> lines(8, "a line");
  Dm().OpenDialog({"dialog_text", DM::List(lines)});
  auto* text = engine.FindIncludingInactive("DialogText")->GetComponent<eng::render::TextMesh>();
  const float th = text->GetLocalBounds().size().y;
  // The panel grows only when the text is taller than the threshold, so eight lines must pass it
  // or the next check would mean nothing.
  ASSERT_GT(th, Dm().DIALOG_RESIZE_BODER.y);
  // The default's spare height over the threshold is kept as a margin. With a default of 400, a
  // threshold of 300 and a text of 350, say, the panel would be 350 + (400 - 300) = 450 high.
  EXPECT_NEAR(Dm().mDialog->DimensionsY(), th + (def.y - Dm().DIALOG_RESIZE_BODER.y), 0.01f);
  RunUntilDialogSettled();
  PressBack();
  RunUntilDialogSettled();

  // With buttons the threshold is 50 lower and the height 100 greater.
  Dm().OpenDialog({"dialog_text", DM::List(lines), "button_text", "OK", "call_back", Record("ok")});
  EXPECT_NEAR(Dm().mDialog->DimensionsY(), th + (def.y - Dm().DIALOG_RESIZE_BODER.y) + 100.0f, 0.01f);
  RunUntilDialogSettled();
  PressBack();
  RunUntilDialogSettled();
  EXPECT_EQ(calls, std::vector<std::string>{"ok"});
  // A given size wins, and the next open starts from the default again.
  Dm().OpenDialog({"dialog_text", "x", "dialog_size", glm::vec2(300.0f, 200.0f)});
  EXPECT_EQ(Dm().mDialog->Dimensions(), glm::vec2(300.0f, 200.0f));
  RunUntilDialogSettled();
  PressBack();
  RunUntilDialogSettled();
  Dm().OpenDialog({"dialog_text", "x"});
  EXPECT_EQ(Dm().mDialog->Dimensions(), def);
}

TEST_F(GeneralDialogTest, PositionsInPixelsLocalUnitsAndScreenFractions) {
  struct Case {
    std::vector<ArgValue> args;
    glm::vec3 local;
  };
  // Pixels are counted from a corner of a 750 by 1334 screen and local units from its middle, so
  // 475 gives 475 - 375 = 100 and 567 gives 567 - 667 = -100. "pos_l" is taken as it stands, with
  // its z. A fraction of 0.75 of the height is 1000.5 pixels, or 333.5 local. In the last case
  // "pos_h" overrides the y of "pos", while its x of 0 stays at -375.
  const std::vector<Case> cases = {
      {{"pos", glm::vec2(375.0f, 667.0f)}, {0.0f, 0.0f, 0.0f}},
      {{"pos_x", 475, "pos_y", 567.0}, {100.0f, -100.0f, 0.0f}},
      {{"pos_l", glm::vec3(10.0f, 20.0f, 30.0f)}, {10.0f, 20.0f, 30.0f}},
      {{"pos_wh", glm::vec2(0.5f, 0.75f)}, {0.0f, 333.5f, 0.0f}},
      {{"pos", glm::vec2(0.0f, 0.0f), "pos_h", 0.5f}, {-375.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    std::vector<ArgValue> args = {"dialog_text", "here"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Dm().OpenDialog(args);
    const glm::vec3 p = Dm().mDialog->transform().localPosition();
    // Entries 0 and 1 are the text's key and value, so entry 2 is the first position key and names
    // the case that failed.
    EXPECT_NEAR(p.x, c.local.x, 0.01f) << args[2].ToText();
    EXPECT_NEAR(p.y, c.local.y, 0.01f) << args[2].ToText();
    EXPECT_NEAR(p.z, c.local.z, 0.01f) << args[2].ToText();
    // No frame runs between the cases, so this close must take effect at once, or the next open
    // would be refused.
    Dm().DialogClose(LayerCloseType::NORMAL);
  }
}

TEST_F(GeneralDialogTest, BadArgumentsLogAndChangeNothing) {
  const std::size_t layers = Layers();
  eng::Log::Clear();
  // Three entries leave "char_size" without a value. The list is refused as a whole before the
  // panel, the blocker or a layer is touched, so there is nothing to undo.
  Dm().OpenDialog({"dialog_text", "odd", "char_size"});
  EXPECT_TRUE(eng::Log::Contains("Tween Error: Hash requires an even number of arguments!", eng::LogLevel::Error));
  EXPECT_FALSE(Active("DialogPanel"));
  EXPECT_FALSE(Active("DialogTouchBlock")) << "no invisible blocker left in the way";
  EXPECT_EQ(Layers(), layers);
  Play();
  EXPECT_TRUE(Game()->IsGameStart()) << "the screen still takes its buttons";
}

TEST_F(GeneralDialogTest, UnknownKeysAndWrongTypesAreLoggedAndSkipped) {
  eng::Log::Clear();
  // One mistake of each kind: a number for the text, an unknown key, and words where a flag, a
  // callback and a size belong. Keys are lowered before the lookup, which is why the warning says
  // "colour".
  Dm().OpenDialog({"dialog_text", 12, "Colour", "red", "char_size", 7, "show_back_fade", "yes", "call_back", "oops",
                   "button_char_size", "big"});
  EXPECT_TRUE(eng::Log::Contains("DM: unknown argument key : colour", eng::LogLevel::Warning));
  EXPECT_TRUE(eng::Log::Contains("型が違います : 12", eng::LogLevel::Error));
  EXPECT_TRUE(eng::Log::Contains("型が違います : yes", eng::LogLevel::Error));
  EXPECT_TRUE(eng::Log::Contains("型が違います : oops", eng::LogLevel::Error));
  EXPECT_TRUE(eng::Log::Contains("型が違います : big", eng::LogLevel::Error));
  EXPECT_TRUE(Dm().IsActive()) << "the dialog opens with the rest";
  // The wrong text is dropped, not turned into "12".
  EXPECT_EQ(DialogText(), "");
  const ArgValue* size = Dm().Parameters().Find("char_size");
  ASSERT_NE(size, nullptr);
  ASSERT_TRUE(size->Is<float>()) << "integers become floats";
  EXPECT_EQ(*size->Get<float>(), 7.0f);
  EXPECT_EQ(Dm().mTouchBlock->ColorA(), 0.0f) << "a wrong fade value dims nothing";
}

TEST_F(GeneralDialogTest, TheBackEasingsMatchTheirCurves) {
  // The arguments are start, end and progress from 0 to 1. Both curves must meet their ends
  // exactly, though they leave the range on the way.
  EXPECT_FLOAT_EQ(DM::easeOutBack(0.0f, 1.0f, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(DM::easeOutBack(0.0f, 1.0f, 1.0f), 1.0f);
  EXPECT_GT(DM::easeOutBack(0.0f, 1.0f, 0.7f), 1.0f) << "it overshoots";
  EXPECT_LT(DM::easeInBack(1.0f, 0.0f, 0.2f), 1.0f + 0.2f);
  EXPECT_GT(DM::easeInBack(1.0f, 0.0f, 0.2f), 1.0f) << "it backs up before it shrinks";
  EXPECT_FLOAT_EQ(DM::easeInBack(1.0f, 0.0f, 1.0f), 0.0f);
}

}  // namespace
