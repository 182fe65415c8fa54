#pragma once
// The HTML pages of the development site. Every piece of data is HTML-escaped.
#include <QByteArray>
#include <QString>
#include <QUrlQuery>

namespace cvl::devsite {

class SampleData;
struct SitePage;

inline constexpr auto imageFolderPath = "/custom/domain_1/image_files/";

QByteArray indexPage(const SampleData& data);
// The map page for the query keys of a map request; q is the address shown.
QByteArray mapPage(const QUrlQuery& query);
QByteArray sitePage(const SitePage& site);
QByteArray notFoundPage(const QString& path);

}  // namespace cvl::devsite
