#pragma once
// Plays a sound where the food was cut, from an object of its own that goes
// when the sound has played.
#include <memory>

#include "cutfood/CutFoodSliceHandler.h"
#include "core/ComponentExtension.h"

namespace eng::audio {
class AudioClip;
}

class CutFoodSoundWhenSliced : public ComponentExtension, public CutFoodSliceHandler {
 public:
  std::shared_ptr<eng::audio::AudioClip> clip;  // scene setting

  void OnSliced(const std::vector<eng::GameObject*>& pieces) override;
  void CopyTo(eng::GameObject& piece) const override;
};
