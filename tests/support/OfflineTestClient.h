/*
 * Plays a round from the server's messages alone, keeping its own copy of each card. receive()
 * updates that copy at once but queues most of the player's moves, and act(), hooked to the host's
 * afterTick, carries them out once the tick is over. A daub marks the cell, sends it, then checks
 * the card against the host's patterns and claims when one is complete. Booster replies feed the
 * same path, either by marking cells directly or by queueing further daubs.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "OfflineTestHost.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::test {

// A player who daubs every called number of their cards, uses every booster the meter gives and
// claims bingo as soon as a card shows one, the way the client's models judge it.
class OfflineTestClient {
public:
    struct Card {
        // The index in nums is the cell position used in marked, boosters, the patterns and the
        // messages.
        std::vector<int> nums;
        std::set<int> marked;
        std::vector<std::pair<int, int>> boosters;  // id, pos
        // The number the next daub of this card sends as its "seq".
        int seq = 0;
        bool done = false;
    };

    using Send = std::function<void(const std::string& code, const platform::Value& params)>;

    // Hears the server's messages straight from the host, or (listen false) only through
    // receive(); sends through send, by default straight to the manager.
    explicit OfflineTestClient(OfflineTestHost& host, bool useBoosters = true, Send send = {}, bool listen = true)
        : _host(host),
          _useBoosters(useBoosters),
          _send(std::move(send)) {
        if (!_send) {
            _send = [&host](const std::string& code, const platform::Value& params) { host.clientSends(code, params); };
        }
        if (listen) {
            host.onClient = [this](const OfflineTestHost::Sent& m) { receive(m); };
        }
        // The host keeps callbacks that point at this client, so the client must live as long as
        // the host still ticks or sends.
        host.afterTick = [this] { act(); };
    }

    std::vector<Card> cards;
    int daubs = 0;
    int boostersUsed = 0;
    int bingoCalls = 0;

    void receive(const OfflineTestHost::Sent& m) {
        if (m.code == core::SFSProConstants::AENT_JOIN_GAME) {
            joinGame(m.data);
        } else if (m.code == core::SFSProConstants::AEVT_GM_INPROG) {
            const int n = m.data.get("new_number").toInt();
            _pending.push_back([this, n] { daubNumber(n); });
        } else if (m.code == core::SFSProConstants::AEVT_DAUB_CELL) {
            // The flag is set when the move is queued, not when it is sent, so a second message in
            // the same tick queues no second use. The booster reply clears it.
            if (_useBoosters && m.data.get("booster").toInt() > 0 && !_boosterAsked) {
                // The meter's collect button works once per booster.
                _boosterAsked = true;
                _pending.push_back([this] {
                    platform::Value p = platform::Value::object();
                    p.set("value", "boosterUse");
                    ++boostersUsed;
                    _send(core::SFSProConstants::AENT_APLY_BSTR, p);
                });
            }
        } else if (m.code == core::SFSProConstants::AENT_APLY_BSTR) {
            _boosterAsked = false;
            applyBooster(m.data);
        } else if (m.code == core::SFSProConstants::AEVT_CHCk_BNGO) {
            // A negative cid becomes a huge size_t here and fails the bounds check below.
            const auto cid = static_cast<std::size_t>(m.data.get("cid").toInt());
            if (cid < cards.size() && m.data.get("bingo").toInt() == 1) {
                cards[cid].done = true;
            }
        } else if (m.code == core::SFSProConstants::AEVT_GM_FCOUNT && m.data.get("count_down").toInt() < 1) {
            // Calls still queued when the countdown reaches 0 are then dropped by daubNumber().
            _active = false;
        }
    }

    void act() {
        while (!_pending.empty()) {
            // Taken off the queue before it runs, because a move can lead to a reply that queues
            // another. Such a move is run in this same loop.
            auto fn = std::move(_pending.front());
            _pending.pop_front();
            fn();
        }
    }

private:
    void joinGame(const platform::Value& data) {
        cards.clear();
        _active = true;
        const platform::Value all = data.get("cards");
        // Cards are keyed "0", "1" and so on; reading stops at the first gap, so a card's place in
        // the vector is its cid.
        for (std::size_t i = 0; all.has(std::to_string(i)); ++i) {
            const platform::Value c = all.get(std::to_string(i));
            Card card;
            for (const auto& v : c.get("card_nums").elements()) {
                card.nums.push_back(v.toInt());
            }
            for (const auto& b : c.get("all_booster").elements()) {
                card.boosters.emplace_back(b.get("id").toInt(), b.get("pos").toInt());
                // Boosters 3 and 8 mark their cell themselves, so the cell counts towards a
                // pattern without a daub.
                if (b.get("id").toInt() == 3 || b.get("id").toInt() == 8) {
                    card.marked.insert(b.get("pos").toInt());
                }
            }
            for (const auto& p : c.get("mark_seques").elements()) {
                card.marked.insert(p.toInt());
            }
            // Continues after the marks already made: with three entries in "mark_seques" the next
            // daub sends 3, then 4.
            card.seq = static_cast<int>(c.get("mark_seques").length());
            card.done = c.get("active").toInt() == 0;
            cards.push_back(card);
        }
    }

    // Does nothing for a marked cell, so a number reached by both a call and a booster is sent and
    // counted once.
    void daub(std::size_t cid, int pos) {
        Card& card = cards[cid];
        if (card.marked.count(pos) != 0) {
            return;
        }
        platform::Value p = platform::Value::object();
        p.set("cid", static_cast<int>(cid));
        p.set("pos", pos);
        p.set("seq", card.seq++);
        p.set("markWild", false);
        // Marked before sending, so that a reply handled during the send already sees the cell as
        // taken.
        card.marked.insert(pos);
        ++daubs;
        _send(core::SFSProConstants::AEVT_DAUB_CELL, p);
        // Daubing the cell that holds a booster 2 asks for its instant check first. If the answer
        // marks the card done in time, claimIfComplete() below makes no ordinary claim.
        for (const auto& [id, at] : card.boosters) {
            if (id == 2 && at == pos && !card.done) {
                platform::Value q = platform::Value::object();
                q.set("cid", static_cast<int>(cid));
                q.set("pos", pos);
                _send(core::SFSProConstants::AEVT_CHCk_IBNGO, q);
            }
        }
        claimIfComplete(cid);
    }

    void daubNumber(int n) {
        if (!_active) {
            return;
        }
        for (std::size_t cid = 0; cid < cards.size(); ++cid) {
            const auto& nums = cards[cid].nums;
            const auto it = std::find(nums.begin(), nums.end(), n);
            if (it != nums.end()) {
                // The place of the number in nums is its position: a number found at index 7 daubs
                // cell 7.
                daub(cid, static_cast<int>(it - nums.begin()));
            }
        }
    }

    // Sends at most one claim per call, for the first complete pattern. The card becomes done only
    // when the server confirms, so an unconfirmed claim can be repeated after a later mark. With
    // the pattern 0, 5, 10, 15, 20 and all but 20 marked, daubing 20 claims.
    void claimIfComplete(std::size_t cid) {
        Card& card = cards[cid];
        if (card.done) {
            return;
        }
        for (const OfflineSFSPattern& pattern : _host.patterns) {
            // An empty pattern would pass all_of on any card and claim at once; single-cell
            // patterns are skipped too.
            if (pattern.cells.size() < 2) {
                continue;
            }
            if (std::all_of(pattern.cells.begin(), pattern.cells.end(),
                            [&](int p) { return card.marked.count(p) != 0; })) {
                platform::Value q = platform::Value::object();
                q.set("cid", static_cast<int>(cid));
                ++bingoCalls;
                _send(core::SFSProConstants::AEVT_CHCk_BNGO, q);
                return;
            }
        }
    }

    // The reply lists the new boosters under each card's index, in the same form as the cards of a
    // join.
    void applyBooster(const platform::Value& reply) {
        for (std::size_t cid = 0; cid < cards.size(); ++cid) {
            const platform::Value list = reply.get(std::to_string(cid));
            for (const auto& b : list.elements()) {
                const int id = b.get("id").toInt();
                const int pos = b.get("pos").toInt();
                cards[cid].boosters.emplace_back(id, pos);
                if (id == 3 || id == 8) {
                    cards[cid].marked.insert(pos);
                    // This mark uses up a sequence number although no daub is sent, so the next
                    // daub must count past it.
                    ++cards[cid].seq;
                    claimIfComplete(cid);
                } else if (id == 7) {
                    // Booster 7 carries numbers, not positions. Those found on the card are queued
                    // as daubs for act(); entries that are not numbers, or not on the card, are
                    // passed over.
                    for (const auto& v : b.get("data").elements()) {
                        if (!v.isNumber()) {
                            continue;
                        }
                        const auto it = std::find(cards[cid].nums.begin(), cards[cid].nums.end(), v.toInt());
                        if (it != cards[cid].nums.end()) {
                            const std::size_t c = cid;
                            const int at = static_cast<int>(it - cards[cid].nums.begin());
                            _pending.push_back([this, c, at] { daub(c, at); });
                        }
                    }
                }
            }
        }
    }

    OfflineTestHost& _host;
    bool _useBoosters;
    Send _send;
    bool _active = false;
    bool _boosterAsked = false;
    std::deque<std::function<void()>> _pending;
};

}  // namespace bingo::test
