/*
 * Checks how a value object turns into a plain object or array. A class names its fields by
 * overriding listFields; getObject then drops those loosely equal to the empty text, while
 * getArray keeps them. One-field objects try that rule value by value, room objects cover
 * inheritance and nesting, and the last test covers how EventDataVO holds and releases its data.
 */
#include "core/vo/BaseVO.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/vo/EventDataVO.h"

namespace core {
namespace {

using platform::Value;

// A value object with one field whose value each case chooses.
class OneFieldVO : public BaseVO {
public:
    explicit OneFieldVO(Value v) : field(std::move(v)) {}
    Value field;

protected:
    void listFields(Fields& fields) const override { fields.emplace_back("field", field); }
};

class RoomVO : public BaseVO {
public:
    std::string name = "Paris";
    // Zero is loosely equal to the empty text, so a room left at its defaults loses level in
    // getObject but keeps name.
    int level = 0;
    std::shared_ptr<BaseVO> inner;

protected:
    void listFields(Fields& fields) const override {
        fields.emplace_back("name", name);
        fields.emplace_back("level", level);
        // No inner room is listed as null, which getObject keeps; an empty text here would be
        // dropped.
        fields.emplace_back("inner", inner ? Value::native(inner) : Value(nullptr));
    }
};

class ExtendedRoomVO : public RoomVO {
public:
    bool special = true;

protected:
    void listFields(Fields& fields) const override {
        // The inherited fields have to be listed through this call; without it name, level and
        // inner would be absent from both forms.
        RoomVO::listFields(fields);
        fields.emplace_back("special", special);
    }
};

struct Case {
    const char* label;
    Value value;
    bool kept;
};

TEST(BaseVOTest, GetObjectLeavesOutWhatIsLooselyEqualToTheEmptyText) {
    // Lists compare through their text form: [""] and [null] both read as the empty text and go,
    // while [0] reads as "0" and stays. Against 0 and false the empty text counts as 0, so they go
    // too; null and NaN are not equal to it.
    const Case cases[] = {
        {"empty text", Value(""), false},
        {"int zero", Value(0), false},
        {"number zero", Value(0.0), false},
        {"false", Value(false), false},
        {"empty list", Value::array(), false},
        {"list of one empty text", Value::array({Value("")}), false},
        {"list of one null", Value::array({Value(nullptr)}), false},
        {"list of two empty texts, text form \",\"", Value::array({Value(""), Value("")}), true},
        {"null", Value(nullptr), true},
        {"text 0", Value("0"), true},
        {"list [0]", Value::array({Value(0)}), true},
        {"NaN", Value(std::numeric_limits<double>::quiet_NaN()), true},
        {"true", Value(true), true},
        {"blank text", Value(" "), true},
        {"object", Value::object(), true},
        {"number", Value(2.5), true},
    };
    for (const auto& c : cases) {
        Value object = OneFieldVO(c.value).getObject();
        EXPECT_EQ(object.has("field"), c.kept) << c.label;
        if (c.kept && c.value.isNull()) {
            EXPECT_TRUE(object.get("field").isNull()) << c.label;
        }
        // getArray leaves nothing out and keeps its element count at 0.
        Value array = OneFieldVO(c.value).getArray();
        EXPECT_TRUE(array.has("field")) << c.label;
        EXPECT_EQ(array.length(), 0u) << c.label;
    }
}

TEST(BaseVOTest, NestedValueObjectsConvertByTheSameRulesAndListsAreShared) {
    auto inner = std::make_shared<ExtendedRoomVO>();
    inner->name = "";
    ExtendedRoomVO outer;
    outer.inner = inner;
    Value object = outer.getObject();
    EXPECT_EQ(object.get("name").toString(), "Paris");
    EXPECT_FALSE(object.has("level"));
    EXPECT_TRUE(object.get("special").toBool());
    Value nested = object.get("inner");
    ASSERT_TRUE(nested.isObject());
    // The inner name was emptied above, so the nested conversion drops it, while the array form
    // below keeps it.
    EXPECT_FALSE(nested.has("name"));
    EXPECT_TRUE(nested.get("inner").isNull());

    Value array = outer.getArray();
    EXPECT_TRUE(array.get("inner").isArray());
    EXPECT_TRUE(array.get("inner").has("name"));

    // Its text form is "1", so the field is kept and the reference can be compared.
    Value list = Value::array({Value(1)});
    OneFieldVO holder(list);
    EXPECT_TRUE(holder.getObject().get("field").sameReference(list));
}

TEST(EventDataVOTest, HoldsDataByReferenceUntilCleanUp) {
    Value map = Value::object();
    EventDataVO vo(map);
    EXPECT_TRUE(vo.data().sameReference(map));
    EXPECT_TRUE(EventDataVO().data().isNull());
    vo.cleanUp();
    EXPECT_TRUE(vo.data().isNull());
}

}  // namespace
}  // namespace core
