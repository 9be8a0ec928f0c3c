#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseService.h"
#include "core/ns/nsVOSetter.h"
#include "platform/host/Host.h"

namespace core {

// The one clock of the client: a repeating host timer that puts a GameTimerEvent on the context
// bus every "base_timerDelay" ms, carrying the client clock (wall time at the first tick, then
// advanced by the measured steps), the server clock (-1 until handed in) and the step.
class GameTimer : public BaseService, nsVOSetter::Open {
public:
    GameTimer();
    ~GameTimer() override;

    void startTimer();
    // Stops the ticks without touching the clocks; resume() starts them again.
    void pause();
    void resume();
    // Stops the ticks and detaches the handler; startTimer() attaches it again.
    void stopTimer();
    void initServerTime(double seconds);

    double clientTime() const { return _clientTime; }
    double serverTime() const { return _serverTime; }
    // The server clock as a date (invalid while it is unset).
    platform::Value serverTimeInDate() const;
    // A server date text ("2026-12-26 10:30:00": "-" separated date, then the time) read as
    // local time and shifted onto the server clock; an unreadable text gives an invalid date.
    platform::Value parseToServerTime(const std::string& text);

    void cleanUp() override;

private:
    void makeTimer();
    void run();
    void halt();
    void tick();

    platform::host::Host* _host = nullptr;
    bool _timerMade = false;
    bool _handlerAttached = false;
    std::int64_t _delay = 0;
    platform::host::Host::Id _interval = 0;
    std::int64_t _oldAppTime = 0;
    double _clientTime = -1;
    double _serverTime = -1;
};

}  // namespace core
