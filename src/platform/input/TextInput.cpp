/*
 * Drops the last UTF-8 character from a string, and passes the engine's frame start on to an owned
 * keyboard that may be absent, hence the null checks.
 */
#include "platform/input/TextInput.h"

#include "platform/engine/Engine.h"

namespace eng::input {

void RemoveLastCharacter(std::string& text) {
  if (text.empty()) return;
  std::size_t at = text.size() - 1;
  // Back over continuation bytes to the lead byte of the last character.
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0u) == 0x80u) --at;
  // For "aé" (bytes 61 C3 A9) the scan stops at C3, so both its bytes go.
  text.erase(at);
}

TextInput::TextInput(std::unique_ptr<Keyboard> keyboard) : keyboard_(std::move(keyboard)) {}
TextInput::~TextInput() = default;

TextInput* TextInput::Of(const Engine& engine) { return engine.GetService<TextInput>(); }

Keyboard* TextInput::KeyboardOf(const Engine& engine) {
  TextInput* t = Of(engine);
  return t ? t->keyboard() : nullptr;
}

void TextInput::BeginFrame(Engine&) {
  if (keyboard_) keyboard_->BeginFrame();
}

}  // namespace eng::input
