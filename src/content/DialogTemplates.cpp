/*
 * Builds the option dialog, the general dialog with its button, and the toast as trees of game
 * objects, then hands each controlling component refs to the parts it works with. The button and
 * the option dialog are templates: RegisterDialogTemplates files their builders by name, and a
 * later LoadTemplate with that name finds them, as BuildGeneralDialog does for the button. The
 * general dialog and the toast are built straight into the scene by a direct call. Where a press
 * is wired here, a click listener forwards it to the controlling component through a Ref that is
 * checked for null.
 */
#include "content/DialogTemplates.h"

#include "content/UiBuilder.h"
#include "frame/camera/GlobalCameraManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/SlicedSprite.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/SpriteCollections.h"
#include "platform/render/TextMesh.h"
#include "ui/ButtonController.h"
#include "ui/SlicedSpriteController.h"
#include "ui/SpriteController.h"
#include "dialogs/DM.h"
#include "dialogs/DMButton.h"
#include "dialogs/OptionDialog.h"
#include "dialogs/ToastManager.h"

namespace content {
namespace {

// Far wider and taller than any window, so a blocker covers the whole screen.
constexpr float kCoverSize = 6000.0f;

// A full-screen picture that takes every press so nothing behind it is pressed.
eng::GameObject& TouchBlocker(const char* name, eng::GameObject* parent, int order) {
  auto& sprite = ui::Picture(name, parent, "MainUI", "white", {0.0f, 0.0f}, order);
  // The scale is the wanted size over 16, so 6000 / 16 = 375 on both axes; z stays at 1.
  sprite.SetScale({kCoverSize / 16.0f, kCoverSize / 16.0f, 1.0f});
  // Zero alpha keeps the blocker invisible while the object stays active and its Button can still
  // be pressed.
  sprite.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  // No click listener is added, so a press that lands here ends here.
  auto& block = sprite.gameObject().AddComponent<eng::render::Button>();
  block.targetScale = 1.0f;
  block.pressedWaitTime = 0.0f;
  block.SetHitArea({0.0f, 0.0f}, {kCoverSize, kCoverSize});
  return sprite.gameObject();
}

// Fills the root it is given, so each button made from the template has its own face, press area
// and caption. The face and the press area sit on the root itself; only the caption is a child.
void BuildDialogButton(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  auto& face = root.AddComponent<eng::render::SlicedSprite>();
  face.SetSprite(eng::render::SpriteCollections::Find("MainUI"), "common_underlay");
  face.SetDimensions({DMButton::BUTTON_WIDTH, 90.0f});
  // 910 puts the face above the dialog's panel (902) and text (905); the caption at 911 goes over
  // the face.
  face.sortingOrder = kGeneralDialogOrder + 10;
  auto& faceWrap = root.AddComponent<SlicedSpriteController>();
  auto& press = root.AddComponent<eng::render::Button>();
  auto& button = root.AddComponent<DMButton>();
  // The caption starts empty because the template serves buttons with differing texts.
  auto& caption = ui::Label("Caption", &root, "", {0.0f, 4.0f}, 36, ui::kCream, kGeneralDialogOrder + 11);
  // Captions are sized in the dialog's button units: 335 at this scale is a 36-unit text.
  caption.transform().SetLocalScale(glm::vec3(0.03f));
  button.mTexture = faceWrap.SelfRef<SlicedSpriteController>();
  button.mText = caption.SelfRef<eng::render::TextMesh>();
  button.collider = press.SelfRef<eng::render::Button>();
  eng::Ref<DMButton> self = button.SelfRef<DMButton>();
  // The listener holds a Ref instead of a plain reference, so a click that comes after the
  // DMButton is gone does nothing.
  press.clickListeners.push_back([self] {
    if (auto* b = self.Get()) b->ClickButton();
  });
}

// A row of the option dialog: its name on the left, the on/off switch on the right.
ButtonController& ToggleRow(eng::GameObject& body, const char* name, const char* label, const char* japanese, float y) {
  auto& text = ui::Label((std::string(name) + "Label").c_str(), &body, label, {-90.0f, y}, 44, ui::kInk,
                         kOptionDialogOrder + 15);
  ui::Japanese(text, japanese);
  // The label is created around x = -90, then anchored by its left edge and moved to x = -240. The
  // second position wins, so labels of differing length all start on one line.
  text.SetAnchor(eng::render::Anchor::MiddleLeft);
  text.transform().SetLocalPosition({-240.0f, y, 0.0f});
  auto& toggle = ui::Picture(name, &body, "MainUI", "on_button", {160.0f, y}, kOptionDialogOrder + 20);
  // The controller is returned so that BuildOptionDialog can hand it to the dialog; no listener is
  // attached here.
  return toggle.gameObject().AddComponent<ButtonController>();
}

// The root stays active while its two children, the backdrop and the body, start hidden. The
// OptionDialog on the root gets refs to both at the end, once all the parts exist.
void BuildOptionDialog(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  auto& dialog = root.AddComponent<OptionDialog>();
  eng::GameObject& back = TouchBlocker("OptionBackGround", &root, kOptionDialogOrder);
  auto& backWrap = back.AddComponent<SpriteController>();
  back.SetActive(false);

  // Everything visible hangs under this node, so one SetActive shows or hides it all, and its
  // offset lifts the whole window by 40. The panel is 640 tall, so it spans -280 to 360 in the
  // root's space.
  auto& body = ui::Node("OptionBody", &root, {0.0f, 40.0f});
  ui::Panel("OptionPanel", &body, "panel_window", {0.0f, 0.0f}, {620.0f, 640.0f}, kOptionDialogOrder + 10);
  ui::Japanese(ui::Label("OptionTitle", &body, "Options", {0.0f, 235.0f}, 60, ui::kInk, kOptionDialogOrder + 15),
               "設定");
  // Rows are 95 apart: 135, 40, -55, and then -150 for the language row. A new row has to fit this
  // step or move the OK button at -250.
  ButtonController& bgm = ToggleRow(body, "BgmButton", "Music", "BGM", 135.0f);
  ButtonController& se = ToggleRow(body, "SeButton", "Sound effects", "効果音", 40.0f);
  ButtonController& vibe = ToggleRow(body, "VibeButton", "Vibration", "振動", -55.0f);
  // The language row: its button names the language in use, in that language.
  auto& languageLabel = ui::Label("LanguageLabel", &body, "Language", {-90.0f, -150.0f}, 44, ui::kInk,
                                  kOptionDialogOrder + 15);
  ui::Japanese(languageLabel, "言語");
  languageLabel.SetAnchor(eng::render::Anchor::MiddleLeft);
  languageLabel.transform().SetLocalPosition({-240.0f, -150.0f, 0.0f});
  // A panel with a caption takes the place of ToggleRow's on/off picture, since this button shows
  // a word. It keeps the same x = 160 and draw order, so it lines up with the switches.
  auto& languageFace = ui::Panel("LanguageButton", &body, "btn_base_teal", {160.0f, -150.0f}, {210.0f, 76.0f},
                                 kOptionDialogOrder + 20);
  ui::Japanese(ui::Label("LanguageCaption", &languageFace.gameObject(), "English", {0.0f, 4.0f}, 36, ui::kCream,
                         kOptionDialogOrder + 21),
               "日本語");
  ButtonController& language = languageFace.gameObject().AddComponent<ButtonController>();

  eng::Ref<OptionDialog> self = dialog.SelfRef<OptionDialog>();
  // Placed near the panel's upper right corner, which lies at (310, 320) in the body's space.
  auto& close = ui::PictureButton("OptionCloseButton", &body, "btn_close", {262.0f, 272.0f}, [self] {
    if (auto* d = self.Get()) d->ClickCloseBtn();
  }, kOptionDialogOrder + 20);
  (void)close;
  auto& ok = ui::Panel("OptionOkButton", &body, "common_underlay", {0.0f, -250.0f}, {223.0f, 90.0f},
                       kOptionDialogOrder + 20);
  // OK and the close button call different methods of the dialog, so the two ways out can be
  // handled apart.
  ok.gameObject().AddComponent<eng::render::Button>().clickListeners.push_back([self] {
    if (auto* d = self.Get()) d->ClickDesideBtn();
  });
  ui::Label("OptionOkCaption", &ok.gameObject(), "OK", {0.0f, 4.0f}, 40, ui::kCream, kOptionDialogOrder + 21);
  // Hidden only after its contents are built; the refs below still reach the inactive parts.
  body.SetActive(false);

  dialog.backGround = backWrap.SelfRef<SpriteController>();
  dialog.dialog = body.SelfRef();
  dialog.bgmButton = bgm.SelfRef<ButtonController>();
  dialog.seButton = se.SelfRef<ButtonController>();
  dialog.vibeButton = vibe.SelfRef<ButtonController>();
  dialog.languageButton = language.SelfRef<ButtonController>();
}

}  // namespace

// Draw orders climb from kGeneralDialogOrder: blocker 900, tap area 901, panel 902, text 905, then
// the buttons at 910 and 911. A new part has to fit between these and stay below the toasts at
// 950.
void BuildGeneralDialog() {
  auto& root = ui::Node("Dialog", nullptr);
  auto& dm = root.AddComponent<DM>();
  dm.SHOW_LOG = DM::SHOW_LOG_TYPE::VERVOSE;

  eng::GameObject& blocker = TouchBlocker("DialogTouchBlock", &root, kGeneralDialogOrder);
  auto& blockWrap = blocker.AddComponent<SpriteController>();
  // A child of the blocker, so switching the blocker off also switches off the tap area.
  auto& tapSprite = ui::Picture("DialogTapArea", &blocker, "MainUI", "white", {0.0f, 0.0f}, kGeneralDialogOrder + 1);
  tapSprite.SetEnabled(false);  // gives the tap area its place above the blocker; draws nothing
  auto& tap = tapSprite.gameObject().AddComponent<eng::render::Button>();
  tap.targetScale = 1.0f;
  tap.pressedWaitTime = 0.0f;
  eng::Ref<DM> self = dm.SelfRef<DM>();
  // A press on the tap area goes to the DM as a whole-dialog click, apart from the DMButton
  // clicks, which have their own listener.
  tap.clickListeners.push_back([self] {
    if (auto* d = self.Get()) d->ClickDialogButton();
  });
  blocker.SetActive(false);

  auto& panel = ui::Panel("DialogPanel", &root, "panel_window", {0.0f, 0.0f}, {560.0f, 340.0f}, kGeneralDialogOrder + 2);
  auto& panelWrap = panel.gameObject().AddComponent<SlicedSpriteController>();
  auto& text = ui::Label("DialogText", &panel.gameObject(), "", {0.0f, 0.0f}, 50, ui::kInk, kGeneralDialogOrder + 5);
  // Anchored at the top centre, so added lines extend downward from the text's position.
  text.SetAnchor(eng::render::Anchor::UpperCenter);
  text.SetCharacterSize(7.0f);
  // Lies under the panel, so whatever is placed on it is shown, hidden and moved together with the
  // panel.
  auto& anchor = ui::Node("DialogButtonAnchor", &panel.gameObject());
  panel.gameObject().SetActive(false);

  dm.mDialog = panelWrap.SelfRef<SlicedSpriteController>();
  dm.mDialogText = text.SelfRef<eng::render::TextMesh>();
  dm.mDialogWholeButton = tap.SelfRef<eng::render::Button>();
  dm.mDialogButtonPref = eng::Engine::Current().resources().LoadTemplate(kDialogButtonTemplate);
  // Must match the face size set in BuildDialogButton, also BUTTON_WIDTH by 90; change both
  // together.
  dm.mDialogButtonPrefSize = {DMButton::BUTTON_WIDTH, 90.0f};
  dm.mTouchBlock = blockWrap.SelfRef<SpriteController>();
  dm.mButtonAnchor = anchor.SelfRef();
  // The text that fits the panel at its default size.
  dm.DIALOG_RESIZE_BODER = {480.0f, 200.0f, 0.0f};
}

void BuildToasts() {
  // The back and the text are siblings under this root, so moving the root moves both, while a
  // change to the back's own transform leaves the text alone.
  auto& root = ui::Node("Toast", nullptr, {0.0f, -470.0f});
  auto& toasts = root.AddComponent<ToastManager>();
  auto& back = ui::Panel("ToastBack", &root, "toast_back", {0.0f, 0.0f}, {300.0f, 90.0f}, kToastOrder);
  back.SetColor({ui::kInk.r, ui::kInk.g, ui::kInk.b, 1.0f});
  auto& text = ui::Label("ToastText", &root, "", {0.0f, 2.0f}, 40, ui::kCream, kToastOrder + 1);
  // The manager gets the SlicedSprite itself, where the general dialog's panel is passed through a
  // SlicedSpriteController.
  toasts.mBackFade = back.SelfRef<eng::render::SlicedSprite>();
  toasts.mToastText = text.SelfRef<eng::render::TextMesh>();
  toasts.FADE_TIME = 0.3f;
  toasts.FADE_ALPHA = 0.85f;
  toasts.FADE_INTERVAL = 1.6f;
}

// Only stores the builders; no dialog object is created until a template is used.
void RegisterDialogTemplates(eng::Engine& engine) {
  engine.resources().RegisterTemplate(kDialogButtonTemplate, BuildDialogButton);
  engine.resources().RegisterTemplate(kOptionDialogTemplate, BuildOptionDialog);
}

}  // namespace content
