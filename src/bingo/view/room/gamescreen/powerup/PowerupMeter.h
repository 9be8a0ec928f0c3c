#pragma once

#include <memory>

#include "bingo/view/room/gamescreen/GameScreenComponent.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/display/Point.h"
#include "platform/tween/Tween.h"

namespace core {
class LocalSavedData;
class LocaleXML;
}  // namespace core

namespace bingo {

class BingoPlayer;
class RoomModel;

// The round's power-up meter: it fills with the acknowledged daubs, lights up with the ready
// booster's icon and name, turns a tap into the booster's use and drains over the cool-down. It
// only shows the state of the room's meter model.
class PowerupMeter : public GameScreenComponent {
public:
    static constexpr const char* LABEL_IDLE = "67";
    static constexpr const char* LABEL_BUY = "190";

    // The locale id of the label a booster shows; empty for ids without one.
    static std::string labelOf(int boosterId);

    void setCoolDownTime(int seconds) { _coolDownDelay = seconds; }
    virtual void setState(core::nsViewSetter, int state, double value);
    void setLocalData(const std::shared_ptr<core::LocalSavedData>& store, const std::shared_ptr<RoomModel>& room,
                      const std::shared_ptr<BingoPlayer>& player);
    void init(core::nsViewSetter, const std::shared_ptr<core::AssetsClassPool>& pool, const InitData& extra) override;
    double maskValue() const { return _maskValue; }
    void setMaskValue(double value);
    // The frame the fill mask shows (1 to 100), 0 without the mask's art.
    unsigned maskFrame() const;
    const std::shared_ptr<core::FlashSprite>& powerHitArea() const { return _hitArea; }
    int state() const { return _state; }
    int powId() const { return _powId; }
    int colorState() const;
    std::string label() const;
    const platform::display::DisplayObjectPtr& display() const { return _display; }
    void cleanUp() override;

    bool newPos = false;
    platform::display::Point newCarnivalPos{103, 52};

protected:
    static constexpr int COLOR_STATE_PROGRESS = 0;
    static constexpr int COLOR_STATE_TRANSITION = 1;
    static constexpr int COLOR_STATE_COOLING = 2;

    void activate(int boosterId);
    void powerupCollect();
    virtual void dispatchCollect();
    virtual void startCoolDown();
    void setColorState(int state);
    // Tweens the fill to ratio over 0.2 s.
    void tweenMaskTo(double ratio);
    void tweenFill(double from, double to, double seconds);
    void stopTween();
    void setLabel(const std::string& localeId);
    platform::display::DisplayObjectPtr part(const char* name) const;

    std::shared_ptr<core::FlashSprite> _hitArea;
    platform::display::DisplayObjectPtr _display;
    double _coolDownDelay = 20;
    double _maskValue = 0;
    platform::tween::TweenPtr _tween;
    std::shared_ptr<core::LocaleXML> _localeXML;
    int _powId = 0;
    std::shared_ptr<core::ScriptAnimator> _iconAnim;
    std::shared_ptr<core::ScriptAnimator> _maskAnim;
    int _state = -1;
    std::shared_ptr<core::LocalSavedData> _localData;
    std::shared_ptr<RoomModel> _roomModel;
    std::shared_ptr<BingoPlayer> _player;

private:
    platform::events::ListenerId _tapListener = 0;
    platform::Value _fill = platform::Value::object();
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
