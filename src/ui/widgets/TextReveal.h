#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

// Texts that appear character by character.
namespace gw {

class Text;

// Types what it is given into the text on its node, or the one bound to `GetText`.
class TypeWriter final : public Component {
 public:
  void Show(std::string str);

  OptionalRef<Text> GetText;
  GW_FIELDS(GetText)

 private:
  Task<> Type(std::string str);

  Task<> typing_;
};

// Reveals the text that its node was made with.
class TextShow final : public Component {
 public:
  void StartEffect() { isActive_ = true; }
  // Shows all of it.
  void OnFinish();

  float TimeInterval = 0.3f;
  GW_FIELDS(TimeInterval)

 private:
  void Awake() override;
  void Update() override;

  Ref<Text> myText_;
  std::vector<std::string> words_;
  size_t currentPos_ = 0;
  float timer_ = 0;
  bool isActive_ = false;
};

// Makes the button on its node skip to the end of a text.
class skipBtn final : public Component {
 public:
  void OnSkipBtnClicked() { textAnimatorPlayer->OnFinish(); }

  Ref<TextShow> textAnimatorPlayer;
  GW_FIELDS(textAnimatorPlayer)

 private:
  void Awake() override;
};

}  // namespace gw
