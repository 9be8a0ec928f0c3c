#pragma once

#include "GameScreenRoundFixture.h"

#include <functional>
#include <memory>
#include <string>

#include "bingo/vo/popups/PopupVOGeneric.h"

namespace bingo::testing {

// Whole rounds in a themed room on the real screens: the player enters the room from its sfs id,
// buys one card on the buy-card screen and taps every called number its card takes until the
// round's summary, watching for the card's win.
class ThemedRoundFixture : public GameScreenRoundFixture {
protected:
    // Enters the room, which opens on its buy-card screen without the error popup, buys the first
    // slot's card and waits for the round's game screen.
    void enterAndBuy(const std::string& room) {
        enter(room);
        ASSERT_TRUE(pump([&] { return buyCardReady(); })) << "the room opens on its buy-card screen";
        for (const auto& popup : popups) {
            auto data = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo);
            EXPECT_FALSE(data && data->title == std::string(CmdUIEnterRoom::ERROR_POPUP_TITLE)) << "no error popup";
        }
        summariesBefore = summaries.size();
        tap(*buyCardView()->cardBuyState()->slots()[0]);
        ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
    }

    // Plays the bought card, the room's CardT, until the round's summary: each turn taps every
    // called number on it while takesTaps holds (always when empty), notes its win animation in
    // won and runs eachTurn on it. The card, null when the screen never showed one.
    template <typename CardT>
    std::shared_ptr<CardT> playCard(const std::function<bool(CardT&)>& takesTaps = {},
                                    const std::function<void(CardT&)>& eachTurn = {}) {
        std::shared_ptr<CardT> card;
        const bool ended = pump([&] {
            if (auto game = screen()) {
                card = std::dynamic_pointer_cast<CardT>(game->getCard(0));
                if (card) {
                    for (int number : roomModel()->calledNumbers()) {
                        auto cell = card->getCellByValue(number);
                        if (cell && cell->daubState() == 0 && cell->mouseEnabled() && (!takesTaps || takesTaps(*card)))
                            tap(*cell);
                    }
                    won = won || card->winAnim() != nullptr;
                    if (eachTurn) eachTurn(*card);
                }
            }
            return summaries.size() > summariesBefore;
        });
        EXPECT_TRUE(ended) << "the round ends with its summary";
        return card;
    }

    bool offline() const override { return false; }

    // The summaries before the round; whether the card's win (the server's accepted claim) showed.
    std::size_t summariesBefore = 0;
    bool won = false;
};

}  // namespace bingo::testing
