#pragma once
// The development site's content: the directory (categories, sub-categories and their listings)
// and the sponsored listings, loaded from the data directory. Listings are derived from the
// compact lists in directory.json, deterministically; sponsors are read as they stand.
#include <map>
#include <optional>
#include <vector>

#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QString>

namespace cvl::devsite {

// What a picture in the image folder shows.
struct PictureLook {
    QString title;
    QString icon;    // cup, bed, boat, tent, bag, heart, wrench, house, star, hammer
    QColor color;
    QByteArray format;  // "JPG" or "PNG"
};

// What a business's sample web page shows.
struct SitePage {
    QJsonObject record;  // the listing or sponsored listing
    QString category;    // its category title, or "Sponsored"
    QString photo;       // its file name in the image folder
    QColor color;
};

class SampleData {
public:
    // Throws std::runtime_error when a file is missing or malformed.
    explicit SampleData(const QString& directory);

    // Categories, tops and sub-categories together, in data order.
    const std::vector<QJsonObject>& categories() const { return categories_; }
    std::vector<QJsonObject> topCategories() const;
    // The sub-categories of the top category rootId (the top itself excluded).
    std::vector<QJsonObject> subCategories(int rootId) const;
    const QJsonObject* category(int id) const;
    // In memory only. create answers the new id; update and remove answer false for an unknown id.
    int createCategory(QJsonObject category);
    bool updateCategory(const QJsonObject& fields);
    bool removeCategory(int id);

    const std::vector<QJsonObject>& listings(int subCategoryId) const;
    std::size_t listingCount() const;
    const std::vector<QJsonObject>& sponsors() const { return sponsors_; }

    const PictureLook* picture(const QString& fileName) const;
    const SitePage* site(const QString& slug) const;
    QString town() const { return town_; }

    static QString slug(const QString& title);
    // How many candidate listing names the loading tried, all listings together.
    std::size_t namesTried() const { return namesTried_; }

private:
    void loadDirectory(const QJsonObject& root);
    void loadSponsors(const QJsonArray& list);
    void addPicture(const QJsonObject& record, const QString& fileName, const QString& icon,
                    const QColor& color);

    QString town_;
    std::vector<QJsonObject> categories_;
    std::map<int, std::vector<QJsonObject>> listings_;
    std::vector<QJsonObject> sponsors_;
    QHash<QString, PictureLook> pictures_;
    QHash<QString, SitePage> sites_;
    std::size_t namesTried_ = 0;
};

// The photo file name of a listing or sponsor: prefix + "photo_" + thumb_id + "." + type, an
// absent prefix or type joined as "null".
QString photoFileName(const QJsonObject& record);

}  // namespace cvl::devsite
