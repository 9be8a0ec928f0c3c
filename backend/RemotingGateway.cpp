#include "backend/RemotingGateway.h"

#include <algorithm>
#include <set>

#include "backend/CarnivalService.h"
#include "backend/PlayerRecord.h"
#include "backend/ServiceFailure.h"
#include "backend/StoreService.h"
#include "backend/TournamentService.h"
#include "backend/ads/AdRewards.h"
#include "platform/net/amf/AmfPacket.h"
#include "platform/value/Json.h"

namespace backend {

namespace {

using platform::Value;
using platform::net::AmfPacket;

// The most chests one call opens.
constexpr std::int64_t kMaxChests = 10;

Value failedEntry(int code, const std::string& message) {
    Value entry = Value::object();
    entry.set("error", code);
    entry.set("message", message);
    return entry;
}

Value fault(const std::string& description) {
    Value status = Value::object();
    status.set("code", "Server.ResourceUnavailable");
    status.set("level", "error");
    status.set("description", description);
    return status;
}

// What a kept reply adds to memory, near enough: its nodes, texts and keys. Parts it shares with
// what the back end holds anyway (the store's catalogue, in every player record) add nothing.
std::size_t heldBytes(const Value& value, const std::set<const void*>& shared) {
    std::size_t bytes = sizeof(Value);
    switch (value.kind()) {
        case platform::ValueKind::String:
            return bytes + value.stringValue().size();
        case platform::ValueKind::ByteArray:
            return bytes + (value.bytes() ? value.bytes()->size() : 0);
        case platform::ValueKind::Array:
            if (shared.count(value.referenceIdentity())) return bytes;
            for (const auto& element : value.elements())
                bytes += heldBytes(element, shared);
            return bytes;
        case platform::ValueKind::Object:
            if (shared.count(value.referenceIdentity())) return bytes;
            for (const auto& key : value.keys())
                bytes += key.size() + heldBytes(value.get(key), shared);
            return bytes;
        default:
            return bytes;
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> RemotingGateway::handle(std::span<const std::uint8_t> body,
                                                                 std::string* error) {
    auto request = AmfPacket::decode(body, error);
    if (!request) return std::nullopt;
    AmfPacket reply;
    reply.version = request->version;
    for (const auto& message : request->messages) {
        if (message.target == "Process.action" && message.body.length() == 1) {
            reply.messages.push_back({message.response + "/onResult", "null", process(message.body.at(0))});
        } else {
            reply.messages.push_back(
                {message.response + "/onStatus", "null", fault("unknown operation " + message.target)});
        }
    }
    return reply.encode();
}

Value RemotingGateway::process(const Value& envelope) {
    Value meta = envelope.get("meta");
    Value replyMeta = Value::object();
    replyMeta.set("comm_sig", meta.get("comm_sig").isNullish() ? Value("") : Value(meta.get("comm_sig").toString()));
    Value reply = Value::object();
    reply.set("meta", replyMeta);

    const auto refuse = [&reply](const std::string& message) {
        Value error = Value::object();
        error.set("message", message);
        reply.set("error", error);
        return reply;
    };
    std::string userId = meta.get("user_id").isNullish() ? "" : meta.get("user_id").toString();
    std::string signature = meta.get("user_sig").isNullish() ? "" : meta.get("user_sig").toString();
    if (!signer_.verify(userId, signature)) return refuse("invalid session signature");
    Value requests = envelope.get("requests");
    if (requests.length() > MAX_CALLS_PER_BATCH)
        return refuse("a batch holds at most " + std::to_string(MAX_CALLS_PER_BATCH) + " calls, this one " +
                      std::to_string(requests.length()));

    const std::string commSig = replyMeta.get("comm_sig").toString();
    const std::string requestText = platform::Json::stringify(requests);
    auto batches = batchesOf(userId);
    std::lock_guard running(batches->running);
    if (auto earlier = replayOf(userId, commSig, requestText)) return *earlier;
    Value responses = Value::array();
    for (const auto& request : requests.elements())
        responses.push(answer(request, Value(userId).toInt64()));
    reply.set("response", responses);
    keep({userId, commSig, requestText, reply, 0});
    return reply;
}

std::optional<Value> RemotingGateway::replayOf(const std::string& userId, const std::string& commSig,
                                               const std::string& requests) const {
    std::lock_guard lock(replayMutex_);
    const auto kept = kept_.find(userId);
    if (kept == kept_.end()) return std::nullopt;
    for (const auto& entry : kept->second.entries) {
        if (entry->commSig == commSig && entry->requests == requests) return entry->reply;
    }
    return std::nullopt;
}

const std::set<const void*>& RemotingGateway::sharedParts() {
    std::call_once(sharedFound_, [this] {
        if (!store_) return;
        // A weekday's sales list is a list of its own, but its offers are the shared ones.
        const Value sales = store_->catalog().allSales();
        shared_ = {store_->catalog().storeData().referenceIdentity(), sales.referenceIdentity()};
        for (const auto& offer : sales.elements())
            shared_.insert(offer.referenceIdentity());
    });
    return shared_;
}

void RemotingGateway::keep(Answered answered) {
    answered.bytes = answered.userId.size() + answered.commSig.size() + answered.requests.size() +
                     heldBytes(answered.reply, sharedParts());
    if (answered.bytes > replayLimits_.bytesPerPlayer) return;
    // Let go of after the lock: taking a large answer apart would hold every other batch up.
    Replays dropped;
    std::lock_guard lock(replayMutex_);
    const std::string userId = answered.userId;
    auto& kept = kept_[userId];
    kept.bytes += answered.bytes;
    keptBytes_ += answered.bytes;
    kept.entries.push_back(replays_.insert(replays_.end(), std::move(answered)));
    while (kept.entries.size() > REPLAYS_KEPT || kept.bytes > replayLimits_.bytesPerPlayer)
        forget(kept.entries.front(), dropped);
    while (keptBytes_ > replayLimits_.bytesTotal)
        forget(replays_.begin(), dropped);
}

void RemotingGateway::forget(Replays::iterator entry, Replays& dropped) {
    const auto kept = kept_.find(entry->userId);
    auto& entries = kept->second.entries;
    entries.erase(std::find(entries.begin(), entries.end(), entry));
    kept->second.bytes -= entry->bytes;
    keptBytes_ -= entry->bytes;
    if (entries.empty()) kept_.erase(kept);
    dropped.splice(dropped.end(), replays_, entry);
}

std::size_t RemotingGateway::replayBytes() const {
    std::lock_guard lock(replayMutex_);
    return keptBytes_;
}

std::size_t RemotingGateway::replayBytes(const std::string& userId) const {
    std::lock_guard lock(replayMutex_);
    const auto kept = kept_.find(userId);
    return kept == kept_.end() ? 0 : kept->second.bytes;
}

std::shared_ptr<RemotingGateway::PlayerBatches> RemotingGateway::batchesOf(const std::string& userId) {
    std::lock_guard lock(playersMutex_);
    auto& batches = batches_[userId];
    if (!batches) batches = std::make_shared<PlayerBatches>();
    return batches;
}

void RemotingGateway::sessionStarted(const std::string& userId) {
    auto batches = batchesOf(userId);
    std::lock_guard running(batches->running);
    Replays dropped;
    std::lock_guard lock(replayMutex_);
    while (kept_.count(userId))
        forget(kept_.at(userId).entries.front(), dropped);
}

Value RemotingGateway::answer(const Value& request, std::int64_t userId) {
    if (!request.isArray() || !request.at(0).isString()) return failedEntry(kErrorMalformed, "malformed request");
    std::string api = request.at(0).stringValue();
    if (api == "User.get") return userData(userId);
    if (bonuses_ && BonusService::answers(api)) return bonuses_->answer(api, request.at(1), userId, serverTime_());
    if (store_ && api == "StoreData.buy") return store_->buy(request.at(1), userId);
    if (store_ && api == "Gstore.get") return store_->verifyPurchase(request.at(1), userId);
    if (api == "Request.acceptReq" && gifts_) return gifts_->accept(request.at(1), userId);
    if (ads_ && ads_->handles(api)) return ads_->answer(api, request.at(1), userId);
    if (carnival_ && CarnivalService::answers(api)) return carnival_->answer(api, request.at(1), userId, serverTime_());
    if (tournament_ && TournamentService::answers(api))
        return tournament_->answer(api, request.at(1), userId, serverTime_());
    if (api == "Level.levelUp") return levelUp(request.at(1), userId);
    if (api == "Chest.unlockBox") return unlockBox(request.at(1), userId);
    if (api == "Collections.comColl" || api == "Collections.rstColl" || api == "Collections.saveExtra" ||
        api == "Collections.compCone" || api == "Collections.shop" || api == "Collections.compSubItm")
        return collectionCall(api, request.at(1), userId);
    if (auto call = calls_.find(api); call != calls_.end()) return call->second(request.at(1), userId);
    return failedEntry(kErrorUnsupported, "not available on the loopback back end: " + api);
}

// Read in one unit, which starts one read transaction rather than one for every part, and sees
// one state of the records. The carnival's week may begin anew, which writes: then that is done
// first, outside the unit.
Value RemotingGateway::userData(std::int64_t userId) {
    const std::int64_t now = serverTime_();
    std::optional<Database::Transaction> reading(players_.reading());
    std::optional<std::int64_t> weekLeft;
    if (carnival_) weekLeft = carnival_->weekLeft(userId, now);
    if (carnival_ && !weekLeft) {
        reading.reset();
        weekLeft = carnival_->week(userId, now);
        reading.emplace(players_.reading());
    }
    auto player = players_.find(userId);
    if (!player) return failedEntry(kErrorNoPlayer, "no such player");
    Value record = PlayerRecord::build(*player, now);
    if (store_) {
        record.set("store_data", store_->catalog().storeData());
        record.set("popup_data", store_->catalog().salesData(now));
    }
    if (ads_ && ads_->enabled()) record.set("show_ads", 1);
    if (carnival_) record.set("soloBingo", carnival_->soloBingo(userId, *weekLeft));
    if (tournament_) record.get("user_info").set("tour_time_left", tournament_->freeEntryLeft(userId, now));
    if (collections_) record.set("collections", collections_->records(userId));
    if (gifts_) record.set("gifts_info", gifts_->giftsInfo(*player));
    if (bonuses_) bonuses_->decorate(record, *player, now);
    return record;
}

// One level at a time, and only with the experience the back end has recorded for the player (the
// game server books every round's): the stored level rises by one and the reward of the level
// completed is paid into the stored counters. Asking again for the level already reached answers its record
// without paying again, so a client that lost an answer can ask again.
Value RemotingGateway::levelUp(const Value& params, std::int64_t userId) {
    auto player = players_.find(userId);
    if (!player) return failedEntry(kErrorNoPlayer, "no such player");
    const Value wanted = params.get("new_level");
    if (!wanted.isNumber()) return failedEntry(kErrorMalformed, "new_level is missing");
    const std::int64_t level = wanted.toInt64();
    if (level == player->level) return PlayerRecord::levelRange(level);
    if (level != player->level + 1) return failedEntry(kErrorRefused, "not the next level");
    if (player->xp < PlayerRecord::levelStart(level)) return failedEntry(kErrorRefused, "not enough experience");
    const Value reward = PlayerRecord::levelReward(player->level);
    PlayerStore::Delta paid;
    paid.level = 1;
    paid.chips = reward.get("1").toInt64();
    paid.coins = reward.get("2").toInt64();
    paid.boosters = reward.get("3").toInt64();
    paid.keys = reward.get("4").toInt64();
    // Only from the level read above: a second call racing this one pays nothing.
    if (!players_.addProgress(userId, paid, player->level)) return failedEntry(kErrorRefused, "not saved");
    return PlayerRecord::levelRange(level);
}

// Opens as many chests as asked for and as the player has keys, one key each; every chest holds
// one reward of the server's choosing, paid into the stored counters.
Value RemotingGateway::unlockBox(const Value& params, std::int64_t userId) {
    auto player = players_.find(userId);
    if (!player) return failedEntry(kErrorNoPlayer, "no such player");
    const Value qty = params.get("qty");
    if (!qty.isNumber()) return failedEntry(kErrorMalformed, "qty is missing");
    const std::int64_t opened =
        std::clamp<std::int64_t>(qty.toInt64(), 0, std::min<std::int64_t>(player->keys, kMaxChests));
    static const char* const kTypes[] = {"2", "1", "3", "1"};
    static const std::int64_t kQuantities[] = {500, 250, 2, 400};
    Value rewards = Value::array();
    PlayerStore::Delta paid;
    for (std::int64_t i = 0; i < opened; ++i) {
        const std::size_t pick = static_cast<std::size_t>((player->level + player->keys + i) % 4);
        Value reward = Value::object();
        reward.set(kTypes[pick], std::to_string(kQuantities[pick]));
        if (pick == 0)
            paid.coins += kQuantities[pick];
        else if (pick == 2)
            paid.boosters += kQuantities[pick];
        else
            paid.chips += kQuantities[pick];
        rewards.push(platform::Json::stringify(reward));
    }
    paid.keys = -opened;
    // The keys are checked again where they are spent, so two calls at once never open more.
    if (opened > 0 && !players_.addProgress(userId, paid)) return failedEntry(kErrorRefused, "not saved");
    return rewards;
}

// The claim and the reset are judged on the stored collection; the client's word only names the
// room and the level. A saved list is checked for its form and kept as it is.
Value RemotingGateway::collectionCall(const std::string& api, const Value& params, std::int64_t userId) {
    if (!collections_) return failedEntry(kErrorUnsupported, "no collections on this back end");
    const Value room = params.get("room_id");
    if (room.isNullish() || room.toString().empty()) return failedEntry(kErrorMalformed, "room_id is missing");
    std::string reason;
    std::optional<Value> answer;
    if (api == "Collections.comColl") {
        const Value level = params.get("level");
        if (!level.isNumber() && !level.isString()) return failedEntry(kErrorMalformed, "level is missing");
        answer = collections_->claim(userId, room.toString(), level.toInt(), &reason);
    } else if (api == "Collections.compCone") {
        const Value cone = params.get("cone_num");
        if (!cone.isNumber() && !cone.isString()) return failedEntry(kErrorMalformed, "cone_num is missing");
        answer = collections_->completeCone(userId, room.toString(), cone.toInt(), &reason);
    } else if (api == "Collections.shop") {
        // The client names the gift; its price and the balance are the back end's own.
        const Value item = params.get("itm_id");
        if (!item.isString() && !item.isNumber()) return failedEntry(kErrorMalformed, "itm_id is missing");
        answer = collections_->shop(userId, room.toString(), item.toString(), &reason);
    } else if (api == "Collections.compSubItm") {
        const Value item = params.get("itm_id");
        const Value level = params.get("level");
        if ((!item.isNumber() && !item.isString()) || (!level.isNumber() && !level.isString()))
            return failedEntry(kErrorMalformed, "itm_id or level is missing");
        answer = collections_->completeSubItem(userId, room.toString(), std::to_string(item.toInt()), level.toInt(),
                                               &reason);
    } else if (api == "Collections.saveExtra") {
        answer = collections_->saveExtra(userId, room.toString(), params.get("extra_data"), &reason);
    } else {
        answer = collections_->reset(userId, room.toString(), &reason);
    }
    return answer ? *answer : failedEntry(kErrorRefused, reason);
}

}  // namespace backend
