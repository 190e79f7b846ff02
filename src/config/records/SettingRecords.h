#pragma once

#include <string>

// Texts, names and tunables.
namespace gw::cfg {

// A tunable: a number, a text or both. A feature gate has its threshold in Ids and its refusal in Ids1.
struct configuration {
  int ID = 0;
  float Ids = 0;
  std::string Ids1;
  std::string notes;
};

// A setting of one screen.
struct GlobalSet {
  int ID = 0;
  int Value1 = 0;
  std::string Value2;
  std::string Detail;  // "hche" stands for a line break
};

// A text in each language.
struct Language {
  std::string Keyid;
  std::string Zhcn;
  std::string Zhtw;
  std::string Eng;
};

// A word that no name may contain, in lower case.
struct Pingbizi {
  std::string des;
};

// First and second pieces of boys' and girls' names.
struct RandName {
  std::string Boyname1;
  std::string Boyname2;
  std::string Girname1;
  std::string Girname2;
};

// The picture and text of a tutorial step.
struct Guide {
  int id = 0;
  std::string pic;
  int type = 0;
  std::string language;  // the text, or "0"
};

// A starting value of a new role. The client does not load this table.
struct Initial {
  int Id = 0;
  int Type = 0;
  std::string Ids;
};

// What opens a feature. The client does not load this table.
struct Unlock {
  int Id = 0;
  int Functionid = 0;
  std::string Unlocklv;
  int Unlockstage = 0;
};

// A game server. The client does not load this table.
struct ServerList {
  int Id = 0;
  std::string Ip;
  std::string Name;
  int State = 0;
  int Recommend = 0;
  int IsNew = 0;
  int Post = 0;
  int PostNum = 0;
  int CZPost = 0;
};

}  // namespace gw::cfg
