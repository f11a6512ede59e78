#pragma once
// A debug corner: the frame rate measured in real time every half second
// ("FPS : 59.9") and a free debug text that game code may set.
#include <string>

#include "core/SingletonCustom.h"
#include "platform/engine/Ref.h"

class DebugTool : public SingletonCustom<DebugTool> {
 public:
  static constexpr float INTERVAL = 0.5f;

  // Scene settings.
  bool mDebugTool = false;
  eng::Ref<eng::GameObject> mFPS;        // an object showing a text
  eng::Ref<eng::GameObject> mDebugText;  // an object showing a text

  void SetDebugText(const std::string& _text);
  // What the frame-rate text shows now.
  std::string FpsText() const;

  void Start() override;
  void Update() override;

 private:
  int mFrames = 0;
  double mLastShown = 0.0;
  std::int64_t mStartFrame = -1;
};
