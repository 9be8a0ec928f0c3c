/*
 * Turns a client message into a handler and runs it. getHandlerType picks the class by command
 * code; processClientMsg then unpacks the message, finds the card it names and hands the fields to
 * the virtual process of that class. Derived handlers therefore rely on _clientData and _card
 * being set before process runs. Any failed check ends in a log line and no call to process.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSIncomingHandlerBase.h"

#include <cmath>

#include "bingo/offlinegameplay/sfs/OfflineBingoSFSManager.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSIHApplyBoosters.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSIHBuyCard.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSIHCheckBingo.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSIHCheckInstantBingo.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSIHDaubCell.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSIHDaubFreeCell.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSIHDaubSplCell.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo {

namespace {
constexpr const char* kNoGame = "No active Game Fount. So Ignoring the client Msg";
}

std::unique_ptr<OfflineSFSIncomingHandlerBase>
OfflineSFSIncomingHandlerBase::getHandlerType(const platform::Value& message, const OfflineSFSBingoGame* game,
                                              OfflineSFSHost& host, OfflineBingoSFSManager& manager) {
    const std::string cmd = message.get("cmd").toString();
    // Buying is matched before the round test because it must also work when no round exists.
    if (cmd == core::SFSProConstants::AEVT_BUY_CARDS) {
        return std::make_unique<OfflineSFSIHBuyCard>(host, manager);
    }
    if (game != nullptr) {
        if (cmd == core::SFSProConstants::AEVT_DAUB_CELL) return std::make_unique<OfflineSFSIHDaubCell>(host, manager);
        if (cmd == core::SFSProConstants::AENT_APLY_BSTR)
            return std::make_unique<OfflineSFSIHApplyBoosters>(host, manager);
        if (cmd == core::SFSProConstants::AEVT_DAUB_FCELL)
            return std::make_unique<OfflineSFSIHDaubFreeCell>(host, manager);
        if (cmd == core::SFSProConstants::AEVT_DAUB_SPECL)
            return std::make_unique<OfflineSFSIHDaubSplCell>(host, manager);
        if (cmd == core::SFSProConstants::AEVT_CHCk_IBNGO)
            return std::make_unique<OfflineSFSIHCheckInstantBingo>(host, manager);
        if (cmd == core::SFSProConstants::AEVT_CHCk_BNGO)
            return std::make_unique<OfflineSFSIHCheckBingo>(host, manager);
    }
    // Reached by unknown codes, and by known ones other than buying when game is null.
    return std::make_unique<OfflineSFSIncomingHandlerBase>(host, manager);
}

// Accepts only finite whole numbers of at most 1e9 in size, which keeps the final cast within a
// 32-bit int: 7.0 gives 7, while 7.5, NaN or a string gives the fallback.
int OfflineSFSIncomingHandlerBase::intField(const platform::Value& fields, const char* key, int fallback) {
    const platform::Value v = fields.get(key);
    if (!v.isNumber()) {
        return fallback;
    }
    const double d = v.toNumber();
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e9) {
        return fallback;
    }
    return static_cast<int>(d);
}

OfflineSFSBingoGame* OfflineSFSIncomingHandlerBase::game() const {
    return _manager.game();
}

void OfflineSFSIncomingHandlerBase::processClientMsg(const platform::Value& message) {
    _command = message.get("cmd").toString();
    const platform::Value fields = message.get("paramObj");
    // Anything but an object is replaced by an empty one, so process can look up keys without
    // checking the type.
    _clientData = fields.isObject() ? fields : platform::Value::object();
    // A "cid" is resolved even for handlers that need no card, so naming an unknown card or having
    // no round stops those too.
    if (_clientData.has("cid")) {
        OfflineSFSBingoGame* round = game();
        if (round == nullptr) {
            host().log(kNoGame);
            return;
        }
        _card = round->getCard(intField(_clientData, "cid"));
        if (_card == nullptr) {
            host().log("No card " + _clientData.get("cid").toString() + " in the round. So Ignoring the client Msg");
            return;
        }
    }
    // Catches card commands sent without a "cid"; past this point a handler whose needsCard is
    // true can use _card without a null test.
    if (needsCard() && _card == nullptr) {
        host().log("No card named in " + _command + ". So Ignoring the client Msg");
        return;
    }
    process(_clientData);
}

void OfflineSFSIncomingHandlerBase::process(const platform::Value&) {
    host().log("Process");
}

}  // namespace bingo
