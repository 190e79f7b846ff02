#pragma once

#include <functional>
#include <map>

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"

namespace gw {

class TemplateLibrary;

// A template that a load could not give: its address, and why, with file and line where a file is at fault.
struct TemplateFault {
  std::string address;
  std::string reason;
};

// Screens, units, effects, maps and scenes by address; docs/templates.md describes the format. A template is a tree
// of nodes outside the scene, built once and then cloned.
class Templates : public Singleton<Templates> {
 public:
  Templates();
  ~Templates() override;

  // At once. An unknown address or a malformed template is logged, with file and line, and gives nothing.
  Ref<Node> Get(std::string_view address);
  // The same, but throws the reason instead, with the file that could not be read where that is why it is unknown.
  Node& Require(std::string_view address);
  bool Exists(std::string_view address) const;
  // Throws the first fault of any file or template, with file and line, so that damaged content is refused before
  // anyone meets it.
  void RequireAll();
  std::vector<std::string> Addresses() const;
  // Adds templates that are not in the content folder. `file` names them in messages.
  void AddXml(std::string file, std::string_view xml);

  // Hears each load that fails, so that one place can tell the player.
  Signal<const TemplateFault&> onLoadFailed;

  // For tests: how many more frames a load takes, and whether it fails.
  std::function<int(std::string_view address)> extraFrames;
  std::function<bool(std::string_view address)> shouldFail;

 private:
  Ref<Node> Build(std::string_view address);

  std::unique_ptr<TemplateLibrary> library_;
  // The reasons why files could not be read, by the address that each would have given by default.
  std::map<std::string, std::string, std::less<>> unreadable_;
  std::map<std::string, std::unique_ptr<Node>, std::less<>> built_;
  std::vector<std::string> building_;
};

// Loads complete in a later frame, first come first served, even when the template is cached. A failed one is logged,
// told to `onLoadFailed`, and gives nothing.
Task<Ref<Node>> LoadTemplate(std::string address);
// Loads and clones. Gives nothing if the parent, or for a node without one the scene, has gone in the meantime.
Task<Ref<Node>> InstantiateAsync(std::string address, Placement placement = {});

// Replaces the scene by the template of that name, in a later frame.
class SceneLoad : public Object {
 public:
  explicit SceneLoad(std::string name) : task_(Load(std::move(name))) {}

  // From 0 to 1.
  float Progress() const { return progress_; }

 private:
  Task<bool> Load(std::string name);

  float progress_ = 0;
  Task<bool> task_;
};

}  // namespace gw
