#pragma once
// The review prompt: after enough requests (the 3rd, then every 10th) it asks
// the player, through the general dialog, to rate the game in the store.
// Once the player has gone to the store it never asks again.
#include <string>
#include <vector>

class ReviewDialog {
 public:
  static inline const std::string SAVE_REVIEW_FLG = "SAVE_REVIEW_FLG";
  static inline const std::string SAVE_REVIEW_COUNT = "SAVE_REVIEW_COUNT";
  static constexpr int FIRST_INTERVAL = 3;
  static constexpr int SECOND_INTERVAL = 10;
  static inline const std::string APP_NAME_JP = "Pen Catch";
  static inline const std::string APP_NAME_EN = "Pen Catch";

  // Counts a request and shows the prompt when its turn has come; true when shown.
  static bool Show();
  static void ShowDialog();
  // The first button: the store page, when the link is a sound https address.
  static void OpenStore();
  // The second button, and the back key.
  static void ReviewLater();
  static bool IsOpen() { return isOpen; }

  static std::string FlgKey();
  static std::string CountKey();
  static std::vector<std::string> TextLines();
  static std::vector<std::string> ButtonTexts();

 private:
  static inline bool isOpen = false;
};
