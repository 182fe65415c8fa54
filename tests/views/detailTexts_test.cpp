// The site's texts in the real layouts: a huge title or description on a detail screen is drawn
// as a bounded, elided part while the record and the screen's label keep it whole, it is laid
// out in a moment, and a word longer than its line wraps inside the line; a huge screen title
// (a category's name) is drawn bounded in the action bar.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ActionBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/RowRenderer.h"
#include "support/app/devSiteScreenTest.h"
#include "valueObjects/CustomDatatype.h"
#include "valueObjects/CustomDatatype1.h"
#include "valueObjects/Event.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"
#include "views/EventDisplay.h"
#include "views/classifiedDisplay.h"
#include "views/dealsDisplay.h"
#include "views/listingDisplay.h"

namespace cvl::test {
namespace {

using ui::maximumDrawnText;

// A detail screen and the record it shows with that title and description.
struct DetailScreen {
    const char* name;
    std::function<RecordPtr(const std::string& title, const std::string& description)> make;
    std::function<std::string(const RecordPtr&)> description;  // as the record holds it
};

// The record of type R with the title and description set by `set`.
template <class R>
RecordPtr makeRecord(const std::string& title, const std::string& description,
                     void (*set)(R&, const std::string&, const std::string&)) {
    auto r = std::make_shared<R>();
    set(*r, title, description);
    return r;
}

const DetailScreen detailScreens[] = {
    {"listingDisplay",
     [](const std::string& t, const std::string& d) {
         return makeRecord<LesitingReturn>(t, d, [](LesitingReturn& r, const std::string& t, const std::string& d) {
             r.title(t);
             r.long_description1(d);
         });
     },
     [](const RecordPtr& r) { return *std::dynamic_pointer_cast<LesitingReturn>(r)->long_description1(); }},
    {"EventDisplay",
     [](const std::string& t, const std::string& d) {
         return makeRecord<Event>(t, d, [](Event& r, const std::string& t, const std::string& d) {
             r.title(t);
             r.long_description1(d);
         });
     },
     [](const RecordPtr& r) { return *std::dynamic_pointer_cast<Event>(r)->long_description1(); }},
    {"dealsDisplay",
     [](const std::string& t, const std::string& d) {
         return makeRecord<CustomDatatype>(t, d, [](CustomDatatype& r, const std::string& t, const std::string& d) {
             r.name(t);
             r.long_description1(d);
         });
     },
     [](const RecordPtr& r) { return *std::dynamic_pointer_cast<CustomDatatype>(r)->long_description1(); }},
    {"classifiedDisplay",
     [](const std::string& t, const std::string& d) {
         return makeRecord<CustomDatatype1>(t, d, [](CustomDatatype1& r, const std::string& t, const std::string& d) {
             r.title(t);
             r.detaildesc1(d);
         });
     },
     [](const RecordPtr& r) { return *std::dynamic_pointer_cast<CustomDatatype1>(r)->detaildesc1(); }},
};

// A one-word text and one of ordinary lines, both huge.
struct HugeText {
    const char* name;
    std::string text;
};

// Lines of ordinary words, `bytes` in all.
std::string ordinaryLines(std::size_t bytes) {
    const std::string line = "Forty rooms and six cabins on the north shore, with a sand beach and a sauna.\n";
    std::string text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes) text += line;
    text.resize(bytes);
    return text;
}

std::vector<HugeText> hugeTexts() {
    return {{"one word of 1 MiB", std::string(1 << 20, 'w')}, {"8 MiB of ordinary lines", ordinaryLines(8 << 20)}};
}

class DetailTexts : public StageScreenTest {
protected:
    void SetUp() override {
        StageScreenTest::SetUp();
        navigator.registerScreen<listingDisplay>("listingDisplay");
        navigator.registerScreen<EventDisplay>("EventDisplay");
        navigator.registerScreen<dealsDisplay>("dealsDisplay");
        navigator.registerScreen<classifiedDisplay>("classifiedDisplay");
        ASSERT_NO_FATAL_FAILURE(loadStage());
    }
    // Pushes the screen and draws a frame; the time both take, in milliseconds.
    qint64 showAndDraw(const char* screen, const RecordPtr& record) {
        QElapsedTimer timer;
        timer.start();
        navigator.pushView(screen, Value(record));
        stage->window()->grabWindow();
        return timer.elapsed();
    }
    ui::Label* label(const char* name) const {
        return navigator.activeView() ? navigator.activeView()->property(name).value<ui::Label*>() : nullptr;
    }
    // The Text item that draws the description (inside its detail line).
    QQuickItem* descriptionText() const {
        QQuickItem* line = item("diccription");
        return line ? qobject_cast<QQuickItem*>(line->property("label").value<QObject*>()) : nullptr;
    }
    void close() {
        navigator.popView();
        processDeferredDeletes();
    }
};

// Drawn within its width, on more than one line.
void expectWrapsWithin(const QQuickItem* text) {
    EXPECT_GT(text->width(), 0);
    EXPECT_LE(text->property("contentWidth").toReal(), text->width());
    EXPECT_LE(text->property("paintedWidth").toReal(), text->width());
    EXPECT_GT(text->property("lineCount").toInt(), 1);
}

TEST_F(DetailTexts, AHugeTitleOrDescriptionIsDrawnBoundedElidedAndWrappedWhileTheLabelKeepsItWhole) {
    for (const HugeText& t : hugeTexts()) {
        const QString whole = QString::fromStdString(t.text);
        for (const DetailScreen& s : detailScreens) {
            SCOPED_TRACE(std::string(s.name) + ", " + t.name);
            const RecordPtr record = s.make(t.text, t.text);
            const qint64 ms = showAndDraw(s.name, record);
            EXPECT_LT(ms, 1000);  // the whole text took seconds to minutes
            ASSERT_EQ(navigator.activeViewName(), s.name);

            QQuickItem* heading = item("heading");
            QQuickItem* description = descriptionText();
            ASSERT_TRUE(heading && description);
            for (QQuickItem* text : {heading, description}) {
                const QString drawn = text->property("text").toString();
                EXPECT_EQ(drawn.size(), maximumDrawnText);
                EXPECT_TRUE(drawn.endsWith(QChar(0x2026)));
                EXPECT_TRUE(drawn.chopped(1) == whole.left(maximumDrawnText - 1));
                expectWrapsWithin(text);
            }
            for (const char* name : {"heading", "diccription"}) {
                ui::Label* l = label(name);
                ASSERT_NE(l, nullptr) << name;
                EXPECT_TRUE(l->text() == whole) << name;
            }
            EXPECT_EQ(s.description(record), t.text);
            close();
        }
    }
}

TEST_F(DetailTexts, ADescriptionIsCutBetweenCharactersAtTheBound) {
    const QString a(maximumDrawnText, QLatin1Char('a'));
    const QString tree = QString::fromUtf8("\xF0\x9F\x8C\xB2");  // one character, two UTF-16 units
    const QString accented = QString::fromUtf8("e\xCC\x81");      // e and a combining acute accent
    QString trees;
    for (qsizetype i = 0; i < maximumDrawnText; ++i) trees += tree;
    const QString ellipsis(QChar(0x2026));
    const struct {
        const char* name;
        QString text;
        QString drawn;
    } cases[] = {
        {"short", "Rooms on the water.", "Rooms on the water."},
        {"at the bound", a, a},
        {"one over", a + "a", a.left(maximumDrawnText - 1) + ellipsis},
        {"pairs at the bound", trees, trees},
        {"cut inside a pair", a.left(maximumDrawnText - 2) + tree + tree + tree,
         a.left(maximumDrawnText - 2) + tree + ellipsis},
        {"cut before a combining mark", a.left(maximumDrawnText - 2) + accented + "aaa",
         a.left(maximumDrawnText - 2) + ellipsis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordPtr record = detailScreens[0].make("Lakeview Inn", c.text.toStdString());
        showAndDraw(detailScreens[0].name, record);
        QQuickItem* description = descriptionText();
        ASSERT_NE(description, nullptr);
        const QString drawn = description->property("text").toString();
        EXPECT_EQ(drawn.size(), c.drawn.size());
        EXPECT_EQ(drawn.right(3).toStdString(), c.drawn.right(3).toStdString());  // how it ends
        EXPECT_TRUE(drawn == c.drawn);
        EXPECT_TRUE(item("diccription")->property("text").toString() == c.drawn);
        EXPECT_TRUE(label("diccription")->text() == c.text);
        close();
    }
}

TEST_F(DetailTexts, AHugeScreenTitleIsDrawnBoundedInTheActionBarWhileTheScreenKeepsItWhole) {
    QQuickItem* title = stage->root()->findChild<QQuickItem*>("actionBarTitle");
    ASSERT_NE(title, nullptr);
    for (const HugeText& t : hugeTexts()) {
        SCOPED_TRACE(t.name);
        auto category = std::make_shared<ListingCategory>();
        category->title1(t.text);
        const qint64 ms = showAndDraw("listSubCategories", category);
        EXPECT_LT(ms, 1000);  // the whole 8 MiB title took over a second
        ASSERT_EQ(navigator.activeViewName(), "listSubCategories");
        const QString whole = QString::fromStdString(t.text);
        const QString drawn = title->property("text").toString();
        EXPECT_EQ(drawn.size(), ui::maximumRowText);
        EXPECT_TRUE(drawn == whole.left(ui::maximumRowText - 1) + QChar(0x2026));
        EXPECT_TRUE(navigator.activeView()->title() == whole);
        EXPECT_TRUE(stage->actionBar()->title() == whole);
        close();
    }
}

}  // namespace
}  // namespace cvl::test
