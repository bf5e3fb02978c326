// SPDX-License-Identifier: MIT
#include "ui/core/FontOnScreen.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// Run where a fonts.conf aliases the layouts' face to another installed one: a window's
// font draws that face, as a plain Qt program asking for the layouts' face does.
TEST(Font, AUsersAliasForTheStoredFaceWins)
{
    const QString plainQt = QFontInfo(QFont("MS Sans Serif")).family();
    ASSERT_EQ(plainQt, "Liberation Serif") << "the alias does not take effect in Qt";
    EXPECT_EQ(QFontInfo(ToQFont(TFont {})).family(), plainQt);
    EXPECT_EQ(QFontInfo(ToNarrowQFont(TFont {})).family(), plainQt);
}

}
