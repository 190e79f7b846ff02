#pragma once

namespace gw {

// What a C2G_GetAwardByConfig asks to be rewarded for, or to pay for. The uncommented ones are never sent.
enum class ConfigGetAward {
  Gem100 = 1,
  Renwu,      // a task
  BuduiCost,  // raising a troop
  Sign,       // the daily sign-in
  HuodongTongguan,
  Mail,  // a mail's attachment
  OTherTonguan,
  ChouTroop,  // recruiting troops
  EquipFix,
  PveTonguan,  // a campaign level, won or swept
  ShouhuTonguan,
  GlobaSet,  // a price in the GlobalSet table
  HeroUp,
  BuyKing,  // a portrait
  UnlockSkill,
  ShenyuanTongguan,
  WujinShouhu,
  XunlianchangAward,  // the training ground's yield
  ShopAward,
  BuyEnery,  // energy for crystals
  ShopBuy,
  MissionLeader,  // a step of the story guide
  PveKNTonguan,   // a hard campaign level, won
  RMBAward,       // the total of all recharges
  GuoQingAward,
  PassDadiAward,
  PveAwardData,
  PveDiffAwardData,
};

// The other id of a PveTonguan award that was swept, not fought for.
inline constexpr int kSweptLevel = -1;

}  // namespace gw
