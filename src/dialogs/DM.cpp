/*
 * Shows one dialog at a time from a list of key and value arguments. OpenDialog reads them into a
 * Request, and ShowRequest sizes the panel, makes the buttons and starts the growth that Update
 * animates. A click only records its number and starts the shrink; when that ends, DialogClose
 * hides the panel, gives up the layer and runs the callbacks. A scene change goes straight to
 * DialogClose and runs none. The dialog counts as active while its panel is on and its close
 * binding is the current one of the SceneManager.
 */
#include "dialogs/DM.h"

#include <algorithm>
#include <array>

#include "audio/AudioManager.h"
#include "frame/camera/GlobalCameraManager.h"
#include "frame/scene/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/TextLayout.h"
#include "core/SetActive.h"

namespace {

// The names are indexed by the state's value, so they must stay in the enum's order, and a state
// above 4 would need a name added here.
const char* StateName(DM::DIALOG_STATE s) {
  static constexpr std::array<const char*, 5> kNames = {"NON", "EXPAND", "OPEN", "DEDUCTION", "CLOSE"};
  return kNames[static_cast<std::size_t>(s)];
}

const char* CloseTypeName(LayerCloseType t) {
  switch (t) {
    case LayerCloseType::NORMAL: return "NORMAL";
    case LayerCloseType::CHANGE_SCENE: return "CHANGE_SCENE";
    case LayerCloseType::BACK_KEY: return "BACK_KEY";
  }
  return "?";
}

// Every key the dialog knows, read or not.
bool IsKnownKey(const std::string& key) {
  static const char* const kKeys[] = {
      DM::PARAM_LIST::DIALOG_TEXT, DM::PARAM_LIST::CALL_BACK,     DM::PARAM_LIST::BUTTON_TEXT,
      DM::PARAM_LIST::CHAR_SIZE,   DM::PARAM_LIST::POS,           DM::PARAM_LIST::POS_X,
      DM::PARAM_LIST::POS_Y,       DM::PARAM_LIST::POS_Z,         DM::PARAM_LIST::POS_L,
      DM::PARAM_LIST::POS_X_L,     DM::PARAM_LIST::POS_Y_L,       DM::PARAM_LIST::POS_Z_L,
      DM::PARAM_LIST::POS_WH,      DM::PARAM_LIST::POS_W,         DM::PARAM_LIST::POS_H,
      DM::PARAM_LIST::DIALOG_SIZE, DM::PARAM_LIST::DIALOG_SIZE_W, DM::PARAM_LIST::DIALOG_SIZE_H,
      DM::PARAM_LIST::SHOW_BACK_FADE, DM::PARAM_LIST::NON_BUTTON, DM::PARAM_LIST::BUTTON_CHAR_SIZE,
      DM::PARAM_LIST::FROME_POS,   DM::PARAM_LIST::CREATE_BUTTON};
  for (const char* k : kKeys)
    if (key == k) return true;
  return false;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

// Falls back to the standard resolution when no engine or camera manager exists.
glm::vec2 ScreenSize() {
  if (eng::Engine::HasCurrent())
    if (auto* cams = eng::Engine::Current().FindObjectOfType<GlobalCameraManager>())
      return {cams->GetWidth(), cams->GetHeight()};
  return GlobalCameraManager::STANDARD_RESOLUTION;
}

}  // namespace

void DM::Awake() {
  mDialogState = DIALOG_STATE::CLOSE;
  mDialogButton.clear();
}

bool DM::IsShowLog(SHOW_LOG_TYPE _level) const { return SHOW_LOG == SHOW_LOG_TYPE::VERVOSE || SHOW_LOG == _level; }

void DM::LogInfo(const std::string& _text) const {
  if (SHOW_LOG == SHOW_LOG_TYPE::VERVOSE) eng::Log::Info(_text);
}

void DM::LogTypeError(const ArgValue& _value) const {
  if (IsShowLog(SHOW_LOG_TYPE::ERROR)) eng::Log::Error("型が違います : " + _value.ToText());
}

eng::GameObject* DM::Panel() const {
  auto* panel = mDialog.Get();
  return panel ? &panel->gameObject() : nullptr;
}

// Binds the same method and object on each call, so the result can be compared with the scene
// manager's current callback to see whether this dialog owns it.
LayerClose DM::MyLayerClose() { return LayerClose::Bind<&DM::OtherClose>(this, "OtherClose"); }

// A visible panel is not enough: when another layer's callback is current, the dialog counts as
// not active.
bool DM::IsActive() const {
  eng::GameObject* panel = Panel();
  if (!panel || !panel->activeSelf()) return false;
  auto* scenes = SceneManager::Instance();
  return scenes && scenes->GetNowLayerCloseCallBack() == const_cast<DM*>(this)->MyLayerClose();
}

// Read from the text on first need and then kept, because ShowRequest changes the text's own size.
// With no text the result stays 0 and is tried again next time.
float DM::GetDefDialogTextSize() {
  if (mDefDialogTextSize <= 0.0f)
    if (auto* text = Text()) mDefDialogTextSize = text->characterSize();
  return mDefDialogTextSize;
}

// On false _out is untouched, so a caller keeps the value it had. A value that is not a float is
// refused, not converted; _typeError decides whether that is logged.
bool DM::ReadFloat(const char* _key, float& _out, bool _typeError) const {
  const ArgValue* v = mDialogParameter.Find(_key);
  if (!v) return false;
  if (const float* f = v->Get<float>()) {
    _out = *f;
    return true;
  }
  if (_typeError) LogTypeError(*v);
  return false;
}

// Accepts two or three components and reports which through _is3d, so that the caller can treat a
// missing z as 0.
bool DM::ReadVector(const char* _key, glm::vec3& _out, bool& _is3d) const {
  const ArgValue* v = mDialogParameter.Find(_key);
  if (!v) return false;
  if (const auto* v3 = v->Get<glm::vec3>()) {
    _out = *v3;
    _is3d = true;
    return true;
  }
  if (const auto* v2 = v->Get<glm::vec2>()) {
    _out = glm::vec3(*v2, 0.0f);
    _is3d = false;
    return true;
  }
  LogTypeError(*v);
  return false;
}

void DM::SetPanelScale(float _s) {
  if (eng::GameObject* panel = Panel()) {
    const glm::vec3 s = panel->transform().localScale();
    panel->transform().SetLocalScale({_s, _s, s.z});
  }
}

void DM::OpenDialog(const std::vector<ArgValue>& _args) {
  if (IsActive()) {
    if (IsShowLog(SHOW_LOG_TYPE::WARNING)) eng::Log::Warning("ダイアログがActive状態");
    return;
  }
  LogInfo("ダイアログを表示する");
  SpriteController* blocker = mTouchBlock.Get();
  // The blocker goes on before the arguments are read, so each early return after this has to
  // switch it off again.
  SetActive(blocker ? &blocker->gameObject() : nullptr, true);
  mDialogParameter.clear();
  std::optional<ArgTable> paired = Hash(_args);
  if (!paired) {
    // Nothing opens, so nothing may stay in the way of the screen's touches.
    SetActive(blocker ? &blocker->gameObject() : nullptr, false);
    return;
  }
  mDialogParameter = CleanArgs(*paired);
  eng::render::TextMesh* text = Text();
  SlicedSpriteController* panelSprite = mDialog.Get();
  eng::GameObject* panel = Panel();
  if (!text || !panelSprite || !panel) {
    eng::Log::Error("DM: the dialog has no panel or text");
    SetActive(blocker ? &blocker->gameObject() : nullptr, false);
    return;
  }

  // The default text size and panel size are taken once, before the first request changes them;
  // taken later, they would be the sizes of the previous dialog.
  if (!mInitListFlg) {
    mInitListFlg = true;
    mCallBack.clear();
    mBtnText.clear();
    mDefDialogTextSize = text->characterSize();
    mDefDialogSize = panelSprite->Dimensions();
  }
  if (SHOW_LOG == SHOW_LOG_TYPE::VERVOSE)
    for (const auto& [key, value] : mDialogParameter)
      eng::Log::Info("mDialogParameter : " + std::to_string(mDialogParameter.size()) + " : Key = " + key +
                     " : Data = " + value.ToText());
  for (const auto& [key, value] : mDialogParameter)
    if (!IsKnownKey(key)) eng::Log::Warning("DM: unknown argument key : " + key);

  const Request request = ReadRequest(ScreenSize());
  ShowRequest(request, *text, *panelSprite, *panel, blocker);
}

// Only reads the arguments and changes nothing on screen. A field left unset in the result tells
// ShowRequest to use its default or to measure the text.
DM::Request DM::ReadRequest(const glm::vec2& screen) const {
  Request r;
  if (const ArgValue* v = mDialogParameter.Find(PARAM_LIST::DIALOG_TEXT)) {
    if (const auto* lines = v->Get<std::vector<std::string>>())
      r.text = Join(*lines);
    else if (const auto* line = v->Get<std::string>())
      r.text = *line;
    else
      LogTypeError(*v);
  }
  float charSize = 0.0f;
  if (ReadFloat(PARAM_LIST::CHAR_SIZE, charSize, false)) r.charSize = charSize;

  if (const ArgValue* v = mDialogParameter.Find(PARAM_LIST::CALL_BACK)) {
    if (const auto* list = v->Get<std::vector<Action>>())
      r.callbacks = *list;
    else if (const auto* one = v->Get<Action>())
      r.callbacks.push_back(*one);
    else
      LogTypeError(*v);
  }
  if (const ArgValue* v = mDialogParameter.Find(PARAM_LIST::BUTTON_TEXT)) {
    if (const auto* list = v->Get<std::vector<std::string>>())
      r.buttonTexts = *list;
    else if (const auto* one = v->Get<std::string>())
      r.buttonTexts.push_back(*one);
    else
      LogTypeError(*v);
  }
  // Two callbacks give buttons and a single one gives a dialog closed by a tap on the screen.
  // NON_BUTTON turns off the buttons that come from callbacks, but captions bring buttons in any
  // case.
  r.withButtons =
      (!mDialogParameter.Contains(PARAM_LIST::NON_BUTTON) && r.callbacks.size() >= 2) || !r.buttonTexts.empty();

  // Position: screen pixels, then local units, then screen fractions; later groups win.
  const float W = screen.x, H = screen.y;
  // Local positions count from the screen's centre, hence the W / 2 and H / 2. On a screen 1000
  // wide, pixel 750 and fraction 0.75 both give x = 250. A vector replaces all three axes, so one
  // with two components sets z back to 0, while a single key replaces its own axis.
  glm::vec3 pos(0.0f), v3(0.0f);
  bool is3d = false;
  float f = 0.0f;
  if (ReadVector(PARAM_LIST::POS, v3, is3d)) {
    pos = {v3.x - W / 2, v3.y - H / 2, is3d ? v3.z : 0.0f};
  } else if (!mDialogParameter.Contains(PARAM_LIST::POS)) {
    if (ReadFloat(PARAM_LIST::POS_X, f)) pos.x = f - W / 2;
    if (ReadFloat(PARAM_LIST::POS_Y, f)) pos.y = f - H / 2;
    if (ReadFloat(PARAM_LIST::POS_Z, f)) pos.z = f;
  }
  if (ReadVector(PARAM_LIST::POS_L, v3, is3d)) {
    pos = v3;
  } else if (!mDialogParameter.Contains(PARAM_LIST::POS_L)) {
    if (ReadFloat(PARAM_LIST::POS_X_L, f)) pos.x = f;
    if (ReadFloat(PARAM_LIST::POS_Y_L, f)) pos.y = f;
    if (ReadFloat(PARAM_LIST::POS_Z_L, f)) pos.z = f;
  }
  if (ReadVector(PARAM_LIST::POS_WH, v3, is3d)) {
    pos = {W * v3.x - W / 2, H * v3.y - H / 2, is3d ? v3.z : 0.0f};
  } else if (!mDialogParameter.Contains(PARAM_LIST::POS_WH)) {
    if (ReadFloat(PARAM_LIST::POS_W, f)) pos.x = W * f - W / 2;
    if (ReadFloat(PARAM_LIST::POS_H, f)) pos.y = H * f - H / 2;
  }
  r.position = pos;

  if (const ArgValue* v = mDialogParameter.Find(PARAM_LIST::SHOW_BACK_FADE)) {
    if (v->Is<bool>())
      r.dimming = DIMMING_ALPHA;
    else
      LogTypeError(*v);
  }

  // A valid whole size wins over separate width and height; with a missing or wrongly typed one
  // the two single keys are still read.
  if (ReadVector(PARAM_LIST::DIALOG_SIZE, v3, is3d)) {
    r.size = glm::vec2(v3.x, v3.y);
  } else {
    if (ReadFloat(PARAM_LIST::DIALOG_SIZE_W, f)) r.width = f;
    if (ReadFloat(PARAM_LIST::DIALOG_SIZE_H, f)) r.height = f;
  }

  if (const ArgValue* v = mDialogParameter.Find(PARAM_LIST::BUTTON_CHAR_SIZE)) {
    if (const float* size = v->Get<float>())
      r.buttonCharSize = *size;
    else {
      LogTypeError(*v);
      r.keepButtonCharSize = true;
    }
  }
  return r;
}

void DM::ShowRequest(const Request& r, eng::render::TextMesh& text, SlicedSpriteController& panelSprite,
                     eng::GameObject& panel, SpriteController* blocker) {
  // The text and its size.
  text.SetText("");
  if (r.text) text.SetText(*r.text);
  text.SetCharacterSize(r.charSize ? *r.charSize : GetDefDialogTextSize());

  mCallBack = r.callbacks;
  mBtnText = r.buttonTexts;
  mIsButtonCreate = r.withButtons;

  const glm::vec2 screen = ScreenSize();
  panel.transform().SetLocalPosition(r.position);
  // The tap area of a button-less dialog stays on the whole screen wherever the panel goes.
  if (auto* tap = mDialogWholeButton.Get()) tap->SetHitArea({0.0f, 0.0f}, {screen.x * 4.0f, screen.y * 4.0f});

  if (blocker) {
    blocker->SetColorA(r.dimming);
    // A clear blocker still takes touches but draws nothing.
    if (auto* s = blocker->Sprite()) s->SetEnabled(r.dimming > 0.0f);
  }

  // Measure the text at scale 1 and size the panel around it.
  const glm::vec3 textScale = text.transform().localScale();
  mDialogTextShowSize = text.GetLocalBounds().size() * textScale;
  // Back to the default size first, or an axis that needs no change would keep the size of the
  // last dialog.
  panelSprite.SetDimensions(mDefDialogSize);
  const float Tw = mDialogTextShowSize.x, Th = mDialogTextShowSize.y;
  const float Bx = DIALOG_RESIZE_BODER.x, By = DIALOG_RESIZE_BODER.y;
  const float Dw = mDefDialogSize.x, Dh = mDefDialogSize.y;
  const float U = BUTTON_UNDER_SPACE;
  if (r.size) {
    panelSprite.SetDimensions(*r.size);
  } else {
    if (r.width)
      panelSprite.SetDimensionsX(*r.width);
    else if (Tw > Bx)
      panelSprite.SetDimensionsX(Tw + (Dw - Bx));
    if (r.height)
      panelSprite.SetDimensionsY(*r.height);
    else if (Th > By - (mIsButtonCreate ? U : 0.0f))
      panelSprite.SetDimensionsY(Th + (Dh - By) + (mIsButtonCreate ? 2.0f * U : 0.0f));
  }

  // Button captions: their own size, the default, or (given wrongly) the last dialog's.
  if (r.buttonCharSize)
    mButtonCharSize = *r.buttonCharSize;
  else if (!r.keepButtonCharSize)
    mButtonCharSize = DMButton::DEF_CHAR_SIZE;

  auto* tap = mDialogWholeButton.Get();
  glm::vec3 textPos = text.transform().localPosition();
  // Whether the whole-screen button is enabled also tells DialogClose later which callbacks to
  // run. CreateButtons needs the final panel size, so it comes after the sizing above.
  if (mIsButtonCreate) {
    CreateButtons(Th);
    if (tap) tap->SetEnabled(false);
  } else {
    textPos.y = Th / 2;
    text.transform().SetLocalPosition(textPos);
    if (tap) tap->SetEnabled(true);
  }

  // Scaled to zero before it is switched on, so the panel is never drawn at full size ahead of the
  // growth.
  SetPanelScale(0.0f);
  panel.SetActive(true);
  mScalingTime = 0.0f;
  mDialogState = DIALOG_STATE::EXPAND;
  // Registers the close callback through which OtherClose is reached, and by which IsActive and
  // DialogClose recognise this dialog.
  if (auto* scenes = SceneManager::Instance()) scenes->AddNowLayerCloseCallBack(MyLayerClose());
}

void DM::CreateButtons(float _textHeight) {
  SlicedSpriteController* panelSprite = mDialog.Get();
  eng::render::TextMesh* text = Text();
  eng::GameObject* anchor = mButtonAnchor.Get();
  if (!anchor || !mDialogButtonPref) {
    eng::Log::Error("DM: the dialog has no button template or anchor");
    return;
  }
  const float Ph = panelSprite->DimensionsY(), Pw = panelSprite->DimensionsX();
  const float Bw = mDialogButtonPrefSize.x, Bh = mDialogButtonPrefSize.y;
  glm::vec3 anchorPos = anchor->transform().localPosition();
  if (text->text().empty()) {
    anchorPos.y = 0.0f;
  } else {
    // Puts the buttons' lower edge BUTTON_UNDER_SPACE above the panel's bottom: with Ph 300, Bh 60
    // and a space of 40, y is 40 - 150 + 30 = -80.
    anchorPos.y = BUTTON_UNDER_SPACE - Ph / 2 + Bh / 2;
    glm::vec3 textPos = text->transform().localPosition();
    // The midpoint between the panel's top and the button row, raised by half the text height:
    // with top 150, row -80 and a text 50 high, 35 + 25 = 60.
    textPos.y = _textHeight / 2 + (Ph / 2 - (Ph / 2 - anchorPos.y) / 2);
    text->transform().SetLocalPosition(textPos);
  }
  anchor->transform().SetLocalPosition(anchorPos);

  // One button per callback; captions without callbacks still get buttons
  // (they only close), so that such a dialog can always be closed by a tap.
  std::size_t n = mCallBack.size();
  if (n == 0) n = mBtnText.size();
  const float nf = static_cast<float>(n);
  // The step shrinks as buttons are added, softened by a term that grows with n squared, and the
  // row is centred on 0. With Pw 500, Bw 200 and two buttons, d = (500 + 112) / 3 = 204, so they
  // stand at -102 and 102.
  const float d = (Pw + Bw * (nf * 1.4f * 0.1f) * nf) / (nf + 1.0f);
  float x = -d * (nf - 1.0f) / 2.0f;
  // The buttons hold a reference that is looked up at the click, so a click after the dialog is
  // gone returns false.
  eng::Ref<DM> self = SelfRef<DM>();
  for (std::size_t i = 0; i < n; ++i) {
    eng::GameObject* made = engine().Instantiate(*mDialogButtonPref, anchor);
    DMButton* button = made ? made->GetComponent<DMButton>() : nullptr;
    if (!button) {
      eng::Log::Error("DM: the button template has no DMButton");
      if (made) engine().Destroy(made);
      continue;
    }
    made->transform().SetLocalPosition({x, 0.0f, 0.0f});
    const std::string caption = i < mBtnText.size() ? mBtnText[i] : (i == 0 ? "はい" : "いいえ");
    made->SetName(BUTTON_BASE_NAME + std::to_string(i));
    button->SetButtonData(caption, mButtonCharSize, [self](int no) {
      DM* dm = self.Get();
      return dm && dm->ClickButton(no);
    });
    mDialogButton.push_back(button->SelfRef<DMButton>());
    x += d;
  }
}

void DM::Update() {
  // Keeps the divisions below valid when the scaling time is zero. Both animations use unscaled
  // time and so run while the game is paused.
  const float T = SCALING_TIME > 0.0f ? SCALING_TIME : 1e-6f;
  switch (mDialogState) {
    case DIALOG_STATE::EXPAND: {
      mScalingTime += engine().clock().unscaledDeltaTime();
      if (mScalingTime >= T) {
        // Set exactly, since the last frame may step past the end of the curve.
        SetPanelScale(1.0f);
        mScalingTime = 0.0f;
        mDialogState = DIALOG_STATE::OPEN;
        if (eng::GameObject* panel = Panel()) {
          panel->SetActive(false);
          panel->SetActive(true);
        }
      } else {
        SetPanelScale(easeOutBack(0.0f, 1.0f, mScalingTime / T));
      }
      break;
    }
    case DIALOG_STATE::DEDUCTION: {
      mScalingTime += engine().clock().unscaledDeltaTime();
      if (mScalingTime >= T) {
        SetPanelScale(0.0f);
        // Must come before DialogClose: a callback run there may open the next dialog and set
        // EXPAND, which a later assignment would overwrite.
        mDialogState = DIALOG_STATE::CLOSE;
        DialogClose(LayerCloseType::NORMAL);
      } else {
        SetPanelScale(easeInBack(1.0f, 0.0f, mScalingTime / T));
      }
      break;
    }
    default: break;
  }
}

// Returns false and changes nothing unless the dialog is open. On success the button's callback
// does not run here but in DialogClose, once the shrink has ended.
bool DM::ClickButton(int _no) {
  LogInfo("ボタンを押したとき");
  if (!IsOpen()) return false;
  LogInfo("ボタンを押したときの処理");
  mClickButtonNo = _no;
  mDialogState = DIALOG_STATE::DEDUCTION;
  if (auto* audio = AudioManager::Instance()) audio->SePlay(SE_INDEX::BUTTON_COMMON);
  return true;
}

// The order matters: the panel is hidden, the old buttons are removed and the layer is released
// before any callback runs, so a callback finds the dialog free to be opened again.
void DM::DialogClose(LayerCloseType _closeType) {
  LogInfo("ダイアログを閉じる");
  SetActive(Panel(), false);
  if (SpriteController* blocker = mTouchBlock.Get()) blocker->gameObject().SetActive(false);
  LogInfo(std::string("DialogState : ") + StateName(mDialogState));
  // Buttons are held by reference, and one that no longer exists is skipped.
  for (auto it = mDialogButton.rbegin(); it != mDialogButton.rend(); ++it)
    if (DMButton* b = it->Get()) engine().Destroy(&b->gameObject());
  mDialogButton.clear();
  if (_closeType == LayerCloseType::CHANGE_SCENE) {
    // Hidden for good: a dialog that was still growing must not show itself
    // again on the new screen, where it has no layer.
    mDialogState = DIALOG_STATE::CLOSE;
    return;
  }
  if (auto* scenes = SceneManager::Instance()) {
    // Completing the close while another layer is current would act on that layer instead.
    if (scenes->GetNowLayerCloseCallBack() == MyLayerClose())
      scenes->CloseComplete();
    else
      eng::Log::Warning("DM: the dialog's layer is not on top; the stack is left as it is");
  }
  // Copied: a callback may open the next dialog, which refills the list.
  const std::vector<Action> callbacks = mCallBack;
  const auto* tap = mDialogWholeButton.Get();
  // Without buttons a tap stands for the whole dialog, so every callback runs. With buttons it is
  // just the one at the clicked number; a dialog with captions alone has none there and simply
  // closes.
  if (tap && tap->enabled()) {
    for (const Action& call : callbacks)
      if (call) call();
  } else if (mClickButtonNo >= 0 && static_cast<std::size_t>(mClickButtonNo) < callbacks.size()) {
    if (const Action& call = callbacks[static_cast<std::size_t>(mClickButtonNo)]) call();
  }
}

void DM::OtherClose(LayerCloseType _closeType) {
  LogInfo(std::string("OtherClose : ") + CloseTypeName(_closeType));
  switch (_closeType) {
    case LayerCloseType::CHANGE_SCENE: DialogClose(LayerCloseType::CHANGE_SCENE); break;
    case LayerCloseType::BACK_KEY: {
      const int count = static_cast<int>(mDialogButton.size());
      // The back key presses the last of two or more buttons, so number 2 of three, and otherwise
      // number 0. It goes through ClickButton and is therefore ignored while the dialog is not
      // open.
      ClickButton(count >= 2 ? count - 1 : 0);
      break;
    }
    case LayerCloseType::NORMAL: break;
  }
}

float DM::GetTextMeshWidth(const eng::render::TextMesh& _text) {
  eng::render::Font* font = _text.font();
  if (!font) return 0.0f;
  const std::string& s = _text.text();
  float sum = 0.0f;
  // DecodeUtf8 moves i past each character, which is why the loop has no step of its own.
  // Characters the font lacks add no width.
  for (std::size_t i = 0; i < s.size();) {
    const std::uint32_t cp = eng::render::DecodeUtf8(s, i);
    if (font->HasCharacter(cp)) sum += font->Advance(cp, _text.effectiveFontSize());
  }
  return sum * _text.characterSize() * 0.1f * _text.transform().lossyScale().x;
}

// Runs past _end before settling: from 0 to 1, the value 0.5 already gives about 1.088, and 1
// gives exactly 1. That makes the panel pop out a little too large and fall back.
float DM::easeOutBack(float _start, float _end, float _value) {
  constexpr float s = 1.70158f;
  const float t = _value - 1.0f;
  return (_end - _start) * (t * t * ((s + 1.0f) * t + s) + 1.0f) + _start;
}

// The mirror of easeOutBack, moving away from _end first: from 1 to 0, the value 0.5 gives about
// 1.088, so the panel swells slightly before it shrinks.
float DM::easeInBack(float _start, float _end, float _value) {
  constexpr float s = 1.70158f;
  return (_end - _start) * _value * _value * ((s + 1.0f) * _value - s) + _start;
}
