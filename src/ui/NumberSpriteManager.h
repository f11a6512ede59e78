#pragma once
// A row of character sprites built from a template: one sprite per character
// (the sprite of the font named like the character, "7" for 7), laid out from
// this component's position with a left, right or centre anchor and a gap,
// scaled, and shrunk to fit when the text is longer than DIGITS_NUM.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/ComponentExtension.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/toolkit/SpriteCollection.h"
#include "ui/SpriteController.h"

class NumberSpriteManager : public ComponentExtension {
 public:
  enum class FONT_TYPE { NORMAL = 0, MAX = 1 };
  enum class ANCHOR_TYPE { LEFT = 0, RIGHT = 1, CENTER = 2 };

  // Scene settings.
  FONT_TYPE mFontType = FONT_TYPE::NORMAL;
  std::vector<std::shared_ptr<eng::render::SpriteCollection>> mFont;
  // One character sprite (a Sprite and its SpriteController on the template's root).
  std::shared_ptr<const eng::Template> mSpriteTemplate;
  ANCHOR_TYPE mAnchorType = ANCHOR_TYPE::LEFT;
  float SIZE = 1.0f;
  float STR_SPACE = 0.0f;
  std::string NUM = "0";
  bool CREATE_FLG = false;
  int DIGITS_NUM = -1;
  glm::vec4 FONT_COLOR{1.0f};

  void Awake() override;

  void SetNumber(const std::string& _text = "null", float _scale = -1.0f, float _space = -1.0f,
                 FONT_TYPE _font = FONT_TYPE::MAX);
  void DigitsCorrection(int _digits);
  void SetFont(FONT_TYPE _font);
  void SetAlpha(float _alpha);
  void SetColor(const glm::vec4& _color);
  eng::Transform& GetTransform(int _no = -1);
  int GetNumber(int _no = -1);
  glm::vec3 GetCenterPos(int _no = -1);
  void SetWidthScale(float _factor);
  void SetHeightScale(float _factor, int _no = -1);
  void SetAnchorType(ANCHOR_TYPE _type) { mAnchorType = _type; }

  int DigitsNum() const { return mDigitsNum; }
  float FontScale() const { return mFontScale; }
  float StrSpace() const { return mStrSpace; }
  // The character sprites (empty places are empty handles).
  const std::vector<eng::Ref<SpriteController>>& Sprites() const { return mSprite; }
  SpriteController* SpriteAt(int _no) const;

 private:
  // The template's width at its own scale, measured on one kept-hidden instance.
  float TemplateWidth();
  float StartX(int _count, float _scale, float _space);
  static float BoundsWidth(SpriteController& _sprite);
  static void ResetScale(SpriteController& _sprite);
  std::shared_ptr<eng::render::SpriteCollection> CurrentFont() const;

  eng::Ref<SpriteController> mSpritePref;
  std::vector<eng::Ref<SpriteController>> mSprite;
  glm::vec3 mCalcVector3{0.0f};
  float mStrSpace = 0.0f;
  int mDigitsNum = 0;
  float mFontScale = 1.0f;
  bool mArrayMade = false;
};
