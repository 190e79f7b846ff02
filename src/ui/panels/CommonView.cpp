#include "config/ConfigManager.h"
#include "engine/widgets/Widgets.h"
#include "ui/BaseUIModule.h"

namespace gw {
namespace {

struct CommonPanelView {
  Ref<Button> closeBtn, QUXIAOBtn, QUEDINGBtn;  // Close, cancel and confirm.
  Ref<Text> TittleText, ContentText, QUXIAO_Text;
  GW_FIELDS(closeBtn, QUXIAOBtn, QUEDINGBtn, TittleText, ContentText, QUXIAO_Text)
};

// The confirmation dialog. It holds one request at a time; a replaced one's actions never run.
class CommonView : public BaseUIView<CommonPanelView> {
 public:
  void SetNoticeAction(NoticeAction request) {
    noticeAction_ = std::move(request);
    ++requestCount_;
  }

  void OnShow() override {
    view.closeBtn->SetListener([this] { Answer(noticeAction_.Close); });
    view.QUXIAOBtn->SetListener([this] { Answer(noticeAction_.no); });
    view.QUEDINGBtn->SetListener([this] { Answer(noticeAction_.yes); });
    if (noticeAction_.title.empty()) noticeAction_.title = Config().GetLanguageByKey("Tip");
    view.TittleText->SetText(noticeAction_.title);
    view.ContentText->SetText(noticeAction_.centent);
    view.QUXIAO_Text->SetText(noticeAction_.quxiaotext);
  }

 private:
  // An action that asks a further question keeps the dialog open for it.
  void Answer(Action action) {
    const int answered = requestCount_;
    action();
    if (requestCount_ == answered) Hide();
  }

  NoticeAction noticeAction_;
  int requestCount_ = 0;
};

class CommonViewModule : public BaseUIModule<CommonView> {
 public:
  CommonViewModule() : BaseUIModule("CommonPanel", UICanvasType::Top) {
    On(UINotifEnum::OPEN_COMMON_PANEL, [this](NoticeAction request) {
      selfView.SetNoticeAction(std::move(request));
      InstanceOrReuse();
    });
    ClosesOn(UINotifEnum::CLOSE_COMMON_PANEL);
  }
};
GW_MODULE(CommonViewModule)

}  // namespace
}  // namespace gw
