/*
 * Advances a client and a server clock from one repeating host callback and dispatches both in a
 * GameTimerEvent on each tick it handles. run() and halt() start and cancel the interval, and the
 * public start, pause, resume and stop calls go through them, guarded by _timerMade. After the
 * first tick both clocks move by the same step, so their difference holds until a new server time
 * is handed in, and parseToServerTime() shifts dates by it.
 */
#include "core/services/GameTimer.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "core/GameEnvironment.h"
#include "core/events/GameTimerEvent.h"

namespace core {

using platform::Value;

namespace {

double invalidDate() {
    return std::numeric_limits<double>::quiet_NaN();
}

// "Y/M/D", optionally followed by " H:M" or " H:M:S" (or a "T" in place of the blank).
double parseLocalDate(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char separator = 0;
    int used = 0;
    // %n is not counted in fields, and used keeps the end of the last complete part: 10 for
    // 2026/12/26, 16 with 10:30 added and 19 with 10:30:00.
    int fields = std::sscanf(text.c_str(), "%d/%d/%d%n%c%d:%d%n:%d%n", &year, &month, &day, &used, &separator, &hour,
                             &minute, &used, &second, &used);
    if (fields < 3 || (fields >= 4 && separator != ' ' && separator != 'T')) return invalidDate();
    if (fields == 4 || fields == 5) return invalidDate();
    if (static_cast<std::size_t>(used) != text.size()) return invalidDate();
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 || hour < 0 ||
        minute < 0 || second < 0 || year < 1900 || year > 9999) {
        return invalidDate();
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    return seconds == -1 ? invalidDate() : static_cast<double>(seconds) * 1000;
}

}  // namespace

GameTimer::GameTimer() {
    makeTimer();
}

GameTimer::~GameTimer() {
    halt();
}

void GameTimer::makeTimer() {
    auto env = GameEnvironment::current();
    _delay = env ? env->getInt(GameEnvironment::KEY_TIMER_DELAY) : 0;
    _timerMade = true;
    _handlerAttached = true;
}

void GameTimer::run() {
    // A non-zero id means the interval is running, so a second start does not add another one.
    if (_interval) return;
    _host = platform::host::Host::current();
    if (!_host) return;
    _interval = _host->setInterval(_delay, [this] { tick(); });
}

void GameTimer::halt() {
    if (_interval && _host) _host->cancel(_interval);
    _interval = 0;
}

void GameTimer::startTimer() {
    if (!_timerMade) makeTimer();
    _handlerAttached = true;
    run();
}

void GameTimer::pause() {
    if (_timerMade) halt();
}

void GameTimer::resume() {
    if (_timerMade) run();
}

void GameTimer::stopTimer() {
    if (!_timerMade) return;
    halt();
    _handlerAttached = false;
}

void GameTimer::initServerTime(double seconds) {
    _serverTime = seconds * 1000;
}

void GameTimer::tick() {
    if (!_handlerAttached || !_host) return;
    std::int64_t now = _host->now();
    double delta = 0;
    if (_clientTime > -1) {
        // A pause leaves _oldAppTime alone, so the first tick after resume() carries the whole gap
        // in its step and the clocks catch up.
        delta = static_cast<double>(now - _oldAppTime);
        _clientTime += delta;
        if (_serverTime > -1) _serverTime += delta;
    } else {
        _clientTime = _host->wallTime();
    }
    _oldAppTime = now;
    auto vo = std::make_shared<GameTimerVO>();
    vo->setClientTime(nsVOSetterKey(), _clientTime);
    vo->setServerTime(nsVOSetterKey(), _serverTime);
    vo->setDelta(nsVOSetterKey(), delta);
    dispatch(std::make_shared<GameTimerEvent>(GameTimerEvent::TIMER, vo));
}

Value GameTimer::serverTimeInDate() const {
    return Value::date(_serverTime > -1 ? _serverTime : invalidDate());
}

Value GameTimer::parseToServerTime(const std::string& text) {
    std::string changed = text;
    int replaced = 0;
    for (char& c : changed) {
        if (replaced == 5) break;
        if (c == '-') {
            c = '/';
            ++replaced;
        }
    }
    log("after parse - " + changed);
    double local = parseLocalDate(changed);
    // While the server clock is unset the date is taken as it stands.
    double shift = _serverTime > -1 && _clientTime > -1 ? _serverTime - _clientTime : 0;
    return Value::date(std::isnan(local) ? local : local + shift);
}

void GameTimer::cleanUp() {
    // stopTimer() returns early once _timerMade is false, so the flag is cleared after it; a later
    // startTimer() then reads the delay anew.
    stopTimer();
    _timerMade = false;
    BaseService::cleanUp();
}

}  // namespace core
