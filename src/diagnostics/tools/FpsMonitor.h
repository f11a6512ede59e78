#pragma once
// The frame rate over each second of frame time, shown in a small box in the
// top-left corner of the debug overlay: "fps : 60.0".
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextTarget.h"

class FpsMonitor : public eng::Component {
 public:
  // The overlay's layout, in screen pixels from the top left.
  static constexpr float GUI_WIDTH = 95.0f, GUI_HEIGHT = 40.0f;
  static constexpr float MARGIN_X = 10.0f, MARGIN_Y = 10.0f;
  static constexpr float INNER_X = 8.0f, INNER_Y = 5.0f;
  static constexpr int FONT_SIZE = 18;

  eng::Ref<eng::TextTarget> label;  // scene setting: where the label is shown

  int tick = 0;
  float elapsed = 0.0f;
  float fps = 0.0f;

  std::string Label() const;
  void Update() override;
};
