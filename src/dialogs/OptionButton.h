#pragma once
// The button that opens the option dialog: it builds the dialog from its
// template on every open and drops it after every close, and shows a pulsing
// hint beside itself that fades out after a while.
#include <memory>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "dialogs/OptionDialog.h"

class OptionButton : public ComponentExtension {
 public:
  static constexpr float POP_FADE_TIME = 2.0f;
  static constexpr float POP_FADE_DELAY = 13.0f;

  // Scene settings.
  std::shared_ptr<const eng::Template> dialogTemplate;
  eng::Ref<eng::GameObject> dialogAnchor;
  eng::Ref<eng::GameObject> pop_auto;  // the hint, optional

  void Start() override { PopAnimation(); }
  void OnDisable() override { DestroyPop(); }

  void OpenDialog();
  void Close();
  void PopAnimation();
  void DestroyPop();
  OptionDialog* Dialog() const { return dialog.Get(); }

 private:
  eng::Ref<OptionDialog> dialog;
};
