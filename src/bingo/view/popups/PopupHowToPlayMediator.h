#pragma once

#include <optional>
#include <string>

#include "bingo/view/popups/BingoPopupMediator.h"

namespace bingo {

// Works out whose art the how-to-play popup shows (the room's "how_to_play" asset, or the
// general tutorial art), loads it behind the loading animation and hands it over; with nothing
// to show the popup goes at once.
class PopupHowToPlayMediator : public BingoPopupMediator {
public:
    void onRegister() override;

    // The game-server room id the request names: its text, or its "roomId".
    static std::optional<std::string> roomIdOf(const platform::Value& data);
};

}  // namespace bingo
