/*
 * Compares MD5 and Base64 results with known values, runs each Base64 pair both ways, and checks
 * what the decoder refuses.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"

using platform::crypto::Base64;
using platform::crypto::Md5;

TEST(Md5, KnownDigests) {
    EXPECT_EQ(Md5::hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Base64, RoundTripsAndKnownTexts) {
    struct Case {
        std::string plain, encoded;
    };
    // Plain lengths 1, 2 and 3 cover two, one and no padding signs. The last case gives its
    // length, 2, because a bare literal would end at its zero byte.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foobar", "Zm9vYmFy"}, Case{std::string("\0\xff", 2), "AP8="}}) {
        EXPECT_EQ(Base64::encode(c.plain), c.encoded);
        auto back = Base64::decode(c.encoded);
        ASSERT_TRUE(back) << c.encoded;
        EXPECT_EQ(std::string(back->begin(), back->end()), c.plain);
    }
}

TEST(Base64, RejectsMalformedText) {
    // Three characters do not fill a group of four; the next text does, but holds a sign outside
    // the alphabet.
    EXPECT_FALSE(Base64::decode("abc"));
    EXPECT_FALSE(Base64::decode("ab!="));
}
