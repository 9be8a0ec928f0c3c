#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

// The fields of a posted form, in the order they came.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// The first value of a field, or "" when the form lacks it.
inline std::string formField(const FormFields& form, std::string_view key) {
    for (const auto& [k, v] : form) {
        if (k == key) return v;
    }
    return {};
}

}  // namespace backend
