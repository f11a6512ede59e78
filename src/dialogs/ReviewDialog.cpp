/*
 * Counts requests in the player prefs and raises the rating prompt through the general dialog when
 * the count reaches a turn. The count and the flag that ends the prompting are stored under keys
 * ending in a version number, so changing that number starts both afresh. Captions and callbacks
 * are separate lists that must keep the same order: store first, later second.
 */
#include "dialogs/ReviewDialog.h"

#include <algorithm>
#include <climits>

#include "core/Define.h"
#include "platform/device/Device.h"
#include "platform/device/WebLink.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "dialogs/DM.h"

using eng::prefs::PlayerPrefs;

std::string ReviewDialog::FlgKey() { return SAVE_REVIEW_FLG + std::to_string(Define::REVIEW_VERSION_NO); }
std::string ReviewDialog::CountKey() { return SAVE_REVIEW_COUNT + std::to_string(Define::REVIEW_VERSION_NO); }

std::vector<std::string> ReviewDialog::TextLines() {
  if (Define::IsEnglishLanguage())
    return {"If you enjoy playing " + APP_NAME_EN + ",", "please take a moment", "to rate the app.",
            "Thank you for your support!"};
  // The colour tag opened in the first line closes in the third, so the lines only work joined
  // into one text.
  return {"<color=#FFFF00FF>" + APP_NAME_JP + "を", "プレイしていただき", "ありがとうございます！</color><size=20>", "",
          "</size>アプリを楽しいと思って", "いただけましたら、", "評価にて☆5を付けて", "もらえると光栄です！"};
}

std::vector<std::string> ReviewDialog::ButtonTexts() {
  if (Define::IsEnglishLanguage()) return {"Rate now", "Not now"};
  return {"今すぐ評価", "あとで"};
}

// Both early returns come before the counting, so a request made while a dialog is open, or after
// the store was reached, uses up no turn.
bool ReviewDialog::Show() {
  DM* dm = DM::Instance();
  if (dm && dm->IsOpen()) return false;
  if (PlayerPrefs::GetInt(FlgKey(), 0) != 0) return false;
  // Held at the int's end: a stored count at its limit never wraps.
  const int stored = PlayerPrefs::GetInt(CountKey(), 0);
  // A negative stored count is treated as zero, so -5 becomes 1.
  const int count = stored < INT_MAX ? std::max(stored, 0) + 1 : INT_MAX;
  PlayerPrefs::SetInt(CountKey(), count);
  PlayerPrefs::Save();
  // True at 3, 10, 20, 30 and so on; 6 and 13 do not qualify.
  if (count == FIRST_INTERVAL || count % SECOND_INTERVAL == 0) {
    ShowDialog();
    return true;
  }
  return false;
}

void ReviewDialog::ShowDialog() {
  std::string text;
  // Every line gets a break, the last included.
  for (const std::string& line : TextLines()) text += line + "\n";
  DM* dm = DM::Instance();
  if (!dm) return;
  dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, text, DM::PARAM_LIST::CHAR_SIZE, 7.0f, DM::PARAM_LIST::BUTTON_TEXT,
                  DM::List(ButtonTexts()), DM::PARAM_LIST::CALL_BACK,
                  DM::List({DM::Action(&ReviewDialog::OpenStore), DM::Action(&ReviewDialog::ReviewLater)}),
                  DM::PARAM_LIST::BUTTON_CHAR_SIZE, 335.0f, DM::PARAM_LIST::SHOW_BACK_FADE, true,
                  DM::PARAM_LIST::DIALOG_SIZE_W, 630.0f, DM::PARAM_LIST::DIALOG_SIZE_H, 550.0f});
  isOpen = true;
}

// The flag is saved only after the store page has opened. A refused link or a failed open leaves
// it at 0, so later turns still prompt.
void ReviewDialog::OpenStore() {
  isOpen = false;
  const std::string& url = Define::URL_ANDROID_STORE;
  std::string why;
  if (!eng::device::IsHttpsUrl(url, &why)) {
    eng::Log::Error("ReviewDialog: the store link is refused (" + why + "): " + url);
    return;
  }
  if (!eng::device::Device::OpenUrl(url)) {
    eng::Log::Warning("ReviewDialog: the store page did not open; the prompt will ask again");
    return;
  }
  PlayerPrefs::SetInt(FlgKey(), 1);
  PlayerPrefs::Save();
}

// Leaves the saved flag alone: put off at 3, the prompt is next due at 10.
void ReviewDialog::ReviewLater() { isOpen = false; }
