// SPDX-License-Identifier: MIT
#include "ui/program/LayoutPlaces.h"

#include <gtest/gtest.h>

namespace {

// A layout with a place of each sort the reader names: the window, its members and a
// font's, a list, the controls by index and by name, a second control of a name, and
// keys and texts that hold escapes and umlauts.
const QByteArray kLayout = R"({
  "name": "Form1", "Caption": "Grün \"A\"",
  "Font": {"Name": "Arial",
           "Style": ["fsBold"]},
  "controls": [
    {"name": "Button1", "kind": "TButton", "Caption": "\\", "Left": 8},
    {"name": "Memo1", "kind": "TMemo", "Lines": ["a", "b"], "Wei\u00dfe": 1},
    {"name": "Memo1", "kind": "TLabel"}
  ]
})";

struct Place {
    const char* place;
    const char* lineColumn;
};

void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.place;
}

class LayoutPlace : public testing::TestWithParam<Place> { };

TEST_P(LayoutPlace, StandsAtItsLineAndColumn)
{
    const auto places = LayoutPlaces(kLayout);
    const auto found = places.find(GetParam().place);
    ASSERT_NE(found, places.end());
    EXPECT_EQ(LineColumn(kLayout, found->second).toStdString(), GetParam().lineColumn);
}

INSTANTIATE_TEST_SUITE_P(Places, LayoutPlace,
    testing::Values(Place { "top level", "1:1" }, Place { "Form1.name", "2:3" }, Place { "Form1.Caption", "2:20" },
        Place { "Form1.Font", "3:3" }, Place { "Form1.Font.Style", "4:12" }, Place { "Form1.controls", "5:3" },
        Place { "controls[0]", "6:5" }, Place { "Button1", "6:5" }, Place { "Button1.Left", "6:61" },
        Place { "Memo1.Lines", "7:40" }, Place { "Memo1.Weiße", "7:61" }, Place { "controls[2]", "8:5" },
        // The second of a name is the one the reader refuses.
        Place { "Memo1", "8:5" }, Place { "Memo1.kind", "8:23" }));

// The tool finds places only once the reader has parsed the layout; should it be
// handed anything else, the scan still ends.
TEST(LayoutPlaces, EndOnDataThatIsNoJson)
{
    for (const QByteArray data : { "[}", "{]", "{\"a\":", "{\"a\" 1 2 ]]]", "[[[[", "\"\\", "{\"controls\": [}, {\"name\":}]" })
        EXPECT_FALSE(LayoutPlaces(data).empty()) << data.constData();
}

}
