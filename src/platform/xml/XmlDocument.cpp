/*
 * Turns UTF-8 text into a shared pugixml tree and writes such a tree back as text indented by two
 * spaces. A failed parse gives null, so a caller that holds a document from parse can rely on its
 * root element.
 */
#include "platform/xml/XmlDocument.h"

#include <sstream>

namespace platform::xml {

std::shared_ptr<XmlDocument> XmlDocument::parse(std::string_view text, std::string* error) {
    auto doc = std::make_shared<XmlDocument>();
    pugi::xml_parse_result result =
        doc->document_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // error is written on failure alone; a success leaves its old content, so judge by the
        // returned pointer.
        if (error) *error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return nullptr;
    }
    if (!doc->root()) {
        if (error) *error = "no root element";
        return nullptr;
    }
    return doc;
}

std::shared_ptr<XmlDocument> XmlDocument::from(const Value& value) {
    return value.native<XmlDocument>();
}

std::string XmlDocument::toString() const {
    std::ostringstream out;
    document_.save(out, "  ");
    return out.str();
}

}  // namespace platform::xml
