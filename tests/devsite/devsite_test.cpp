// The development site over loopback HTTP: gateway answers and faults, the image folder, the
// map page and the business pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "DevSite.h"
#include "SampleData.h"
#include "platform/remoting/amf/Amf.h"

using namespace cvl;
using cvl::devsite::DevSite;
using ::testing::ElementsAreArray;

namespace {

// Tests the development site from outside, over loopback HTTP, with a few checks of its data
// classes alone. Gateway tests encode a call, post it with fetch() and decode the packet;
// object(), items(), intOf() and textOf() then take the answer apart. Page and picture tests use
// the same fetch() with a GET. The DevSiteTest fixture shares one running site among its tests, so
// these must leave its data as it was. Tests that write or need data of their own start a site
// themselves.
struct Reply {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

Reply fetch(const QUrl& url, const QByteArray* post = nullptr) {
    static QNetworkAccessManager* network = new QNetworkAccessManager(QCoreApplication::instance());  // goes with the app
    QNetworkRequest request(url);
    QNetworkReply* reply;
    // A null pointer means GET; a pointer to an empty array is still a POST, which the test of
    // undecodable bodies relies on.
    if (post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-amf");
        reply = network->post(request, *post);
    } else {
        reply = network->get(request);
    }
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the wait after 5 s, so that a silent site fails the next check instead of hanging the
    // program.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(reply->isFinished()) << url.toString().toStdString();
    // The status is 0 when no HTTP answer came, so a comparison with an expected status fails.
    Reply r{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
    reply->deleteLater();
    return r;
}

QByteArray bytes(const std::vector<std::uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

// The names of a type's properties and their kinds, one letter each: I int, N Number, S text.
struct Shape {
    // The two run in parallel: the letter at position i of `kinds` belongs to the name at position
    // i. Adding a property means changing both at the same place.
    std::vector<std::string> names;
    std::string kinds;
};

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    for (const QString& w : QString::fromStdString(s).split(' ', Qt::SkipEmptyParts))
        out.push_back(w.toStdString());
    return out;
}

// Builds the list in the order the type declares it: 5 + 7 + 2 + 6 * 7 + 1 + 7 = 64 properties,
// with as many kind letters.
Shape categoryShape() {
    Shape s{words("id root_id left right lang"), "IIIIS"};
    // Adds a family of seven texts, so "title" becomes title1 to title7.
    const auto seven = [&](const char* family) {
        for (int i = 1; i <= 7; ++i) s.names.push_back(family + std::to_string(i));
        s.kinds += "SSSSSSS";
    };
    seven("title");
    s.names.insert(s.names.end(), {"category_id", "featured"});
    s.kinds += "IS";
    for (const char* f : {"seo_description", "page_title", "friendly_url", "keywords", "seo_keywords", "content"})
        seven(f);
    s.names.push_back("active_listing");
    s.kinds += "I";
    seven("full_friendly_url");
    return s;
}

// This type and the next share most names but not all kinds: hours_work and locations are integers
// here and texts for the sponsors. The letters cannot simply be copied from one to the other.
const Shape listingShape{
    words("long_description1 phone zip_code status description1 category_id thumb_id type image_id url "
          "promotion_id hours_work id title level listing_id locations address prefix longitude latitude "
          "location_1"),
    "SSSSSIISISIIISIIISSNNI"};
const Shape sponsorShape{
    words("long_description1 phone zip_code description1 thumb_id type image_id url promotion_id "
          "hours_work id title level locations address prefix longitude latitude location_1"),
    "SSSSISISISISISSSNNI"};

// Null gets a small letter of its own, which expectShape() accepts as a text; a null where a
// number belongs therefore still fails. Any other kind gives '?', which matches no shape.
char kindLetter(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Int: return 'I';
    case Value::Kind::Number: return 'N';
    case Value::Kind::Text: return 'S';
    case Value::Kind::Null: return 's';  // an absent text
    default: return '?';
    }
}

// Copies, so that they can be taken from a temporary answer.
Object object(const Value& v) {
    const ObjectPtr* o = v.get<ObjectPtr>();
    if (!o) throw std::runtime_error("not an object: kind " + std::to_string(int(v.kind())));
    return **o;
}
std::vector<Value> items(const Value& v) {
    const ListPtr* l = v.get<ListPtr>();
    if (!l) throw std::runtime_error("not a list: kind " + std::to_string(int(v.kind())));
    return (*l)->items;
}
// Gives -1 both for a missing member and for one that is not an integer.
std::int32_t intOf(const Object& o, const char* name) {
    const Value* v = o.find(name);
    return v && v->get<std::int32_t>() ? *v->get<std::int32_t>() : -1;
}
// A missing member, a null and a value of another kind all read as an empty text, so one check for
// emptiness covers them.
std::string textOf(const Object& o, const char* name) {
    const Value* v = o.find(name);
    return v && v->text() ? *v->text() : std::string();
}

// Checks the class name, that the declared names are all sealed members with no room for dynamic
// ones, and that names and kinds come in the declared order.
void expectShape(const Object& o, const std::string& className, const Shape& shape) {
    EXPECT_EQ(o.className(), className);
    EXPECT_FALSE(o.dynamic());
    EXPECT_EQ(o.sealedCount(), shape.names.size());
    std::vector<std::string> names;
    std::string kinds;
    for (const auto& [name, value] : o.members()) {
        names.emplace_back(name);
        char k = kindLetter(value);
        // A null text counts as a text, since a listing may lack one, such as its web address.
        kinds += k == 's' ? 'S' : k;
    }
    EXPECT_THAT(names, ElementsAreArray(shape.names)) << className;
    EXPECT_EQ(kinds, shape.kinds) << className;
}

// The site is static and lives for the whole suite, so its data is loaded once. The faulty write
// calls sent below are refused and change nothing.
class DevSiteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        site = new DevSite();
        ASSERT_NE(site->listen(0), 0);
    }
    static void TearDownTestSuite() {
        delete site;
        site = nullptr;
    }

    static QUrl url(const QString& pathAndQuery) {
        return QUrl(site->baseUrl().toString() + pathAndQuery);
    }

    // Posts one call and answers the decoded reply message.
    static amf::Message call(const std::string& target, const std::vector<Value>& args,
                             const QString& path = "/gateway.php") {
        // "/7" is the name under which the caller wants its reply; the site appends /onResult or
        // /onStatus to it. call() accepts both, so tests of faults use it directly.
        const QByteArray request = bytes(amf::encodeRequest(target, "/7", args));
        Reply r = fetch(url(path), &request);
        EXPECT_EQ(r.status, 200) << target;
        EXPECT_EQ(r.contentType, "application/x-amf");
        amf::Packet p = amf::decodePacket(
            std::span(reinterpret_cast<const std::uint8_t*>(r.body.constData()), std::size_t(r.body.size())));
        if (p.messages.size() != 1) throw std::runtime_error("expected one reply message");
        return p.messages[0];
    }
    // For calls that must succeed: a fault is reported here, and its body is still returned.
    static Value result(const std::string& target, const std::vector<Value>& args = {}) {
        amf::Message m = call(target, args);
        EXPECT_EQ(m.target, "/7/onResult") << target;
        return m.body;
    }

    static DevSite* site;
};
DevSite* DevSiteTest::site = nullptr;

// --- the gateway ------------------------------------------------------------------------

TEST_F(DevSiteTest, EachListOperationAnswersSealedTypedRecordsInDeclaredOrder) {
    struct Case {
        std::string target;
        std::vector<Value> args;
        std::string className;
        Shape shape;
    };
    const std::vector<Case> cases = {
        {"ListingAdService.getAllListing", {}, "AdServiseGetAll", sponsorShape},
        {"ListingService1.getListingByID", {Value(std::int32_t(112))}, "LesitingReturn", listingShape},
        {"ListingCategoryService.getAllListingCategory", {}, "ListingCategory", categoryShape()},
        {"ListingCategoryService1.getAllListingCategory", {Value(nullptr)}, "ListingCategory", categoryShape()},
        {"ListingCategoryService1.getListingCategoryByID", {Value(std::int32_t(2))}, "ListingCategory", categoryShape()},
        {"ListingCategoryService1.getListingCategory_paged", {Value(std::int32_t(0)), Value(std::int32_t(4))},
         "ListingCategory", categoryShape()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        // items() returns a copy and the const reference keeps that copy alive for the block. The
        // answer it was taken from is gone after this line.
        const auto& list = items(result(c.target, c.args));
        ASSERT_FALSE(list.empty());
        for (const auto& record : list) expectShape(object(record), c.className, c.shape);
    }
}

TEST_F(DevSiteTest, CategoryTreeFollowsRootIds) {
    // The two services differ in scope: this one lists the top categories alone, the other one the
    // sub-categories as well.
    const auto& tops = items(result("ListingCategoryService.getAllListingCategory"));
    const auto& all = items(result("ListingCategoryService1.getAllListingCategory", {Value("any")}));
    EXPECT_EQ(tops.size(), 10u);
    EXPECT_GT(all.size(), tops.size());
    for (const auto& t : tops) {
        const Object& top = object(t);
        SCOPED_TRACE(textOf(top, "title1"));
        EXPECT_EQ(intOf(top, "root_id"), intOf(top, "id"));  // only tops on the managed service
        EXPECT_FALSE(textOf(top, "title1").empty());

        const auto& subs = items(result("ListingCategoryService1.getListingCategoryByID",
                                        {Value(intOf(top, "root_id"))}));
        // Three to five sub-categories under each top; the range leaves room for changes to the
        // data within these bounds.
        EXPECT_GE(subs.size(), 3u);
        EXPECT_LE(subs.size(), 5u);
        for (const auto& s : subs) {
            EXPECT_EQ(intOf(object(s), "root_id"), intOf(top, "id"));
            EXPECT_NE(intOf(object(s), "id"), intOf(top, "id"));  // the top itself is not among them
            EXPECT_FALSE(textOf(object(s), "title1").empty());
        }
    }
    // A root id nobody has, 0 included (a record whose root_id was never set), lists nothing.
    for (std::int32_t id : {0, 9999})
        EXPECT_TRUE(items(result("ListingCategoryService1.getListingCategoryByID", {Value(id)})).empty());
}

TEST_F(DevSiteTest, ListingsOfASubCategoryAreFilledForTheScreens) {
    // Fits numbers such as (555) 010-4400: after the area code a 0 with two more digits, then
    // four.
    const QRegularExpression phone(R"(^\(555\) 0\d\d-\d{4}$)");
    std::size_t withoutUrl = 0, total = 0;
    for (const auto& s : items(result("ListingCategoryService1.getAllListingCategory", {Value(nullptr)}))) {
        const Object& sub = object(s);
        // A record whose root_id is its own id is a top category; listings are checked for the
        // sub-categories.
        if (intOf(sub, "root_id") == intOf(sub, "id")) continue;
        const auto& listings = items(result("ListingService1.getListingByID", {Value(intOf(sub, "id"))}));
        SCOPED_TRACE(textOf(sub, "title1"));
        EXPECT_GE(listings.size(), 10u);
        EXPECT_LE(listings.size(), 30u);
        for (const auto& l : listings) {
            const Object& listing = object(l);
            EXPECT_EQ(intOf(listing, "category_id"), intOf(sub, "id"));
            for (const char* field : {"title", "address", "zip_code", "description1", "long_description1", "type"})
                EXPECT_FALSE(textOf(listing, field).empty()) << field;
            EXPECT_TRUE(phone.match(QString::fromStdString(textOf(listing, "phone"))).hasMatch())
                << textOf(listing, "phone");
            EXPECT_GT(intOf(listing, "thumb_id"), 0);
            // Adds 1 for a listing without a web address and 0 otherwise.
            withoutUrl += textOf(listing, "url").empty();
            ++total;
        }
    }
    EXPECT_GT(withoutUrl, 0u);          // the absent-url path is exercised...
    // Less than a fifth: of 100 listings 19 may lack the address (95 < 100), 20 may not.
    EXPECT_LT(withoutUrl * 5, total);   // ...by a few listings only
    // A sub-category id nobody has (an unset id sends 0) answers an empty list.
    EXPECT_TRUE(items(result("ListingService1.getListingByID", {Value(std::int32_t(0))})).empty());
}

TEST_F(DevSiteTest, SponsoredListingsCarryTextHoursAndEveryValidatedText) {
    const auto& sponsors = items(result("ListingAdService.getAllListing"));
    EXPECT_EQ(sponsors.size(), 12u);
    for (const auto& s : sponsors) {
        const Object& o = object(s);
        // The opening hours must arrive as a text but may be empty, unlike the fields in the loop
        // below.
        EXPECT_TRUE(o.find("hours_work")->text()) << textOf(o, "title");
        for (const char* field : {"title", "phone", "address", "zip_code", "prefix", "type", "description1"})
            EXPECT_FALSE(textOf(o, field).empty()) << field;
    }
}

TEST_F(DevSiteTest, ManagedServiceAnswersOneCategoryById) {
    // On this service the operation answers a single object, while the operation of the same name
    // on ListingCategoryService1 answers a list.
    const Value one = result("ListingCategoryService.getListingCategoryByID", {Value(std::int32_t(112))});
    expectShape(object(one), "ListingCategory", categoryShape());
    EXPECT_EQ(intOf(object(one), "id"), 112);
    EXPECT_EQ(intOf(object(one), "root_id"), 1);
    // An id nobody has is answered with null, not with a fault.
    EXPECT_TRUE(result("ListingCategoryService.getListingCategoryByID", {Value(std::int32_t(4242))}).isNull());
}

TEST_F(DevSiteTest, BothGatewayPathsAnswerAndIntegersMaySendAsDoubles) {
    // AMF3 writes integers beyond 29 bits as doubles; a whole double is taken as the integer.
    for (const QString path : {"/gateway.php", "/cindervalelocal/gateway.php"}) {
        // The argument is a double with a whole value and must find the same category as the
        // integer 112.
        amf::Message m = call("ListingService1.getListingByID", {Value(112.0)}, path);
        EXPECT_EQ(m.target, "/7/onResult") << path.toStdString();
        EXPECT_FALSE(items(m.body).empty());
    }
}

TEST_F(DevSiteTest, BadCallsAnswerAFaultObject) {
    struct Case {
        std::string target;
        std::vector<Value> args;
        std::string faultCode;
    };
    // The table separates an unknown service, an unknown operation, wrong arguments and a missing
    // record. A numeric text, a fraction and 1e12, which is beyond a 32-bit integer, are all
    // refused as ids. Deleting an unknown id is a fault, whereas reading one gives null.
    const std::vector<Case> cases = {
        {"NoSuchService.getAllListing", {}, "Server.UnknownService"},
        {"ListingAdService.getEverything", {}, "Server.UnknownOperation"},
        {"ListingAdService", {}, "Server.UnknownOperation"},
        {"ListingService1.getListingByID", {}, "Server.BadArguments"},
        {"ListingService1.getListingByID", {Value("112")}, "Server.BadArguments"},
        {"ListingService1.getListingByID", {Value(112.5)}, "Server.BadArguments"},
        {"ListingService1.getListingByID", {Value(1e12)}, "Server.BadArguments"},
        {"ListingAdService.getAllListing", {Value(std::int32_t(1))}, "Server.BadArguments"},
        {"ListingCategoryService1.getListingCategory_paged", {Value(std::int32_t(-1)), Value(std::int32_t(5))},
         "Server.BadArguments"},
        {"ListingCategoryService.createListingCategory", {Value(std::int32_t(3))}, "Server.BadArguments"},
        {"ListingCategoryService.updateListingCategory", {Value(nullptr)}, "Server.BadArguments"},
        {"ListingCategoryService.deleteListingCategory", {Value(std::int32_t(4242))}, "Server.NotFound"},
    };
    for (const auto& c : cases) {
        // Several cases have the same target, so the number of arguments helps to tell them apart
        // in a failure message.
        SCOPED_TRACE(c.target + " with " + std::to_string(c.args.size()) + " argument(s)");
        amf::Message m = call(c.target, c.args);
        EXPECT_EQ(m.target, "/7/onStatus");
        const Object& fault = object(m.body);
        EXPECT_EQ(fault.className(), "");
        EXPECT_EQ(textOf(fault, "faultCode"), c.faultCode);
        EXPECT_FALSE(textOf(fault, "faultString").empty());
        // Has to stop the test if the member is missing, because the next line dereferences it.
        // The detail must be a text but may be empty.
        ASSERT_NE(fault.find("faultDetail"), nullptr);
        EXPECT_TRUE(fault.find("faultDetail")->text());
    }
}

TEST_F(DevSiteTest, UndecodableBodiesAnswer400) {
    // A valid packet as the base: one byte less and one byte more must both be refused, so a
    // packet has to fill the body exactly.
    const QByteArray good = bytes(amf::encodeRequest("ListingAdService.getAllListing", "/1", {}));
    for (const QByteArray& body : {QByteArray("garbage"), QByteArray(), good.left(good.size() - 1),
                                   good + QByteArray("\x00", 1)}) {
        Reply r = fetch(url("/gateway.php"), &body);
        EXPECT_EQ(r.status, 400) << body.toHex().toStdString();
    }
}

TEST_F(DevSiteTest, EveryMessageOfAPacketIsAnswered) {
    // Two requests joined behind one message count: head (version, 0 headers, count) + messages.
    QByteArray first = bytes(amf::encodeRequest("ListingAdService.getAllListing", "/1", {}));
    QByteArray second = bytes(amf::encodeRequest("Nope.nothing", "/2", {}));
    // The head is three 16-bit numbers. The first 4 bytes, version and header count, are kept, the
    // count becomes 2, and both messages follow from byte 6. The length is given with the two
    // bytes because a plain C string would end at the zero.
    QByteArray packet = first.left(4) + QByteArray("\x00\x02", 2) + first.mid(6) + second.mid(6);
    Reply r = fetch(url("/gateway.php"), &packet);
    ASSERT_EQ(r.status, 200);
    amf::Packet p = amf::decodePacket(
        std::span(reinterpret_cast<const std::uint8_t*>(r.body.constData()), std::size_t(r.body.size())));
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].target, "/1/onResult");
    EXPECT_EQ(items(p.messages[0].body).size(), 12u);
    // The second call fails without touching the first: each message gets its own reply, in the
    // order sent.
    EXPECT_EQ(p.messages[1].target, "/2/onStatus");
}

TEST_F(DevSiteTest, CallLogHasOneLinePerMessage) {
    // The site is shared and its log already has lines of other tests, so the growth is compared,
    // not the total.
    const auto before = site->callLog().size();
    result("ListingService1.getListingByID", {Value(std::int32_t(112))});
    ASSERT_EQ(site->callLog().size(), before + 1);
    // The number of bytes is left open, since it depends on the listings in the data.
    EXPECT_THAT(site->callLog().last().toStdString(),
                ::testing::MatchesRegex(R"(ListingService1\.getListingByID\(112\) -> [0-9]+ bytes)"));
}

// Writes go to a site of their own so that the shared one keeps its data.
TEST(DevSiteWrites, CreateUpdateDeleteCountAndPagesInMemory) {
    DevSite site;
    ASSERT_NE(site.listen(0), 0);
    // Does the work of call() and result() for this test's own site, because the fixture's helpers
    // are bound to the shared one. A packet without messages makes at() throw.
    auto send = [&](const std::string& target, const std::vector<Value>& args) {
        const QByteArray request = bytes(amf::encodeRequest(target, "/3", args));
        Reply r = fetch(QUrl(site.baseUrl().toString() + "/gateway.php"), &request);
        amf::Packet p = amf::decodePacket(std::span(reinterpret_cast<const std::uint8_t*>(r.body.constData()),
                                                    std::size_t(r.body.size())));
        EXPECT_EQ(p.messages.at(0).target, "/3/onResult") << target;
        return p.messages.at(0).body;
    };
    auto category = [](std::vector<std::pair<std::string, Value>> members) {
        // Taken before the members are moved; the order in which arguments are evaluated is not
        // fixed, so size() inside the call could see an emptied vector.
        const std::size_t sealed = members.size();
        return Value(std::make_shared<Object>("ListingCategory", std::move(members), sealed, false));
    };
    auto count = [&](const char* service) { return *send(std::string(service) + ".count", {}).get<std::int32_t>(); };

    const std::int32_t tops = count("ListingCategoryService"), all = count("ListingCategoryService1");
    EXPECT_EQ(tops, 10);

    // A new sub-category of top 1.
    const Value created = send("ListingCategoryService1.createListingCategory",
                               {category({{"root_id", Value(std::int32_t(1))}, {"title1", Value("Ice Cream")}})});
    ASSERT_TRUE(created.get<std::int32_t>());
    const std::int32_t id = *created.get<std::int32_t>();
    EXPECT_EQ(count("ListingCategoryService1"), all + 1);
    // The new record's root_id is 1 and not its own id, so the service that covers the tops must
    // not count it.
    EXPECT_EQ(count("ListingCategoryService"), tops);  // not a top
    bool listed = false;
    for (const auto& s : items(send("ListingCategoryService1.getListingCategoryByID", {Value(std::int32_t(1))})))
        listed |= intOf(object(s), "id") == id && textOf(object(s), "title1") == "Ice Cream";
    EXPECT_TRUE(listed);

    // Created through one service and changed through the other: both have to work on the same
    // records for the following checks to hold.
    EXPECT_TRUE(send("ListingCategoryService.updateListingCategory",
                     {category({{"id", Value(id)}, {"title1", Value("Gelato")}})}).isNull());
    const Object& updated = object(send("ListingCategoryService.getListingCategoryByID", {Value(id)}));
    EXPECT_EQ(textOf(updated, "title1"), "Gelato");
    EXPECT_EQ(intOf(updated, "root_id"), 1);  // fields not sent are kept

    EXPECT_TRUE(send("ListingCategoryService.deleteListingCategory", {Value(id)}).isNull());
    // Back to the count from before the creation, so the page checks below start from the initial
    // ten tops.
    EXPECT_EQ(count("ListingCategoryService1"), all);
    EXPECT_TRUE(send("ListingCategoryService.getListingCategoryByID", {Value(id)}).isNull());

    // Pages of the managed service cover its tops; a page past the end is short or empty.
    struct Page { std::int32_t start, size; std::size_t expected; };
    // The start counts from 0 among ten tops. Start 8 with size 5 finds just two records, ids 9
    // and 10; start 10 is past the end, and size 0 is allowed and gives nothing.
    for (const Page& p : {Page{0, 3, 3}, Page{8, 5, 2}, Page{10, 5, 0}, Page{0, 0, 0}}) {
        const auto& page = items(send("ListingCategoryService.getListingCategory_paged",
                                      {Value(p.start), Value(p.size)}));
        EXPECT_EQ(page.size(), p.expected) << p.start << "+" << p.size;
        if (!page.empty()) {
            EXPECT_EQ(intOf(object(page[0]), "id"), p.start + 1);  // tops are 1..10
        }
    }
}

// --- the image folder -------------------------------------------------------------------

TEST_F(DevSiteTest, ImageFolderServesTheDataPhotosOnly) {
    struct Case {
        QString file;
        int status;
        QByteArray contentType;
    };
    const std::vector<Case> cases = {
        {"1_photo_9001.jpg", 200, "image/jpeg"},       // a sponsor
        {"1_photo_9002.png", 200, "image/png"},
        {"sitemgr_photo_9003.jpg", 200, "image/jpeg"},  // the events row's form
        {"1_photo_2001.jpg", 200, "image/jpeg"},       // the first listing
        {"1_photo_9001.png", 404, ""},                  // right number, wrong type
        {"2_photo_9001.jpg", 404, ""},
        {"sitemgr_photo_2001.jpg", 404, ""},            // listings have no sitemgr photo
        {"fail500_1_photo_9001.jpg", 500, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        Reply r = fetch(url("/custom/domain_1/image_files/" + c.file));
        EXPECT_EQ(r.status, c.status);
        // An error answer has no picture to check.
        if (c.status != 200) continue;
        EXPECT_EQ(r.contentType, c.contentType);
        QImage image;
        ASSERT_TRUE(image.loadFromData(r.body));
        EXPECT_EQ(image.size(), QSize(200, 150));
        // A second request must give the same bytes, so a picture does not change between loads.
        EXPECT_EQ(fetch(url("/custom/domain_1/image_files/" + c.file)).body, r.body);  // same picture again
    }
}

TEST(DevSiteData, EveryPhotoTheDataProducesIsInTheFolder) {
    // Uses the data class directly, without a site or HTTP, so that all listings can be checked
    // quickly.
    devsite::SampleData data(CVL_DEVSITE_DATA_DIR);
    std::size_t nullPrefix = 0;
    for (const auto& c : data.categories())
        for (const auto& l : data.listings(c.value("id").toInt())) {
            const QString file = devsite::photoFileName(l);
            EXPECT_NE(data.picture(file), nullptr) << file.toStdString();
            // Counts the names that start with "nullphoto_", the form a listing without a prefix
            // leads to.
            nullPrefix += file.startsWith("nullphoto_");
        }
    EXPECT_GT(nullPrefix, 0u);  // a few listings lack their prefix; the app asks for "null" + ...
    for (const auto& s : data.sponsors()) {
        EXPECT_NE(data.picture(devsite::photoFileName(s)), nullptr);
        // This second form is asked for as .jpg whatever the sponsor's own picture type is.
        EXPECT_NE(data.picture("sitemgr_photo_" + QString::number(s.value("thumb_id").toInt()) + ".jpg"), nullptr);
    }
}

// --- pages ------------------------------------------------------------------------------

TEST_F(DevSiteTest, MapPageShowsTheEscapedAddressAndTheOtherKeys) {
    // The query is percent-encoded; decoded, the address contains a script tag and an ampersand,
    // which the page has to show as text.
    Reply r = fetch(url("/maps?f=q&source=s_q&hl=en&geocode=&q=12%20Main%20St%20%3Cscript%3Ealert(1)%3C%2Fscript%3E"
                        "%20%26%20Co%2056471&z=14&sensor=false&output=html"));
    ASSERT_EQ(r.status, 200);
    EXPECT_TRUE(r.contentType.startsWith("text/html"));
    const QString html = QString::fromUtf8(r.body);
    // The raw tag must be absent and the escaped text present; either check alone would pass on a
    // page that shows the address twice, once raw, or not at all.
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_TRUE(html.contains("12 Main St &lt;script&gt;alert(1)&lt;/script&gt; &amp; Co 56471"));
    for (const char* key : {"<th>source</th><td>s_q</td>", "<th>z</th><td>14</td>", "<th>output</th><td>html</td>"})
        EXPECT_TRUE(html.contains(key)) << key;
}

TEST_F(DevSiteTest, ListingWebsitesAreBusinessPagesOfTheSite) {
    const auto& listings = items(result("ListingService1.getListingByID", {Value(std::int32_t(112))}));
    int checked = 0;
    for (const auto& l : listings) {
        const std::string address = textOf(object(l), "url");
        if (address.empty()) continue;
        QUrl page(QString::fromStdString(address));
        EXPECT_EQ(page.host(), "127.0.0.1");
        EXPECT_EQ(page.port(), 8888);
        // The address names port 8888, but the site of this test listens elsewhere, so only its
        // path is used.
        Reply r = fetch(url(page.path()));
        EXPECT_EQ(r.status, 200) << address;
        EXPECT_TRUE(QString::fromUtf8(r.body).contains(QString::fromStdString(textOf(object(l), "title")).toHtmlEscaped()));
        ++checked;
    }
    // Makes sure that the loop did not skip every listing and pass without checking a page.
    EXPECT_GT(checked, 0);
    const QString sponsor = QString::fromUtf8(fetch(url("/sites/lakeview-inn-suites.html")).body);
    EXPECT_TRUE(sponsor.contains("<h1>Lakeview Inn &amp; Suites</h1>"));
    EXPECT_TRUE(sponsor.contains("(555) 010-4400"));
}

TEST_F(DevSiteTest, UnknownPathsAndBadSlugsAnswer404) {
    // Besides unknown names, the list has capitals, a missing ending, an underscore and encoded
    // parent directories.
    for (const QString path : {"/sites/no-such-business.html", "/sites/Lakeview-Inn-Suites.html",
                               "/sites/lakeview-inn-suites", "/sites/..%2Fdirectory.json",
                               "/sites/%2e%2e%2f%2e%2e%2fetc%2fpasswd.html", "/sites/lakeview_inn.html",
                               "/custom/domain_1/image_files/..%2F..%2Fdirectory.json", "/nothing",
                               "/gateway.php"}) {  // the gateway answers POST only
        EXPECT_EQ(fetch(url(path)).status, 404) << path.toStdString();
    }
    // The start page answers, which shows that the site was up while it refused the others.
    EXPECT_EQ(fetch(url("/")).status, 200);
}

// A data directory of its own: its texts reach the pages escaped.
TEST(DevSiteData, PagesEscapeTheData) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is closed when the function ends, so its text is complete before the site reads it.
    const auto write = [&](const char* name, const QJsonDocument& doc) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(doc.toJson());
    };
    // Lists with a single entry leave no choice when the listing is put together: place "Tom" and
    // kind "<i>Jerry</i>" give the title "Tom <i>Jerry</i>".
    const QJsonArray one{"x"};
    write("directory.json",
          QJsonDocument(QJsonObject{
              {"zipCodes", one}, {"areas", one}, {"streets", one}, {"families", one}, {"extras", one},
              {"places", QJsonArray{"Tom"}},
              {"categories", QJsonArray{QJsonObject{
                                 {"id", 1}, {"title", "Food"},
                                 {"subcategories", QJsonArray{QJsonObject{
                                                       {"id", 11}, {"title", "Snacks"}, {"count", 1},
                                                       {"kinds", QJsonArray{"<i>Jerry</i>"}},
                                                       {"about", "cheese \"&\" <script>"}}}}}}}}));
    write("sponsors.json",
          QJsonDocument(QJsonArray{QJsonObject{{"id", 5}, {"title", "<b>Bold</b> Bait"},
                                               {"phone", "<555>"}, {"thumb_id", 5}, {"type", "jpg"}}}));

    DevSite site(dir.path());
    ASSERT_NE(site.listen(0), 0);
    struct Case {
        QString path;
        QString escaped;
        QString raw;
    };
    // The page names follow from the titles: lower case, each run of other characters turned into
    // one hyphen, none at the ends. "<b>Bold</b> Bait" becomes b-bold-b-bait.
    for (const Case& c : {Case{"/sites/tom-i-jerry-i.html", "Tom &lt;i&gt;Jerry&lt;/i&gt;", "<i>Jerry"},
                          Case{"/sites/tom-i-jerry-i.html", "cheese &quot;&amp;&quot; &lt;script&gt;", "<script>"},
                          Case{"/sites/b-bold-b-bait.html", "&lt;b&gt;Bold&lt;/b&gt; Bait", "<b>Bold"},
                          Case{"/sites/b-bold-b-bait.html", "&lt;555&gt;", "<555>"}}) {
        Reply r = fetch(QUrl(site.baseUrl().toString() + c.path));
        ASSERT_EQ(r.status, 200) << c.path.toStdString();
        const QString html = QString::fromUtf8(r.body);
        EXPECT_TRUE(html.contains(c.escaped)) << c.escaped.toStdString();
        // The raw form is looked for as well, since a page could contain the text in both forms.
        EXPECT_FALSE(html.contains(c.raw)) << c.raw.toStdString();
    }
}

TEST(DevSiteData, MissingOrMalformedDataIsRefused) {
    QTemporaryDir dir;
    // The directory is still empty, so the constructor has no data to load and must throw.
    EXPECT_THROW(DevSite{dir.path()}, std::runtime_error);
    QFile f(dir.filePath("directory.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{ not json");
    f.close();
    QFile s(dir.filePath("sponsors.json"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // A valid, empty sponsor list, so that the broken directory.json is the one cause left for the
    // second refusal.
    s.write("[]");
    s.close();
    EXPECT_THROW(DevSite{dir.path()}, std::runtime_error);
}

}  // namespace
