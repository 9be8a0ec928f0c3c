#pragma once

#include <string>

namespace backend {

// The social network's generated profile pictures: a round badge in a colour of the account's
// id with the initials of its name.
class AvatarPainter {
public:
    static constexpr int SIZE = 100;

    // PNG bytes.
    static std::string png(const std::string& accountId, const std::string& name);
};

}  // namespace backend
