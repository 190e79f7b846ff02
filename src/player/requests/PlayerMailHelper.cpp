/*
 * Fetches the mail list and reports changed or deleted mails. The list is stored before the
 * notification, so that whoever reacts to it finds the new mail in the mirror.
 */
#include "player/requests/PlayerMailHelper.h"

#include "player/requests/Request.h"
#include "proto/Mail.pb.h"

namespace gw {

Task<bool> PlayerMailHelper::OnGetMailListAsync(Load load) {
  return Request(pb::C2G_GetMailList{}, Loading(load), [](auto& answer) {
    Mirror().SavePlayerMailDict(answer.mailList);
    Notify(UINotifEnum::UPDATE_MAIN_TIPS);
  });
}

Task<bool> PlayerMailHelper::OnUpdateMailAsync(const pb::PlayerMailData& mail) {
  return Request(pb::C2G_UpdateMail{.mail = mail}, kQuiet);
}

Task<bool> PlayerMailHelper::OnDeleteMailAsync(const pb::PlayerMailData& mail) {
  return Request(pb::C2G_DelMail{.mail = mail}, kQuiet);
}

}  // namespace gw
