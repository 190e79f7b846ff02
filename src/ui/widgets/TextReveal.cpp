/*
 * Reveals text in two ways: TypeWriter runs a task that appends characters, while TextShow counts
 * time in Update and sets a longer prefix at each step.
 */
#include "ui/widgets/TextReveal.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"

namespace gw {

GW_COMPONENT(TypeWriter)
GW_COMPONENT(TextShow, .needs = "Text")
GW_COMPONENT(skipBtn, .needs = "Button")

void TypeWriter::Show(std::string str) {
  if (!GetText) GetText = GetComponent<Text>();
  GetText->SetText("");
  // An earlier task still running would add its characters to the new text.
  typing_.Stop();
  typing_ = Type(std::move(str));
}

Task<> TypeWriter::Type(std::string str) {
  for (const std::string& character : Characters(str)) {
    GetText->SetText(GetText->GetText() + character);
    co_await WaitSeconds(0.05f);
  }
}

void TextShow::Awake() {
  TimeInterval = std::max(TimeInterval, 0.1f);
  myText_ = GetComponent<Text>();
  words_ = Characters(myText_->GetText());
  myText_->SetText("");
  StartEffect();
}

void TextShow::Update() {
  if (!isActive_) return;
  timer_ += Time::DeltaTime();
  if (timer_ < TimeInterval) return;
  timer_ = 0;
  // The last character comes from OnFinish: a text of 3 shows 1, then 2, and the third step
  // finishes. An empty text finishes at the first step.
  if (++currentPos_ >= words_.size()) return OnFinish();
  myText_->SetText(Join(std::span(words_).first(currentPos_), ""));
}

void TextShow::OnFinish() {
  isActive_ = false;
  timer_ = 0;
  currentPos_ = 0;
  myText_->SetText(Join(words_, ""));
}

void skipBtn::Awake() { GetComponent<Button>()->AddListener({this, &skipBtn::OnSkipBtnClicked}); }

}  // namespace gw
