#pragma once
// The option dialog: on/off buttons for music, sound effects and vibration,
// and the language (English or Japanese; a change is saved and the screen is
// built again in the new language).
// Effects and music are the audio manager's stored switches, vibration the
// save data's; on a device that cannot vibrate the vibration button only
// says so, through the general dialog.
#include <string>
#include <vector>

#include "ui/ButtonController.h"
#include "dialogs/SimpleDialogBase.h"

class OptionDialog : public SimpleDialogBase {
 public:
  enum class ButtonType { BGM = 0, SE = 1, VOICE = 2, VIBE = 3, LANGUAGE = 4 };
  static inline const std::string PAD_ON = "on_button";
  static inline const std::string PAD_OFF = "off_button";

  // Scene settings.
  eng::Ref<ButtonController> bgmButton;
  eng::Ref<ButtonController> seButton;
  eng::Ref<ButtonController> vibeButton;
  eng::Ref<ButtonController> languageButton;

  void Awake() override;

  void OpenDialog();
  void LoadParams();
  void ChangeButtonSprite(ButtonController* _button, bool _flg);
  void ClickToggleButton(ButtonType _type);
  void ClickCloseBtn();
  void ClickDesideBtn();

  bool IsBgmPlay() const { return isBgmPlay; }
  bool IsSePlay() const { return isSePlay; }
  bool IsVibe() const { return isVibe; }
  // The notice shown where the device cannot vibrate, line by line.
  static std::vector<std::string> NotSupportedText();

 private:
  void ClickBgmButton() { ClickToggleButton(ButtonType::BGM); }
  void ClickSeButton() { ClickToggleButton(ButtonType::SE); }
  void ClickVibeButton() { ClickToggleButton(ButtonType::VIBE); }
  void ClickLanguageButton() { ClickToggleButton(ButtonType::LANGUAGE); }

  bool isBgmPlay = true;
  bool isSePlay = true;
  bool isVibe = false;
};
