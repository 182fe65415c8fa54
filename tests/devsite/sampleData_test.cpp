// The development site's sample listings: the names they get, and the work of giving them.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include "DevSite.h"
#include "SampleData.h"
#include "support/app/scaledSampleData.h"

using cvl::devsite::SampleData;

namespace {

// A key that is absent or holds no array gives an empty list.
QStringList strings(const QJsonObject& o, const char* key) {
    QStringList out;
    for (const auto& v : o.value(QLatin1String(key)).toArray()) out << v.toString();
    return out;
}

// Standard strings let a failed comparison print the names as readable text.
std::vector<std::string> texts(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& s : list) out.push_back(s.toStdString());
    return out;
}

// The naming rule stated plainly, trying every attempt from the first for each listing: the
// titles of all listings in load order.
QStringList namesByTheRule(const QJsonObject& root) {
    const QStringList places = strings(root, "places"), families = strings(root, "families");
    // The index wraps round the end of the list, so n may be any non-negative number, but the list
    // must not be empty.
    const auto pick = [](const QStringList& list, int n) { return list[n % list.size()]; };
    QSet<QString> taken;
    QStringList titles;
    // The index runs on across the top categories and does not restart in each, so sub-categories
    // start at different places in the name lists.
    int subIndex = 0;
    for (const auto& top : root.value("categories").toArray())
        for (const auto& subValue : top.toObject().value("subcategories").toArray()) {
            const QJsonObject sub = subValue.toObject();
            const QStringList kinds = strings(sub, "kinds");
            for (int i = 0; i < sub.value("count").toInt(); ++i) {
                const QString kind = pick(kinds, i);
                QString title;
                // The empty title forces the first attempt. Names clash by slug and not by
                // spelling, so two titles that differ only in accents or apostrophes cannot both
                // be given.
                for (int attempt = 0; title.isEmpty() || taken.contains(SampleData::slug(title)); ++attempt) {
                    // In the crowded directory, the listing with i = 1 in the sub-category with
                    // subIndex 2 first tries n = 7 + 26 = 33. Since 1 % 3 is 1 it takes a family,
                    // 33 % 2 = 1 picks "Olsen", and the second kind makes it "Olsen's Café".
                    const int n = i * 7 + subIndex * 13 + attempt;
                    title = i % 3 == 1 ? pick(families, n) + "'s " + kind : pick(places, n) + " " + kind;
                    // Numbers start once the attempts reach the count of places and families
                    // together. With three places and two families, attempts 0 to 4 are plain and
                    // the sixth try ends in " 5". Each later attempt carries its own number, so
                    // the search comes to a free title.
                    if (attempt >= places.size() + families.size()) title += " " + QString::number(attempt);
                }
                taken.insert(SampleData::slug(title));
                titles << title;
            }
            ++subIndex;
        }
    return titles;
}

// The titles must come in the same order as those of namesByTheRule, because the two lists are
// compared position by position.
QStringList loadedNames(const SampleData& data) {
    QStringList titles;
    for (const QJsonObject& c : data.categories())
        for (const QJsonObject& l : data.listings(c.value("id").toInt())) titles << l.value("title").toString();
    return titles;
}

// A file that cannot be opened is reported but does not stop the test. The result is then an empty
// object, from which no names follow.
QJsonObject readDirectory(const QString& dir) {
    QFile f(dir + "/directory.json");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
}

// A failed ASSERT leaves only this helper, and the caller carries on.
void writeJson(const QString& path, const QJsonDocument& doc) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(doc.toJson());
}

// A directory whose few names run out at once: numbered names, and kinds and names whose
// slugs meet across sub-categories ("Café" and "Cafe", "Birch's" and "Birchs").
void writeCrowdedDirectory(const QString& dir) {
    const auto sub = [](int id, const char* title, int count, QJsonArray kinds) {
        return QJsonObject{{"id", id}, {"title", title}, {"count", count}, {"kinds", kinds}, {"about", "x"}};
    };
    // "Inns" asks for 55 names of a single kind, while three places and two families give at most
    // five plain titles, so most of its listings must take numbered ones.
    writeJson(dir + "/directory.json",
              QJsonDocument(QJsonObject{
                  {"zipCodes", QJsonArray{"1"}}, {"areas", QJsonArray{"a"}}, {"streets", QJsonArray{"s"}},
                  {"extras", QJsonArray{"e"}}, {"places", QJsonArray{"Birchs", "Elm", "Oak"}},
                  {"families", QJsonArray{"Birch", "Olsen"}},
                  {"categories",
                   QJsonArray{QJsonObject{{"id", 1}, {"title", "Food"},
                                          {"subcategories", QJsonArray{sub(11, "Cafés", 70, {"Café", "Bar"}),
                                                                       sub(12, "Cafes", 90, {"Cafe"}),
                                                                       sub(13, "Bars", 40, {"Bar", "Café"})}}},
                              QJsonObject{{"id", 2}, {"title", "Stay"},
                                          {"subcategories", QJsonArray{sub(21, "Inns", 55, {"Inn"})}}}}}}));
    writeJson(dir + "/sponsors.json", QJsonDocument(QJsonArray{}));
}

// The loader's names are compared with the plain rule on four directories: the site's own data,
// the same scaled up in two ways, and the crowded one. The comparison covers order as well as
// content, so a loader that skips attempts must still land on the same name for each listing.
TEST(SampleDataNames, EveryListingGetsTheFirstFreeNameOfItsAttempts) {
    QTemporaryDir spread, grown, crowded;
    ASSERT_TRUE(spread.isValid() && grown.isValid() && crowded.isValid());
    ASSERT_TRUE(cvl::test::writeScaledSampleData(CVL_DEVSITE_DATA_DIR, spread.path(), 2500));
    ASSERT_TRUE(cvl::test::writeScaledSampleData(CVL_DEVSITE_DATA_DIR, grown.path(), 2500,
                                                 cvl::test::Growth::largestSubCategory));
    writeCrowdedDirectory(crowded.path());
    for (const QString& dir : {QStringLiteral(CVL_DEVSITE_DATA_DIR), spread.path(), grown.path(), crowded.path()}) {
        const SampleData data(dir);
        const QStringList titles = loadedNames(data);
        EXPECT_EQ(texts(titles), texts(namesByTheRule(readDirectory(dir)))) << dir.toStdString();
        QSet<QString> slugs;
        for (const QString& t : titles) slugs.insert(SampleData::slug(t));
        // Equal sizes mean that no two listings share a slug, which holds for the rule and is
        // checked here on the loaded names themselves.
        EXPECT_EQ(slugs.size(), titles.size()) << dir.toStdString();
    }
}

// Trying every attempt from the first again for each listing is quadratic once the names run
// out; past the first few listings of each kind the loading tries about one name per listing.
TEST(SampleDataNames, MoreListingsTryAboutOneMoreNameEach) {
    QTemporaryDir small, large;
    ASSERT_TRUE(small.isValid() && large.isValid());
    constexpr int fewer = 10000, more = 100000;
    // In one sub-category the names run out soonest.
    const auto growth = cvl::test::Growth::largestSubCategory;
    ASSERT_TRUE(cvl::test::writeScaledSampleData(CVL_DEVSITE_DATA_DIR, small.path(), fewer, growth));
    ASSERT_TRUE(cvl::test::writeScaledSampleData(CVL_DEVSITE_DATA_DIR, large.path(), more, growth));
    const SampleData base(small.path()), data(large.path());
    // Without this check a scaled file with too few listings would meet the limit on tries below
    // for the wrong reason.
    ASSERT_EQ(data.listingCount(), std::size_t(more));
    // Taking the difference of the two loads leaves out the tries that both spend before the names
    // run out. The 90000 extra listings may cost fewer than 99000 tries, which is 1.1 each.
    EXPECT_LT(data.namesTried() - base.namesTried(), std::size_t(more - fewer) * 11 / 10);
    QSet<QString> slugs;
    for (const QString& t : loadedNames(data)) slugs.insert(SampleData::slug(t));
    EXPECT_EQ(slugs.size(), more);
}

}  // namespace
