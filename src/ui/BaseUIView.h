#pragma once

#include "engine/scene/Field.h"
#include "ui/UIView.h"

namespace gw {

// The logic of a screen. It exists from start-up on; its template arrives with the first open.
class IFUIView : public Object {
 public:
  // Once, when the template has arrived and `view` is bound.
  virtual void OnInit() { ToShow(); }
  // On every open.
  virtual void OnShow() = 0;
  virtual void OnDestroy() {}

  void Show() { SelfUIView->SetActive(true); }
  virtual void Hide();
  void Reuse();
  bool IsActive() const { return SelfUIView && SelfUIView->ActiveSelf(); }
  virtual void SetUIView(Ref<UIView> uiView) = 0;

  // The logic component of that class in the template, for screens that keep their logic in one.
  template <class T>
  Ref<T> Logic() const {
    return SelfUIView->GetNode().GetComponentInChildren<T>(Node::Search::All);
  }

  Ref<UIView> SelfUIView;

 protected:
  void ToShow() { IsActive() ? OnShow() : Show(); }

  // Fills each field of a widget binding from the key of its name.
  struct KeyBinder {
    template <class... Fields>
    void operator()(std::string_view list, Fields&... fields) const {
      const std::vector<std::string> names = FieldNames(list);
      auto name = names.begin();
      (Bind(*name++, &fields, detail::FieldTypeOf<Fields>::type), ...);
    }
    void Bind(const std::string& key, void* field, const FieldType& type) const;

    const UIView& keys;
  };
};

// The binding of a screen that needs no widgets by key.
struct UIBasePanelView {
  template <class Visitor>
  void VisitFields(Visitor&) {}
};

// `PanelView` is a struct of widget handles that lists them in GW_FIELDS; the template gives each a `key`.
template <class PanelView = UIBasePanelView>
class BaseUIView : public IFUIView {
 public:
  void SetUIView(Ref<UIView> uiView) override {
    SelfUIView = std::move(uiView);
    view = {};
    const KeyBinder binder{*SelfUIView};
    view.VisitFields(binder);
  }

  PanelView view;
};

}  // namespace gw
