#pragma once

// The packet ids of the push socket, one per frame type: c->s sent by the
// client, s->c pushed by the server. The socket client and the socket seam
// carry them as their own class fields (SocketMgr::PK_ClientLogin).
struct PacketType {
    static constexpr int PK_ClientLogin = 1;
    static constexpr int PK_ServerAcceptLogin = 2;
    static constexpr int PK_ClientLogout = 3;
    static constexpr int PK_ServerLogout = 4;
    static constexpr int PK_ClientPing = 5;
    static constexpr int PK_ServerPing = 6;
    static constexpr int PK_C2CTextChat = 7;
    static constexpr int PK_ClientLobby = 23;
    static constexpr int PK_ServerLobby = 24;
    static constexpr int PK_ClientLobbyOut = 25;
    static constexpr int PK_ServerLobbyOut = 26;
    static constexpr int PK_ClientLobbyChat = 27;
    static constexpr int PK_ServerLobbyChat = 28;
    static constexpr int PK_ClientWbbLogin = 31;
    static constexpr int PK_ServerWbbLogin = 32;
    static constexpr int PK_ClientWbbLogout = 33;
    static constexpr int s_PK_ClientTxLobby = 41;
    static constexpr int r_PK_ClientTxLobby = 42;
    static constexpr int PK_ClientGuildLobby = 51;
    static constexpr int PK_ServerGuildLobby = 52;
    static constexpr int PK_ClientGuildWarLogout = 53;
    static constexpr int PK_ServerGuildWarLogout = 54;
    static constexpr int PK_ClientGuildBossIn = 55;
    static constexpr int PK_ServerGuildBossIn = 56;
    static constexpr int PK_ClientGuildBossOut = 57;
    static constexpr int Tag_MultiLogin = 98;
    static constexpr int Tag_ReLogin = 99;
    static constexpr int PK_PushLogin = 100;
    static constexpr int PK_PushLogout = 101;
    static constexpr int PK_PushLobbyChat = 104;
    static constexpr int PK_wordLobbyChat = 105;
    static constexpr int PK_GHMessgaeChat = 107;
    static constexpr int PK_PushWBB = 110;
    static constexpr int PK_PushWBBLogin = 111;
    static constexpr int PK_PushWBBLogout = 112;
    static constexpr int PK_PushWBBDanMu = 113;
    static constexpr int PK_PushTxLogin = 116;
    static constexpr int PK_PushTxLogout = 117;
    static constexpr int PK_PushTxMove = 118;
    static constexpr int Pk_Delete_Key = 119;
    static constexpr int PK_sysMessgaeChat = 130;
    static constexpr int PK_PushGuildLogin = 151;
    static constexpr int PK_PushGuildLogout = 152;
    static constexpr int PK_PushGuildWarAucting = 155;
    static constexpr int PK_PushGuildWarFight = 156;
    static constexpr int PK_PushGuildActState = 160;
    static constexpr int PK_PushGuildActList = 161;
    static constexpr int PK_PushGuildActBossIn = 162;
    static constexpr int PK_PushGuildActBossOut = 163;
    static constexpr int PK_PushGuildActBossAtk = 164;
};
