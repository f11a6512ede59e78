/*
 * Builds a full-screen picture on its own canvas in Awake and animates it in two frame-by-frame
 * sequences. FadeIn raises the picture's alpha and the material's _TransValue together; FadeOut
 * leaves the colour alone and shrinks the radial fill until nothing is drawn. Both run on unscaled
 * time, so a stopped game clock does not hold them. Awake must have run first, since it creates
 * the picture and material they drive.
 */
#include "frame/scene/TransFade.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/OverlayCanvas.h"
#include "platform/render/OverlayImage.h"
#include "platform/render/Texture.h"

namespace r = eng::render;

void TransFade::Awake() {
  auto* canvas = gameObject().GetComponent<r::OverlayCanvas>();
  // An overlay canvas already on the object is reused, but the settings below overwrite its own.
  if (!canvas) canvas = &gameObject().AddComponent<r::OverlayCanvas>();
  const eng::ScreenInfo& screen = engine().screen();
  const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
  canvas->sortingOrder = CANVAS_SORT_ORDER;
  canvas->pixelPerfect = false;
  canvas->scaleMode = r::OverlayCanvas::ScaleMode::ScaleWithScreenSize;
  // The reference is the screen size at the time of Awake.
  canvas->referenceResolution = size;
  canvas->screenMatch = r::OverlayCanvas::ScreenMatch::Shrink;
  canvas->referencePixelsPerUnit = 100.0f;
  fadeCanvas_ = canvas->SelfRef<r::OverlayCanvas>();

  auto& imageObj = engine().CreateObject("Transition Image", &gameObject());
  imageObj.transform().SetLocalPosition(glm::vec3(0.0f));
  imageObj.transform().SetLocalScale(glm::vec3(1.0f));
  auto& image = imageObj.AddComponent<r::OverlayImage>();
  image.anchorMin = {0.0f, 0.0f};
  image.anchorMax = {1.0f, 1.0f};
  image.pivot = {0.5f, 0.5f};
  image.sizeDelta = {0.0f, 0.0f};
  image.SetColor(transitionColor);
  // Wide enough to cover the corners while the radial wipe turns.
  const float cover = size.x > 0.0f ? std::max(size.y / size.x, 1.0f) : 1.0f;
  // A 1080 by 1920 screen gives a scale of about 1.78; a landscape one has a ratio below 1 and
  // stays at 1.
  imageObj.transform().SetLocalScale({cover, cover, 1.0f});

  transTexture_ = std::make_shared<r::Texture>(TEXTURE_WIDTH, TEXTURE_HEIGHT, "TranstionName");
  transTexture_->Fill({1.0f, 1.0f, 1.0f, 1.0f});
  transTexture_->Apply();
  transSprite_ = r::OverlaySprite::FromTexture(transTexture_, "TranstionName", {0.0f, 0.0f});
  image.sprite = transSprite_;
  image.type = r::OverlayImage::Type::Filled;
  image.fill = {r::FillMethod::Radial90, 0, 1.0f, true};
  image.preserveAspect = true;
  if (!matTransition.empty()) {
    const int pick = engine().random().Range(0, static_cast<int>(matTransition.size()));
    // The material is shared with the list, not cloned, so _TransValue writes reach every other
    // holder of it.
    material_ = matTransition[static_cast<std::size_t>(pick)];
  }
  // Covers both an empty list and an empty entry that was picked.
  if (!material_) material_ = std::make_shared<r::Material>("Transition", r::ShaderKind::Unlit);
  image.material = material_;
  transImageObj_ = imageObj.SelfRef();
  transImage_ = image.SelfRef<r::OverlayImage>();
}

void TransFade::SetTouchBlock(bool on) {
  if (auto* blocker = touchObj.Get()) blocker->SetActive(on);
}

eng::SequenceHandle TransFade::FadeIn(float _time) { return StartSequence(_FadeIn(_time)); }
eng::SequenceHandle TransFade::FadeOut(float _time) { return StartSequence(_FadeOut(_time)); }

eng::Sequence TransFade::_FadeIn(float time) {
  // Touches are blocked for the length of this sequence and released at its end.
  SetTouchBlock(true);
  if (material_) material_->SetFloat("_TransValue", 0.0f);
  if (auto* image = transImage_.Get()) image->SetFillAmount(1.0f);
  float t = 0.0f;
  // The first pass draws 0, as t grows only after the wait. A time of 0 still makes one pass, with
  // v at 1.
  while (t <= time) {
    const float v = time > 0.0f ? std::clamp(t / time, 0.0f, 1.0f) : 1.0f;
    // The picture is looked up again on each pass, because it may be gone after a wait.
    if (auto* image = transImage_.Get()) image->SetColor({transitionColor.r, transitionColor.g, transitionColor.b, v});
    if (material_) material_->SetFloat("_TransValue", v);
    co_await eng::EndOfFrame();
    t += engine().clock().unscaledDeltaTime();
  }
  if (material_) material_->SetFloat("_TransValue", 1.0f);
  SetTouchBlock(false);
}

eng::Sequence TransFade::_FadeOut(float time) {
  // The wipe needs a full picture to start from, whatever fill an earlier fade left.
  if (auto* image = transImage_.Get()) image->SetFillAmount(1.0f);
  float t = 0.0f;
  while (t <= time) {
    const float v = time > 0.0f ? std::clamp(t / time, 0.0f, 1.0f) : 1.0f;
    if (auto* image = transImage_.Get()) image->SetFillAmount(1.0f - v);
    co_await eng::EndOfFrame();
    t += engine().clock().unscaledDeltaTime();
  }
  // The loop can end short of the goal: with a time of 0.5 and frames of 0.2 s the last v is 0.8,
  // leaving a fill of 0.2 that this line removes.
  if (auto* image = transImage_.Get()) image->SetFillAmount(0.0f);
  // Held through the wipe and lowered only now that the fill is zero and the change cannot be
  // seen.
  if (material_) material_->SetFloat("_TransValue", 0.0f);
  SetTouchBlock(false);
}
