// The skin-select screen, laid out in design units (750 x 1334, y up): the
// title, the large preview on its stage, the tabs, two rows of skin buttons
// on a panel that scrolls sideways, its scroll bar, and the return and
// unlock buttons. The buttons are 250 apart and the panel shows three of its
// four columns, so it scrolls by one column.
#include "content/SkinScreen.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "content/PenCatchLooks.h"
#include "content/UiBuilder.h"
#include "content/models/CharacterMeshes.h"
#include "screens/TitleScript.h"
#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/TextMesh.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/PixelPerfectCamera.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/SpriteCollections.h"
#include "skins/ScrollBarManager.h"
#include "skins/ScrollManager.h"
#include "skins/SkinListManager.h"
#include "skins/SkinObject.h"
#include "skins/SkinSelectBtn.h"
#include "skins/SkinSelectManager.h"
#include "skins/SkinSelectScene.h"
#include "ui/ButtonController.h"

namespace content {
namespace {

// Spacing of the skin buttons both across and down. Three columns of 250 fill the 750-unit design
// width exactly.
constexpr float kGap = 250.0f;
constexpr float kGridZ = 200.0f;  // behind the preview, in front of nothing
constexpr float kCharaButtonScale = 135.0f;
constexpr float kPreviewScale = 240.0f;

// Filled during static initialisation and constant afterwards, so SkinCharaTemplateName can hand
// out c_str() pointers that last for the run. Static initialisers in another source file cannot
// count on it being filled yet. It holds 8 names, so a larger models::kCharacterCount needs more
// here.
const std::array<std::string, 8> kCharaNames = [] {
  std::array<std::string, 8> names;
  for (int i = 0; i < 8; ++i) names[static_cast<std::size_t>(i)] = fmt::format("SkinChara_{}", i);
  return names;
}();

eng::render::Sprite& SkinPicture(const char* name, eng::GameObject* parent, const char* sprite, glm::vec2 at,
                                 int order) {
  return ui::Picture(name, parent, "SkinUI", sprite, at, order);
}

// The Button goes on the picture's own object. onClick is kept in the listener list, so whatever
// it captures must still be usable when a later click comes.
eng::render::Button& SkinPictureButton(const char* name, eng::GameObject* parent, const char* sprite, glm::vec2 at,
                                       std::function<void()> onClick, int order = 5) {
  auto& picture = SkinPicture(name, parent, sprite, at, order);
  auto& button = picture.gameObject().AddComponent<eng::render::Button>();
  button.clickListeners.push_back(std::move(onClick));
  return button;
}

void BuildCharacter(eng::GameObject& root, int skin) {
  root.AddComponent<SkinObject>();
  AddCharacterLook(root, skin);
}

// One skin button: its face, the character's place, the lock cover with
// its icon and condition label.
void BuildSkinButton(eng::GameObject& root) {
  root.SetLayer(ui::kUiLayer);
  auto& btn = root.AddComponent<SkinSelectBtn>();
  // Draw orders within a button run: face 10, cover shade 20, icon and label 21, label text 22.
  // The selection frame at 15 and the grid curtains at 30 are set around these, so change them
  // together.
  auto& face = SkinPicture("Frame", &root, "skin_btn_base", {0.0f, 0.0f}, 10);
  auto& controller = face.gameObject().AddComponent<ButtonController>();
  btn.frame = controller.SelfRef<ButtonController>();

  auto& anchor = ui::Node("CharaAnchor", &root);
  // Smaller z is nearer the viewer: the character's place is 50 in front of the face and the lock
  // cover 130, so the cover lies before the character too.
  anchor.transform().SetLocalPosition({0.0f, 0.0f, -50.0f});
  anchor.transform().SetLocalEulerAngles({8.0f, 200.0f, 0.0f});
  // One template serves all skins, so it holds an empty place with the scale and position for a
  // character, and no model is added here.
  btn.skinCreateAnchor = anchor.SelfRef();
  btn.charaLocalScale = glm::vec3(kCharaButtonScale);
  btn.charaLocalPos = {0.0f, -8.0f, 0.0f};

  auto& cover = ui::Node("LockCover", &root);
  cover.transform().SetLocalPosition({0.0f, 0.0f, -130.0f});
  SkinPicture("LockCoverShade", &cover, "skin_lock_cover", {0.0f, 0.0f}, 20);
  auto& icon = SkinPicture("LockIcon", &cover, "skin_lock_icon", {0.0f, 0.0f}, 21);
  // Two separate references: lockObj is the icon alone, while lockObjBack below is the cover node
  // that also carries the shade and the condition label.
  btn.lockObj = icon.gameObject().SelfRef();
  btn.lockIconLocalY = 22.0f;
  auto& label = SkinPicture("ConditionLabel", &cover, "skin_label", {0.0f, -62.0f}, 21);
  auto& text = ui::Label("ConditionText", &label.gameObject(), "", {0.0f, 0.0f}, 30, ui::kInk, 22);
  label.gameObject().SetActive(false);
  btn.lockObjBack = cover.SelfRef();
  btn.legendaryLevelText = text.SelfRef<eng::render::TextMesh>();
}

// Gives null when there is no object named "UICamera" or it has no PixelPerfectCamera. Both uses
// below test for that and leave viewCamera unset, so the camera has to exist before the screen is
// built.
eng::Camera* UiCamera() {
  eng::GameObject* ui = eng::Engine::Current().Find("UICamera");
  auto* ppc = ui ? ui->GetComponent<eng::render::PixelPerfectCamera>() : nullptr;
  return ppc ? ppc->camera() : nullptr;
}

}  // namespace

// A number outside 0 to 7 gives the name of skin 0: 8 and -1 both yield "SkinChara_0". The pointer
// belongs to kCharaNames and must not be freed.
const char* SkinCharaTemplateName(int skin) {
  return kCharaNames[static_cast<std::size_t>(skin >= 0 && skin < 8 ? skin : 0)].c_str();
}

void RegisterSkinTemplates(eng::Engine& engine) {
  // skin is captured by value because the builder can run after the loop has ended, when a
  // reference to it would dangle.
  for (int skin = 0; skin < models::kCharacterCount; ++skin)
    engine.resources().RegisterTemplate(SkinCharaTemplateName(skin), [skin](eng::GameObject& root) { BuildCharacter(root, skin); });
  engine.resources().RegisterTemplate(kSkinButtonTemplate, BuildSkinButton);
}

// Loads templates by the names RegisterSkinTemplates registers, so registration comes first. They
// are pushed in skin order, which makes the index in legendarySkins the skin number.
void BuildSkinCatalogue(eng::Engine& e) {
  auto& obj = e.CreateObject("SkinListManager");
  auto& list = obj.AddComponent<SkinListManager>();
  for (int skin = 0; skin < models::kCharacterCount; ++skin)
    list.legendarySkins.push_back({e.resources().LoadTemplate(SkinCharaTemplateName(skin))});
  e.DontDestroyOnLoad(&obj);
}

void BuildSkinSelectScreen(eng::GameObject& screenRoot) {
  eng::Engine& e = eng::Engine::Current();
  auto& screenObj = ui::Node("SkinSelectScene", &screenRoot);
  auto& screen = screenObj.AddComponent<SkinSelectScene>();
  // The click handlers copy this Ref and call Get() at each click, doing nothing on null, instead
  // of holding a raw pointer to the screen.
  eng::Ref<SkinSelectScene> self = screen.SelfRef<SkinSelectScene>();
  auto& root = ui::Node("SkinRoot", &screenObj);
  screen.rootObj = root.SelfRef();

  SkinPicture("SkinTitle", &root, "skin_title", {0.0f, 590.0f}, 5);

  // The preview on its stage, turned by the preview manager; the outline is
  // a black copy a little larger, just behind.
  SkinPicture("PreviewStage", &root, "preview_stage", {0.0f, 200.0f}, 1).transform().SetLocalPosition({0.0f, 200.0f, 300.0f});
  auto& preview = root.AddComponent<SkinSelectManager>();
  auto& previewRoot = ui::Node("PreviewRoot", &root, {0.0f, 330.0f});
  previewRoot.transform().SetLocalScale(glm::vec3(kPreviewScale));
  auto& outlineRoot = ui::Node("PreviewOutlineRoot", &root, {0.0f, 330.0f});
  // ui::Node takes x and y alone and sets z to 0, so a position with depth is set again in full.
  // The outline root has the preview root's x, y and scale, which keeps the two copies lined up;
  // it lies 70 farther back.
  outlineRoot.transform().SetLocalPosition({0.0f, 330.0f, 70.0f});
  outlineRoot.transform().SetLocalScale(glm::vec3(kPreviewScale));
  auto outline = std::make_shared<eng::render::Material>("skin_outline", eng::render::ShaderKind::Unlit);
  outline->color = {0.0f, 0.0f, 0.0f, 1.0f};
  preview.outlineMaterial = outline;
  preview.rootUniformOperation = previewRoot.SelfRef();
  preview.rootUniformOutlineOperation = outlineRoot.SelfRef();
  screen.skinSelectManager = preview.SelfRef<SkinSelectManager>();

  // Tabs: only the legendary one holds buttons.
  for (int tab = 0; tab < 3; ++tab) {
    // Tabs 0, 1 and 2 land at x = -235, 0 and 235.
    const float x = -235.0f + 235.0f * static_cast<float>(tab);
    // The formatted name is a temporary that lives until the end of this statement. tab is copied
    // into the handler, which runs after the loop.
    auto& t = SkinPictureButton(fmt::format("Tab{}", tab).c_str(), &root, "skin_tab", {x, 115.0f}, [self, tab] {
      if (auto* s = self.Get()) s->ClickTabButton(tab);
    });
    static constexpr std::array<const char*, 3> kJapaneseTabs{"コモン", "レア", "レジェンド"};
    auto& caption = ui::Japanese(ui::Label("TabText", &t.gameObject(),
                                           SkinListManager::typeStr[static_cast<std::size_t>(tab)], {0.0f, -4.0f}, 30,
                                           ui::kInk, 6),
                                 kJapaneseTabs[static_cast<std::size_t>(tab)]);
    // Pushed in tab order, so a tab's number is its index here, as it is in skinBtnCreateAnchors
    // below.
    screen.tabLabels.push_back(caption.SelfRef<eng::render::TextMesh>());
  }
  screen.tabShownColor = ui::kCoral;
  screen.tabOtherColor = ui::kInk;
  // Every skin is legendary: the other tabs say so instead of standing empty.
  auto& note = ui::Japanese(ui::Label("EmptyTabNote", &root, "Every skin is Legendary", {0.0f, -190.0f}, 36, ui::kInk, 6),
                            "スキンはすべてレジェンドです");
  note.gameObject().SetActive(false);
  screen.emptyTabNote = note.gameObject().SelfRef();

  // Under the preview while the previewed skin is locked.
  auto& lockNote = ui::Node("PreviewLock", &root, {0.0f, 175.0f});
  lockNote.transform().SetLocalPosition({0.0f, 175.0f, 40.0f});  // before the stage, behind the camera's near side
  SkinPicture("PreviewLockBack", &lockNote, "skin_label", {0.0f, 0.0f}, 8).SetScale({1.9f, 1.0f, 1.0f});
  auto& lockText = ui::Label("PreviewLockText", &lockNote, "", {0.0f, 0.0f}, 32, ui::kInk, 9);
  lockNote.SetActive(false);
  screen.previewLockObj = lockNote.SelfRef();
  screen.previewLockText = lockText.SelfRef<eng::render::TextMesh>();

  // The panel: its touch area covers both rows across the screen.
  auto& viewObj = ui::Node("SkinScrollView", &root, {0.0f, -190.0f});
  // Depths under the panel add to this one: for a button at the grid's 200, the character's place
  // is at 150 and the lock cover at 70, still behind the preview root at 0.
  viewObj.transform().SetLocalPosition({0.0f, -190.0f, kGridZ});
  auto& scroll = viewObj.AddComponent<ScrollManager>();
  auto& content = ui::Node("SkinScrollContent", &viewObj);
  scroll.scrollObj = content.SelfRef();
  scroll.scrollTourchArea = ScrollTourchArea(155.0f, -385.0f, -375.0f, 375.0f);
  scroll.scrollOverLength = {90.0f, 0.0f, 0.0f};
  scroll.effectiveNeedLength = {10.0f, 0.0f};
  if (eng::Camera* cam = UiCamera()) scroll.viewCamera = cam->SelfRef<eng::Camera>();
  for (int tab = 0; tab < 3; ++tab) {
    // The three tabs' anchors coincide. x is the centre of the first column: at 250 apart the four
    // columns lie at -250, 0, 250 and 500, so the last starts off the 750-wide screen. With the
    // panel at -190, the anchor's height on the screen is 120 - 190 = -70.
    auto& anchor = ui::Node(fmt::format("SkinBtnAnchor{}", tab).c_str(), &content, {-kGap, 120.0f});
    screen.skinBtnCreateAnchors.push_back(anchor.SelfRef());
  }
  screen.scrollManager = scroll.SelfRef<ScrollManager>();

  // In a window wider than the design, curtains in the background's colour
  // keep the grid inside its portrait column (off the screen in portrait).
  constexpr float kCurtainWidth = 3000.0f, kCurtainHeight = 560.0f;
  for (const float side : {-1.0f, 1.0f}) {
    auto& curtain = ui::Picture(side < 0.0f ? "GridCurtainLeft" : "GridCurtainRight", &root, "MainUI", "white",
                                {0.0f, 0.0f}, 30);
    // The inner edge meets the 750-wide column: the centre is 375 + 1500 = 1875 from the middle,
    // so the right curtain covers x from 375 to 3375. At z 20 it lies in front of the grid.
    curtain.transform().SetLocalPosition({side * (375.0f + kCurtainWidth / 2.0f), -190.0f, 20.0f});
    // The sprite counts as 16 units square here, hence the division: 3000 / 16 = 187.5 and 560 /
    // 16 = 35.
    curtain.SetScale({kCurtainWidth / 16.0f, kCurtainHeight / 16.0f, 1.0f});
    curtain.SetColor(ui::kCream);
  }

  // The scroll bar under the panel.
  auto& barObj = ui::Node("SkinScrollBar", &root, {0.0f, -470.0f});
  auto& bar = barObj.AddComponent<ScrollBarManager>();
  auto& barBase = SkinPicture("ScrollBarBase", &barObj, "scroll_bar_base", {0.0f, 0.0f}, 3);
  auto& barStart = ui::Node("ScrollBarStart", &barObj, {-200.0f, 0.0f});
  auto& barEnd = ui::Node("ScrollBarEnd", &barObj, {200.0f, 0.0f});
  // The knob begins on the start anchor. At 110 wide it reaches x = -255 at one end of its travel
  // and 255 at the other, inside the 520-wide background, which ends at 260 on either side.
  auto& knob = SkinPicture("ScrollKnob", &barObj, "scroll_knob", {-200.0f, 0.0f}, 4);
  bar.scrollStartAnchor = barStart.SelfRef();
  bar.scrollEndAnchor = barEnd.SelfRef();
  bar.knob = knob.gameObject().SelfRef();
  bar.background = barBase.gameObject().SelfRef();
  bar.knobSize = {110.0f, 48.0f};
  bar.backgroundSize = {520.0f, 48.0f};
  if (eng::Camera* cam = UiCamera()) bar.viewCamera = cam->SelfRef<eng::Camera>();
  scroll.isScrollBar = true;
  scroll.scrollBarManager = bar.SelfRef<ScrollBarManager>();

  // The selection frame, moved onto the picked button.
  auto& frame = SkinPicture("SelectSkinFrame", &root, "skin_select_frame", {0.0f, 0.0f}, 15);
  screen.selectSkinFrame = frame.gameObject().SelfRef();

  SkinPictureButton("ReturnButton", &root, "btn_return", {-215.0f, -590.0f}, [self] {
    if (auto* s = self.Get()) s->ClickReturnButton();
  });
  auto& unlock = SkinPictureButton("UnlockButton", &root, "btn_unlock", {205.0f, -590.0f}, [self] {
    if (auto* s = self.Get()) s->ClickUnlockButton();
  });
  auto& price = ui::Label("UnlockPointText", &unlock.gameObject(), "-1", {0.0f, 62.0f}, 30, ui::kInk, 6);
  screen.unlockButton = unlock.gameObject().SelfRef();
  screen.unlockPointText = price.SelfRef<eng::render::TextMesh>();

  screen.BUTTON_HORIZONTAL_GAP = kGap;
  screen.BUTTON_VERTICAL_GAP = kGap;
  screen.VISIBLE_COLUMNS = 3.0f;
  // RegisterSkinTemplates must have registered this template before the screen is built.
  screen.selectSkinBtnPref = e.resources().LoadTemplate(kSkinButtonTemplate);
  // Back to the title controller on the object named "Title".
  screen.showTitle = [] {
    // The search takes inactive objects too, so the title is found even while it is switched off.
    // It runs when showTitle is called, not while building, and nothing happens if the object or
    // its TitleScript is absent.
    eng::GameObject* titleObj = eng::Engine::Current().FindIncludingInactive("Title");
    if (auto* title = titleObj ? titleObj->GetComponent<TitleScript>() : nullptr) title->ShowTitle();
  };
}

}  // namespace content
