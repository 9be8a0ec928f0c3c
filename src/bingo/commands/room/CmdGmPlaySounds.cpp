/*
 * Plays a request's names as a chain: playNext() sends one file with a callback, and finished()
 * moves on to the next. _next is the index after the file now playing. The detain counter keeps
 * the command waiting until the list ends or the timer of a file runs out.
 */
#include "bingo/commands/room/CmdGmPlaySounds.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/room/RoomModel.h"
#include "core/events/sound/SoundPlayEventCustom.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::CmdGmPlaySounds, "com.torvik.bingo.commands.room::CmdGmPlaySounds")

namespace bingo {

void CmdGmPlaySounds::execute() {
    const auto model = getInjectedInstance<RoomModel>();
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    auto* request = dynamic_cast<core::GameEvent*>(event.get());
    _request = request ? request->eventDataAs<VOPlayGameSound>() : nullptr;
    if (model && settings && _request) _voices = VoiceSet::ofRoom(*settings, model->xmlId());
    // Without a room, settings, request or voice set there is nothing to wait for, so the command
    // ends here. The order matters: _voices is set only when _request exists.
    if (!_voices || _request->soundNames().empty()) {
        BingoCommand::execute();
        return;
    }
    setDetainCounter(1);
    playNext();
}

void CmdGmPlaySounds::playNext() {
    if (_next >= _request->soundNames().size()) {
        release();
        return;
    }
    // Advanced before the file is sent, because finished() expects index + 1 to equal _next even
    // if the answer comes at once.
    const std::size_t index = _next++;
    auto self = std::static_pointer_cast<CmdGmPlaySounds>(shared_from_this());
    // Each file gets its own full time-out, so the previous file's timer must not run on.
    if (_timeout) _timeout->kill();
    // Held weakly: the command keeps this call, and the command map keeps the command while it waits.
    std::weak_ptr<CmdGmPlaySounds> weak = self;
    _timeout = platform::tween::TweenEngine::shared().delayedCall(FILE_TIMEOUT_SECONDS, [weak, index] {
        auto waiting = weak.lock();
        if (!waiting) return;
        waiting->log("ERROR - the voice file did not play in time",
                     waiting->_voices->fileOf(waiting->_request->soundNames()[index]));
        waiting->release();
    });
    auto vo = std::make_shared<core::EventVOSoundPlayCustom>(
        _voices->fileOf(_request->soundNames()[index]), _request->type(), "", static_cast<int>(_request->volume()), 1);
    dispatch(
        std::make_shared<core::SoundPlayEventCustom>(vo, platform::Callback([self, index] { self->finished(index); })));
}

void CmdGmPlaySounds::finished(std::size_t index) {
    // A late answer for a file already given up on changes nothing.
    if (index + 1 != _next || detainCounter() < 1) return;
    playNext();
}

// Stops the timer with the command, so that it cannot report a time-out afterwards.
void CmdGmPlaySounds::cleanUp() {
    if (_timeout) _timeout->kill();
    _timeout.reset();
    BingoCommand::cleanUp();
}

}  // namespace bingo
