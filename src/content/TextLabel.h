#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/TextTarget.h"

namespace content {

// A text on a screen object that only keeps what it shows.
class TextLabel : public eng::Component, public eng::PlainText {};

}  // namespace content
