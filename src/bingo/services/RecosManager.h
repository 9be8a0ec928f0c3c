#pragma once

#include <memory>

#include "bingo/core/services/BingoService.h"
#include "platform/value/Value.h"

namespace bingo {

// After each lobby build, offers the next sale of the player's sales list and arms one request
// to ask for a rating: at most two asks per context, none once the player has accepted one.
class RecosManager : public BingoService {
public:
    static constexpr double LOBBY_DELAY_SECONDS = 2;
    static constexpr int MAX_RATING_ASKS = 2;
    static constexpr const char* POPUP_ASK_TO_RATE = "com.torvik.bingo.view.popups::PopupAskToRate";

    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    void cleanUp() override;

    int saleIndex() const { return _saleIndex; }
    int ratingAsksShown() const { return _ratingAsksShown; }
    bool ratingAsksEnabled() const { return _ratingAsksEnabled; }
    bool armed() const { return _askListener != 0; }

private:
    void lobbyLoaded();
    void offerSale();
    void askRating();

    int _saleIndex = 0;
    int _ratingAsksShown = 0;
    bool _ratingAsksEnabled = true;
    platform::events::ListenerId _lobbyListener = 0;
    platform::events::ListenerId _askListener = 0;
    // The delayed calls outlive nothing: they find the manager gone once it is.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
