/*
 * Takes one drawn number from the server's reply, checks it through callOf() and passes it first
 * to the game screen, then to the room model. Numbers that arrive while no round is marked active
 * are dropped silently.
 */
#include "bingo/commands/room/CmdGmNumberDraw.h"

#include <cmath>

#include "bingo/commands/room/RoundMarks.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdGmNumberDraw, "com.torvik.bingo.commands.room::CmdGmNumberDraw")

namespace bingo {

std::shared_ptr<VONumberCalling> CmdGmNumberDraw::callOf(int number) {
    if (number < 1 || number > 75) return nullptr;
    auto call = std::make_shared<VONumberCalling>();
    call->setValue(nsVOSetterKey(), number);
    return call;
}

void CmdGmNumberDraw::run() {
    auto in = injector();
    auto* reply = dynamic_cast<core::GameEvent*>(event.get());
    if (!in || !reply || !RoundMarks::isRoundActive(*in)) return;
    const auto value = reply->eventData()->data().get("new_number");
    const double number = value.toNumber();
    // Compared with its floor so that 12.5 is refused instead of being cut to 12; a value that is
    // not a number fails the comparison too.
    const auto call = number == std::floor(number) ? callOf(value.toInt()) : nullptr;
    if (!call) {
        log("ERROR - a drawn number outside 1 to 75 is ignored", value);
        return;
    }
    if (_view) {
        if (auto* screen = _view->gameScreen()) screen->newNumberCall(call);
    }
    if (_model) _model->setNewNumberCall(nsModelSetterKey(), call->value());
}

}  // namespace bingo
