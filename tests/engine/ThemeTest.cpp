/*
 * Builds sample canvases from XML, checks which buttons a tap can reach, and takes pictures of the
 * result. The first test uses one tree twice, since its popup starts inactive and is switched on
 * after the first picture. The second gathers the sprites under Backdrop at run time, so a new one
 * joins the picture with no change here.
 */
#include "tests/support/UiTest.h"

namespace gw {
namespace {

using ThemeTest = UiTest;

// The opening bracket of the colour tag is escaped, because XML would otherwise take the tag for
// an element of its own. Thirteen repeated cards and the one with Selected make fourteen in the
// grid.
constexpr char kSampler[] = R"(
<Canvas><Screen title="英雄殿堂">
  <HelpButton slot="header"/><Wallet slot="resources"/>
  <Row size="fill" gap="24" align="top">
    <TabColumn>
      <Tab label="属性" icon="UI[attack]" isOn="true"/><Tab label="技能" icon="UI[book]"><RedDot/></Tab>
      <Tab label="觉醒"><Button sprite="UI[cover]" anchor="center" size="fill"><Icon sprite="UI[lock]" size="44" anchor="left" offset="28 0"/></Button></Tab>
    </TabColumn>
    <Column size="fill" gap="16">
      <Text style="heading" text="晨曦骑士"/><Stars><At path="Star5" active="false"/></Stars>
      <Stage size="480 fill"><Node component="SpriteRenderer" sprite="UI[crown]"/></Stage>
      <Row gap="28"><IconButton icon="UI[gift]" label="礼包"><RedDot/></IconButton><IconButton icon="UI[mail]" label="邮件"/></Row>
      <Panel size="fill 300"><ScrollGrid cell="150">
        <Card repeat="13"><Icon sprite="UI[trophy]" size="fill"/><Badge label="新" anchor="top-left"/></Card>
        <Card><Selected/></Card>
      </ScrollGrid></Panel>
    </Column>
    <Panel size="600 fill"><Column size="fill" gap="12">
      <TabRow width="fill"><Tab label="基础" grow="1" isOn="true"/><Tab label="进阶" grow="1"/></TabRow>
      <Heading label="英雄属性"/>
      <StatRow icon="UI[health]" label="生命" value="12800" repeat="3"/>
      <Bar width="fill" fill="0.6" tone="Green"><Text style="label" fontSize="22" text="600/1000"/></Bar>
      <Inset width="fill"><Text style="paragraph" text="挥剑斩向前方，对范围内的敌人造成&lt;color=#FFD36B>240%&lt;/color>的伤害，并使其眩晕两秒。"/></Inset>
      <Row gap="12"><Button style="danger compact" label="重置"/><Button style="confirm compact" label="领取"/>
        <Button style="primary compact" label="已领取" interactable="false"/></Row>
      <Spacer/><Divider/><Cost value="2400"/>
      <Row gap="20"><Button style="secondary" label="一键升级"/><Button style="primary" icon="UI[gem]" label="升级"/></Row>
    </Column></Panel>
  </Row>
  <Popup slot="over" name="Settings" title="游戏设置" size="900 auto" closeKey="CloseBtn" component="KeySet" active="false">
    <Column gap="24">
      <Row gap="20"><Text style="body" text="音乐"/><Slider value="0.7"/></Row>
      <Row gap="40"><Check label="阴影" isOn="true"/><Check label="高帧率"/><Dropdown options="低;中;高"/></Row>
      <Field placeholder="请输入兑换码"/><Field password="true" text="secret"/>
      <Button style="primary large" label="确定"/>
    </Column>
  </Popup>
</Screen></Canvas>)";

TEST_F(ThemeTest, ThePiecesMakeAScreenAndAPopupThatCoversIt) {
  Build(kSampler);
  // The tab 觉醒 carries a button that fills it and takes the tap in its place, so the tab itself is
  // out of reach.
  Tap("技能");
  EXPECT_FALSE(CanTap("觉醒"));
  Picture("ThemeScreen");

  NodeAt("Settings")->SetActive(true);
  EXPECT_FALSE(CanTap("升级"));
  EXPECT_TRUE(CanTap("Settings/CloseBtn"));
  // The dropdown is opened first, so that its list is in the second picture too.
  Tap("Dropdown");
  Picture("ThemePopup");
}

TEST_F(ThemeTest, EveryBackdropCanBeShown) {
  std::string images;
  for (const Sprite sprite : Sprite::AllIn("Backdrop")) {
    images += fmt::format(R"(<Image sprite="{}" mode="cover"/>)", sprite.Address());
  }
  // With no sprites the grid would be empty and the picture would show nothing, so the test stops
  // here.
  ASSERT_FALSE(images.empty());
  Build(fmt::format(R"(<Canvas><Grid cell="640 270" columns="3">{}</Grid></Canvas>)", images));
  Picture("ThemeBackdrops");
}

}  // namespace
}  // namespace gw
