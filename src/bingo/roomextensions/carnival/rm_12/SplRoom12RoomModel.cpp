#include "bingo/roomextensions/carnival/rm_12/SplRoom12RoomModel.h"

#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenView.h"
#include "bingo/roomextensions/carnival/rm_12/SplRoom12CardView.h"
#include "bingo/view/room/RoomView.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom12RoomModel, "com.torvik.bingo.roomextensions.carnival.rm_12::SplRoom12RoomModel")

namespace bingo {

SplRoom12RoomModel::SplRoom12RoomModel() {
    _textForHTPComp = {"286", "293", "294", "295"};
}

int SplRoom12RoomModel::outcomeOf(int mark) const {
    if (mark < 0) return 0;
    if (static_cast<std::size_t>(mark) < _outcomes.size()) return _outcomes[static_cast<std::size_t>(mark)];
    // The back end did not answer for the mark: it counts as a miss rather than holding the game.
    return _failedSaves > 0 ? 0 : -1;
}

void SplRoom12RoomModel::gameStarted() {
    _outcomes.clear();
    _failedSaves = 0;
}

void SplRoom12RoomModel::markRecorded() {
    makeUpdateCall();
}

void SplRoom12RoomModel::progressSaved(const platform::Value& reply) {
    const platform::Value outcomes = reply.get("outcomes");
    if (outcomes.isArray()) {
        _outcomes.clear();
        for (const auto& v : outcomes.elements())
            _outcomes.push_back(v.isNumber() && v.toInt() == 1 ? 1 : 0);
    } else {
        ++_failedSaves;
    }
    auto view = getInjectedInstance<RoomView>();
    auto* screen = view ? dynamic_cast<CarnivalGameScreenView*>(view->gameScreenView().get()) : nullptr;
    if (auto card = screen ? std::dynamic_pointer_cast<SplRoom12CardView>(screen->getCard(0)) : nullptr)
        card->outcomesKnown();
}

}  // namespace bingo
