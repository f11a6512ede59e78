#pragma once
// Named builders: engine scenes and template objects are C++ functions
// registered by resource name, the way a data-driven engine would load them
// from files. Instantiating a template runs its builder on a fresh root.
// Each engine has its own (Engine::resources()).
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

class GameObject;

struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};

class Resources {
 public:
  using SceneBuilder = std::function<void()>;

  void RegisterTemplate(const std::string& name, std::function<void(GameObject& root)> build);
  // The template, or empty with a warning line when nothing has that name.
  std::shared_ptr<const Template> LoadTemplate(const std::string& name) const;
  bool HasTemplate(const std::string& name) const;

  void RegisterScene(const std::string& name, SceneBuilder build);
  const SceneBuilder* FindScene(const std::string& name) const;

 private:
  std::map<std::string, std::shared_ptr<const Template>> templates_;
  std::map<std::string, SceneBuilder> scenes_;
};

}  // namespace eng
