/*
 * Checks when validity is computed, which events it raises and in what order. Nothing is computed
 * until someone asks; that first demand stores an outcome, and later writes to a computed property
 * recompute it within the write. Events name only what changed, starting from a state of not
 * valid, with no message list for each property and an empty one for the record. A passing
 * property takes the type's shared empty list, which the tests recognise by comparing with
 * getSourceProperties.
 */
#include <gtest/gtest.h>

#include "platform/core/Validator.h"
#include "valueObjects/AdServiseGetAll.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"
#include "valueObjects/RecordTestSupport.h"

using namespace cvl;
using cvl::test::EventLog;
using cvl::test::listOf;
using cvl::test::texts;
using Names = std::vector<std::string>;

namespace {

// The eleven text properties of AdServiseGetAll, which are the ones it validates. Their declared
// order is also the order of the events and messages below, so the sequence here matters.
const Names adTexts = {"long_description1", "phone", "zip_code", "description1", "type", "url",
                       "hours_work", "title", "locations", "address", "prefix"};

// The default exception is the empty text, which matches no property, so all eleven are filled.
// Required means present, not filled in: the empty text passes.
void fillAdTexts(AdServiseGetAll& ad, const std::string& except = "") {
    for (const auto& name : adTexts)
        if (name != except) ad._model()->setValue(name, Value(""));  // the empty text is present
}

}  // namespace

TEST(Validity, WritesBeforeAnyoneAskedRaiseOnlyTheRecordsEvent) {
    EventLog recordLog, metadataLog;
    auto r = std::make_shared<LesitingReturn>();
    recordLog.listen(*r);
    metadataLog.listen(*r->_model());
    r->prefix("a");
    // Takes the value back to absent, so the later check fails although a value was once there.
    r->prefix(std::nullopt);
    EXPECT_EQ(recordLog.names(), (Names{"prefix", "prefix"}));
    EXPECT_TRUE(metadataLog.events.empty());
    // The first demand computes from the value current then, absent.
    EXPECT_FALSE(r->_model()->isValid());
    EXPECT_EQ(texts(r->_model()->validationFailureMessages()), (Names{"prefix is required"}));
}

TEST(Validity, ListingWithoutPrefixFirstComputationRaisesOnlyListEvents) {
    EventLog log;
    auto r = std::make_shared<LesitingReturn>();
    MetadataPtr m = r->_model();
    log.listen(*m);

    // The flags are not valid to begin with, so a failing first computation changes no flag and
    // raises only the two lists, the property's before the record's.
    EXPECT_FALSE(m->isValid());

    ASSERT_EQ(log.names(), (Names{"prefixValidationFailureMessages", "validationFailureMessages"}));
    EXPECT_TRUE(log.events[0].oldValue.isNull());
    EXPECT_EQ(texts(listOf(log.events[0].newValue)), (Names{"prefix is required"}));
    // The record's list was its own empty list, then the new one.
    ASSERT_TRUE(listOf(log.events[1].oldValue));
    EXPECT_TRUE(listOf(log.events[1].oldValue)->items.empty());
    EXPECT_EQ(texts(listOf(log.events[1].newValue)), (Names{"prefix is required"}));
    EXPECT_EQ(m->validationFailureMessages(), listOf(log.events[1].newValue));
    EXPECT_EQ(log.events[0].source, m.get());
}

TEST(Validity, WritingTheMissingPrefixRaisesInOrderWithinTheWrite) {
    EventLog log;
    auto r = std::make_shared<LesitingReturn>();
    MetadataPtr m = r->_model();
    // The demand matters for more than its answer: it marks the validity as computed, and without
    // it the write below would raise the record's event alone.
    ASSERT_FALSE(m->isValid());
    ListPtr failing = m->propertyValidationFailureMessages("prefix");
    log.listen(*r);
    log.listen(*m);

    r->prefix("listing_");

    // The record's own event comes first, then the property's flag and list, then the record's
    // list and flag. A listener on the prefix event therefore runs before the events that announce
    // the new validity.
    ASSERT_EQ(log.names(), (Names{"prefix", "prefixIsValid", "prefixValidationFailureMessages",
                                  "validationFailureMessages", "isValid"}));
    EXPECT_EQ(log.events[0].source, r.get());
    EXPECT_TRUE(log.events[1].oldValue.identical(Value(false)));
    EXPECT_TRUE(log.events[1].newValue.identical(Value(true)));
    EXPECT_EQ(listOf(log.events[2].oldValue), failing);
    EXPECT_EQ(listOf(log.events[2].newValue), m->getSourceProperties());  // the shared empty list
    EXPECT_EQ(texts(listOf(log.events[3].oldValue)), (Names{"prefix is required"}));
    EXPECT_TRUE(listOf(log.events[3].newValue)->items.empty());
    EXPECT_TRUE(log.events[4].newValue.identical(Value(true)));
    EXPECT_TRUE(m->isValid());

    log.clear();
    // From one present value to another the outcome stays valid, so only the record's event is
    // raised.
    r->prefix("other_");
    EXPECT_EQ(log.names(), (Names{"prefix"}));

    log.clear();
    // Going back to absent runs through the same five events with the opposite values.
    r->prefix(std::nullopt);
    EXPECT_EQ(log.names(), (Names{"prefix", "prefixIsValid", "prefixValidationFailureMessages",
                                  "validationFailureMessages", "isValid"}));
    EXPECT_EQ(listOf(log.events[2].oldValue), m->getSourceProperties());
    EXPECT_EQ(texts(listOf(log.events[2].newValue)), (Names{"prefix is required"}));
    EXPECT_TRUE(log.events[4].newValue.identical(Value(false)));
}

TEST(Validity, RecomputingTheSameOutcomeRaisesNothingAndKeepsTheStoredList) {
    EventLog log;
    auto r = std::make_shared<LesitingReturn>();
    MetadataPtr m = r->_model();
    ASSERT_FALSE(m->isValid());
    ListPtr failing = m->propertyValidationFailureMessages("prefix");
    log.listen(*m);

    // Messages are compared by content here, so the new list is dropped and the old pointer stays
    // valid for whoever holds it.
    m->invalidateDependentOn("prefix");  // fails again, with a new list of the same message
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(m->propertyValidationFailureMessages("prefix"), failing);

    r->prefix("p");
    // Clears the events raised by the write of the prefix, so that only the recomputation is
    // looked at.
    log.clear();
    m->invalidateDependentOn("prefix");  // passes again: keeps the shared empty list
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(m->propertyValidationFailureMessages("prefix"), m->getSourceProperties());
}

TEST(Validity, PropertyComputedAloneRecomputesButLeavesTheRecordUncomputed) {
    EventLog log;
    auto r = std::make_shared<LesitingReturn>();
    MetadataPtr m = r->_model();
    // Asks for the property alone, not for the record.
    EXPECT_FALSE(m->propertyIsValid("prefix"));
    log.listen(*m);
    r->prefix("p");
    // The two record events are absent, because the record's validity has not been demanded and so
    // is not recomputed with the property.
    EXPECT_EQ(log.names(), (Names{"prefixIsValid", "prefixValidationFailureMessages"}));
}

TEST(Validity, SponsoredListingWithAllTextsComputesEachPropertyInOrder) {
    EventLog log;
    auto ad = std::make_shared<AdServiseGetAll>();
    fillAdTexts(*ad);
    MetadataPtr m = ad->_model();
    log.listen(*m);

    EXPECT_TRUE(m->isValid());

    Names expected;
    for (const auto& n : adTexts) {
        // A passing property raises its flag, from false to true, and then its list, from null to
        // the shared empty one.
        expected.push_back(n + "IsValid");
        expected.push_back(n + "ValidationFailureMessages");
    }
    // That makes 22 events and none for the record: its list was empty already, and the first
    // computation does not announce isValid even though it answers true.
    EXPECT_EQ(log.names(), expected);
    // The list events sit at the odd positions, each after its property's flag.
    for (std::size_t i = 1; i < log.events.size(); i += 2) {
        EXPECT_TRUE(log.events[i].oldValue.isNull());
        EXPECT_EQ(listOf(log.events[i].newValue), m->getSourceProperties());
    }
    EXPECT_TRUE(m->validationFailureMessages()->items.empty());
    EXPECT_TRUE(m->invalidConstraints()->items.empty());
}

TEST(Validity, SponsoredListingWithoutPrefixFailsOnPrefixAlone) {
    EventLog log;
    auto ad = std::make_shared<AdServiseGetAll>();
    fillAdTexts(*ad, "prefix");
    MetadataPtr m = ad->_model();
    log.listen(*m);

    EXPECT_FALSE(m->isValid());

    Names expected;
    for (const auto& n : adTexts) {
        // The prefix stays not valid, so it has a list event but no flag event.
        if (n != "prefix") expected.push_back(n + "IsValid");
        expected.push_back(n + "ValidationFailureMessages");
    }
    // The record's list comes last, after all properties have been computed, and changes here
    // because it gains a message.
    expected.push_back("validationFailureMessages");
    EXPECT_EQ(log.names(), expected);
    EXPECT_EQ(texts(m->validationFailureMessages()), (Names{"prefix is required"}));
}

TEST(Validity, NewSponsoredListingFailsOnEveryTextInDeclaredOrder) {
    auto ad = std::make_shared<AdServiseGetAll>();
    MetadataPtr m = ad->_model();
    Names expected;
    for (const auto& n : adTexts) expected.push_back(n + " is required");
    EXPECT_FALSE(m->isValid());
    EXPECT_EQ(texts(m->validationFailureMessages()), expected);

    // Filling the texts is enough: the ints and numbers count as required in the metadata but have
    // no check.
    fillAdTexts(*ad);  // ints and numbers never set
    EXPECT_TRUE(m->isValid());
    EXPECT_TRUE(m->validationFailureMessages()->items.empty());
}

TEST(Validity, TypeWithoutValidatedPropertiesIsValidWithoutEvents) {
    EventLog log;
    auto c = std::make_shared<ListingCategory>();
    MetadataPtr m = c->_model();
    log.listen(*m);
    log.listen(*c);
    EXPECT_TRUE(m->isValid());
    EXPECT_TRUE(m->validationFailureMessages()->items.empty());
    EXPECT_TRUE(m->invalidConstraints()->items.empty());
    // Repeated calls return one and the same empty list.
    EXPECT_EQ(m->invalidConstraints(), m->invalidConstraints());
    EXPECT_TRUE(log.events.empty());
}

TEST(Validity, CheckIsCachedByValueAndTestsTheStoredValue) {
    auto ad = std::make_shared<AdServiseGetAll>();
    // The value handed in serves as the key of the cache, while the check looks at the title held
    // by the record. That title is absent, so even "anything" fails.
    ValidationResultsPtr first = ad->_doValidationFor("title", Value("anything"));
    ASSERT_EQ(first->size(), 1u);
    EXPECT_EQ((*first)[0].errorMessage, "title is required");
    EXPECT_TRUE((*first)[0].isError);
    EXPECT_EQ(ad->_doValidationFor("title", Value("anything")), first);  // the same list object
    // Another value is another key and gets a result list of its own, though the title has not
    // changed.
    EXPECT_NE(ad->_doValidationFor("title", Value("else")), first);

    ad->title("");
    // A check that passes gives an empty list, whereas a property without a check gives a null
    // pointer, so callers must test for null before using the result.
    EXPECT_TRUE(ad->_doValidationFor("title", Value("")) ->empty());
    EXPECT_EQ(ad->_doValidationFor("id", Value()), nullptr);  // no check for an int
}

TEST(Validity, RecordsCheckMarksThePropertyComputedSoLaterWritesRecompute) {
    EventLog log;
    auto ad = std::make_shared<AdServiseGetAll>();
    // The result is ignored on purpose: running the check through the record counts as a demand,
    // so the write below recomputes the title and raises its two events.
    ad->_doValidationFor("title", Value());
    log.listen(*ad->_model());
    ad->title("Bait & Tackle");
    EXPECT_EQ(log.names(), (Names{"titleIsValid", "titleValidationFailureMessages"}));
}

TEST(Validity, FailureMessagesByName) {
    auto ad = std::make_shared<AdServiseGetAll>();
    MetadataPtr m = ad->_model();
    const ListPtr shared = m->getSourceProperties();
    // Properties without validation and unknown names both get the shared empty list, so an empty
    // answer does not prove that the name exists.
    EXPECT_EQ(m->getPropertyValidationFailureMessages("id"), shared);  // required, not validated
    EXPECT_EQ(m->getPropertyValidationFailureMessages("nope"), shared);
    // Asking by name computes the outcome on demand, without a call to isValid first.
    EXPECT_EQ(texts(m->getPropertyValidationFailureMessages("prefix")), (Names{"prefix is required"}));
    EXPECT_EQ(m->getPropertyValidationFailureMessages("prefix"), m->propertyValidationFailureMessages("prefix"));
    EXPECT_EQ(texts(m->getPropertyValidationFailureMessages("title")), (Names{"title is required"}));

    auto listing = std::make_shared<LesitingReturn>();
    // The title is validated on AdServiseGetAll only, so on a LesitingReturn the absent title
    // yields no message.
    EXPECT_EQ(listing->_model()->getPropertyValidationFailureMessages("title"),
              listing->_model()->getSourceProperties());
    auto category = std::make_shared<ListingCategory>();
    EXPECT_EQ(category->_model()->getPropertyValidationFailureMessages("id"),
              category->_model()->getSourceProperties());
}

TEST(Validity, DependantInvalidConstraintsLeaveTheValidityUncomputed) {
    EventLog log;
    auto r = std::make_shared<LesitingReturn>();
    MetadataPtr m = r->_model();
    EXPECT_EQ(m->getDependantInvalidConstraints("prefix"), m->getSourceProperties());
    log.listen(*m);
    m->isValid();  // still the first computation: the property list event comes from absent
    ASSERT_FALSE(log.events.empty());
    // A null old value shows that no list was stored before, so the earlier question about
    // constraints did not trigger the computation.
    EXPECT_TRUE(log.events[0].oldValue.isNull());
}

TEST(Validity, ValidatorsAreRequiredWithTheirPropertysMessage) {
    auto ad = std::make_shared<AdServiseGetAll>();
    MetadataPtr m = ad->_model();
    const Validator* v = m->validator("hours_work");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->required());
    EXPECT_EQ(v->requiredFieldError(), "hours_work is required");
    // Without a validator the lookup answers null, but asking for the validity of such a property
    // raises, as the last line shows.
    EXPECT_EQ(m->validator("id"), nullptr);
    // The temporary record lives until the end of the statement, long enough for its metadata to
    // answer.
    EXPECT_EQ(LesitingReturn()._model()->validator("hours_work"), nullptr);
    EXPECT_THROW(m->propertyIsValid("id"), EntityError);
}
