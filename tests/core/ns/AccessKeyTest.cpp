#include <gtest/gtest.h>

#include <type_traits>

#include "core/ns/nsGameEnvSetter.h"
#include "core/ns/nsInternalEvents.h"
#include "core/ns/nsModelSetter.h"
#include "core/ns/nsTorvik.h"
#include "core/ns/nsVOSetter.h"
#include "core/ns/nsViewSetter.h"

namespace core {
namespace {

struct Holder : nsModelSetter::Open {
    static nsModelSetter key() { return nsModelSetterKey(); }
};

// Outside code cannot make a key; only a class that opens the namespace can.
static_assert(!std::is_default_constructible_v<nsGameEnvSetter>);
static_assert(!std::is_default_constructible_v<nsModelSetter>);
static_assert(!std::is_default_constructible_v<nsVOSetter>);
static_assert(!std::is_default_constructible_v<nsViewSetter>);
static_assert(!std::is_default_constructible_v<nsTorvik>);
static_assert(!std::is_default_constructible_v<nsInternalEvents>);

TEST(AccessKeyTest, AnOpeningClassMakesTheKey) {
    [[maybe_unused]] nsModelSetter key = Holder::key();
    SUCCEED();
}

}  // namespace
}  // namespace core
