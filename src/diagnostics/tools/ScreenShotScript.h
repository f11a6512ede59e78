#pragma once
// The screenshot key: while S is held, every frame is saved to
// "ScreenShot.png" in the game's data folder (the last one held stays).
#include <filesystem>

#include "platform/engine/Component.h"

class ScreenShotScript : public eng::Component {
 public:
  static inline const char* FILE_NAME = "ScreenShot.png";

  // Where it goes; empty: the folder of the preference store's file.
  std::filesystem::path dataFolder;

  std::filesystem::path Target() const;
  void Update() override;
};
