#pragma once
// The skin screen's one tie to the general dialog: whether one is open, and
// a notice with a text only.
#include <string>
#include <vector>

namespace skins {

bool IsDialogOpen();
void OpenTextDialog(const std::vector<std::string>& _lines);

}  // namespace skins
