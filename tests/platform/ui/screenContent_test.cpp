/*
 * Checks that a content keeps its elements in order without duplicates, and that the items
 * attached to them are stacked in that same order under a container. The first test works on the
 * element list alone; the second attaches real items and reads the order back from the container's
 * childItems.
 */
#include <gtest/gtest.h>

#include <QQuickItem>

#include "platform/ui/ScreenContent.h"

namespace {

using cvl::ui::ScreenContent;

TEST(ScreenContent, RemoveAndAddBackAsLast) {
    QObject list, bi, box;
    ScreenContent content;
    for (QObject* e : {&list, &bi, &box}) content.addElement(e);

    content.removeElement(&box);
    EXPECT_FALSE(content.contains(&box));
    content.removeElement(&box);  // not in: nothing happens
    EXPECT_EQ(content.elements(), (std::vector<QObject*>{&list, &bi}));

    content.removeElement(&bi);
    content.addElement(&box);
    EXPECT_EQ(content.elements(), (std::vector<QObject*>{&list, &box}));

    content.addElement(&list);  // already in: moves to the end
    EXPECT_EQ(content.elements(), (std::vector<QObject*>{&box, &list}));
}

TEST(ScreenContent, AttachedItemsFollowTheOrder) {
    QObject list, bi, box;
    ScreenContent content;
    for (QObject* e : {&list, &bi, &box}) content.addElement(e);

    QQuickItem container;
    // Declared after the container, so they are destroyed first and have left its child list by
    // the time it goes.
    QQuickItem background(&container), listItem(&container), biItem(&container), boxItem(&container);
    background.setParentItem(&container);
    boxItem.setParentItem(&container);  // out of order on purpose
    listItem.setParentItem(&container);
    biItem.setParentItem(&container);
    content.setContainer(&container);
    content.attachItem(&list, &listItem);
    content.attachItem(&bi, &biItem);
    content.attachItem(&box, &boxItem);
    // The background belongs to no element and still comes first, so it is drawn beneath the
    // attached items.
    EXPECT_EQ(container.childItems(), (QList<QQuickItem*>{&background, &listItem, &biItem, &boxItem}));

    content.removeElement(&box);
    EXPECT_EQ(boxItem.parentItem(), nullptr);
    content.removeElement(&bi);
    // No second attachItem follows: the link from box to boxItem outlives the removal, so adding
    // the element puts its item back, last.
    content.addElement(&box);
    EXPECT_EQ(biItem.parentItem(), nullptr);
    EXPECT_EQ(container.childItems(), (QList<QQuickItem*>{&background, &listItem, &boxItem}));
}

}  // namespace
