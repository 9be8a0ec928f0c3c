/*
 * Copies the received bytes into a string and completes with a document, a parsed object or the
 * string itself, chosen by the URL's file type.
 */
#include "core/services/assetsloader/TextAssetLoader.h"

#include "core/services/assetsloader/AssetsUtils.h"
#include "core/utils/JsonHelpers.h"
#include "platform/xml/XmlDocument.h"

namespace core {

void TextAssetLoader::received(std::vector<std::uint8_t>& body) {
    std::string text(body.begin(), body.end());
    std::string kind = AssetsUtils::getFileType(url());
    if (kind == AssetsUtils::XML) {
        std::string error;
        auto document = platform::xml::XmlDocument::parse(text, &error);
        if (!document) {
            // The parser's message goes into the failure, and the return keeps callComplete() from
            // running as well.
            failConversion("malformed XML: " + error);
            return;
        }
        callComplete(platform::Value::native(document));
    } else if (kind == AssetsUtils::JSON) {
        callComplete(JsonHelpers::jsonObject(text));
    } else {
        callComplete(platform::Value(std::move(text)));
    }
}

}  // namespace core
