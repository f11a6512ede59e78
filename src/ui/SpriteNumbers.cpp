/*
 * Shows an integer on a fixed set of digit sprites, with the units in place 0. Set first runs
 * Init, which records the starting positions, then picks the sprites and shifts the root and the
 * two alignment objects by the number's width.
 */
#include "ui/SpriteNumbers.h"

#include <cstdlib>

#include "platform/engine/GameObject.h"

namespace {
void SetLocalX(eng::GameObject& o, float x) {
  glm::vec3 p = o.transform().localPosition();
  p.x = x;
  o.transform().SetLocalPosition(p);
}
}  // namespace

void SpriteNumbers::Init() {
  // Runs once, because Set moves these objects and a later reading would take a shifted position
  // for the default.
  if (isInit) return;
  isInit = true;
  if (eng::GameObject* r = root.Get()) defaultPosX = r->transform().localPosition().x;
  // 9 + 90 + 900 + ...: the largest number the digit places can show.
  long long m = 0, place = 9;
  // Three places give 9 + 90 + 900 = 999. Stopping at nine places keeps the sum within an int.
  for (std::size_t i = 0; i < arraySpriteNumber.size() && i < 9; ++i, place *= 10) m += place;
  max = static_cast<int>(m);
  if (eng::GameObject* l = objLeftAlign.Get()) leftAlign = l->transform().localPosition().x;
  if (eng::GameObject* r = objRightAlign.Get()) rightAlign = r->transform().localPosition().x;
}

void SpriteNumbers::Set(int _num) {
  Init();
  const std::string written = std::to_string(_num);
  length = static_cast<int>(written.size());
  // Widened before the sign is dropped, because the lowest int has no positive counterpart in an
  // int.
  long long value = std::llabs(static_cast<long long>(_num));
  if (value > max) value = max;
  for (std::size_t i = 0; i < arraySpriteNumber.size(); ++i) {
    eng::render::Sprite* sprite = arraySpriteNumber[i].Get();
    if (!sprite) continue;
    const bool active = static_cast<int>(i) < length;
    sprite->gameObject().SetActive(active);
    if (active) {
      // For -42 the length is 3: place 0 shows 2, place 1 shows 4 and place 2, the last, shows the
      // minus.
      if (_num < 0 && static_cast<int>(i) == length - 1) {
        sprite->SetSprite(resMinusSpriteName);
      } else {
        sprite->SetSprite(resSpriteName + std::to_string(value % 10));
        value /= 10;
      }
    } else if (isZeroFill) {
      sprite->gameObject().SetActive(true);
      sprite->SetSprite(resSpriteName + "0");
    }
  }
  // Three characters at a spacing of 20 give 40: LEFT moves the root by 40, CENTER by 20 and RIGHT
  // not at all. Each shift starts from the recorded position, so repeated calls do not drift.
  const float W = numberSpace * static_cast<float>(length - 1);
  if (eng::GameObject* r = root.Get()) {
    switch (center) {
      case VERTICAL_CENTER::LEFT: SetLocalX(*r, defaultPosX + W); break;
      case VERTICAL_CENTER::CENTER: SetLocalX(*r, defaultPosX + W / 2); break;
      case VERTICAL_CENTER::RIGHT: SetLocalX(*r, defaultPosX); break;
    }
  }
  const bool centred = center == VERTICAL_CENTER::CENTER;
  if (eng::GameObject* l = objLeftAlign.Get()) SetLocalX(*l, leftAlign - (centred ? W / 2 : W));
  if (eng::GameObject* r = objRightAlign.Get()) SetLocalX(*r, rightAlign + (centred ? W / 2 : W));
}

void SpriteNumbers::SetAlpha(float _alpha) {
  for (auto& ref : arraySpriteNumber)
    if (eng::render::Sprite* s = ref.Get()) {
      // Each sprite keeps its own red, green and blue; SetColor replaces alpha as well.
      glm::vec4 c = s->GetColor();
      c.a = _alpha;
      s->SetColor(c);
    }
}

void SpriteNumbers::SetColor(const glm::vec4& _color) {
  for (auto& ref : arraySpriteNumber)
    if (eng::render::Sprite* s = ref.Get()) s->SetColor(_color);
}
