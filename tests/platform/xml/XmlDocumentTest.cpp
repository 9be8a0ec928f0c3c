/*
 * Checks that well-formed XML parses into a document that a Value can carry and that prints back
 * as text, while malformed input gives no document but a reason.
 */
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

using platform::Value;
using platform::xml::XmlDocument;

TEST(XmlDocument, ParsesAndTravelsInAValue) {
    auto doc = XmlDocument::parse("<settings><room id='1' name='A'/></settings>");
    ASSERT_TRUE(doc);
    EXPECT_STREQ(doc->root().name(), "settings");
    EXPECT_STREQ(doc->root().child("room").attribute("name").value(), "A");
    Value carried = Value::native(doc);
    EXPECT_EQ(XmlDocument::from(carried), doc);
    EXPECT_FALSE(XmlDocument::from(Value("text")));
    // Attributes read in single quotes are written in double quotes.
    EXPECT_NE(doc->toString().find("<room id=\"1\" name=\"A\""), std::string::npos);
}

TEST(XmlDocument, MalformedTextIsRefusedWithAReason) {
    // The lone declaration fails because it has no root element.
    for (const char* text : {"", "plain text", "<a><b></a>", "<?xml version='1.0'?>"}) {
        std::string error;
        EXPECT_FALSE(XmlDocument::parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
