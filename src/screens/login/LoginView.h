#pragma once

#include "engine/widgets/Widgets.h"
#include "net/LoginHelper.h"
#include "ui/BaseUIView.h"

namespace gw {

class TypeWriter;

struct LoginPanelView {
  // The choice of server.
  Ref<Node> serverPart, nowServer, serverList, serverListGrid, serverItem;
  Ref<Text> selectServerName;
  Ref<Button> xuanfuBtn, ServerSureBtn;
  // Account and registration.
  Ref<Node> LoginPart, RegisterPart;
  Ref<InputField> UserName_InputField, password_InputField, reginputname, reginputpw, reginputpw2;
  Ref<Button> LoginBtn, RegisterBtn, regAgreeBtn, regDisAgreeBtn;
  // The role's name, and the opening story that plays over it.
  Ref<Node> Namepart, LoginMask, LoginSpine1, LoginSpine2, LoginSpine3;
  Ref<InputField> InputUserName;
  Ref<Button> RandomNameBtn, NameOKBtn;
  Ref<TypeWriter> LoginText;
  // The footer: notices, the registration link, and the privacy and age-rating texts.
  Ref<Text> VersionText;
  Ref<Button> Gonggao_Button, beianbtn, yinsibtn, yinsipart_close_Button, shilingbtn, shilingclose_Button;
  Ref<Node> yinsipart, shilingpart;

  GW_FIELDS(serverPart, nowServer, serverList, serverListGrid, serverItem, selectServerName, xuanfuBtn, ServerSureBtn,
            LoginPart, RegisterPart, UserName_InputField, password_InputField, reginputname, reginputpw, reginputpw2,
            LoginBtn, RegisterBtn, regAgreeBtn, regDisAgreeBtn, Namepart, LoginMask, LoginSpine1, LoginSpine2,
            LoginSpine3, InputUserName, RandomNameBtn, NameOKBtn, LoginText, VersionText, Gonggao_Button, beianbtn,
            yinsibtn, yinsipart_close_Button, shilingbtn, shilingclose_Button, yinsipart, shilingpart)
};

// The first screen: the server, then the account, and for an account without a role its name.
class LoginView : public BaseUIView<LoginPanelView> {
 public:
  void OnInit() override;
  void OnShow() override;
  void OpenNameView();

 private:
  void ShowPart(const Ref<Node>& part);
  void BindButtons();

  Task<> FetchServers();
  void ListServers(const std::vector<ServerConfigInfo>& servers);
  void Choose(const ServerConfigInfo& server);
  void ConfirmServer();

  void loginGame();
  void regitPlayer();

  void ShowStoryScene(size_t scene);
  void DrawRandomName();
  void ConfirmName();
  std::string TypedName() const;

  std::optional<ServerConfigInfo> localsl_;  // The chosen server; none while there is no list.
  std::string localServerip_;                // The address of the confirmed one.
  Task<> fetching_;
};

}  // namespace gw
