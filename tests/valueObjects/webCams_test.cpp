/*
 * Checks one record type through its typed accessors, through the by-name metadata that _model()
 * returns, and through the store that is told of its writes. Text set by name is read back through
 * the accessor, so both routes work on the same state. Refused names are checked by the full text
 * of the EntityError they raise. The last test swaps in a store that records each write and
 * announces it itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/EntityMetadata.h"
#include "platform/core/ManagedRecordStore.h"
#include "valueObjects/RecordTestSupport.h"
#include "valueObjects/Web_Cams.h"

using namespace cvl;
using cvl::test::texts;
using Names = std::vector<std::string>;

namespace {

const Names allFive{"id", "thumb_url", "big_url", "Title", "sub_title"};

// Counts what the record hands to its store.
class CountingStore : public ManagedRecordStore {
public:
    Value propertyRead(ValueObject&, std::string_view, const Value& stored) override { return stored; }
    void propertyWrite(ValueObject& record, std::string_view name, const Value& oldValue,
                       const Value& newValue) override {
        writes.push_back(std::string(name));
        // The event comes from here: the log in the last test holds one entry per write, so the
        // record adds none of its own while this store is set.
        record.dispatch(std::string(name), oldValue, newValue);
    }
    Names writes;
};

// Turns a refusal into comparable text. A call that throws nothing gives a marker that equals no
// expected message, and an exception of another type passes through and fails the test.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EntityError& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace

TEST(Web_Cams, ANewCameraIsEmptyValidAndIdentifiedById) {
    auto cam = std::make_shared<Web_Cams>();
    EXPECT_EQ(cam->id(), 0);
    for (auto text : {cam->thumb_url(), cam->big_url(), cam->Title(), cam->sub_title(), cam->uid()})
        EXPECT_EQ(text, std::nullopt);
    MetadataPtr m = cam->_model();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->getEntityName(), "Web_Cams");
    EXPECT_TRUE(m->isValid());
    EXPECT_TRUE(m->invalidConstraints()->items.empty());
    EXPECT_TRUE(m->validationFailureMessages()->items.empty());

    // Both maps are held at once, so differing pointers prove two objects. The first still reads 0
    // after the id becomes 7: a map is a snapshot taken at the call.
    ObjectPtr first = m->getIdentityMap();
    cam->id(7);
    ObjectPtr second = m->getIdentityMap();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->find("id")->identical(Value(std::int32_t(0))));
    EXPECT_TRUE(second->find("id")->identical(Value(std::int32_t(7))));
    // Only the id is in the map; the four texts play no part in identity.
    EXPECT_EQ(second->size(), 1u);
}

TEST(Web_Cams, MetadataListsTheFivePropertiesInOrder) {
    Web_Cams cam;
    MetadataPtr m = cam._model();
    for (auto list : {m->getProperties(), m->getDataProperties(), m->getNonDerivedProperties(),
                      m->getUnguardedProperties()})
        EXPECT_EQ(texts(list), allFive);
    EXPECT_EQ(texts(m->getRequiredProperties()), (Names{"id"}));
    for (auto list : {m->getAssociationProperties(), m->getSourceProperties(), m->getGuardedProperties(),
                      m->getDependedOnServices(), m->getCollectionProperties()})
        EXPECT_TRUE(list->items.empty());
    EXPECT_EQ(m->getPropertyType("id"), "int");
    for (const char* text : {"thumb_url", "big_url", "Title", "sub_title"}) {
        EXPECT_EQ(m->getPropertyType(text), "String");
        EXPECT_TRUE(m->getDependants(text)->items.empty());
        EXPECT_TRUE(m->isAvailable(text));
        EXPECT_TRUE(m->getDependantInvalidConstraints(text)->items.empty());
    }
}

// Case counts: "Title" is found, "title" and "Sub_title" are refused. The accessor uid() and
// _model() exist on the class, yet the calls below refuse those names too.
TEST(Web_Cams, ByNameAccessComparesNamesExactly) {
    Web_Cams cam;
    MetadataPtr m = cam._model();
    m->setValue("Title", Value("Marina Webcam"));
    EXPECT_EQ(cam.Title(), "Marina Webcam");
    EXPECT_TRUE(m->getValue("Title").identical(Value("Marina Webcam")));

    struct Case {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { m->getPropertyType("title"); }, "title is not a property of Web_Cams"},
        {[&] { m->getValue("uid"); }, "uid does not exist for entity Web_Cams"},
        {[&] { m->isAvailable("Sub_title"); }, "Sub_title does not exist for entity Web_Cams"},
        {[&] { m->setValue("_model", Value(Null{})); }, "_model is not a modifiable property of entity Web_Cams"},
        {[&] { m->getDependants("bigUrl"); }, "bigUrl is not a data property of entity Web_Cams"},
        {[&] { m->getDependantInvalidConstraints("uid"); }, "uid is not a data property of entity Web_Cams"},
        {[&] { m->getCollectionBase("id"); }, "id is not a collection property of entity Web_Cams"},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.call), c.message);

    // These answer for any name.
    for (const char* name : {"Title", "nothing"}) {
        EXPECT_TRUE(m->getPropertyValidationFailureMessages(name)->items.empty());
        EXPECT_FALSE(m->getStyle(name));
    }
}

TEST(Web_Cams, EveryWriteReachesTheStoreAlsoAnUnchangedOne) {
    CountingStore store;
    cvl::test::EventLog log;
    auto cam = std::make_shared<Web_Cams>();
    cam->setManagingStore(&store);
    log.listen(*cam);
    cam->big_url("http://127.0.0.1:8888/custom/domain_1/image_files/cam_marina_big.jpg");
    // Equal text in a new string: the store must be told again, so nothing may compare old and new
    // before calling it.
    cam->big_url(std::string("http://127.0.0.1:8888/custom/domain_1/image_files/cam_marina_big.jpg"));
    // A write by name takes the same path through the store as the accessor.
    cam->_model()->setValue("id", Value(std::int32_t(3)));
    EXPECT_EQ(store.writes, (Names{"big_url", "big_url", "id"}));
    EXPECT_EQ(log.names(), (Names{"big_url", "big_url", "id"}));  // this store announces each one
    // Takes the raw pointer back while the local store still exists.
    cam->setManagingStore(nullptr);
}
