/*
 * Covers how a Validator joins the answer of its check with the required-field rule, and how a
 * ChangeWatcher follows one property of an EventSource. The validator tests compare outcomes by
 * their messages. The watcher tests dispatch changes by hand and record the calls, so that order
 * and lifetime can be seen.
 */
#include <gtest/gtest.h>

#include "platform/core/ChangeWatcher.h"
#include "platform/core/Validator.h"

using namespace cvl;

namespace {

ValidationResultsPtr failWith(const char* message) {
    return std::make_shared<ValidationResults>(ValidationResults{{true, "", "", message}});
}

// An outcome without a failure list gives no messages, just as an empty list would, so callers
// check passed() separately.
std::vector<std::string> messages(const ValidationOutcome& o) {
    std::vector<std::string> out;
    if (o.failures)
        for (const auto& f : *o.failures) out.push_back(f.errorMessage);
    return out;
}

}  // namespace

TEST(Validator, OutcomeHasNoFailureListWhenTheValuePasses) {
    struct Case {
        const char* what;
        Validator::CheckFunction check;
        bool required;
        Value value;
        std::vector<std::string> failures;
    };
    auto passes = [](const Value&) { return std::make_shared<ValidationResults>(); };
    // A check may answer with an empty list or with a null pointer, and both count as a pass.
    auto none = [](const Value&) { return ValidationResultsPtr(); };
    auto fails = [](const Value&) { return failWith("bad"); };
    // Null and undefined both count as missing, while empty text counts as present. When the check
    // itself fails, its failures stand alone and the required message is not added.
    const Case cases[] = {
        {"check passes, optional, absent", passes, false, Null{}, {}},
        {"check answers none", none, true, "x", {}},
        {"required, absent", passes, true, Null{}, {"name is required"}},
        {"required, undefined", none, true, Value(), {"name is required"}},
        {"required, empty text passes", passes, true, "", {}},
        {"check fails: its failures alone", fails, true, Null{}, {"bad"}},
        {"no check, required, absent", nullptr, true, Null{}, {"name is required"}},
    };
    for (const auto& c : cases) {
        Validator v(c.check);
        v.setRequired(c.required);
        v.setRequiredFieldError("name is required");
        const ValidationOutcome o = v.validate(c.value);
        EXPECT_EQ(o.passed(), c.failures.empty()) << c.what;
        EXPECT_EQ(messages(o), c.failures) << c.what;
    }
}

TEST(Validator, KeepsTheChecksFailuresInOrder) {
    Validator v([](const Value&) {
        return std::make_shared<ValidationResults>(ValidationResults{{true, "", "", "first"}, {true, "", "", "second"}});
    });
    EXPECT_EQ(messages(v.validate(Value("x"))), (std::vector<std::string>{"first", "second"}));
}

TEST(ChangeWatcher, CallsAfterEachChangeOfItsPropertyWithinTheEvent) {
    EventSource source;
    std::vector<std::string> seen;
    source.addListener([&](const PropertyChangeEvent& e) { seen.push_back("listener " + e.property); });
    ChangeWatcher watcher(source, "prefix", [&](const PropertyChangeEvent& e) {
        seen.push_back("watcher " + *e.newValue.text());
    });
    source.dispatch("title", Value(), Value("t"));
    source.dispatch("prefix", Value(), Value("p"));
    // The listener was added first and so hears "prefix" before the watcher does. Both have run by
    // the time dispatch returns, and "title" never reaches the watcher.
    EXPECT_EQ(seen, (std::vector<std::string>{"listener title", "listener prefix", "watcher p"}));

    watcher.unwatch();
    EXPECT_FALSE(watcher.isWatching());
    source.dispatch("prefix", Value(), Value("q"));
    // Three entries were there already and the plain listener adds the fourth. A watcher that
    // still heard the change would make it five.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(ChangeWatcher, GoingAwayStopsWatching) {
    EventSource source;
    int calls = 0;
    {
        // Leaving this scope destroys the watcher, which must take its listener off the source.
        ChangeWatcher watcher(source, "p", [&](const PropertyChangeEvent&) { ++calls; });
    }
    source.dispatch("p", Value(), Value());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(source.hasListeners());
}
