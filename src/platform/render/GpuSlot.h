#pragma once
// What the GL backend keeps on a texture or mesh: its GPU object, the backend
// that made it and the revision it was last uploaded at. Resources outlive
// renderers (meshes cached for the whole process, a second window in the same
// run), so a backend only trusts a slot that it filled itself. Headless runs
// never fill it.
#include <cstdint>
#include <memory>

namespace eng::render {

struct GpuSlot {
  std::shared_ptr<void> handle;  // owned by the backend; released with the resource
  std::weak_ptr<void> owner;     // the backend's life token when handle was made
  std::uint32_t revision = 0;    // revision of the CPU data that was uploaded

  // Whether the handle was made by the backend whose life token this is (and
  // not by one that has gone since, whose GL names mean nothing now).
  bool FilledBy(const std::shared_ptr<void>& token) const {
    return handle && !owner.owner_before(token) && !token.owner_before(owner);
  }
};

}  // namespace eng::render
