/*
 * Shows the stored settings on the option buttons and writes changes back when they are pressed.
 * LoadParams copies the settings into local flags, and the handlers bound in Awake all lead to
 * ClickToggleButton, which flips a flag, its sprite and the stored value together. A flip starts
 * from the local copy, so LoadParams has to run before the dialog is used.
 */
#include "dialogs/OptionDialog.h"

#include "audio/AudioManager.h"
#include "core/Define.h"
#include "platform/device/Device.h"
#include "save/GameSaveData.h"
#include "dialogs/DM.h"
#include "frame/scene/SceneManager.h"
#include "platform/engine/Log.h"

namespace {
void PlayClick() {
  if (auto* audio = AudioManager::Instance()) audio->SePlay(SE_INDEX::BUTTON_COMMON);
}
}  // namespace

void OptionDialog::Awake() {
  // Each button is optional; one that is not set gets no handler.
  if (auto* b = bgmButton.Get()) b->AddClickEvent(ButtonController::Listener::Bind<&OptionDialog::ClickBgmButton>(this, "ClickBgmButton"));
  if (auto* b = seButton.Get()) b->AddClickEvent(ButtonController::Listener::Bind<&OptionDialog::ClickSeButton>(this, "ClickSeButton"));
  if (auto* b = vibeButton.Get())
    b->AddClickEvent(ButtonController::Listener::Bind<&OptionDialog::ClickVibeButton>(this, "ClickVibeButton"));
  if (auto* b = languageButton.Get())
    b->AddClickEvent(ButtonController::Listener::Bind<&OptionDialog::ClickLanguageButton>(this, "ClickLanguageButton"));
}

std::vector<std::string> OptionDialog::NotSupportedText() {
  if (Define::IsEnglishLanguage()) return {"Your device", "is not supported."};
  return {"お使いの端末は", "この機能に", "対応していません"};
}

// For callers holding the dialog directly; OptionButton makes the same two calls itself.
void OptionDialog::OpenDialog() {
  LoadParams();
  Open();
}

// Without an audio manager the music and effects flags keep their previous values, which start as
// on.
void OptionDialog::LoadParams() {
  if (auto* audio = AudioManager::Instance()) {
    isBgmPlay = audio->IsBgmFlg();
    isSePlay = audio->IsSeFlg();
  }
  isVibe = GameSaveData::IsPlayVibe();
  ChangeButtonSprite(bgmButton.Get(), isBgmPlay);
  ChangeButtonSprite(seButton.Get(), isSePlay);
  ChangeButtonSprite(vibeButton.Get(), isVibe);
}

// Accepts null, so callers can pass a Ref's Get() unchecked.
void OptionDialog::ChangeButtonSprite(ButtonController* _button, bool _flg) {
  if (_button) _button->SetTextureName(_flg ? PAD_ON : PAD_OFF);
}

void OptionDialog::ClickToggleButton(ButtonType _type) {
  if (!IsBtnActive()) return;
  AudioManager* audio = AudioManager::Instance();
  switch (_type) {
    case ButtonType::SE:
      isSePlay = !isSePlay;
      ChangeButtonSprite(seButton.Get(), isSePlay);
      if (audio) {
        audio->SetSeFlg(isSePlay);
        if (!isSePlay) audio->SeStop(SE_INDEX::MAX_NUM);
      }
      break;
    case ButtonType::BGM:
      // Off fades the track out now; on brings back the track of the place
      // the player is in.
      isBgmPlay = !isBgmPlay;
      ChangeButtonSprite(bgmButton.Get(), isBgmPlay);
      if (audio) {
        audio->SetBgmFlg(isBgmPlay);
        if (isBgmPlay)
          audio->ResumeScreenBgm();
        else
          audio->BgmStop(BGM_INDEX::MAX_NUM, true);
      }
      break;
    case ButtonType::VIBE:
      // Without a vibrator the flag, the sprite and the saved value all stay as they were; only
      // the notice appears.
      if (eng::device::Device::HasVibrator()) {
        isVibe = !isVibe;
        ChangeButtonSprite(vibeButton.Get(), isVibe);
        GameSaveData::SetVibe(isVibe, true);
      } else if (DM* dm = DM::Instance()) {
        // An OK button says how the notice goes away.
        dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, DM::List(NotSupportedText()), DM::PARAM_LIST::BUTTON_TEXT,
                        Define::IsEnglishLanguage() ? "OK" : "とじる"});
      }
      break;
    case ButtonType::LANGUAGE:
      // Saved at once; the screen then comes back built in the new language.
      GameSaveData::SetLanguage(Define::IsEnglishLanguage() ? "ja" : "en", true);
      // The running language is read back from the save data, so the two agree. From English, "ja"
      // is saved and the English flag becomes false; a saved code other than "ja" counts as
      // English.
      Define::SetEnglishLanguage(GameSaveData::GetLanguage() != "ja");
      eng::Log::Info(std::string("Language: ") + Define::LanguageCode());
      Close();
      if (auto* scenes = SceneManager::Instance()) scenes->NextScene(SceneType::MAIN_GAME, FADE_TYPE::OUT);
      break;
    // Has no setting here, so this type only reaches the click sound below.
    case ButtonType::VOICE: break;
  }
  // Requested after the switch, so the new effects setting is already in force for this sound.
  if (audio) audio->SePlay(SE_INDEX::BUTTON_COMMON);
}

void OptionDialog::ClickCloseBtn() {
  // Checked first, so a press while the buttons are inactive neither closes the dialog nor clicks.
  if (!IsBtnActive()) return;
  Close();
  PlayClick();
}

void OptionDialog::ClickDesideBtn() { ClickCloseBtn(); }
