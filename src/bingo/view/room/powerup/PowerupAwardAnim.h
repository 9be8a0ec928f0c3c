#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bingo/core/view/BingoView.h"
#include "bingo/view/room/card/CardView.h"
#include "bingo/vo/room/VOPlacePowerupOnCards.h"
#include "core/ns/nsViewSetter.h"
#include "core/utils/Tweener.h"
#include "core/view/FlashSprite.h"
#include "platform/host/Host.h"

namespace bingo {

// The award of a used booster: its icon big in the middle, then icons fly to the cards or cells
// and the booster is handed to each. Base and factory of the four award kinds.
class PowerupAwardAnim : public BingoView, protected core::nsViewSetter::Open {
public:
    // The longest an award may run before it ends by itself, whatever went wrong on the way.
    static constexpr std::int64_t TIMEOUT_MS = 8000;

    explicit PowerupAwardAnim(std::shared_ptr<VOPlacePowerupOnCards> vo) : _vo(std::move(vo)) {}
    ~PowerupAwardAnim() override;

    static std::shared_ptr<PowerupAwardAnim> create(const std::shared_ptr<VOPlacePowerupOnCards>& vo);

    void apply(const std::vector<std::shared_ptr<CardView>>& cards, std::function<void()> callback);
    void cleanUp() override;
    bool ended() const { return _ended; }

protected:
    virtual void createStageOneAssets();
    virtual void createMainIcon();
    void stageOneAnimation();
    void stageTwoAnimation();
    // Hands the booster to one card; the kinds call cardFinished() when that card is done.
    virtual void applyForCard(const std::shared_ptr<CardView>& card) { cardFinished(card); }
    platform::display::Point getRelativePos(const platform::display::DisplayObject& display, double x, double y) const;
    void stageTwoEndCallback();
    // Counts a finished card and ends the award once every card it names is done.
    void cardFinished(const std::shared_ptr<CardView>& card);
    double pos(std::size_t index) const { return index < _positions.size() ? _positions[index] : 0; }
    // A sprite holding the booster's icon at the given scale.
    std::shared_ptr<platform::display::Sprite> iconSprite(double iconScale) const;
    // Tweens a flying sprite; arrive runs on arrival unless the award has ended by then.
    void fly(const std::shared_ptr<platform::display::DisplayObject>& sprite, double seconds, platform::Value vars,
             std::function<void()> arrive);
    void later(double seconds, std::function<void()> fn);
    // Cards of the award that the host still holds.
    int expectedCards() const;

    std::shared_ptr<VOPlacePowerupOnCards> _vo;
    platform::display::DisplayObjectPtr _glowAnim;
    std::shared_ptr<core::FlashSprite> _iconMain;
    std::vector<std::shared_ptr<CardView>> _cards;
    std::vector<double> _positions;
    int _cardCount = 0;
    std::function<void()> _callback;
    std::vector<const CardView*> _finished;
    // The award's own tween chains, stopped when it is cleaned up.
    std::vector<std::shared_ptr<core::Tweener>> _tweeners;

private:
    bool _ended = false;
    platform::host::Host::Id _timeout = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
