/*
 * Turns a value object's listed fields into a plain object or a named array, recursing through
 * native values that hold another value object.
 */
#include "core/vo/BaseVO.h"

namespace core {

namespace {

std::shared_ptr<BaseVO> nestedVO(const platform::Value& value) {
    // A null result means the value is not a nested value object, and both walks then store it
    // unchanged.
    return value.isNative() ? value.native<BaseVO>() : nullptr;
}

}  // namespace

platform::Value BaseVO::getObject() const {
    Fields fields;
    listFields(fields);
    platform::Value result = platform::Value::object();
    const platform::Value emptyText("");
    for (auto& [name, value] : fields) {
        if (value.looseEquals(emptyText)) continue;
        auto nested = nestedVO(value);
        result.set(name, nested ? nested->getObject() : value);
    }
    return result;
}

platform::Value BaseVO::getArray() const {
    Fields fields;
    listFields(fields);
    platform::Value result = platform::Value::array();
    for (auto& [name, value] : fields) {
        auto nested = nestedVO(value);
        result.set(name, nested ? nested->getArray() : value);
    }
    return result;
}

}  // namespace core
