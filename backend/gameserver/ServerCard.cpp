#include "backend/gameserver/ServerCard.h"

#include <algorithm>

namespace backend {

namespace {

platform::Value intList(const std::vector<int>& values)
{
    auto list = platform::Value::array();
    for (int v : values)
        list.push(platform::Value(v));
    return list;
}

}

ServerCard::ServerCard(int id, std::vector<int> numbers)
    : _id(id), _numbers(std::move(numbers))
{
    _marked.assign(_numbers.size(), false);
}

bool ServerCard::mark(int pos)
{
    if (!validPos(pos) || _marked[pos])
        return false;
    _marked[pos] = true;
    _markSeq.push_back(pos);
    return true;
}

std::vector<int> ServerCard::freePositions() const
{
    std::vector<int> free;
    for (int pos = 0; pos < cellCount(); ++pos) {
        const bool hasBooster = std::any_of(_boosters.begin(), _boosters.end(), [pos](const Booster& b) { return b.pos == pos; });
        if (!_marked[pos] && !hasBooster)
            free.push_back(pos);
    }
    return free;
}

bool ServerCard::hasBoosterAt(int id, int pos) const
{
    return std::any_of(_boosters.begin(), _boosters.end(), [&](const Booster& b) { return b.id == id && b.pos == pos; });
}

void ServerCard::winBingo(int rank)
{
    ++_bingoCount;
    _active = false;
    if (_rank < 0)
        _rank = rank;
}

platform::Value ServerCard::toWire() const
{
    auto card = platform::Value::object();
    card.set("id", platform::Value(_id));
    card.set("card_nums", intList(_numbers));
    const std::vector<int> hidden(_numbers.size(), 0);
    card.set("bhid_set1", intList(hidden));
    card.set("bhid_set2", intList(hidden));
    std::vector<int> markValues;
    for (int pos : _markSeq)
        markValues.push_back(_numbers[pos]);
    card.set("mark_seques", intList(_markSeq));
    card.set("mark_values", intList(markValues));
    auto boosters = platform::Value::array();
    for (const auto& b : _boosters) {
        auto entry = platform::Value::object();
        entry.set("type", platform::Value(b.type));
        entry.set("id", platform::Value(b.id));
        entry.set("pos", platform::Value(b.pos));
        boosters.push(entry);
    }
    card.set("all_booster", boosters);
    card.set("bingo_cnt", platform::Value(_bingoCount));
    card.set("badbingo_cnt", platform::Value(_badBingoCount));
    card.set("active", platform::Value(_active ? 1 : 0));
    card.set("rank", platform::Value(_rank));
    card.set("item_id", platform::Value(0));
    card.set("active_crd_bst", platform::Value(_wildActive ? 1 : -1));
    card.set("lst_col_itm", platform::Value("-1"));
    card.set("mark_wild", platform::Value::array());
    card.set("mark_patrns", platform::Value::array());
    return card;
}

}
