#pragma once
// A copy of the development site's data directory whose directory holds a given number of
// listings (exactly): either every sub-category's count scaled in proportion, or the shipped
// counts with the rest in the largest sub-category.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cmath>

namespace cvl::test {

enum class Growth { everySubCategory, largestSubCategory };

// Writes into `target` (an existing directory); answers false when the data cannot be read or
// written, or holds more listings than asked for.
inline bool writeScaledSampleData(const QString& source, const QString& target, int listings,
                                  Growth growth = Growth::everySubCategory) {
    const QDir from(source), to(target);
    for (const QString& name : from.entryList({"*.json"}, QDir::Files)) {
        if (name == "directory.json") continue;
        QFile::remove(to.filePath(name));
        if (!QFile::copy(from.filePath(name), to.filePath(name))) return false;
    }
    QFile in(from.filePath("directory.json"));
    if (!in.open(QIODevice::ReadOnly)) return false;
    QJsonObject root = QJsonDocument::fromJson(in.readAll()).object();
    QJsonArray categories = root.value("categories").toArray();
    double total = 0;
    int largest = 0;
    for (const auto& top : categories)
        for (const auto& sub : top.toObject().value("subcategories").toArray()) {
            const int count = sub.toObject().value("count").toInt();
            largest = std::max(largest, count);
            total += count;
        }
    if (total <= 0 || (growth == Growth::largestSubCategory && total > listings)) return false;
    bool grown = false;
    double running = 0;
    long given = 0;
    for (auto top = categories.begin(); top != categories.end(); ++top) {
        QJsonObject t = top->toObject();
        QJsonArray subs = t.value("subcategories").toArray();
        for (auto sub = subs.begin(); sub != subs.end(); ++sub) {
            QJsonObject s = sub->toObject();
            const int count = s.value("count").toInt();
            if (growth == Growth::everySubCategory) {
                running += count;
                const long upTo = std::lround(running * listings / total);
                s.insert("count", int(upTo - given));
                given = upTo;
            } else if (count == largest && !grown) {
                s.insert("count", listings - int(total) + count);
                grown = true;
            }
            *sub = s;
        }
        t.insert("subcategories", subs);
        *top = t;
    }
    root.insert("categories", categories);
    QFile out(to.filePath("directory.json"));
    return out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(root).toJson()) > 0;
}

}  // namespace cvl::test
