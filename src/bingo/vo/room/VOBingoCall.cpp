/*
 * Builds the claim's untyped form, copying both number lists into new arrays in their existing
 * order.
 */
#include "bingo/vo/room/VOBingoCall.h"

namespace bingo {

namespace {

platform::Value listOf(const std::vector<int>& values) {
    auto out = platform::Value::array();
    for (int v : values)
        out.push(v);
    return out;
}

}  // namespace

platform::Value VOBingoCall::getObject() const {
    auto out = platform::Value::object();
    out.set("cid", cid);
    out.set("dbdNums", listOf(dbdNums));
    out.set("jsdbdSeq", listOf(jsdbdSeq));
    // Only -1 means no item, so an item id of 0 is still sent. The key is spelled differently from
    // the field.
    if (cardItemId != -1) out.set("cardItmId", cardItemId);
    return out;
}

}  // namespace bingo
