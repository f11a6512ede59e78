/*
 * Fills the playground's text rows each time it is enabled and saves the name typed into its
 * field. OnEnable runs the daily check, the cipher round trip and the saved-name row, then binds
 * NameDone to the field. Rows are written through Show, which skips an unset target, so the checks
 * still run without a text to show them.
 */
#include "diagnostics/playground/PlaygroundRows.h"

#include <fmt/format.h>

#include "input/InputFieldCustom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "save/DailyConfirmkManager.h"
#include "save/EncDec.h"
#include "save/GameSaveData.h"

namespace {
void Show(const eng::Ref<eng::TextTarget>& target, const std::string& text) {
  if (auto* t = target.Get()) t->SetText(text);
}
}  // namespace

void PlaygroundRows::OnEnable() {
  ShowDaily();
  ShowCipher();
  ShowSavedName();
  if (auto* field = nameField.Get()) {
    field->OnInputDone = eng::Delegate<void(const std::string&)>::Bind<&PlaygroundRows::NameDone>(this, "NameDone");
    // Only an empty field is filled from the save; text already in it stays.
    if (field->Text().empty() && !GameSaveData::GetPlayerName().empty()) field->SetText(GameSaveData::GetPlayerName());
  }
}

void PlaygroundRows::ShowDaily() {
  auto* daily = DailyConfirmkManager::Instance();
  if (!daily) return;
  if (daily->IsDayPasses()) {
    // The new day is recorded only after the question has been answered.
    daily->DataUpdate();
    mDaily = "daily: a new day (recorded)";
  } else {
    mDaily = "daily: same day as the last";
  }
  Show(dailyText, mDaily);
}

// The debug pass phrase is the cipher's own setting, never one of the game's keys.
void PlaygroundRows::ShowCipher() {
  const std::string& pass = EncDec::GetSettings().debugPassPhrase;
  const std::string sealed = EncDec::EncryptString(CIPHER_SAMPLE, pass);
  const EncDec::Decrypted back = EncDec::DecryptString(sealed, pass);
  // A failed decryption counts as a mismatch, as does differing text.
  mCipherOk = back.ok() && back.text == CIPHER_SAMPLE;
  Show(cipherText, fmt::format("cipher: \"{}\" > {}... > {}", CIPHER_SAMPLE, sealed.substr(0, 10),
                               mCipherOk ? "same again" : "MISMATCH"));
}

void PlaygroundRows::ShowSavedName() {
  Show(nameSavedText, fmt::format("saved name: \"{}\"", GameSaveData::GetPlayerName()));
}

void PlaygroundRows::NameDone(const std::string& /*_text*/) {
  auto* field = nameField.Get();
  if (!field) return;
  GameSaveData::SetPlayerName(field->Text());
  eng::Log::Info("playground: name \"" + field->Text() + "\"");
  // Reads the name back from the save, so the row shows what was stored.
  ShowSavedName();
}
