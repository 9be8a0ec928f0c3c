/*
 * Reads, checks and scores the progress of a carnival game without keeping state of its own.
 * Outside data enters through parseProgress, which rejects it whole if one part is wrong; the
 * other progress methods build on the order and uniqueness it establishes. The plain daub count of
 * a progress then selects a reward from the sorted thresholds of a price. The duck-hunt and
 * merry-go-round helpers at the end are plain arithmetic on cells and slots.
 */
#include "rules/carnival/CarnivalRules.h"

#include <algorithm>
#include <cmath>

#include "platform/value/Json.h"

namespace bingo {

using platform::Value;

namespace {

// A missing list reads as empty, while one bad entry rejects the whole list, so a caller never
// works on a partly read one.
std::optional<std::vector<int>> positions(const Value& list) {
    if (list.isNullish()) return std::vector<int>{};
    if (!list.isArray() || list.length() > static_cast<std::size_t>(CarnivalRules::CELLS)) return std::nullopt;
    std::vector<int> out;
    for (const auto& v : list.elements()) {
        // Entries that are neither number nor string become NaN and fail the next test. The range
        // is checked before the cast, because casting a double that does not fit an int is
        // undefined.
        const double n = v.isNumber() || v.isString() ? v.toNumber() : std::nan("");
        if (!std::isfinite(n) || n != std::floor(n) || n < 0 || n >= CarnivalRules::CELLS) return std::nullopt;
        out.push_back(static_cast<int>(n));
    }
    return out;
}

std::optional<std::int64_t> wholeNumber(const std::string& text) {
    // Nine digits at most keep the result at 999999999 or less, so thresholds() can narrow it to
    // int without overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::optional<CarnivalRules::Progress> CarnivalRules::parseProgress(const Value& gameData) {
    // Text that does not parse becomes null and is refused by the object test below.
    const Value data = gameData.isString() ? platform::Json::parseOr(gameData.stringValue(), Value(nullptr)) : gameData;
    if (!data.isObject()) return std::nullopt;
    auto seq = positions(data.get("daub_seq"));
    auto booster = positions(data.get("booster"));
    if (!seq || !booster || booster->size() > seq->size()) return std::nullopt;
    // Sorting brings duplicates side by side; it is done on a copy because the marking order in
    // seq is still needed.
    std::vector<int> seen = *seq;
    std::sort(seen.begin(), seen.end());
    if (std::adjacent_find(seen.begin(), seen.end()) != seen.end()) return std::nullopt;
    // The booster cells appear among the marks in their own order.
    auto from = seq->begin();
    // Each search resumes after the previous hit. With marks 4, 9, 2, 7 the booster list 9, 7 is
    // accepted, but 7, 9 is refused since no 9 follows the 7.
    for (int cell : *booster) {
        from = std::find(from, seq->end(), cell);
        if (from == seq->end()) return std::nullopt;
        ++from;
    }
    return Progress{std::move(*seq), std::move(*booster)};
}

Value CarnivalRules::progressValue(const Progress& progress) {
    Value seq = Value::array();
    for (int cell : progress.daubSeq)
        seq.push(cell);
    Value booster = Value::array();
    for (int cell : progress.booster)
        booster.push(cell);
    Value out = Value::object();
    out.set("daub_seq", seq);
    out.set("booster", booster);
    return out;
}

bool CarnivalRules::extends(const Progress& before, const Progress& after) {
    // The size tests must come first: std::equal reads as many elements from after as before
    // holds. An unchanged progress counts as a continuation too.
    return after.daubSeq.size() >= before.daubSeq.size() && after.booster.size() >= before.booster.size() &&
           std::equal(before.daubSeq.begin(), before.daubSeq.end(), after.daubSeq.begin()) &&
           std::equal(before.booster.begin(), before.booster.end(), after.booster.begin());
}

// Replays the marks, with next pointing at the booster cell expected next. For marks 1, 2, 3, 8
// and booster 8, plain is 3 on reaching 8, so the booster is earned; without the 3 it would be 2
// and fail. Plain daubs beyond the needed three are not carried over, as the count restarts at 0.
bool CarnivalRules::boostersEarned(const Progress& progress) {
    int plain = 0;
    std::size_t next = 0;
    for (int cell : progress.daubSeq) {
        if (next < progress.booster.size() && progress.booster[next] == cell) {
            if (plain < DAUBS_PER_BOOSTER) return false;
            plain = 0;
            ++next;
        } else {
            ++plain;
        }
    }
    return true;
}

// The same replay as in boostersEarned, but without judging: it reports the count left after the
// last booster cell. Five plain daubs since then give 3.
int CarnivalRules::meterDaubs(const Progress& progress) {
    int plain = 0;
    std::size_t next = 0;
    for (int cell : progress.daubSeq) {
        if (next < progress.booster.size() && progress.booster[next] == cell) {
            plain = 0;
            ++next;
        } else {
            ++plain;
        }
    }
    return std::min(plain, DAUBS_PER_BOOSTER);
}

std::vector<CarnivalRules::Threshold> CarnivalRules::thresholds(const Value& config, std::int64_t price) {
    std::vector<Threshold> out;
    const Value table = config.get("win_data").get(std::to_string(price));
    if (!table.isObject()) return out;
    for (const auto& key : table.keys()) {
        const auto daubs = wholeNumber(key);
        const Value reward = table.get(key);
        if (!daubs || !reward.isObject()) continue;
        out.push_back({static_cast<int>(*daubs), reward});
    }
    // thresholdFor takes the first match and so depends on this order. The sort is by number,
    // since as text "10" would come before "9".
    std::sort(out.begin(), out.end(), [](const Threshold& a, const Threshold& b) { return a.daubs < b.daubs; });
    return out;
}

std::optional<CarnivalRules::Threshold> CarnivalRules::thresholdFor(const std::vector<Threshold>& thresholds,
                                                                    int plainDaubs) {
    for (const auto& t : thresholds) {
        // With thresholds 5, 8 and 12, six plain daubs select 8, exactly eight still select 8, and
        // thirteen select none.
        if (t.daubs >= plainDaubs) return t;
    }
    return std::nullopt;
}

double CarnivalRules::perPrice(const Value& config, const char* key, std::int64_t price) {
    const Value v = config.get(key).get(std::to_string(price));
    // Negative, non-finite and non-numeric entries all read as 0, so callers get a finite factor
    // that is never below zero.
    const double n = v.isNumber() || v.isString() ? v.toNumber() : 0.0;
    return std::isfinite(n) && n > 0 ? n : 0.0;
}

std::vector<std::int64_t> CarnivalRules::prices(const Value& config) {
    std::vector<std::int64_t> out;
    const Value list = config.get("card_cost");
    if (!list.isArray()) return out;
    for (const auto& v : list.elements()) {
        // Unlike perPrice, a price written as a string is left out here, as are fractions, zero
        // and negatives. The configured order is kept.
        if (v.isNumber() && v.toNumber() > 0 && v.toNumber() == std::floor(v.toNumber())) out.push_back(v.toInt64());
    }
    return out;
}

int CarnivalRules::ducksShot(const std::vector<int>& targets, const Progress& progress) {
    std::vector<bool> shot(COLUMNS, false);
    for (int cell : progress.daubSeq) {
        // targets may be shorter than the card; cells beyond its end count as no target.
        if (cell >= 0 && static_cast<std::size_t>(cell) < targets.size() &&
            targets[static_cast<std::size_t>(cell)] == 1)
            shot[static_cast<std::size_t>(cell / ROWS)] = true;
    }
    return static_cast<int>(std::count(shot.begin(), shot.end(), true));
}

// With the box at 3 and the red horse at 1 the result is 2. With the box at 1 and the horse at 3,
// d is 2 and the table gives 3, that is 5 - d. Equal slots give 0, and so does a distance beyond
// the window.
int CarnivalRules::exactSteps(int boxSlot, int firstRedSlot) {
    static constexpr int kLogic[WINDOW_SLOTS] = {0, 4, 3, 2, 1};
    if (boxSlot > firstRedSlot) return boxSlot - firstRedSlot;
    const int d = firstRedSlot - boxSlot;
    return d >= 0 && d < WINDOW_SLOTS ? kLogic[d] : 0;
}

int CarnivalRules::turnSteps(bool win, int exact, int draw) {
    // With exact 2, a win turns 2 + 5 = 7 steps; a miss that draws 2 is moved to 3 and turns 8,
    // while a miss that draws 4 turns 9.
    const int base = win ? exact : (draw == exact ? draw + 1 : draw);
    return base + HORSES / 2;
}

}  // namespace bingo
