#pragma once

namespace gw::ErrorCode {

constexpr int ERR_Success = 0;

// Codes of the connection layer. A socket's own failure has the system's error number instead.
constexpr int ERR_MyErrorCode = 100000;
constexpr int ERR_NotFoundActor = 100002;
constexpr int ERR_ActorNoMailBoxComponent = 100003;
constexpr int ERR_ActorRemove = 100004;
constexpr int ERR_PacketParserError = 100005;  // A message could not be decoded.
constexpr int ERR_ConnectGateKeyError = 100006;
constexpr int ERR_RpcFail = 102001;
constexpr int ERR_ReloadFail = 102003;
constexpr int ERR_KcpCantConnect = 102005;
constexpr int ERR_ActorNotOnline = 102005;
constexpr int ERR_KcpChannelTimeout = 102006;
constexpr int ERR_KcpRemoteDisconnect = 102007;
constexpr int ERR_PeerDisconnect = 102008;
constexpr int ERR_SocketCantSend = 102009;
constexpr int ERR_SocketError = 102010;  // A malformed frame.
constexpr int ERR_KcpWaitSendSizeTooLarge = 102011;
constexpr int ERR_WebsocketPeerReset = 103001;
constexpr int ERR_WebsocketMessageTooBig = 103002;
constexpr int ERR_WebsocketError = 103003;
constexpr int ERR_WebsocketConnectError = 103004;
constexpr int ERR_WebsocketSendError = 103005;
constexpr int ERR_WebsocketRecvError = 103006;
constexpr int ERR_Exception = 200000;

// Refusals by the game server, which come with a text for the player.
constexpr int ERR_AccountOrPasswordError = 200102;
constexpr int ERR_ActorLocationNotFound = 200103;
constexpr int ERR_AccountAlreadyRegister = 210004;
constexpr int ERR_NickAlreadyRegister = 210005;
constexpr int ERR_NotNickUser = 210006;  // The account has no role yet.
constexpr int ERR_UserAlreadyLogin = 210007;
constexpr int ERR_DBException = 210008;  // At the gate login: the client is too old.
constexpr int ERR_GoldNotEnough = 210010;
constexpr int ERR_HaveNotPVPData = 210011;

// Whether an answer with this code makes the call fail, instead of reaching the caller.
constexpr bool FailsCall(int code) { return code != ERR_Success && code <= ERR_Exception; }

}  // namespace gw::ErrorCode
