#pragma once

#include <memory>
#include <string>

#include "bingo/view/room/buycard/BuyCardViewState.h"
#include "core/view/FlashSprite.h"

namespace bingo {

class PatternAnimation;
class RoomModel;

// The waiting state after a purchase: the cards bought and a tip, or for a first-session player
// the room's patterns.
class BuyCardStateWaitForGameStart : public BuyCardViewState {
public:
    static constexpr const char* PATTERN_TUTORIAL_TEXT = "Use these patterns to call a Bingo!";

    void init(const std::shared_ptr<core::AssetsClassPool>& pool,
              const std::shared_ptr<core::LocaleXML>& locale) override;
    void setTip(const std::string& text);
    void setCardCount(int count);
    int cardCount() const { return _selectedCards; }
    void showText(bool show);
    void startAnimation(const std::shared_ptr<RoomModel>& roomModel);
    void cleanUp() override;

protected:
    int _selectedCards = -1;
    std::shared_ptr<PatternAnimation> _patterns;
};

}  // namespace bingo
