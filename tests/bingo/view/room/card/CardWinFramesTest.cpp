#include <gtest/gtest.h>

#include "bingo/view/room/card/CardFixture.h"
#include "platform/render/FrameCheck.h"
#include "platform/render/FrameRenderer.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {

class CardWinFrames : public CardFixture {};

// Boosters settle translucent and filtered in their cells, the card settles into one raster, and
// the win overlay plays over it: every frame must be what a whole repaint makes of it.
TEST_F(CardWinFrames, BoostersUnderTheWinAnimationDrawAsAWholeRepaint) {
    join();
    auto card = cards[0];
    platform::render::FrameRenderer renderer(1024, 768, 0);
    platform::render::FrameCheck check(1024, 768);
    std::string first;
    const auto listener = host.addFrameListener([&] {
        const bool drawn = renderer.renderFrame(*stage, nullptr);
        if (!check.check(renderer, drawn, *stage, nullptr) && first.empty())
            first = platform::render::FrameCheck::describe(check.lastDifference());
    });
    host.advance(2000);
    card->getCellByPos(1)->playPlaceAnim(PowerupTypes::BSTR_CHEST);
    card->getCellByPos(13)->playPlaceAnim(PowerupTypes::BSTR_COINS);
    host.advance(4000);
    const auto pattern = room->patterns()->cellsList().front();
    for (int pos : pattern) {
        auto cell = card->getCellByPos(pos);
        if (cell->daubState() == CellView::DAUB_TYPE_UNDAUBD) {
            call(cell->value());
            tap(card, cell->value());
            host.advance(300);
        }
    }
    host.advance(2000);
    tapBingo(card);
    reply(core::BingoSFSEvent::ACK_BINGO_CALL, R"({"bingo": 1, "rank": 5, "cid": 0, "cdStus": 1})");
    host.advance(6000);
    host.removeFrameListener(listener);
    EXPECT_EQ(check.differing(), 0u) << check.summary() << "; the first: " << first;
}

}  // namespace bingo::testing
