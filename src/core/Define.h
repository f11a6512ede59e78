#pragma once
// Language and store settings shared by every screen.
#include <string>

struct Define {
  // Suffix of a sprite's English form: "btn_play" → "btn_play_English".
  static inline const std::string TEXTURE_ENGLISH_NAME = "_English";
  // The store page the review prompt opens; a setting of the build.
  static inline std::string URL_ANDROID_STORE = "https://play.google.com/store/apps/details?id=com.studio.pencatch";
  // Appended to the review prompt's stored keys.
  static constexpr int REVIEW_VERSION_NO = 1;

  // English unless the player chose Japanese (the option dialog, or --lang);
  // every switcher picks its form by this.
  static bool IsEnglishLanguage() { return english_; }
  static void SetEnglishLanguage(bool english) { english_ = english; }
  // The language's code as the save file and replays write it: "en" or "ja".
  static const char* LanguageCode() { return english_ ? "en" : "ja"; }

 private:
  static inline bool english_ = true;
};
