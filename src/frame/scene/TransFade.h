#pragma once
// A transition overlay that any screen can carry: it covers the screen with a
// colour that grows in, and uncovers it with a radial wipe. It builds its own
// overlay canvas and picture, and blocks touches while it covers.
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"

namespace eng::render {
class Material;
class OverlayCanvas;
class OverlayImage;
class Texture;
struct OverlaySprite;
}  // namespace eng::render

class TransFade : public ComponentExtension {
 public:
  static constexpr int CANVAS_SORT_ORDER = 999;
  static constexpr int TEXTURE_WIDTH = 32, TEXTURE_HEIGHT = 56;

  // Scene settings.
  glm::vec4 transitionColor{0.0f, 0.0f, 0.0f, 1.0f};
  eng::Ref<eng::GameObject> touchObj;
  std::vector<std::shared_ptr<eng::render::Material>> matTransition;

  void Awake() override;
  eng::SequenceHandle FadeIn(float _time);
  eng::SequenceHandle FadeOut(float _time);

  // What is built, for tests and for the screens that adjust it.
  eng::render::OverlayImage* transImage() const { return transImage_.Get(); }
  eng::render::Material* material() const { return material_.get(); }

 private:
  eng::Sequence _FadeIn(float time);
  eng::Sequence _FadeOut(float time);
  void SetTouchBlock(bool on);

  eng::Ref<eng::render::OverlayCanvas> fadeCanvas_;
  eng::Ref<eng::GameObject> transImageObj_;
  eng::Ref<eng::render::OverlayImage> transImage_;
  std::shared_ptr<eng::render::Texture> transTexture_;
  std::shared_ptr<eng::render::OverlaySprite> transSprite_;
  std::shared_ptr<eng::render::Material> material_;
};
