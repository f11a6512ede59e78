#pragma once
// The general dialog: one nine-slice panel with a text and none or several
// buttons, opened with a flat list of key/value pairs:
//
//   DM::Instance()->OpenDialog({"dialog_text", DM::List({"Your device", "is not supported."}),
//                               "call_back", DM::List({onYes, onNo}), "show_back_fade", true});
//
// It grows open and shrinks closed (a back easing over SCALING_TIME seconds of
// real time), blocks touches to the screen behind it and can dim it. While it
// is shown its close method is the top of the scene manager's layer stack, so
// the back key presses its last button. A dialog without buttons closes when
// tapped anywhere. The callbacks run once the shrink has finished; a screen
// change closes it silently, without them.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/SingletonCustom.h"
#include "frame/scene/SceneChangeClose.h"
#include "frame/scene/SceneType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/toolkit/Button.h"
#include "platform/render/TextMesh.h"
#include "tween/ArgTable.h"
#include "ui/SlicedSpriteController.h"
#include "ui/SpriteController.h"
#include "dialogs/DMButton.h"

class DM : public SingletonCustom<DM>, public SceneChangeClose {
 public:
  enum class DIALOG_STATE { NON = 0, EXPAND = 1, OPEN = 2, DEDUCTION = 3, CLOSE = 4 };
  enum class SHOW_LOG_TYPE { VERVOSE = 0, WARNING = 1, ERROR = 2, NONE = 3 };
  using Action = ArgValue::Action;

  // The argument keys.
  struct PARAM_LIST {
    static constexpr const char* DIALOG_TEXT = "dialog_text";
    static constexpr const char* CALL_BACK = "call_back";
    static constexpr const char* BUTTON_TEXT = "button_text";
    static constexpr const char* CHAR_SIZE = "char_size";
    static constexpr const char* POS = "pos";
    static constexpr const char* POS_X = "pos_x";
    static constexpr const char* POS_Y = "pos_y";
    static constexpr const char* POS_Z = "pos_z";
    static constexpr const char* POS_L = "pos_l";
    static constexpr const char* POS_X_L = "pos_x_l";
    static constexpr const char* POS_Y_L = "pos_y_l";
    static constexpr const char* POS_Z_L = "pos_z_l";
    static constexpr const char* POS_WH = "pos_wh";
    static constexpr const char* POS_W = "pos_w";
    static constexpr const char* POS_H = "pos_h";
    static constexpr const char* DIALOG_SIZE = "dialog_size";
    static constexpr const char* DIALOG_SIZE_W = "dialog_size_w";
    static constexpr const char* DIALOG_SIZE_H = "dialog_size_h";
    static constexpr const char* SHOW_BACK_FADE = "show_back_fade";
    static constexpr const char* NON_BUTTON = "non_button";
    static constexpr const char* BUTTON_CHAR_SIZE = "button_char_size";
    static constexpr const char* FROME_POS = "frome_pos";
    static constexpr const char* CREATE_BUTTON = "create_button";
  };
  static inline const std::string BUTTON_BASE_NAME = "DialogButton";
  static constexpr float DIMMING_ALPHA = 100.0f / 255.0f;

  // Scene settings.
  SHOW_LOG_TYPE SHOW_LOG = SHOW_LOG_TYPE::VERVOSE;
  eng::Ref<SlicedSpriteController> mDialog;
  eng::Ref<eng::render::TextMesh> mDialogText;
  eng::Ref<eng::render::Button> mDialogWholeButton;
  std::shared_ptr<const eng::Template> mDialogButtonPref;
  glm::vec2 mDialogButtonPrefSize{223.0f, 90.0f};  // the template's face
  eng::Ref<SpriteController> mTouchBlock;
  eng::Ref<eng::GameObject> mButtonAnchor;
  float SCALING_TIME = 0.5f;
  glm::vec3 DIALOG_RESIZE_BODER{480.0f, 200.0f, 0.0f};
  float BUTTON_UNDER_SPACE = 50.0f;

  void Awake() override;
  void Update() override;

  // Opens a dialog; ignored with a warning while one is shown.
  void OpenDialog(const std::vector<ArgValue>& _args);
  // Accepts a press while growing or open.
  bool ClickButton(int _no);
  void ClickDialogButton() { ClickButton(0); }
  void DialogClose(LayerCloseType _closeType);
  void CloseForSceneChange() override { DialogClose(LayerCloseType::CHANGE_SCENE); }

  bool IsActive() const;
  bool IsOpen() const { return mDialogState == DIALOG_STATE::EXPAND || mDialogState == DIALOG_STATE::OPEN; }
  float GetDefDialogTextSize();
  DIALOG_STATE State() const { return mDialogState; }
  int ClickedButtonNo() const { return mClickButtonNo; }
  const std::vector<eng::Ref<DMButton>>& Buttons() const { return mDialogButton; }
  const ArgTable& Parameters() const { return mDialogParameter; }

  // Pairs a flat key, value list (odd lengths are refused with an error line).
  static std::optional<ArgTable> Hash(const std::vector<ArgValue>& _args) { return ::Hash(_args); }
  // A list written in place as one argument value.
  static std::vector<Action> List(std::vector<Action> _actions) { return _actions; }
  static std::vector<std::string> List(std::vector<std::string> _texts) { return _texts; }
  static std::vector<std::string> List(std::initializer_list<const char*> _texts) {
    return std::vector<std::string>(_texts.begin(), _texts.end());
  }
  // The width of a text mesh's text from its glyph advances.
  static float GetTextMeshWidth(const eng::render::TextMesh& _text);

  static float easeOutBack(float _start, float _end, float _value);
  static float easeInBack(float _start, float _end, float _value);

 private:
  // What one OpenDialog call asks for, read from its arguments; a value of the
  // wrong type is logged and left out.
  struct Request {
    std::optional<std::string> text;
    std::optional<float> charSize;
    std::vector<Action> callbacks;
    std::vector<std::string> buttonTexts;
    bool withButtons = false;
    glm::vec3 position{0.0f};  // local units
    float dimming = 0.0f;
    std::optional<glm::vec2> size;  // the whole panel, or its width and height apart
    std::optional<float> width, height;
    std::optional<float> buttonCharSize;
    bool keepButtonCharSize = false;  // given wrongly: the last dialog's stays
  };
  Request ReadRequest(const glm::vec2& _screen) const;
  void ShowRequest(const Request& _request, eng::render::TextMesh& _text, SlicedSpriteController& _panelSprite,
                   eng::GameObject& _panel, SpriteController* _blocker);
  void OtherClose(LayerCloseType _closeType);
  LayerClose MyLayerClose();
  bool IsShowLog(SHOW_LOG_TYPE _level = SHOW_LOG_TYPE::VERVOSE) const;
  void LogInfo(const std::string& _text) const;
  void LogTypeError(const ArgValue& _value) const;
  // Reads a 2-D or 3-D vector; false (with a type error) for anything else.
  bool ReadVector(const char* _key, glm::vec3& _out, bool& _is3d) const;
  bool ReadFloat(const char* _key, float& _out, bool _typeError = true) const;
  void SetPanelScale(float _s);
  void CreateButtons(float _textHeight);

  eng::render::TextMesh* Text() const { return mDialogText.Get(); }
  eng::GameObject* Panel() const;

  int mClickButtonNo = 0;
  float mButtonCharSize = DMButton::DEF_CHAR_SIZE;
  float mScalingTime = 0.0f;
  DIALOG_STATE mDialogState = DIALOG_STATE::CLOSE;
  bool mInitListFlg = false;
  std::vector<Action> mCallBack;
  std::vector<eng::Ref<DMButton>> mDialogButton;
  std::vector<std::string> mBtnText;
  float mDefDialogTextSize = 0.0f;
  glm::vec3 mDialogTextShowSize{0.0f};
  glm::vec2 mDefDialogSize{0.0f};
  ArgTable mDialogParameter;
  bool mIsButtonCreate = false;
};
