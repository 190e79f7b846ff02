#pragma once

#include <string>

namespace gw::server {

// A role for tests and for the gallery to start from. A number left at 0 takes the value that suits the kind.
struct PreparedAccount {
  enum class Kind {
    New,     // Just created: the tutorial battle comes next.
    Fresh,   // The same, but past the tutorial.
    Played,  // Every hero, a full bag, worn equipment, cleared chapters and mail.
  };

  Kind kind = Kind::Played;
  int accountLevel = 0;
  int heroLevel = 0;
  // The campaign level to fight next; all before it are cleared with three stars.
  int pveMaxLevel = 0;
  std::string name = "player";
  std::string password = "password";
  std::string nickName = "白砾领主";
};

}  // namespace gw::server
