#pragma once
// The engine's text entry service: holds the keyboard of this platform and
// brings its events in at the start of every frame, with the touches.
//
//   engine.AddService<eng::input::TextInput>(std::make_unique<eng::input::SdlKeyboard>());
//   eng::input::Keyboard* kb = eng::input::TextInput::KeyboardOf(engine);
//   kb->Open({.text = "たろう", .placeholder = "名前を入力してください"});
//   ... each frame: kb->text(), kb->status()
#include <memory>

#include "platform/engine/EngineService.h"
#include "platform/input/Keyboard.h"

namespace eng {
class Engine;
}

namespace eng::input {

class TextInput final : public EngineService {
 public:
  explicit TextInput(std::unique_ptr<Keyboard> keyboard = nullptr);
  ~TextInput() override;

  static TextInput* Of(const Engine& engine);
  // The keyboard of that engine's text input, or nullptr without one.
  static Keyboard* KeyboardOf(const Engine& engine);

  void SetKeyboard(std::unique_ptr<Keyboard> keyboard) { keyboard_ = std::move(keyboard); }
  Keyboard* keyboard() const { return keyboard_.get(); }

  void BeginFrame(Engine& engine) override;

 private:
  std::unique_ptr<Keyboard> keyboard_;
};

}  // namespace eng::input
