#pragma once
// The playground's rows for the store and text pieces: the daily check's
// answer (asked each time the playground opens; a new day is recorded), a
// round trip through the value cipher, and the name field, whose cleaned
// text is saved as the player's name.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextTarget.h"

class InputFieldCustom;

class PlaygroundRows : public eng::Component {
 public:
  static constexpr const char* CIPHER_SAMPLE = "pen catch 123";

  // Scene settings.
  eng::Ref<eng::TextTarget> dailyText;
  eng::Ref<eng::TextTarget> cipherText;
  eng::Ref<eng::TextTarget> nameSavedText;
  eng::Ref<InputFieldCustom> nameField;

  const std::string& DailyAnswer() const { return mDaily; }
  bool CipherRoundTripOk() const { return mCipherOk; }

  void OnEnable() override;
  void NameDone(const std::string& _text);

 private:
  void ShowDaily();
  void ShowCipher();
  void ShowSavedName();

  std::string mDaily;
  bool mCipherOk = false;
};
