// SPDX-License-Identifier: MIT
#include "ui/core/FontOnScreen.h"

#include "GuiTest.h"

#include <QFontInfo>

namespace {

// A stored face that is missing, named in any case, is drawn in its free replacement,
// regular or narrow; an installed one is drawn as it is, narrow too. Either way the
// font asks for the face it gets, so Qt never looks for a stand-in.
TEST(Font, AMissingStoredFaceIsDrawnInItsReplacementAskedForByName)
{
    struct Face {
        const char* stored;
        const char* regular;
        const char* narrow;
    };
    for (const Face& face : { Face { "MS Sans Serif", "Liberation Sans", "Liberation Sans Narrow" },
             Face { "ms sans serif", "Liberation Sans", "Liberation Sans Narrow" },
             Face { "Liberation Serif", "Liberation Serif", "Liberation Serif" } }) {
        const TFont font { face.stored, -13 };
        for (const auto& [asked, drawn] : { std::pair { ToQFont(font), face.regular },
                 std::pair { ToNarrowQFont(font), face.narrow } }) {
            EXPECT_EQ(QFontInfo(asked).family(), drawn) << face.stored;
            EXPECT_EQ(asked.family(), drawn) << face.stored;
            EXPECT_EQ(QFontInfo(asked).pixelSize(), 13) << face.stored;
        }
    }
}

}
