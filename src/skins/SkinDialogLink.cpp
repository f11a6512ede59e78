/*
 * Both calls allow for a missing DM instance: no dialog then counts as open, and the notice is
 * dropped.
 */
#include "skins/SkinDialogLink.h"

#include "dialogs/DM.h"

namespace skins {

bool IsDialogOpen() {
  const DM* dialog = DM::Instance();
  return dialog && dialog->IsActive();
}

void OpenTextDialog(const std::vector<std::string>& _lines) {
  if (DM* dialog = DM::Instance()) dialog->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, _lines});
}

}  // namespace skins
