#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/interfaces/ICleanable.h"
#include "platform/value/NativeObject.h"
#include "platform/value/Value.h"

namespace core {

// Root of value objects. A value object lists its public data fields in listFields (each class
// calls its base first, then appends its own), which getObject and getArray walk. A field that
// holds a value object carries it as a native Value.
class BaseVO : public platform::NativeObject, public ICleanable {
public:
    using Fields = std::vector<std::pair<std::string, platform::Value>>;

    void cleanUp() override {}

    // The fields as a plain object, leaving out those loosely equal to the empty text (nulls are
    // kept); nested value objects become their own getObject.
    virtual platform::Value getObject() const;
    // Every field as a named entry of an array; nested value objects become their own getArray.
    platform::Value getArray() const;

protected:
    virtual void listFields(Fields& fields) const { (void)fields; }
};

}  // namespace core
