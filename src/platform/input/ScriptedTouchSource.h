#pragma once
// Plays a TouchScript: each frame hands over the happenings stamped with that
// frame (and any earlier ones not yet played).
#include "platform/input/TouchScript.h"
#include "platform/input/TouchSource.h"

namespace eng::input {

class ScriptedTouchSource final : public TouchSource {
 public:
  explicit ScriptedTouchSource(const TouchScript& script = {});

  // Replaces what is still to come.
  void SetScript(const TouchScript& script);
  bool finished() const { return next_ >= events_.size(); }

  void Collect(std::int64_t frame, const ScreenInfo& screen, SourceFrame& out) override;

 private:
  std::vector<ScriptedEvent> events_;
  std::size_t next_ = 0;
  glm::vec2 where_[TouchScript::kFingers]{};
  unsigned held_ = 0;  // Key bits pressed and not yet released
};

}  // namespace eng::input
