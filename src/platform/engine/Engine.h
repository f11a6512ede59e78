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
#include "platform/engine/ObjectIndex.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScheduledCalls.h"
#include "platform/engine/SequenceRunner.h"
#include "platform/engine/DesignSize.h"
#include "platform/engine/TypeSlot.h"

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
  // Suspended, a frame only takes input, draws and runs the services' own
  // frame work: no component, sequence, tween, scheduled call or physics step
  // runs and no game time passes, so the game stands exactly where it was.
  // Takes effect from the next frame; services hear of it at once.
  void SetSuspended(bool suspended);
  bool suspended() const { return suspended_; }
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
  // Finds by type go through the engine's index (ObjectIndex.h), not the
  // scene tree: cheap enough for every frame. Among several matches the first
  // in scene order wins, as a walk of the scene would find it.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    Component* found = nullptr;
    for (Component* c : index_.OfType<T>()) {
      if (!Findable(*c, includeInactive) || (!includeInactive && !c->enabled())) continue;
      if (!found || InSceneOrder(*c, *found)) found = c;
    }
    return found ? dynamic_cast<T*>(found) : nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<Component*> all;
    for (Component* c : index_.OfType<T>())
      if (Findable(*c, includeInactive)) all.push_back(c);
    SortInSceneOrder(all);
    std::vector<T*> out;
    out.reserve(all.size());
    for (Component* c : all) out.push_back(dynamic_cast<T*>(c));
    return out;
  }
  // The objects with that tag (not "Untagged"), active or not, in scene order.
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  // The first active one, or nullptr.
  GameObject* FindWithTag(const std::string& tag) const;
  // Whether a comes before b in a walk of the scenes (loaded scene first,
  // then the persistent one; parents before children, siblings in order).
  bool InSceneOrder(const GameObject& a, const GameObject& b) const;
  bool InSceneOrder(const Component& a, const Component& b) const;
  ObjectIndex& index() const { return index_; }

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
    serviceBySlot_.clear();
    return ref;
  }
  // Asked many times a frame (input, audio, physics): the answer for each
  // type is remembered until a service is added.
  template <class T>
  T* GetService() const {
    const std::size_t slot = TypeSlot<T>();
    if (slot < serviceBySlot_.size() && serviceBySlot_[slot].known)
      return static_cast<T*>(serviceBySlot_[slot].service);
    T* found = nullptr;
    for (const auto& s : services_)
      if ((found = dynamic_cast<T*>(s.get()))) break;
    if (slot >= serviceBySlot_.size()) serviceBySlot_.resize(slot + 1);
    serviceBySlot_[slot] = {true, found};
    return found;
  }

  SequenceRunner& sequences() { return sequences_; }
  ScheduledCalls& scheduledCalls() { return scheduled_; }
  // The life-cycle steps, for objects and components of this engine
  // (platform/engine/detail/ComponentLifecycle.h).
  ComponentLifecycle& lifecycle() { return *lifecycle_; }
  // Tells every service that an object goes (the lifecycle calls this once
  // per object, just before its memory is freed).
  void TellObjectDestroyed(GameObject& object);

 private:
  template <class F>
  static void VisitTree(GameObject& o, F& visit) {
    visit(o);
    for (std::size_t i = 0; i < o.children_.size(); ++i) VisitTree(*o.children_[i], visit);
  }

  static bool Findable(const Component& c, bool includeInactive) {
    const GameObject& o = *c.owner_;
    return !c.destroyQueued_ && !c.destroyed_ && !o.destroyQueued_ && (includeInactive || o.activeInHierarchy());
  }
  void SortInSceneOrder(std::vector<Component*>& list) const;
  int SceneRank(const GameObject& root) const;

  void StepSuspended(float unscaledSeconds);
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
  mutable ObjectIndex index_;
  struct KnownService {
    bool known = false;
    void* service = nullptr;  // the T* of the slot's type
  };
  mutable std::vector<KnownService> serviceBySlot_;
  SequenceRunner sequences_;
  ScheduledCalls scheduled_;
  std::unique_ptr<ComponentLifecycle> lifecycle_;
  std::string pendingScene_;
  bool inFrame_ = false;
  bool suspended_ = false;
};

}  // namespace eng
