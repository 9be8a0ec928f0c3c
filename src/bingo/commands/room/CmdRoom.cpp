/*
 * Gives the room commands a common frame: execute() fetches model and view, calls the subclass's
 * run() and then the base's execute(). A subclass that has to wait sets its detain counter inside
 * run(), before that last call.
 */
#include "bingo/commands/room/CmdRoom.h"

#include "bingo/events/LoggerEvent.h"
#include "bingo/vo/logger/LoggerType1XPVO.h"
#include "core/utils/Log.h"

namespace bingo {

void CmdRoom::execute() {
    _model = getInjectedInstance<RoomModel>();
    _view = getInjectedInstance<RoomView>();
    run();
    BingoCommand::execute();
}

std::shared_ptr<BingoView> CmdRoom::makeView(const char* classKey) const {
    const auto cls = _model ? _model->getClass(classKey) : platform::mvc::ClassRef();
    auto view = cls ? std::dynamic_pointer_cast<BingoView>(cls.create()) : nullptr;
    if (!view) {
        // The empty iterator stands in when there is no model; the test of _model below comes
        // first, so it is not compared.
        const auto it =
            _model ? _model->classMap().find(classKey) : std::map<std::string, std::string>::const_iterator();
        const std::string name = _model && it != _model->classMap().end() ? it->second : std::string();
        core::Log::logError("The room has no view class under " + std::string(classKey) + ": " + name);
    }
    return view;
}

void CmdRoom::trace(const std::string& message) {
    dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_XP_1, std::make_shared<LoggerType1XPVO>(message)));
}

}  // namespace bingo
