#include <gtest/gtest.h>

#include "bingo/models/room/patterns/PatternsModel.h"
#include "bingo/support/ModelKeys.h"
#include "platform/value/Json.h"

using bingo::Pattern;
using bingo::PatternsModel;
using bingo::testing::ModelKeys;
using platform::Json;
using platform::Value;

namespace {

Value parse(const std::string& text) {
    return *Json::parse(text);
}

const char* kPatterns = R"({
  "1": {"id": "1", "patterns": "0,6,12,18,24"},
  "2": {"id": "2", "patterns": "-1"},
  "3": {"id": "3", "patterns": "-1,5"},
  "4": {"id": "4", "patterns": "4,8,12,16,20"}})";

}  // namespace

TEST(Pattern, CellTextsGiveRegularAndLuckyPatterns) {
    struct Case {
        const char* text;
        int type;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {"0,6,12,18,24", Pattern::TYPE_REGULAR, {0, 6, 12, 18, 24}},
        {"-1", Pattern::TYPE_LUCKY_BINGO, {0}},
        {"-1,5", Pattern::TYPE_REGULAR, {-1, 5}},
        {"7", Pattern::TYPE_REGULAR, {7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bingo::PatternCells::cellsOf(c.text), c.cells) << c.text;
        Pattern p;
        auto settings = Value::object();
        settings.set("patterns", c.text);
        p.init(ModelKeys::model(), parse(R"({"id": "9", "col_id": "3", "pat_id": "1"})"), settings,
               parse(R"({"3": "itm_3"})"));
        EXPECT_EQ(p.type(), c.type) << c.text;
        EXPECT_EQ(p.cells(), c.cells) << c.text;
        EXPECT_EQ(p.id(), "9");
        EXPECT_EQ(p.collectionId(), "3");
        EXPECT_EQ(p.patternId(), "1");
        EXPECT_EQ(p.itemMap(), "itm_3");
        EXPECT_EQ(p.color(), 0x720094u);
    }
}

TEST(PatternsModel, RoomEntriesInOrderWithUnknownPatternsLeftOut) {
    PatternsModel model;
    model.initFrom(ModelKeys::model(), parse(R"({"patterns": {"pattern": [
        {"id": "a", "col_id": "1", "pat_id": "4"},
        {"id": "b", "col_id": "2", "pat_id": "99"},
        {"id": "c", "col_id": "5", "pat_id": "2"}]}})"),
                   parse(kPatterns), parse(R"({"1": "itm_1", "2": "itm_2"})"));
    ASSERT_EQ(model.patterns().size(), 2u);
    EXPECT_EQ(model.patterns()[0]->id(), "a");
    EXPECT_EQ(model.patterns()[0]->itemMap(), "itm_1");
    EXPECT_EQ(model.patterns()[1]->type(), Pattern::TYPE_LUCKY_BINGO);
    EXPECT_EQ(model.patterns()[1]->itemMap(), "");
    EXPECT_EQ(model.cellsList(), (std::vector<std::vector<int>>{{4, 8, 12, 16, 20}, {0}}));

    auto copy = model.patterns()[0]->cells();
    copy[0] = 99;
    EXPECT_EQ(model.patterns()[0]->cells()[0], 4);

    PatternsModel none;
    none.initFrom(ModelKeys::model(), Value::object(), parse(kPatterns), Value::object());
    EXPECT_TRUE(none.patterns().empty());
    EXPECT_TRUE(none.cellsList().empty());
}
