#pragma once
// The thumbnail exporter: shows its objects one at a time and saves each as
// drawn to "<data folder>/ThumCharaSS/Image/chara_thumbnail_<index>.png".
// Set isSave to start; the pictures are the frames the renderer draws, so it
// needs a renderer that can capture (a window, or the hidden one of a
// screenshot run).
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"

class SaveRenderTextureToPng : public eng::Component {
 public:
  static constexpr float SHOW_WAIT = 0.1f;

  // Scene settings.
  bool isSave = false;
  std::vector<eng::Ref<eng::GameObject>> arrayCharacterObj;  // one per thumbnail
  std::filesystem::path dataFolder;  // empty: the folder of the preference store's file
  // Called after an object is shown (a tool frames its camera on it).
  std::function<void(int index)> onShow;

  void SetMat(int _idx);
  std::filesystem::path PathFor(int _idx) const;
  bool IsSaving() const { return mSaving; }
  int SavedCount() const { return mSaved; }

  void Start() override;
  void Update() override;

 private:
  eng::Sequence _Export();
  bool mSaving = false;
  int mSaved = 0;
};
