#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bingo/core/view/BingoView.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"
#include "platform/value/Value.h"

namespace platform::mvc {
class MediatorMap;
}

namespace bingo {

class Arrow;
class FocusLayer;
class MsgBody;

// One moment of the first-game tutorial laid over the screen: a dark layer with a hole around
// the control to use, a message box and an arrow, ending on an event of the context bus, after a
// delay, or on a tap. Positions are in the 1024 x 768 base space. Mapped steps get the context
// bus from their mediator when they are added to a layer on the stage.
class TutorialStep : public BingoView {
public:
    static constexpr int STEP_0_0_SWITCH_LOBBY = 1;
    static constexpr int STEP_0_ROOM_ENTER = 2;
    static constexpr int STEP_1_BUY_CARD = 3;
    static constexpr int STEP_2_NUMBER_CALLING = 4;
    static constexpr int STEP_3_FIRST_DAUB = 5;
    static constexpr int STEP_3_FURTHER_DAUBS = 6;
    static constexpr int STEP_4_BOOSTER_USE = 7;
    static constexpr int STEP_5_BINGO = 8;
    static constexpr int STEP_6_COLLECTION_SCREEN = 9;
    static constexpr int STEP_7_HOME_BTN = 10;
    static constexpr int STEP_8_BUYCARD2 = 11;
    static constexpr int STEP_9_GAME_SUMMARY = 12;

    using Handler = std::function<void(platform::events::Event&)>;

    // A new step of the id's class (a bare step, which shows nothing and never ends, for any
    // other id), not started and on no layer.
    static std::shared_ptr<TutorialStep> create(int id, const platform::Value& params = platform::Value(nullptr));
    // Maps the step classes of ids 1 to 10 to their mediator.
    static void mapMediators(platform::mvc::MediatorMap& mediatorMap);
    // The params that aim a step's hole at the target as it stands in the layer the step goes on:
    // {"hole": {x, y, width, height}} in base units. Steps 3, 11 and 12 take them.
    static platform::Value aimedAt(const platform::display::DisplayObject& target,
                                   const platform::display::DisplayObject& layer);
    // The same for an area given in the layer's units.
    static platform::Value aimedAt(const platform::display::Rectangle& area);

    TutorialStep();

    virtual void setParam(const platform::Value& params) { _params = params; }
    void addContextEventListener(const std::string& type, Handler handler);
    void removeContextEventListener(const std::string& type);
    void setContextDispatcher(std::shared_ptr<platform::events::EventDispatcher> bus) { _bus = std::move(bus); }
    const std::shared_ptr<platform::events::EventDispatcher>& contextDispatcher() const { return _bus; }
    virtual void start();
    void stop() { _active = false; }
    // Tells the step's owner that it has ended.
    void stepEndEventListener();

    void addMsg(double x, double y, double width, const std::string& text, int lines = 1);
    void addFocusRect(double x, double y, double width, double height);
    void addArrow(double x, double y, int direction);

    int type() const { return _type; }
    bool active() const { return _active; }
    bool cleaned() const { return _cleaned; }
    const std::string& loggerName() const { return _loggerName; }
    const std::shared_ptr<FocusLayer>& focusLayer() const { return _focus; }
    const std::shared_ptr<MsgBody>& message() const { return _msg; }
    const std::shared_ptr<Arrow>& arrow() const { return _arrow; }

    void cleanUp() override;

protected:
    void registerToTimer();
    void deregisterFromTimer();
    virtual void timerListener(platform::events::Event& tick) { (void)tick; }
    // Calls fn after the delay unless the step is cleaned up by then.
    void after(double seconds, std::function<void()> fn);
    // Sends an event on the context bus, when the step has one.
    void sendOnBus(const std::shared_ptr<platform::events::Event>& event);
    // The hole the params aim at, else the given one (base units).
    platform::display::Rectangle hole(double x, double y, double width, double height) const;

    int _type = 0;
    platform::Value _params = platform::Value(nullptr);
    int _scale = 1;
    std::string _loggerName;

private:
    std::shared_ptr<FocusLayer> _focus;
    std::shared_ptr<MsgBody> _msg;
    std::shared_ptr<Arrow> _arrow;
    bool _active = false;
    bool _cleaned = false;
    std::shared_ptr<platform::events::EventDispatcher> _bus;
    std::map<std::string, platform::events::ListenerId> _contextListeners;
    platform::events::ListenerId _timerListener = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo
