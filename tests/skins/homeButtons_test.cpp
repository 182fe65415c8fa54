#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include "skins/homeButtons.h"
#include "support/app/uiTestSupport.h"

namespace {

TEST(homeButtonsSkin, StatesAndStart) {
    EXPECT_EQ(homeButtons::states(), (QStringList{"up", "over", "down", "disabled"}));
    homeButtons skin("Business");
    EXPECT_EQ(skin.currentState(), "up");
    EXPECT_EQ(skin.content(), QStringList{"labelDisplay"});
    EXPECT_EQ(skin.opacity(), 1.0);
    EXPECT_EQ(skin.label(), "Business");
    EXPECT_EQ(skin.minWidth(), 21);
    EXPECT_EQ(skin.minHeight(), 21);
}

TEST(homeButtonsSkin, PointerAndEnabledGiveTheState) {
    const QStringList downContent{"hldownstroke1", "hldownstroke2", "labelDisplay"};
    struct Case {
        bool enabled, hovered, pressed;
        const char* state;
        qreal opacity;
    } cases[] = {
        {true, false, false, "up", 1.0},       {true, true, false, "over", 1.0},
        {true, true, true, "down", 1.0},       {true, false, true, "down", 1.0},  // touch: no hover
        {false, false, false, "disabled", 0.5}, {false, true, true, "disabled", 0.5},
    };
    for (const Case& c : cases) {
        homeButtons skin("Events");
        skin.setEnabled(c.enabled);
        skin.setHovered(c.hovered);
        skin.setPressed(c.pressed);
        SCOPED_TRACE(c.state);
        EXPECT_EQ(skin.currentState(), c.state);
        EXPECT_EQ(skin.opacity(), c.opacity);
        EXPECT_EQ(skin.content(), QString(c.state) == "down" ? downContent : QStringList{"labelDisplay"});
    }
}

TEST(homeButtonsSkin, SignalsOnlyRealStateChanges) {
    homeButtons skin;
    QSignalSpy changed(&skin, &homeButtons::currentStateChanged);
    skin.setPressed(false);  // still up
    skin.setHovered(true);   // over
    skin.setHovered(true);
    skin.setEnabled(false);  // disabled
    skin.setPressed(true);   // still disabled
    skin.setEnabled(true);   // down
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(skin.currentState(), "down");
}

// The QML skin draws the content elements of the C++ skin.
class homeButtonsQml : public ::testing::Test {
protected:
    void SetUp() override {
        QQmlComponent component(&engine, QUrl("qrc:/Cindervale/Skins/homeButtons.qml"));
        item.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"skin", QVariant::fromValue<QObject*>(&skin)}})));
        ASSERT_TRUE(item) << component.errorString().toStdString();
        item->setSize({200, 160});
    }
    QQuickItem* element(const char* name) {
        cvl::test::processDeferredDeletes();
        return cvl::test::findItem(item.get(), name);
    }

    QQmlEngine engine;
    homeButtons skin{"Classifieds"};
    std::unique_ptr<QQuickItem> item;
};

TEST_F(homeButtonsQml, UpShowsOnlyTheCaption) {
    EXPECT_EQ(element("hldownstroke1"), nullptr);
    EXPECT_EQ(element("hldownstroke2"), nullptr);
    ASSERT_NE(element("labelDisplay"), nullptr);
    auto* caption = element("captionText");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->property("text").toString(), "Classifieds");
    EXPECT_EQ(item->opacity(), 1.0);
}

TEST_F(homeButtonsQml, DownDrawsTwoRectanglesBeneathTheCaptionWhileItLasts) {
    skin.setPressed(true);
    QQuickItem* s1 = element("hldownstroke1");
    QQuickItem* s2 = element("hldownstroke2");
    QQuickItem* label = element("labelDisplay");
    ASSERT_TRUE(s1 && s2 && label);
    EXPECT_TRUE(s1->isVisible() && s2->isVisible());
    EXPECT_LT(s1->z(), label->z());
    EXPECT_LT(s2->z(), label->z());
    EXPECT_GT(s1->width(), 0);

    skin.setPressed(false);
    EXPECT_EQ(element("hldownstroke1"), nullptr);
    EXPECT_EQ(element("hldownstroke2"), nullptr);
    EXPECT_NE(element("labelDisplay"), nullptr);
}

TEST_F(homeButtonsQml, DisabledDrawsTheWholeSkinAtHalfOpacity) {
    skin.setEnabled(false);
    EXPECT_EQ(item->opacity(), 0.5);
    EXPECT_NE(element("captionText"), nullptr);
    skin.setEnabled(true);
    EXPECT_EQ(item->opacity(), 1.0);
}

// The icon is decoded at the size it is drawn: the half-size file up to density 1.
TEST_F(homeButtonsQml, DrawsTheHalfSizeIconUpToDensityOne) {
    const QUrl icon("qrc:/src/assets/home/deals.png"), smallIcon("qrc:/src/assets/home/small/deals.png");
    item->setProperty("icon", icon);
    item->setProperty("smallIcon", smallIcon);
    const struct {
        double density;
        QUrl source;
        QSize sourceSize;
    } cases[] = {{1, smallIcon, {96, 96}}, {0.75, smallIcon, {96, 96}}, {1.5, icon, {192, 192}}, {2, icon, {192, 192}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density);
        item->setProperty("density", c.density);
        QQuickItem* image = element("iconDisplay");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->property("source").toUrl(), c.source);
        EXPECT_EQ(image->property("sourceSize").toSize(), c.sourceSize);
        EXPECT_EQ(image->property("status").toInt(), 1);  // Image.Ready: the file is there
    }
    item->setProperty("smallIcon", QUrl());  // none given: the full-size icon
    item->setProperty("density", 1.0);
    EXPECT_EQ(element("iconDisplay")->property("source").toUrl(), icon);
}

TEST_F(homeButtonsQml, NeverSmallerThanTheMinimum) {
    skin.setLabel("");
    EXPECT_GE(item->implicitWidth(), 21);
    EXPECT_GE(item->implicitHeight(), 21);
}

}  // namespace
