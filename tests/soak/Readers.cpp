/*
 * Gathers the code that takes bytes from outside behind one signature, each with samples to start
 * from, and runs it on given input. The two frame readers cut a byte stream into messages and hand
 * them to the server's realm or to the client's player component; the others pass text to a
 * parser. Realm, player component and templates outlive a single call, so an input can meet what
 * earlier ones left behind.
 */
#include "tests/soak/Readers.h"

#include "config/Award.h"
#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/io/Content.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "net/PlayerComponent.h"
#include "proto/Frame.h"
#include "proto/Message.h"
#include "server/Realm.h"

namespace gw {
namespace {

// An empty message of every kind, each with a few numbers in its first fields.
std::vector<std::string> SampleFrames() {
  constexpr uint16_t kLastOpcode = 400;
  std::vector<std::string> frames;
  for (uint16_t opcode = 0; opcode <= kLastOpcode; ++opcode) {
    // Opcodes without a message give null and are skipped, so gaps in the numbering do no harm.
    if (pb::Message::Create(opcode)) frames.push_back(pb::WriteFrame(opcode, "\x08\x65\x10\x01\x18\x02"));
  }
  return frames;
}

// Frames are cut and decoded as both ends do it, and a request is served for a played account.
Reader Frames() {
  // Shared, because a std::function must be copyable and AllReaders copies its readers into the
  // vector. The copies all serve the same realm and the account prepared once in the capture.
  const auto realm = std::make_shared<server::Realm>(
      server::ServerOptions{.contentDir = Content::DefaultFolder(), .seed = 1, .cheapPasswordHashes = true});
  return {"frames", SampleFrames(), [realm, userid = realm->Prepare({})](std::string_view bytes) {
            // A new frame reader for each input: an unfinished frame at the end of one must not
            // join the start of the next.
            pb::FrameReader frames;
            frames.Append(bytes);
            while (const std::optional<pb::Frame> frame = frames.Next()) {
              const std::unique_ptr<pb::Message> message = pb::Message::Decode(frame->opcode, frame->body);
              server::Caller caller{userid};
              if (message->kind == pb::Message::Kind::Request) realm->Serve(caller, *message);
            }
          }};
}

// What the client does with a server's frames before it has logged in: answers match no call, pushes are applied.
Reader Pushes() {
  return {"pushes", SampleFrames(), [](std::string_view bytes) {
            pb::FrameReader frames;
            frames.Append(bytes);
            while (const std::optional<pb::Frame> frame = frames.Next()) {
              const std::unique_ptr<pb::Message> message = pb::Message::Decode(frame->opcode, frame->body);
              if (message->kind != pb::Message::Kind::Answer) PlayerComponent::Instance().HandlePush(*message);
            }
            // A frame of no length, so that what the pushes left for the loop runs within the
            // input that caused it.
            Engine::Instance().Step(0);
          }};
}

void ReadTemplate(std::string_view xml) {
  // A new name each time, so that Get is not asked for a name that an earlier input used.
  static int count = 0;
  const std::string name = fmt::format("Sample{}", ++count);
  Templates::Instance().AddXml(name + ".xml", xml);
  Templates::Instance().Get(name);
}

void ReadTables(std::string_view json) {
  // Each table gets its own temporary manager, so none sees what another loaded. An exception from
  // one leaves the loop, and the tables after it are not tried.
  for (const char* table : {"Skills", "Mission", "Fight", "Activity"}) ConfigManager().LoadTable(table, json);
}

}  // namespace

std::vector<Reader> AllReaders() {
  return {
      Frames(),
      Pushes(),
      {"templates",
       {R"(<Column gap="8" position="0 1"><Text repeat="3" name="Line{n}" text="{i}" color="#FFAA00"/></Column>)",
        R"(<Popup title="a"><Button if="true" name="b"/><With type="Motion" spin="3"/></Popup>)"},
       ReadTemplate},
      {"texts",
       {"<color=#FFAA00>白砾<b>城</b></color> <size=40>two words</size>\n🐉"},
       [](std::string_view text) { TextLayout(text, {}, {300, 200}); }},
      {"tables", {R"([{"ID": 1, "Id": 1, "skillid": 1, "Level": 1, "Name": "a", "SkillRatio": 1.5}])"}, ReadTables},
      {"awards", {"1:12:500|1:11:20"}, [](std::string_view text) { ParseAwards(text); }},
      {"lists", {"12:500|11:20"}, [](std::string_view text) { SplitUtil::Get(text); }},
  };
}

void Feed(const Reader& reader, std::string_view bytes) {
  try {
    reader.read(bytes);
  } catch (const std::exception&) {
    // A refusal is a good outcome.
  }
}

}  // namespace gw
