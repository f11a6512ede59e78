/*
 * Stores template and scene builders in two maps by name; registering a name again replaces its
 * entry.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Log.h"

namespace eng {

void Resources::RegisterTemplate(const std::string& name, std::function<void(GameObject&)> build) {
  // A replaced template stays alive for callers still holding the shared pointer from
  // LoadTemplate.
  templates_[name] = std::make_shared<const Template>(Template{name, std::move(build)});
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& name) const {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    Log::Warning("resource not found: " + name);
    return nullptr;
  }
  return it->second;
}

bool Resources::HasTemplate(const std::string& name) const { return templates_.count(name) > 0; }

void Resources::RegisterScene(const std::string& name, SceneBuilder build) { scenes_[name] = std::move(build); }

const Resources::SceneBuilder* Resources::FindScene(const std::string& name) const {
  auto it = scenes_.find(name);
  // Points into the map, so registering the same name later changes the function behind it.
  return it == scenes_.end() ? nullptr : &it->second;
}

}  // namespace eng
