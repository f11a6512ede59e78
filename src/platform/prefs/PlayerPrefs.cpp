/*
 * Keeps the current-store pointer and the fallback store in one function-local static, built on
 * first use, so even early calls find it ready.
 */
#include "platform/prefs/PlayerPrefs.h"

namespace eng::prefs {
namespace {

struct Facade {
  PreferenceStore inMemory;
  PreferenceStore* current = nullptr;
};

Facade& State() {
  static Facade facade;
  return facade;
}

}  // namespace

void PlayerPrefs::SetStore(PreferenceStore* store) { State().current = store; }

PreferenceStore& PlayerPrefs::Current() {
  Facade& f = State();
  return f.current ? *f.current : f.inMemory;
}

}  // namespace eng::prefs
