#pragma once
// The dialogs' pieces: the general dialog and the toast queue of the main
// scene, the general dialog's button and the option dialog as templates.
namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

inline constexpr const char* kDialogButtonTemplate = "DM_Button";
inline constexpr const char* kOptionDialogTemplate = "OptionDialog";

// Draw orders: the option dialog over the screens, the general dialog over
// it, the toasts over both; the fade's cover (1000) over everything.
inline constexpr int kOptionDialogOrder = 600;
inline constexpr int kGeneralDialogOrder = 900;
inline constexpr int kToastOrder = 950;

void BuildGeneralDialog();
void BuildToasts();
void RegisterDialogTemplates(eng::Engine& engine);

}  // namespace content
