/*
 * Builds the directory data in memory from two JSON files and answers lookups on it. The
 * constructor loads the directory first, generating listings from a few word lists and counts, and
 * then the sponsors, which may take only page slugs that are still free. Each generated listing
 * feeds three stores at once: the listings by sub-category, the pictures by file name and the
 * pages by slug. Values are computed from running ids, not drawn at random, so the same input
 * gives the same data. The category methods change the copy in memory and write nothing back to
 * the files.
 */
#include "SampleData.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace cvl::devsite {
namespace {

// A listing's address is this base, its slug and ".html", so the slug in the address is also the
// key in sites_.
constexpr auto sitesBase = "http://127.0.0.1:8888/sites/";

// A file that cannot be opened or parsed throws with its path in the message, so loading stops
// instead of going on with half the data.
QJsonDocument readJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (doc.isNull())
        throw std::runtime_error(path.toStdString() + ": " + error.errorString().toStdString());
    return doc;
}

// A missing key reads as an empty array and throws too. The lists returned are thus never empty,
// which pick relies on.
QStringList strings(const QJsonObject& o, const char* key) {
    QStringList out;
    for (const auto& v : o.value(QLatin1String(key)).toArray()) out << v.toString();
    if (out.isEmpty()) throw std::runtime_error(std::string("directory.json: ") + key + " is empty");
    return out;
}

// Wraps round the list: with 5 entries, n = 7 gives entry 2. The list must not be empty, as that
// would divide by zero, and n must not be negative.
template <class T> const T& pick(const QList<T>& list, qsizetype n) { return list[n % list.size()]; }

// "coffee and cake" becomes "Coffee and cake."; a text that already ends in a full stop gets no
// second one.
QString sentence(QString s) {
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    if (!s.endsWith('.')) s += '.';
    return s;
}

// The names of the listings, each with a slug no other listing has. A listing's candidate
// names come in attempts 0, 1, 2, ...: attempt a is pick(names, first + a) with the kind, after
// a family name as "Name's kind", after a place name as "Name kind"; from attempt
// places + families on the attempt's number follows (" 61"). The first candidate whose slug is
// free wins. Slugs are never given back, so whatever was found taken stays taken: a series of
// candidates that had every plain name taken is not tried again, and the numbered candidates
// go on from where the last search of the same series stopped. That keeps the work linear in
// the listings without changing which name a listing gets.
class ListingNames {
public:
    ListingNames(const QStringList& places, const QStringList& families)
        : places_(places), families_(families), numberedFrom_(int(places.size() + families.size())) {}

    // The title and its slug, now taken.
    std::pair<QString, QString> take(bool family, const QString& kind, int first) {
        const QStringList& bases = family ? families_ : places_;
        const int count = int(bases.size());
        // One series per naming style and kind. A std::map keeps its elements in place, so the
        // reference stays good.
        Series& f = series_[std::make_pair(family, kind)];
        const auto candidate = [&](int attempt) -> QString {
            const QString& base = pick(bases, first + attempt);
            return family ? base + "'s " + kind : base + " " + kind;
        };
        // Attempts up to numberedFrom_ go round the names, so the first `count` cover them all.
        if (!f.plainTaken) {
            // Attempts below numberedFrom_ carry no number. One round of the names is enough,
            // since a second would repeat the same candidates.
            for (int attempt = 0; attempt < count && attempt < numberedFrom_; ++attempt)
                if (auto found = tryTake(candidate(attempt))) return *found;
            f.plainTaken = true;
        }
        // Candidate names depend on (first + attempt) % count, so with 20 names the starts 7 and
        // 27 run through the same sequence and can share one position.
        int& next = f.nextNumbered[first % count];
        // A new entry starts at 0 and is lifted to the first numbered attempt. The search ends
        // because the number grows with each attempt and so leads to new slugs.
        for (int attempt = std::max(next, numberedFrom_);; ++attempt)
            if (auto found = tryTake(candidate(attempt) + " " + QString::number(attempt))) {
                next = attempt + 1;
                return *found;
            }
    }

    // How many candidates were tried, all listings together.
    std::size_t tried() const { return tried_; }

private:
    struct Series {
        bool plainTaken = false;
        // By first % count, as the numbered candidates repeat with it: the next attempt to try.
        std::map<int, int> nextNumbered;
    };

    std::optional<std::pair<QString, QString>> tryTake(QString title) {
        ++tried_;
        // Uniqueness is judged by slug and not by title: "Anna's Cafe" and "Annas Café" both give
        // annas-cafe, so the second is refused.
        QString s = SampleData::slug(title);
        if (taken_.contains(s)) return std::nullopt;
        taken_.insert(s);
        return std::make_pair(std::move(title), std::move(s));
    }

    // References, not copies: the two lists must outlive this object. loadDirectory keeps them as
    // locals beside it.
    const QStringList& places_;
    const QStringList& families_;
    const int numberedFrom_;
    std::map<std::pair<bool, QString>, Series> series_;
    QSet<QString> taken_;
    std::size_t tried_ = 0;
};

}  // namespace

// "Miller's Café & Bar" gives millers-cafe-bar. Other characters become a single dash between
// words, and none is left at either end. A title without Latin letters or digits gives an empty
// slug.
QString SampleData::slug(const QString& title) {
    QString plain = title.normalized(QString::NormalizationForm_KD);
    // Apostrophes go before the loop, which would otherwise turn a straight one into a dash and
    // give miller-s.
    plain.remove('\'').remove(QChar(0x2019));
    QString out;
    for (QChar c : plain) {
        if (c.unicode() >= 0x80) continue;  // accents decomposed above
        c = c.toLower();
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
        else if (!out.isEmpty() && !out.endsWith('-')) out += '-';
    }
    while (out.endsWith('-')) out.chop(1);
    return out;
}

// Prefix "1_", thumb_id 2001 and type "jpg" give 1_photo_2001.jpg. A missing prefix or type is
// written as the word null, as in nullphoto_2015.jpg; pictures are stored and pages refer to them
// under this same name.
QString photoFileName(const QJsonObject& record) {
    const auto text = [&](const char* key) {
        QJsonValue v = record.value(QLatin1String(key));
        return v.isString() ? v.toString() : QStringLiteral("null");
    };
    return text("prefix") + "photo_" + QString::number(record.value("thumb_id").toInt()) + "." +
           text("type");
}

SampleData::SampleData(const QString& directory) {
    QDir dir(directory);
    QJsonDocument directoryDoc = readJson(dir.filePath("directory.json"));
    QJsonDocument sponsorsDoc = readJson(dir.filePath("sponsors.json"));
    if (!directoryDoc.isObject()) throw std::runtime_error("directory.json: not an object");
    if (!sponsorsDoc.isArray()) throw std::runtime_error("sponsors.json: not a list");
    // The directory goes first, so that its listings hold their slugs before loadSponsors looks
    // for free ones.
    loadDirectory(directoryDoc.object());
    loadSponsors(sponsorsDoc.array());
}

void SampleData::loadDirectory(const QJsonObject& root) {
    town_ = root.value("town").toString("Cindervale Lake");
    const QStringList zips = strings(root, "zipCodes"), areas = strings(root, "areas"),
                      streets = strings(root, "streets"), places = strings(root, "places"),
                      families = strings(root, "families"), extras = strings(root, "extras");

    ListingNames names(places, families);
    // These counters run on across the categories, which keeps listing ids and thumb ids unique
    // and lets the tree numbers form one sequence.
    int nextListingId = 1001, nextThumb = 2001, treeIndex = 1, subIndex = 0;

    for (const auto& topValue : root.value("categories").toArray()) {
        const QJsonObject top = topValue.toObject();
        const int topId = top.value("id").toInt();
        const QString topTitle = top.value("title").toString(), topSlug = slug(topTitle);
        const QString icon = top.value("icon").toString("star");
        const QColor color(top.value("color").toString("#4a7b6f"));
        if (topId <= 0 || topTitle.isEmpty())
            throw std::runtime_error("directory.json: a category lacks its id or title");

        // left and right number the category tree as nested intervals. A first category with two
        // sub-categories gets left 1, the subs get 2-3 and 4-5, and right becomes 6, which is why
        // right is added after the inner loop.
        QJsonObject topRecord{{"id", topId}, {"root_id", topId}, {"left", treeIndex++},
                              {"lang", "en_us"}, {"title1", topTitle}, {"category_id", 0},
                              {"featured", "y"}, {"friendly_url1", topSlug},
                              {"full_friendly_url1", topSlug},
                              {"page_title1", topTitle + " | " + town_ + " Guide"},
                              {"seo_description1", "Find " + topTitle + " around " + town_ +
                                                       ": addresses, phone numbers and websites."}};
        // Remembers the position, not a reference, since adding the sub-categories may move the
        // vector's elements.
        const std::size_t topPos = categories_.size();
        categories_.push_back(topRecord);
        QStringList subTitles, topKeywords{topTitle.toLower()};
        int topActive = 0;

        for (const auto& subValue : top.value("subcategories").toArray()) {
            const QJsonObject sub = subValue.toObject();
            const int subId = sub.value("id").toInt();
            const QString subTitle = sub.value("title").toString(), subSlug = slug(subTitle);
            const QString about = sub.value("about").toString();
            QStringList kinds;
            for (const auto& k : sub.value("kinds").toArray()) kinds << k.toString();
            const int count = sub.value("count").toInt();
            // The name of each listing is built from a kind, so an empty list of kinds is refused
            // here before pick could divide by zero.
            if (subId <= 0 || subTitle.isEmpty() || kinds.isEmpty() || count < 0)
                throw std::runtime_error("directory.json: sub-category " +
                                         subTitle.toStdString() + " is incomplete");

            // Creates the entry even when the count is 0. The reference is used only in the loop
            // below, which adds no other sub-category.
            auto& listings = listings_[subId];
            for (int i = 0; i < count; ++i) {
                const int id = nextListingId++, thumb = nextThumb++;
                // Listings 1, 4, 7 and so on of a sub-category get a family name, the rest a place
                // name. The start differs by sub-category: i = 4 with subIndex 2 starts at 28 + 26
                // = 54.
                const auto [title, s] = names.take(i % 3 == 1, pick(kinds, i), i * 7 + subIndex * 13);

                // The values are remainders of multiples of the id, which spreads them out yet
                // keeps them repeatable. Id 1001 gives phone (555) 037-6919, house number 100 +
                // 4053 = 4153 and latitude 46.3061.
                QJsonObject l{
                    {"id", id}, {"listing_id", id}, {"title", title}, {"category_id", subId},
                    {"status", "A"}, {"thumb_id", thumb}, {"image_id", thumb + 5000},
                    {"type", id % 4 == 0 ? "png" : "jpg"},
                    {"phone", QString("(555) 0%1-%2")
                                  .arg((id * 37) % 100, 2, 10, QChar('0'))
                                  .arg((id * 7919) % 10000, 4, 10, QChar('0'))},
                    {"address", QString::number(100 + (id * 53) % 9800) + " " + pick(streets, id * 11)},
                    {"zip_code", pick(zips, id)},
                    {"description1", sentence(about)},
                    {"long_description1", title + " offers " + about + " " + pick(areas, id * 3) + ". " +
                                              pick(extras, id) + " " + pick(extras, id * 5 + 7)},
                    {"promotion_id", id % 5 == 0 ? id % 97 : 0},
                    {"hours_work", QList<int>{40, 48, 56, 60, 72, 84}[id % 6]},
                    {"level", QList<int>{10, 30, 50, 70}[id % 4]},
                    {"locations", 1 + id % 3}, {"location_1", 1 + id % 3},
                    {"latitude", 46.30 + ((id * 61) % 1000) / 10000.0},
                    {"longitude", -94.25 + ((id * 83) % 1000) / 10000.0},
                };
                // A few listings lack a website or a photo prefix, as on the real site.
                if (id % 13 != 0) l.insert("url", sitesBase + s + ".html");
                if (id % 29 != 0) l.insert("prefix", "1_");
                // Comes after the prefix is set, because the file name is made from the record's
                // prefix, thumb_id and type.
                addPicture(l, photoFileName(l), icon, color);
                // The page takes its copy of the record before the next line moves it away.
                sites_.insert(s, SitePage{l, subTitle, photoFileName(l), color});
                listings.push_back(std::move(l));
            }
            ++subIndex;
            topActive += count;
            subTitles << subTitle;
            topKeywords << subTitle.toLower();
            QString keywords = kinds.join(", ").toLower();
            // Items in a braced list are evaluated from left to right, so left gets the lower
            // number and right the next one. A sub-category has nothing inside it, hence the two
            // are adjacent.
            categories_.push_back(QJsonObject{
                {"id", subId}, {"root_id", topId}, {"left", treeIndex++}, {"right", treeIndex++},
                {"lang", "en_us"}, {"title1", subTitle}, {"category_id", topId}, {"featured", "n"},
                {"seo_description1", sentence(about)},
                {"page_title1", subTitle + " | " + topTitle + " | " + town_ + " Guide"},
                {"friendly_url1", subSlug}, {"full_friendly_url1", topSlug + "/" + subSlug},
                {"keywords1", keywords}, {"seo_keywords1", keywords + ", " + town_.toLower()},
                {"content1", sentence(subTitle + " around " + town_ + ": " + about)},
                {"active_listing", count}});
        }
        // Fetched only now that the sub-categories are in, when the vector no longer grows under
        // this reference.
        QJsonObject& t = categories_[topPos];
        t.insert("right", treeIndex++);
        // The sum of the sub-categories' counts, since listings are stored under sub-categories
        // alone.
        t.insert("active_listing", topActive);
        t.insert("keywords1", topKeywords.join(", "));
        t.insert("seo_keywords1", topKeywords.join(", ") + ", " + town_.toLower());
        t.insert("content1", sentence(topTitle + " in " + town_ + ": " + subTitles.join(", ")));
    }
    namesTried_ = names.tried();
}

void SampleData::loadSponsors(const QJsonArray& list) {
    for (const auto& v : list) {
        QJsonObject s = v.toObject();
        // take also removes the key, so icon and color serve the drawing but do not stay in the
        // stored record.
        const QString icon = s.take("icon").toString("star");
        const QColor color(s.take("color").toString("#d08a1e"));
        addPicture(s, photoFileName(s), icon, color);
        // A second name for the same look, ending in .jpg whatever the record's type is.
        addPicture(s, "sitemgr_photo_" + QString::number(s.value("thumb_id").toInt()) + ".jpg", icon,
                   color);
        const QString key = slug(s.value("title").toString());
        // A sponsor whose title matches an existing page leaves that page alone, and of two
        // sponsors with one title the first gets the page. The sponsor is still added to the list.
        if (!key.isEmpty() && !sites_.contains(key))
            sites_.insert(key, SitePage{s, "Sponsored", photoFileName(s), color});
        sponsors_.push_back(std::move(s));
    }
}

void SampleData::addPicture(const QJsonObject& record, const QString& fileName, const QString& icon,
                            const QColor& color) {
    // The text after the last dot decides the format, in either case. The word null from a missing
    // type matches none, so no picture is stored.
    const QString ext = fileName.section('.', -1).toLower();
    QByteArray format = ext == "png" ? "PNG" : (ext == "jpg" || ext == "jpeg") ? "JPG" : "";
    if (format.isEmpty()) return;  // a type we cannot draw is not in the folder
    pictures_.insert(fileName, PictureLook{record.value("title").toString(), icon, color, format});
}

// A top category is its own root: its root_id equals its id. The records are copied, so later
// changes do not reach the result.
std::vector<QJsonObject> SampleData::topCategories() const {
    std::vector<QJsonObject> out;
    for (const auto& c : categories_)
        if (c.value("root_id").toInt() == c.value("id").toInt()) out.push_back(c);
    return out;
}

// The root itself also carries this root_id and has to be left out by its id.
std::vector<QJsonObject> SampleData::subCategories(int rootId) const {
    std::vector<QJsonObject> out;
    for (const auto& c : categories_)
        if (c.value("root_id").toInt() == rootId && c.value("id").toInt() != rootId) out.push_back(c);
    return out;
}

// The pointer leads into the vector, so do not keep it across createCategory or removeCategory,
// which may move or erase elements.
const QJsonObject* SampleData::category(int id) const {
    for (const auto& c : categories_)
        if (c.value("id").toInt() == id) return &c;
    return nullptr;
}

int SampleData::createCategory(QJsonObject category) {
    // One more than the highest id present: with 3 and 12 the new id is 13, and with no category
    // it is 1. An id supplied by the caller is overwritten.
    int id = 1;
    for (const auto& c : categories_) id = std::max(id, c.value("id").toInt() + 1);
    category.insert("id", id);
    // The id must be known first, as a root_id of 0 or none makes the new category its own root.
    if (category.value("root_id").toInt() == 0) category.insert("root_id", id);  // a new top
    categories_.push_back(std::move(category));
    return id;
}

bool SampleData::updateCategory(const QJsonObject& fields) {
    const int id = fields.value("id").toInt();
    for (auto& c : categories_)
        if (c.value("id").toInt() == id) {
            // Merges the fields into the record: keys that are not given keep their values, and
            // new keys are added.
            for (auto it = fields.begin(); it != fields.end(); ++it) c.insert(it.key(), it.value());
            return true;
        }
    return false;
}

// Erases this one record. Listings stored under the id stay, as do categories that name it as
// their root.
bool SampleData::removeCategory(int id) {
    auto it = std::find_if(categories_.begin(), categories_.end(),
                           [&](const QJsonObject& c) { return c.value("id").toInt() == id; });
    if (it == categories_.end()) return false;
    categories_.erase(it);
    return true;
}

const std::vector<QJsonObject>& SampleData::listings(int subCategoryId) const {
    // A shared empty list, so that an unknown id can also be answered by reference.
    static const std::vector<QJsonObject> none;
    auto it = listings_.find(subCategoryId);
    return it == listings_.end() ? none : it->second;
}

std::size_t SampleData::listingCount() const {
    std::size_t n = 0;
    for (const auto& [id, list] : listings_) n += list.size();
    return n;
}

// Null for an unknown name; otherwise a pointer to the stored look, not a copy.
const PictureLook* SampleData::picture(const QString& fileName) const {
    auto it = pictures_.constFind(fileName);
    return it == pictures_.constEnd() ? nullptr : &*it;
}

// Expects the bare slug as slug() makes it, without ".html", and gives null when there is no such
// page.
const SitePage* SampleData::site(const QString& slug) const {
    auto it = sites_.constFind(slug);
    return it == sites_.constEnd() ? nullptr : &*it;
}

}  // namespace cvl::devsite
