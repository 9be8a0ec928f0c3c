/*
 * Turns the cards of a server reply into a list of records ordered by id, each with its numbers
 * grouped into columns and its grid size attached, the nested form CardModel::init requires.
 */
#include "bingo/models/room/card/CardRecord.h"

#include <algorithm>

namespace bingo {

using platform::Value;

Value CardRecord::toColumns(const Value& flat, int numCols, int numRows) {
    auto columns = Value::array();
    for (int c = 0; c < numCols; ++c) {
        auto column = Value::array();
        for (int r = 0; r < numRows; ++r) {
            // The flat list runs column by column: with 5 rows, column 2, row 3 reads entry 13.
            // Entries past its end become 0, so each column has numRows cells.
            const auto v = flat.at(static_cast<std::size_t>(c * numRows + r));
            column.push(v.isUndefined() ? Value(0) : v);
        }
        columns.push(column);
    }
    return columns;
}

std::vector<Value> CardRecord::joinedCards(const Value& cards, int numCols, int numRows) {
    std::vector<Value> records;
    if (cards.isArray()) {
        records = cards.elements();
    } else if (cards.isObject()) {
        for (const auto& key : cards.keys())
            records.push_back(cards.get(key));
    }
    // Non-objects go first, since the sort and the loop below read fields from each record.
    records.erase(std::remove_if(records.begin(), records.end(), [](const Value& r) { return !r.isObject(); }),
                  records.end());
    std::stable_sort(records.begin(), records.end(),
                     [](const Value& a, const Value& b) { return a.get("id").toNumber() < b.get("id").toNumber(); });
    for (auto& record : records) {
        const auto nums = record.get("card_nums");
        // Numbers already nested are left alone; regrouping them would put whole columns where
        // cells belong.
        if (nums.isArray() && !(nums.length() > 0 && nums.at(0).isArray()))
            record.set("card_nums", toColumns(nums, numCols, numRows));
        record.set("total_cols", numCols);
        record.set("total_rows", numRows);
    }
    return records;
}

}  // namespace bingo
