#pragma once
// A layer that lives outside the screens (the general dialog in the main
// scene) and must vanish, without running its callbacks, whenever the screen
// changes. The scene manager finds every such component on each screen load
// and closes it before it empties the layer stack.
class SceneChangeClose {
 public:
  virtual ~SceneChangeClose() = default;
  virtual void CloseForSceneChange() = 0;
};
