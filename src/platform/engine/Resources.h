#pragma once
// Named builders: engine scenes and template objects are C++ functions
// registered by resource name, the way a data-driven engine would load them
// from files. Instantiating a template runs its builder on a fresh root.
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

  static void RegisterTemplate(const std::string& name, std::function<void(GameObject& root)> build);
  // The template, or empty with a warning line when nothing has that name.
  static std::shared_ptr<const Template> LoadTemplate(const std::string& name);
  static bool HasTemplate(const std::string& name);

  static void RegisterScene(const std::string& name, SceneBuilder build);
  static const SceneBuilder* FindScene(const std::string& name);

 private:
  static std::map<std::string, std::shared_ptr<const Template>>& Templates();
  static std::map<std::string, SceneBuilder>& Scenes();
};

}  // namespace eng
