#pragma once
// The scene engine: owns the scenes and their objects, the frame clock, the
// sequences and scheduled calls, and the platform services; runs one frame per
// Step(). The host (desktop loop, headless loop, browser callback) calls Step;
// nothing inside a frame blocks.
//
// One frame, in order: input snapshot; physics steps at the fixed step (each:
// FixedUpdate calls, then the world step with its contact notices); Start for
// new components; Update; sequences and scheduled calls; tweens; LateUpdate;
// render; end-of-frame sequences; deferred destruction and scene loading.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScheduledCalls.h"
#include "platform/engine/SequenceRunner.h"
#include "platform/engine/DesignSize.h"

namespace eng {

class ComponentLifecycle;

// Settings the game applies once at start (frame rate, sensors, log switch).
struct RunSettings {
  int targetFrameRate = 60;
  int vSyncCount = 1;
  bool gyroEnabled = true;
  bool compassEnabled = true;
};

// The screen the game draws to, in pixels; the renderer keeps it current.
struct ScreenInfo {
  int width = kDesignWidth;
  int height = kDesignHeight;
  float dpi = 160.0f;
};

class Engine {
 public:
  explicit Engine(std::uint32_t seed = 1);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The running engine: the one stepping (or being torn down), else the
  // newest alive. Game code that has no component at hand (singletons, static
  // helpers) reaches it through this.
  static Engine& Current();
  static bool HasCurrent();

  FrameClock& clock() { return clock_; }
  const FrameClock& clock() const { return clock_; }
  Random& random() { return random_; }
  Resources& resources() { return resources_; }
  Layers& layers() { return layers_; }
  RunSettings& runSettings() { return runSettings_; }
  ScreenInfo& screen() { return screen_; }

  // One frame of the given real length.
  void Step(float unscaledSeconds);
  bool InFrame() const { return inFrame_; }

  // Objects.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* root);
  // The first active object with that name, or nullptr.
  GameObject* Find(const std::string& name) const;
  // Also inactive objects.
  GameObject* FindIncludingInactive(const std::string& name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachObject([&](GameObject& o) {
      if (found || (!includeInactive && !o.activeInHierarchy()) || o.destroyQueued_) return;
      for (const auto& c : o.components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_ && (includeInactive || c->enabled())) {
          found = t;
          return;
        }
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachObject([&](GameObject& o) {
      if ((!includeInactive && !o.activeInHierarchy()) || o.destroyQueued_) return;
      for (const auto& c : o.components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyQueued_) out.push_back(t);
    });
    return out;
  }
  template <class F>
  void ForEachObject(F&& visit) const {
    for (const Scene* s : {&*scene_, &*persistent_})
      for (const auto& root : s->roots_) VisitTree(*root, visit);
  }

  // Engine scenes by name: replaces the loaded scene (at the end of the frame
  // when asked during one). Unknown names log an error and change nothing.
  bool LoadScene(const std::string& name);
  Scene& activeScene() { return *scene_; }

  // Template objects by resource name, created under a parent (or as a root).
  GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
  GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);

  // Builds many objects at once: their Awake and OnEnable calls wait until the
  // outermost batch ends, so builders can wire objects to each other first.
  void BeginConstruction();
  void EndConstruction();

  // Services.
  template <class T, class... Args>
  T& AddService(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    services_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* GetService() const {
    for (const auto& s : services_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  SequenceRunner& sequences() { return sequences_; }
  ScheduledCalls& scheduledCalls() { return scheduled_; }
  // The life-cycle steps, for objects and components of this engine
  // (platform/engine/detail/ComponentLifecycle.h).
  ComponentLifecycle& lifecycle() { return *lifecycle_; }

 private:
  template <class F>
  static void VisitTree(GameObject& o, F& visit) {
    visit(o);
    for (std::size_t i = 0; i < o.children_.size(); ++i) VisitTree(*o.children_[i], visit);
  }

  void DoLoadScene(const std::string& name);
  void LoadPendingScenes();

  FrameClock clock_;
  Random random_;
  Resources resources_;
  Layers layers_;
  RunSettings runSettings_;
  ScreenInfo screen_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<EngineService>> services_;
  SequenceRunner sequences_;
  ScheduledCalls scheduled_;
  std::unique_ptr<ComponentLifecycle> lifecycle_;
  std::string pendingScene_;
  bool inFrame_ = false;
};

}  // namespace eng
