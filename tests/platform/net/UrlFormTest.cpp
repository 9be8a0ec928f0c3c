/*
 * Checks that form text is parsed into fields in order, repeated names included.
 */
#include "platform/net/UrlForm.h"

#include <gtest/gtest.h>

#include "platform/net/HttpClient.h"

using platform::net::HttpClient;
using platform::net::HttpFields;
using platform::net::UrlForm;

TEST(UrlForm, ReadsWhatTheClientEncodes) {
    HttpFields fields{{"a b", "x&y=z"}, {"empty", ""}, {"utf", "\xc3\xa9%+"}, {"a b", "again"}};
    EXPECT_EQ(UrlForm::parse(HttpClient::encodeFields(fields)), fields);
}

TEST(UrlForm, ToleratesLooseForms) {
    // A plus reads as a space, an empty pair is dropped, a name without = gets an empty value, and
    // broken escapes stay as text.
    EXPECT_EQ(UrlForm::parse("a=1+2&&flag&b=%zz&c=%4"),
              (HttpFields{{"a", "1 2"}, {"flag", ""}, {"b", "%zz"}, {"c", "%4"}}));
    EXPECT_TRUE(UrlForm::parse("").empty());
}
