#pragma once

namespace bingo {

// The keys under which the lobby and HUD art classes are kept in the class pool.
struct AssetsKeys {
    static constexpr const char* HUD_XP_BAR = "hudXPBar";
    static constexpr const char* HUD_SALES = "hudSales";
    static constexpr const char* HUD_INVITES = "hudInvites";
    static constexpr const char* HUD_SETTINGS = "hudSettings";
    static constexpr const char* HUD_HOME = "hudHome";
    static constexpr const char* HUD_POWERUPS = "hudPowerups";
    static constexpr const char* HUD_KEYS = "hudKeys";
    static constexpr const char* HUD_SHOP = "hudShop";
    static constexpr const char* HUD_GIFTS = "hudGifts";
    static constexpr const char* HUD_GIFTS_COUNTER = "hudGiftsCounter";
    static constexpr const char* HUD_COLLECTIONS = "hudCollections";
    static constexpr const char* HUD_TUTORIAL = "hudTutorial";
    static constexpr const char* HUD_COINS = "hudCoins";
    static constexpr const char* HUD_CHIPS = "hudChips";
    static constexpr const char* HUD_ACHIEVEMENTS = "hudAchievements";
    static constexpr const char* LOBBY_CAROUSEL_ARROW = "lobbyCarouselArrow";
    static constexpr const char* LOBBY_ROOM_TYPE_SELECTION = "lobbyRoomTypeSelection";
    static constexpr const char* LOBBY_ROOM_TYPE_COMING_SOON = "lobbyRoomTypeComingSoon";
};

}  // namespace bingo
