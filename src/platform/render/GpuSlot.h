#pragma once
// What the GL backend keeps on a texture or mesh: its GPU object and the
// revision it was last uploaded at. Headless runs never fill it.
#include <cstdint>
#include <memory>

namespace eng::render {

struct GpuSlot {
  std::shared_ptr<void> handle;  // owned by the backend; released with the resource
  std::uint32_t revision = 0;    // revision of the CPU data that was uploaded
};

}  // namespace eng::render
