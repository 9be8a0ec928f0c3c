/*
 * Gathers the message codes, key names and a few numeric limits of the game-server protocol as
 * compile-time constants, with no state or behaviour. The texts travel on the wire, so changing a
 * value, unlike renaming a constant, breaks the match with the other side of the link.
 */
#pragma once

namespace core {

// The room-extension message codes and key names of the game-server protocol.
struct SFSProConstants {
    // These are character pointers, so == between two of them compares addresses; compare through
    // std::string or another comparison by content.
    static constexpr const char* AEVT_ZLOGIN_SUCCESS = "zae01";
    static constexpr const char* AEVT_ZLOGIN_FAIL = "zae02";
    static constexpr const char* AEVT_ROOM_JOIN = "qdz30";
    // The "rae" codes run from 01 to 32 with no constant for 26. Handlers tell messages apart by
    // this text, so a new code must differ from each one listed.
    static constexpr const char* AEVT_NEW_USER = "rae01";
    static constexpr const char* AEVT_GM_STIDLE = "rae02";
    static constexpr const char* AEVT_GM_WAUSER = "rae03";
    static constexpr const char* AEVT_GM_SCOUNT = "rae04";
    static constexpr const char* AEVT_GM_INPROG = "rae05";
    static constexpr const char* AEVT_GM_EXBALL = "rae06";
    static constexpr const char* AEVT_GM_FCOUNT = "rae07";
    static constexpr const char* AEVT_GM_CREWRD = "rae08";
    static constexpr const char* AEVT_GM_GENDUP = "rae09";
    static constexpr const char* AEVT_BUY_CARDS = "rae10";
    // A push notification the server sends to the player's device over the link.
    static constexpr const char* AEVT_DEVICE_PUSH = "devicePush";
    static constexpr const char* AEVT_DAUB_CELL = "rae11";
    static constexpr const char* AEVT_CHCk_BNGO = "rae12";
    static constexpr const char* AEVT_CHCk_IBNGO = "rae13";
    // The AENT_ names share the numbering of the AEVT_ names, so the prefix of a constant says
    // nothing about its code's range.
    static constexpr const char* AENT_APLY_BSTR = "rae14";
    static constexpr const char* AENT_UPDT_DATA = "rae15";
    static constexpr const char* AENT_MESG_PUBL = "rae16";
    static constexpr const char* AENT_MESG_PRVT = "rae17";
    static constexpr const char* AENT_ROOM_DATA = "rae18";
    static constexpr const char* AENT_JOIN_GAME = "rae19";
    static constexpr const char* AENT_GM_EXCPTN = "rae20";
    static constexpr const char* AEVT_USER_EXIT = "rae21";
    static constexpr const char* AEVT_DISC_UPDT = "rae22";
    static constexpr const char* AEVT_GAME_WINR = "rae23";
    static constexpr const char* AEVT_USR_STATE = "rae24";
    static constexpr const char* AEVT_GAME_RWDS = "rae25";
    static constexpr const char* AEVT_DAUB_FCELL = "rae27";
    static constexpr const char* AEVT_DAUB_SPECL = "rae28";
    static constexpr const char* AEVT_DUMMY_BCARD = "rae29";
    static constexpr const char* AEVT_DUMMY_UPDTE = "rae30";
    static constexpr const char* AEVT_DUMMY_PINGS = "rae31";
    static constexpr const char* AEVT_SAVE_FRDATA = "rae32";
    // Stands outside the consecutive run and begins with the full text of AEVT_BUY_CARDS, "rae10",
    // so codes must be compared whole and not by prefix.
    static constexpr const char* AEVT_PING = "rae10000";

    // The key that holds the code in a message envelope, as in the {aevt, data} form that
    // OfflineSFSHost::sendToClient() takes.
    static constexpr const char* ACTION_EVENT = "aevt";
    static constexpr const char* ERROR = "err";
    static constexpr const char* USER_ID = "usr_id";
    static constexpr const char* USER_NAME = "usr_name";
    static constexpr const char* ROOM_ID = "room_id";
    static constexpr const char* ROOM_NAME = "room_name";
    static constexpr const char* RM_WT_TIME = "wt_time";
    static constexpr const char* EXT_NAME = "xt_name";

    static constexpr const char* ROOM_LOBBY = "bingo_lobby";
    static constexpr const char* INTERNAL_EVENT_RMINFO = "ie_rm_info";
    static constexpr const char* INTERNAL_EVENT_GWTIME = "ie_rm_gwtime";
    static constexpr int RMAX_WAIT_TIME = 55;
    static constexpr int RMIN_WAIT_TIME = 15;
    static constexpr int RBUFFER_UCOUNT = 10;
};

}  // namespace core
