#pragma once
// Shapes of zero size confuse Bullet's narrow phase; a collider that grows from
// nothing (the knife's push) starts at this half size instead.
namespace eng::physics_detail {
constexpr float kSmallestHalfSize = 1e-4f;
}
