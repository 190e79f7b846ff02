/*
 * Builds small XML snippets, then checks the nodes, bound fields and error reports that result.
 * The cases cover expansion, cloning and faults, and end with a load of every address Templates
 * lists.
 */
#include "engine/scene/Templates.h"

#include <gmock/gmock.h>

#include "engine/io/Content.h"
#include "engine/scene/KeySet.h"
#include "engine/scene/Registry.h"
#include "tests/support/EngineTest.h"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, VeryAngry };

// Only head must be bound: a Sample without it is refused, while an empty legs or a null outside
// is accepted.
struct Sample : Component {
  Ref<Node> head;
  OptionalRef<Node> outside;
  std::vector<Ref<Node>> legs;
  Mood mood = Mood::Calm;
  std::string words;
  GW_FIELDS(head, outside, legs, mood, words)
};
GW_COMPONENT(Sample)

class Template : public EngineTest {};

TEST_F(Template, PiecesStylesAndRepeatsExpand) {
  Templates::Instance().AddXml("pieces.xml", R"(<Templates>
    <Constants growl="grr"/>
    <Style name="cross" mood="veryAngry" words="unused"/>
    <Piece name="Beast" says="{growl}">
      <Sample words="{says} {0}"><Node bind="head"/><Node name="Body"><Slot/></Node></Sample>
    </Piece>
  </Templates>)");
  // The repeat counts n from 1, so Leg1 and Leg2 fill legs[1] and legs[2] and legs[0] stays null.
  // Both land under Body, where the piece has its Slot.
  const auto beast = Build(R"(
    <Beast style="cross"><At path="head" tag="Weak"/><Node name="Leg{n}" bind="legs[{n}]" repeat="2"/></Beast>)");
  const auto plain = Build(R"(<Beast/>)");

  const auto sample = beast->GetComponent<Sample>();
  EXPECT_EQ(sample->mood, Mood::VeryAngry);
  EXPECT_EQ(sample->head->tag, "Weak");
  EXPECT_THAT(sample->legs, ElementsAre(Ref<Node>(), beast->Find("Body/Leg1"), beast->Find("Body/Leg2")));
  // {says} falls back to the piece's default {growl}, which the constant turns into grr; {0}
  // matches no name and stays as written.
  EXPECT_EQ(plain->GetComponent<Sample>()->words, "grr {0}");
}

TEST_F(Template, ACloneRemapsWhatPointsInsideAndKeepsTheRest) {
  const auto list = Build(R"(
    <Node><Sample name="Row" component="KeySet" outside=".."><Node bind="head" key="Head"/></Sample></Node>)");
  // The clone covers only Row. Its head and KeySet entry must move to the copied child, while
  // outside points above Row and must still give list.
  const auto copy = list->Find("Row")->Clone({list});
  EXPECT_EQ(copy->GetComponent<Sample>()->head, copy->Child(0));
  EXPECT_EQ(copy->GetComponent<Sample>()->outside, list);
  EXPECT_EQ(copy->GetComponent<KeySet>()->Get<Node>("Head"), copy->Child(0));
  // The key exists but holds a Node, so asking for a Sample gives null.
  EXPECT_FALSE(copy->GetComponent<KeySet>()->Get<Sample>("Head"));
}

TEST_F(Template, AFaultIsReportedWithFileAndLineAndGivesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n<Sample/>", "test.xml:2: Sample has unbound fields: head"},
      {"<Node>\n\n<Node flavour='red'/></Node>", "test.xml:3: flavour=\"red\": unknown attribute"},
      {"<Sample head='.' mood='Sad'/>", "\"Sad\" is no Mood"},
      {"<Node bind='tail'/>", "no component above has the field tail"},
      {"<Wolf/>", "no component or piece is named \"Wolf\""},
      {"<Node repeat='99999999'/>", "too many elements"},
  };
  for (const auto& [xml, message] : cases) {
    EXPECT_FALSE(Build(xml));
    // Exactly one report is expected per case, so a follow-on error would fail too.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr(message)));
  }
  EXPECT_FALSE(Templates::Instance().Get("../Nowhere"));
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("no template has the address")));
  // One step up leaves tables, the second leaves the content root, so Read throws.
  EXPECT_THROW(Content::Instance().Read("tables/../../gravelwyn-tests"), std::invalid_argument);
}

TEST_F(Template, EveryTemplateOfTheContentLoads) {
  for (const std::string& address : Templates::Instance().Addresses()) {
    EXPECT_TRUE(Templates::Instance().Get(address)) << address;
  }
}

}  // namespace
}  // namespace gw
