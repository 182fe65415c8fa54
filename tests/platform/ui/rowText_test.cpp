// What a row draws of a text: the whole of a short one, a bounded and elided part of a long one.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/RowRenderer.h"

using cvl::ui::maximumRowText;
using cvl::ui::rowText;

TEST(RowText, ShortTextsStayWholeLongOnesAreCutOnACharacterAndElided) {
    const std::string ascii(maximumRowText, 'a');
    std::string emoji;  // four bytes and two UTF-16 units each
    for (int i = 0; i < 200; ++i) emoji += "\xF0\x9F\x8C\xB2";
    struct Case {
        const char* name;
        std::string text;
        qsizetype characters;  // as drawn, "…" included
        bool elided;
    };
    const Case cases[] = {
        {"empty", "", 0, false},
        {"short", "Birch Cafe", 10, false},
        {"at the bound", ascii, maximumRowText, false},
        {"one over", ascii + "a", maximumRowText, true},
        {"50 MB", std::string(50'000'000, 'x'), maximumRowText, true},
        {"200 pairs: whole", emoji, 200, false},
        {"400 pairs: cut between pairs", emoji + emoji, maximumRowText, true},
        {"two-byte characters", std::string(3000, '\xC3') /* broken */, maximumRowText, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString drawn = rowText(c.text);
        EXPECT_EQ(drawn.toUcs4().size(), c.characters);
        EXPECT_EQ(drawn.endsWith(QChar(0x2026)), c.elided);
        if (!c.elided) EXPECT_EQ(drawn, QString::fromStdString(c.text));
        for (qsizetype i = 0; i < drawn.size(); ++i)
            if (drawn.at(i).isHighSurrogate()) EXPECT_TRUE(i + 1 < drawn.size() && drawn.at(i + 1).isLowSurrogate());
    }
}
