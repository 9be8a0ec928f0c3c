#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/value/NativeObject.h"
#include "platform/value/Value.h"

namespace platform::xml {

// A parsed XML document (pugixml), carried in a Value as a native object where a loader hands
// documents on. Parsing never loads external entities or anything outside the text.
class XmlDocument : public NativeObject {
public:
    // Nothing (and the parser's message) when the text is not well-formed XML with a root element.
    static std::shared_ptr<XmlDocument> parse(std::string_view text, std::string* error = nullptr);
    // The document inside a Value, or null when the value holds none.
    static std::shared_ptr<XmlDocument> from(const Value& value);

    pugi::xml_node root() const { return document_.document_element(); }
    const pugi::xml_document& document() const { return document_; }
    std::string toString() const;

private:
    pugi::xml_document document_;
};

}  // namespace platform::xml
