/*
 * Pins down when two Values are identical, how absent text is joined, and what an EventSource does
 * when its listeners change during a dispatch. The dispatch tests add or remove listeners from
 * inside a callback and then count the calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/EventSource.h"
#include "platform/core/Value.h"

using namespace cvl;

TEST(Value, IdenticalComparesTextsByContentAndSharedValuesByIdentity) {
    EXPECT_TRUE(Value("a").identical(Value("a")));
    EXPECT_FALSE(Value("").identical(Value(Null{})));
    // The same number held as an integer and as a double is not identical, because the kinds
    // differ.
    EXPECT_FALSE(Value(std::int32_t(1)).identical(Value(1.0)));
    EXPECT_FALSE(Value(NAN).identical(Value(NAN)));
    auto d = std::make_shared<Date>(Date{5});
    EXPECT_TRUE(Value(d).identical(Value(d)));
    EXPECT_FALSE(Value(d).identical(Value(std::make_shared<Date>(Date{5}))));
}

TEST(Value, AbsentTextJoinsAsNull) {
    EXPECT_EQ(joinText(std::nullopt), "null");
    EXPECT_EQ(joinText(std::string()), "");
}

TEST(EventSource, ListenerRemovedDuringDispatchIsNotCalledAgain) {
    EventSource src;
    int a = 0, b = 0;
    EventSource::ListenerId idB = 0;
    // idB is captured by reference, so the 0 it holds here is replaced before the first dispatch.
    // The second dispatch removes an id that is already gone, which must do no harm.
    src.addListener([&](const PropertyChangeEvent&) { ++a; src.removeListener(idB); });
    idB = src.addListener([&](const PropertyChangeEvent&) { ++b; });
    src.dispatch("p", Value(), Value());
    src.dispatch("p", Value(), Value());
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
}

TEST(EventSource, ListenerAddedDuringDispatchHearsOnlyLaterEvents) {
    EventSource src;
    int late = 0;
    src.addListener([&](const PropertyChangeEvent& e) {
        if (e.property == "first") src.addListener([&](const PropertyChangeEvent&) { ++late; });
    });
    src.dispatch("first", Value(), Value());
    EXPECT_EQ(late, 0);
    // Only "first" adds a listener, so exactly one is there to hear this event.
    src.dispatch("second", Value(), Value());
    EXPECT_EQ(late, 1);
}

TEST(EventSource, ListenerThatRemovesItselfFinishesItsCallAndTheOthersStillHear) {
    EventSource src;
    std::vector<int> calls;
    EventSource::ListenerId self = 0;
    self = src.addListener([&](const PropertyChangeEvent&) {
        // The callback goes on using its captures after removing itself, so the source must keep
        // it alive until the call returns.
        src.removeListener(self);
        calls.push_back(1);
    });
    src.addListener([&](const PropertyChangeEvent&) { calls.push_back(2); });
    src.dispatch("p", Value(), Value());
    src.dispatch("p", Value(), Value());
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
    EXPECT_TRUE(src.hasListeners());
}

TEST(Value, EmptyMetadataLinkIsAbsent) {
    EXPECT_TRUE(Value(MetadataPtr()).isNull());
}
