#include "platform/engine/Resources.h"

#include "platform/engine/Log.h"

namespace eng {

std::map<std::string, std::shared_ptr<const Template>>& Resources::Templates() {
  static std::map<std::string, std::shared_ptr<const Template>> templates;
  return templates;
}

std::map<std::string, Resources::SceneBuilder>& Resources::Scenes() {
  static std::map<std::string, SceneBuilder> scenes;
  return scenes;
}

void Resources::RegisterTemplate(const std::string& name, std::function<void(GameObject&)> build) {
  Templates()[name] = std::make_shared<const Template>(Template{name, std::move(build)});
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& name) {
  auto it = Templates().find(name);
  if (it == Templates().end()) {
    Log::Warning("resource not found: " + name);
    return nullptr;
  }
  return it->second;
}

bool Resources::HasTemplate(const std::string& name) { return Templates().count(name) > 0; }

void Resources::RegisterScene(const std::string& name, SceneBuilder build) { Scenes()[name] = std::move(build); }

const Resources::SceneBuilder* Resources::FindScene(const std::string& name) {
  auto it = Scenes().find(name);
  return it == Scenes().end() ? nullptr : &it->second;
}

}  // namespace eng
