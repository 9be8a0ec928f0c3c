/*
 * Appends the four request options to the base class's fields, wrapping in a Value those that are
 * not one already.
 */
#include "core/services/assetsloader/AssetLoaderParamVO.h"

namespace core {

void AssetLoaderParamVO::listFields(Fields& fields) const {
    BaseVO::listFields(fields);
    fields.emplace_back("loadType", platform::Value(loadType));
    fields.emplace_back("data", data);
    fields.emplace_back("justLoad", platform::Value(justLoad));
    fields.emplace_back("reloadOnFail", platform::Value(reloadOnFail));
}

}  // namespace core
