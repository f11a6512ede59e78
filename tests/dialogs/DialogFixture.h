#pragma once
// The whole game, headless, with helpers to reach its dialogs and to press
// what is on the screen where a player would.
#include <optional>

#include "pencatch/GameFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/toolkit/Button.h"
#include "dialogs/DM.h"
#include "dialogs/OptionButton.h"
#include "dialogs/OptionDialog.h"
#include "dialogs/ReviewDialog.h"
#include "dialogs/ToastManager.h"

class DialogFixture : public GameFixture {
 protected:
  DM& Dm() { return *engine.FindObjectOfType<DM>(true); }
  OptionDialog* Options() { return engine.FindObjectOfType<OptionDialog>(); }

  // Where a button object is on the screen, as the player sees it.
  glm::vec2 PointOf(const eng::GameObject& o) {
    auto* button = o.GetComponent<eng::render::Button>();
    const eng::Camera* camera = button ? button->ViewingCamera() : nullptr;
    EXPECT_NE(camera, nullptr) << o.name() << " is not a button on the screen";
    if (!camera) return {0.0f, 0.0f};
    const glm::vec3 p = camera->WorldToScreenPoint(o.transform().position());
    return {p.x, p.y};
  }
  glm::vec2 PointOf(const char* objectName) {
    eng::GameObject* o = engine.Find(objectName);
    EXPECT_NE(o, nullptr) << objectName;
    return o ? PointOf(*o) : glm::vec2(0.0f);
  }
  // A tap (down, then up the next frame, which clicks) at a point.
  void TapAt(glm::vec2 where) {
    TapNextFrame(where);
    Run(2);
  }
  void TapOn(const char* objectName) { TapAt(PointOf(objectName)); }

  void RunUntilDialogSettled() {
    RunUntil([&] { return Dm().State() != DM::DIALOG_STATE::EXPAND && Dm().State() != DM::DIALOG_STATE::DEDUCTION; });
  }
  void OpenOptions() {
    TapOn("OptionButton");
    ASSERT_NE(Options(), nullptr);
    RunUntil([&] { return Options()->IsBtnActive(); });
    ASSERT_TRUE(Options()->IsBtnActive());
  }
  std::string DialogText() {
    eng::GameObject* o = engine.FindIncludingInactive("DialogText");
    auto* text = o ? o->GetComponent<eng::render::TextMesh>() : nullptr;
    return text ? text->text() : "<none>";
  }
  std::size_t Layers() { return SceneManager::Instance()->LayerCount(); }
};
