/*
 * Turns the server's answer to a join into a running round. The old screen goes first, then the
 * model is filled, and only then are the game screen and card views asked for, since those are
 * built from the model. The chart is marked last because it belongs to the game screen. Trace
 * messages between the steps show how far a join came.
 */
#include "bingo/commands/room/CmdGmJoinGame.h"

#include <exception>

#include "bingo/commands/room/RoundMarks.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/models/room/card/CardRecord.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/ValueHelpers.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdGmJoinGame, "com.torvik.bingo.commands.room::CmdGmJoinGame")

namespace bingo {

using platform::Value;

namespace {

// The card records by their "id", as a list with a gap wherever an id is missing.
std::vector<Value> recordsByIndex(const Value& cards) {
    std::vector<Value> records;
    auto place = [&](const Value& record) {
        // Entries that are not objects or have a negative id are dropped, as the id becomes an
        // index. Ids 0 and 2 give a list of three with an empty slot 1; of two records with the
        // same id the later one stays.
        if (!record.isObject()) return;
        const int id = record.get("id").toInt();
        if (id < 0) return;
        if (static_cast<std::size_t>(id) >= records.size()) records.resize(static_cast<std::size_t>(id) + 1);
        records[static_cast<std::size_t>(id)] = record;
    };
    if (cards.isArray()) {
        for (const auto& record : cards.elements())
            place(record);
    } else if (cards.isObject()) {
        for (const auto& key : cards.keys())
            place(cards.get(key));
    }
    return records;
}

}  // namespace

void CmdGmJoinGame::run() {
    auto* reply = dynamic_cast<core::GameEvent*>(event.get());
    if (!reply) return;
    core::Guard::reported([&] { join(reply->eventData()->data()); });
}

void CmdGmJoinGame::join(const Value& data) {
    trace("gameJoinResponse");
    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::REMOVE_BUY_CARD));
    trace("buyCardViewRemoved");
    // CmdGmNumberDraw drops numbers while this mark is off, so it is set before the cards are
    // worked through.
    if (auto in = injector()) RoundMarks::setRoundActive(*in, true);
    if (!_model) {
        log("ERROR - a round joined without a room");
        return;
    }
    _model->setDaubCount(nsModelSetterKey(), data.get("daub_cntr").toInt());
    _model->setCalledNumbers(nsModelSetterKey(), data.get("numbers_called"));
    _model->setUserActiveGameStatus(nsModelSetterKey(), true);
    trace("roomModelSet");

    const int rows = _model->numRows();
    const int cols = _model->numCols();
    const auto records = recordsByIndex(data.get("cards"));
    // Empty slots are passed on as null rather than skipped, so that a card's index in the model
    // stays equal to its server id.
    for (std::size_t index = 0; index < records.size(); ++index) {
        // A copy, so that other listeners of the reply still see the server's flat numbers.
        auto record = records[index].isObject() ? core::ValueHelpers::cloneObj(records[index]) : Value(nullptr);
        if (record.isObject()) {
            record.set("total_rows", rows);
            record.set("total_cols", cols);
            // The model's own rows and columns decide how the flat list is cut up, so both must be
            // known before any card is added.
            record.set("card_nums", CardRecord::toColumns(record.get("card_nums"), cols, rows));
        }
        _model->addCard(nsModelSetterKey(), static_cast<unsigned>(index), record);
    }
    trace("cardModelsAdded");

    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::ADD_GAMESCREEN));
    trace("afterGameScreenAdd");
    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::ADD_CARDS_VIEWS));
    trace("afterCardsAdd");

    // Looked up only now, because the game screen is asked for by ADD_GAMESCREEN above. Without a
    // screen or chart the marking is skipped and the cards stay as they are.
    auto* screen = _view ? _view->gameScreen() : nullptr;
    if (auto* chart = screen ? screen->numberChart() : nullptr) {
        for (const int number : _model->calledNumbers())
            chart->select(number);
    }
    trace("afterNumberChartInit");
}

}  // namespace bingo
