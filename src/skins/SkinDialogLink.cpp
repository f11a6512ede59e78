#include "skins/SkinDialogLink.h"

#include "platform/engine/Log.h"

namespace skins {

// The general dialog is not part of the game yet: nothing is ever open, and
// the notice goes to the log.
bool IsDialogOpen() { return false; }

void OpenTextDialog(const std::vector<std::string>& _lines) {
  std::string text;
  for (const std::string& line : _lines) text += (text.empty() ? "" : "\n") + line;
  eng::Log::Info("dialog: " + text);
}

}  // namespace skins
