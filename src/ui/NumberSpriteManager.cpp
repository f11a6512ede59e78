/*
 * Turns a text into a row of sprites, one for each character. SetNumber is the entry point: it
 * resolves the settings, resets or rebuilds the row, takes the first position from StartX and then
 * walks right by one character width plus the gap. When the text exceeds a positive DIGITS_NUM,
 * DigitsCorrection lays the same row out again, smaller. The remaining methods work on the sprites
 * SetNumber left in mSprite and skip empty handles, and a changed anchor does not move sprites
 * until the next layout.
 */
#include "ui/NumberSpriteManager.h"

#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void NumberSpriteManager::Awake() {
  // A row already set before the object first woke (an object built
  // inactive) keeps its text.
  if (CREATE_FLG && !mArrayMade) SetNumber();
}

std::shared_ptr<eng::render::SpriteCollection> NumberSpriteManager::CurrentFont() const {
  const auto i = static_cast<std::size_t>(mFontType);
  // An index outside mFont gives null, and SetNumber then leaves each sprite in the collection it
  // already has.
  return i < mFont.size() ? mFont[i] : nullptr;
}

SpriteController* NumberSpriteManager::SpriteAt(int _no) const {
  if (_no < 0 || static_cast<std::size_t>(_no) >= mSprite.size()) return nullptr;
  return mSprite[static_cast<std::size_t>(_no)].Get();
}

float NumberSpriteManager::BoundsWidth(SpriteController& _sprite) {
  // The bounds are local, so the transform's world scale is applied to match the world positions
  // used for the layout.
  return _sprite.GetSize().x * _sprite.transform().lossyScale().x;
}

void NumberSpriteManager::ResetScale(SpriteController& _sprite) {
  const glm::vec2 s = _sprite.Scale();
  // Undoes earlier scaling so that factors do not pile up on a reused sprite, and keeps the
  // height-to-width ratio: (0.5, 0.75) becomes (1, 1.5). With x at zero there is no ratio to take,
  // so y is kept.
  _sprite.SetScale(1.0f, s.x != 0.0f ? s.y / s.x : s.y);
}

float NumberSpriteManager::TemplateWidth() {
  // The instance is made on first need and again if its handle has gone empty. With nothing to
  // measure the width is 0.
  if (!mSpritePref.Get() && mSpriteTemplate) {
    eng::GameObject* probe = engine().Instantiate(*mSpriteTemplate, &gameObject());
    if (auto* s = probe ? probe->GetComponent<SpriteController>() : nullptr) {
      probe->SetName("NumberSpriteTemplate");
      probe->SetActive(false);
      mSpritePref = s->SelfRef<SpriteController>();
    }
  }
  SpriteController* pref = mSpritePref.Get();
  return pref ? BoundsWidth(*pref) : 0.0f;
}

float NumberSpriteManager::StartX(int _count, float _scale, float _space) {
  const float x = transform().position().x;
  const float w = TemplateWidth();
  const float step = _space + _scale * w;
  // Example with width 2, scale 1 and gap 1, so step 3. LEFT starts at x + 1, half a character in.
  // RIGHT with three characters starts at x - 8 and ends at x - 2, leaving one gap before x.
  // CENTER puts three at -3, 0, 3 and four at -4.5, -1.5, 1.5, 4.5 around x.
  switch (mAnchorType) {
    case ANCHOR_TYPE::LEFT: return x + _scale * w / 2.0f;
    case ANCHOR_TYPE::RIGHT: return x - (step * static_cast<float>(_count) - _scale * w / 2.0f);
    case ANCHOR_TYPE::CENTER: {
      const float h = step * static_cast<float>(_count / 2);
      return _count % 2 == 1 ? x - h : x - (h - step / 2.0f);
    }
  }
  return x;
}

void NumberSpriteManager::SetNumber(const std::string& _text, float _scale, float _space, FONT_TYPE _font) {
  // MAX as an argument means that the font chosen earlier stays.
  if (_font != FONT_TYPE::MAX) mFontType = _font;
  // A negative scale or gap argument selects the scene setting, so a negative gap can come only
  // from STR_SPACE.
  const float s = _scale < 0.0f ? SIZE : _scale;
  const std::string text = _text == "null" ? NUM : _text;
  const float g = _space < 0.0f ? STR_SPACE : _space;
  mStrSpace = g;
  const int n = static_cast<int>(text.size());
  if (!mSpriteTemplate) {
    eng::Log::Error("NumberSpriteManager: no character template");
    return;
  }

  // Reuse the row when it is long enough; otherwise build it anew.
  if (!mArrayMade || static_cast<int>(mSprite.size()) < n) {
    for (auto& ref : mSprite)
      if (SpriteController* sprite = ref.Get()) engine().Destroy(&sprite->gameObject());
    mSprite.assign(static_cast<std::size_t>(n), eng::Ref<SpriteController>());
    mArrayMade = true;
  } else {
    // The whole row is hidden first and the places in use are shown again below. Five places given
    // three characters leave places 3 and 4 hidden.
    for (auto& ref : mSprite)
      if (SpriteController* sprite = ref.Get()) {
        sprite->gameObject().SetActive(false);
        ResetScale(*sprite);
      }
  }

  mCalcVector3 = transform().position();
  mCalcVector3.x = StartX(n, s, g);
  const auto font = CurrentFont();
  for (int i = 0; i < n; ++i) {
    auto& place = mSprite[static_cast<std::size_t>(i)];
    SpriteController* sprite = place.Get();
    if (sprite) {
      sprite->transform().SetPosition(mCalcVector3);
      sprite->gameObject().SetActive(true);
      if (font) sprite->SetCollectionData(font);
    } else {
      eng::GameObject* made = engine().Instantiate(*mSpriteTemplate, &gameObject());
      sprite = made ? made->GetComponent<SpriteController>() : nullptr;
      if (!sprite) {
        eng::Log::Error("NumberSpriteManager: the template has no SpriteController");
        if (made) engine().Destroy(made);
        // The place stays an empty handle and x does not advance, so the next character takes this
        // position.
        continue;
      }
      made->SetName("Char" + std::to_string(i));
      if (font) sprite->SetCollectionData(font);
      made->transform().SetPosition(mCalcVector3);
      // Only a new sprite gets FONT_COLOR; a reused one keeps whatever SetColor or SetAlpha gave
      // it.
      sprite->SetColor(FONT_COLOR);
      place = sprite->SelfRef<SpriteController>();
    }
    // The name follows the collection, because switching the collection selects sprite index 0.
    // One byte is taken per place, so the text must consist of single-byte characters.
    sprite->SetTextureName(text.substr(static_cast<std::size_t>(i), 1));
    const glm::vec2 sc = sprite->Scale();
    sprite->SetScale(sc.x * s, sc.y * s);
    // Measured after the name and scale are set, so that the step fits the character now shown.
    mCalcVector3.x += BoundsWidth(*sprite) + g;
  }
  mDigitsNum = n;
  mFontScale = s;
  if (DIGITS_NUM > 0) DigitsCorrection(DIGITS_NUM);
}

void NumberSpriteManager::DigitsCorrection(int _digits) {
  if (_digits >= mDigitsNum || mDigitsNum <= 0) return;
  // Six characters with a limit of four give 4 / 6, so scale and gap both shrink to two thirds and
  // the row takes the room of four. Both fields are changed in place, so a second call before the
  // next SetNumber shrinks the row further.
  const float r = static_cast<float>(_digits) / static_cast<float>(mDigitsNum);
  mFontScale *= r;
  mStrSpace *= r;
  mCalcVector3 = transform().position();
  mCalcVector3.x = StartX(mDigitsNum, mFontScale, mStrSpace);
  for (int i = 0; i < mDigitsNum && i < static_cast<int>(mSprite.size()); ++i) {
    SpriteController* sprite = mSprite[static_cast<std::size_t>(i)].Get();
    if (!sprite) continue;
    sprite->transform().SetPosition(mCalcVector3);
    // The sprite already carries the scale from SetNumber, and mFontScale includes that scale, so
    // it is removed before the new one is applied.
    ResetScale(*sprite);
    const glm::vec2 sc = sprite->Scale();
    sprite->SetScale(sc.x * mFontScale, sc.y * mFontScale);
    mCalcVector3.x += BoundsWidth(*sprite) + mStrSpace;
  }
}

void NumberSpriteManager::SetFont(FONT_TYPE _font) {
  const auto i = static_cast<std::size_t>(_font);
  if (i >= mFont.size()) {
    eng::Log::Warning("NumberSpriteManager: no such font");
    return;
  }
  for (auto& ref : mSprite)
    if (SpriteController* sprite = ref.Get()) sprite->SetCollectionData(mFont[i]);
  mFontType = _font;
}

void NumberSpriteManager::SetAlpha(float _alpha) {
  for (auto& ref : mSprite)
    if (SpriteController* sprite = ref.Get()) sprite->SetColorA(_alpha);
}

void NumberSpriteManager::SetColor(const glm::vec4& _color) {
  for (auto& ref : mSprite)
    if (SpriteController* sprite = ref.Get()) sprite->SetColor(_color);
}

eng::Transform& NumberSpriteManager::GetTransform(int _no) {
  // The default of -1, like any number outside the row, gives this component's own transform.
  if (SpriteController* sprite = SpriteAt(_no)) return sprite->transform();
  return transform();
}

int NumberSpriteManager::GetNumber(int _no) {
  SpriteController* sprite = SpriteAt(_no);
  if (!sprite) return 0;
  // A character that is not a digit reads as 0, the same as a missing sprite.
  return std::atoi(sprite->TextureName().c_str());
}

glm::vec3 NumberSpriteManager::GetCenterPos(int _no) {
  if (SpriteController* sprite = SpriteAt(_no)) return sprite->transform().position();
  auto shown = [&](std::size_t i) {
    SpriteController* s = mSprite[i].Get();
    return s && s->gameObject().activeSelf();
  };
  // Without a valid place number the result is the midpoint of the first and last sprite in the
  // unbroken run of shown ones. With five places and three shown, the loop stops at place 3 and
  // the midpoint lies between places 0 and 2.
  if (mSprite.empty() || !shown(0)) return transform().position();
  std::size_t last = mSprite.size() - 1;
  for (std::size_t i = 1; i < mSprite.size(); ++i)
    if (!shown(i)) {
      last = i - 1;
      break;
    }
  return (mSprite[0]->transform().position() + mSprite[last]->transform().position()) * 0.5f;
}

void NumberSpriteManager::SetWidthScale(float _factor) {
  const int L = static_cast<int>(mSprite.size());
  for (int i = 0; i < L; ++i) {
    SpriteController* sprite = mSprite[static_cast<std::size_t>(i)].Get();
    if (!sprite) continue;
    glm::vec3 p = sprite->transform().position();
    const float b = BoundsWidth(*sprite);
    // The width each sprite loses. Neighbours move closer by this amount, so the gaps keep their
    // size: width 10 and factor 0.5 give 5, and with LEFT place 2 moves left by 10. The factor
    // applies to the current scale, so calls multiply.
    const float d = b - b * _factor;
    switch (mAnchorType) {
      case ANCHOR_TYPE::LEFT: p.x -= d * static_cast<float>(i); break;
      case ANCHOR_TYPE::RIGHT: p.x += d * static_cast<float>(L - 1 - i); break;
      case ANCHOR_TYPE::CENTER:
        // Places move towards the middle: four shift by 1.5, 0.5, -0.5 and -1.5 times d, while
        // five shift by 2, 1, 0, -1 and -2 times d.
        if (L % 2 == 0) {
          const float half = static_cast<float>(L / 2);
          if (i < L / 2)
            p.x += d * (half - static_cast<float>(i) - 0.5f);
          else
            p.x -= d * (static_cast<float>(i) - half + 0.5f);
        } else {
          if (i < L / 2)
            p.x += d * static_cast<float>(L / 2 - i);
          else if (i > L / 2)
            p.x -= d * static_cast<float>(i - L / 2);
        }
        break;
    }
    sprite->transform().SetPosition(p);
    sprite->SetScaleX(sprite->ScaleX() * _factor);
  }
}

void NumberSpriteManager::SetHeightScale(float _factor, int _no) {
  for (int i = 0; i < static_cast<int>(mSprite.size()); ++i) {
    // A negative number stretches the whole row. Positions stay, since the height plays no part in
    // the layout.
    if (_no >= 0 && i != _no) continue;
    if (SpriteController* sprite = mSprite[static_cast<std::size_t>(i)].Get())
      sprite->SetScaleY(sprite->ScaleY() * _factor);
  }
}
