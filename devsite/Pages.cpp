/*
 * Builds the HTML pages of the site as UTF-8 bytes. Each public function puts together its own
 * style and body and hands them to page(), which adds the common frame. Values from records and
 * requests are turned into text by text() and escaped by esc() where they enter the markup. The
 * functions keep no state and set no HTTP status, which is left to DevSite.
 */
#include "Pages.h"

#include <QJsonObject>

#include "SampleData.h"

namespace cvl::devsite {
namespace {

// Replaces <, >, & and the double quote but not the single quote, so attributes that hold escaped
// text must be written with double quotes.
QString esc(const QString& s) { return s.toHtmlEscaped(); }

// A number becomes text with at most six significant digits, so 12 gives "12". Missing properties
// and other kinds give an empty string, which callers treat as absent. The result is not escaped.
QString text(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : v.isDouble() ? QString::number(v.toDouble()) : QString();
}

// Escapes the title itself, so callers pass it raw; escaping it before would show "&amp;" to the
// reader. Style and body go in as they are. The three texts are filled in by one arg() call, so a
// percent sign in the styles or in a record's text is not taken for a marker.
QByteArray page(const QString& title, const QString& style, const QString& body) {
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
               "<title>%1</title><style>"
               "body{margin:0;font-family:Helvetica,Arial,sans-serif;color:#263238;background:#f3f1ee}"
               "h1{margin:0 0 .3em;font-size:1.6em}a{color:#1f6f8b}%2</style></head>"
               "<body>%3</body></html>\n")
        .arg(esc(title), style, body)
        .toUtf8();
}

}  // namespace

// Lists only the top categories, while the count in the text covers all categories.
QByteArray indexPage(const SampleData& data) {
    QString tops;
    for (const auto& c : data.topCategories())
        tops += "<li>" + esc(text(c, "title1")) + " <small>(" + text(c, "active_listing") +
                " listings)</small></li>";
    QString sponsors;
    for (const auto& s : data.sponsors()) {
        const QString title = text(s, "title");
        // The link has to fit the /sites/ route, which takes the slug followed by ".html".
        sponsors += "<li><a href=\"/sites/" + SampleData::slug(title) + ".html\">" + esc(title) + "</a></li>";
    }
    return page(
        data.town() + " development site",
        ".wrap{max-width:44em;margin:0 auto;padding:1.5em}code{background:#e4e0da;padding:0 .3em}",
        "<div class=\"wrap\"><h1>" + esc(data.town()) + " development site</h1>"
        "<p>This loopback server plays the town guide's web site for development and tests.</p><ul>"
        "<li>Remoting gateway: <code>POST /gateway.php</code> and "
        "<code>POST /cindervalelocal/gateway.php</code> (AMF)</li>"
        "<li>Image folder: <code>" + QString(imageFolderPath) + "</code></li>"
        "<li>Map page: <code>/maps?q=&lt;address&gt;</code></li>"
        "<li>Business pages: <code>/sites/&lt;name&gt;.html</code></li></ul>"
        "<h2>Directory</h2><p>" + QString::number(data.categories().size()) + " categories, " +
        QString::number(data.listingCount()) + " listings, " +
        QString::number(data.sponsors().size()) + " sponsored listings.</p><ul>" + tops +
        "</ul><h2>Sponsored</h2><ul>" + sponsors + "</ul></div>");
}

// The map is drawn with CSS alone and the pin sits at the same place for every address; only the
// card's text changes.
QByteArray mapPage(const QUrlQuery& query) {
    // Percent codes are decoded, so "12%20Lake" reads "12 Lake", but a plus sign stays a plus
    // sign. If q is given more than once, the first counts.
    const QString address = query.queryItemValue("q", QUrl::FullyDecoded);
    QString keys;
    // The other parameters are listed on the card, so that a developer can see what the client
    // sent along.
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        if (key != "q") keys += "<tr><th>" + esc(key) + "</th><td>" + esc(value) + "</td></tr>";
    // The address goes in raw here because page() escapes the title; the heading further down
    // needs its own esc().
    return page(
        address.isEmpty() ? QStringLiteral("Map") : address + " - Map",
        "html,body{height:100%}"
        ".map{position:fixed;inset:0;background:"
        "linear-gradient(90deg,transparent 47%,#fff 47%,#fff 49%,transparent 49%),"
        "linear-gradient(0deg,transparent 61%,#fff 61%,#fff 63%,transparent 63%),"
        "linear-gradient(30deg,transparent 70%,#f7e9b5 70%,#f7e9b5 72%,transparent 72%),"
        "repeating-linear-gradient(0deg,#e8efe0 0 38px,#e2ead8 38px 76px),#e8efe0}"
        ".lake{position:absolute;left:8%;top:12%;width:34%;height:44%;background:#a9d3ea;"
        "border-radius:58% 42% 47% 53%/49% 60% 40% 51%;box-shadow:inset 0 0 0 3px #8cc2de}"
        ".pin{position:absolute;left:48%;top:62%;width:26px;height:26px;margin:-30px 0 0 -13px;"
        "background:#d83a34;border-radius:50% 50% 50% 0;transform:rotate(-45deg);"
        "box-shadow:0 0 0 3px #fff}"
        ".card{position:absolute;left:50%;top:62%;transform:translate(-50%,12px);"
        "max-width:80%;background:#fff;border-radius:8px;padding:.8em 1.1em;"
        "box-shadow:0 3px 12px rgba(0,0,0,.25)}"
        ".card h1{font-size:1.2em}.keys{font-size:.8em;color:#607d8b;border-collapse:collapse}"
        ".keys th{text-align:left;padding-right:1em;font-weight:normal}",
        "<div class=\"map\"><div class=\"lake\"></div><div class=\"pin\"></div>"
        "<div class=\"card\"><h1 id=\"address\">" + esc(address) + "</h1>"
        "<table class=\"keys\">" + keys + "</table></div></div>");
}

// Used for businesses as well as for events and deals, so it reads the record by property name and
// leaves out the contact rows that have no value.
QByteArray sitePage(const SitePage& site) {
    const QJsonObject& r = site.record;
    const QString title = text(r, "title"), phone = text(r, "phone"), url = text(r, "url");
    QString address = text(r, "address");
    // Joined as "1 Main St, 98765"; without a zip code the address stands alone.
    if (!text(r, "zip_code").isEmpty()) address += ", " + text(r, "zip_code");
    // Always of the form #rrggbb, whatever the data called the colour, so it can go into the style
    // sheet unescaped.
    const QString colour = site.color.name();
    QString contact;
    if (!phone.isEmpty())
        contact += "<p class=\"row\"><b>Phone</b> <a href=\"tel:" + esc(phone) + "\">" + esc(phone) +
                   "</a></p>";
    if (!address.isEmpty()) contact += "<p class=\"row\"><b>Address</b> " + esc(address) + "</p>";
    // Read directly instead of through text(): only a string counts as opening hours, and a number
    // leaves the row out.
    const QJsonValue hours = r.value("hours_work");
    if (hours.isString())
        contact += "<p class=\"row\"><b>Hours</b> " + esc(hours.toString()) + "</p>";
    // The photo is named by its file under the image folder, so the browser fetches it with a
    // second request that DevSite::image answers. Its size is fixed in the markup, so the layout
    // does not shift while it loads.
    return page(
        title,
        "header{background:" + colour + ";color:#fff;padding:1.4em 1.5em}"
        "header small{opacity:.85;text-transform:uppercase;letter-spacing:.08em}"
        "main{max-width:40em;margin:0 auto;padding:1.2em 1.5em}"
        "img{float:right;margin:0 0 1em 1em;border-radius:6px;box-shadow:0 2px 8px rgba(0,0,0,.2)}"
        "@media(max-width:520px){img{float:none;display:block;margin:0 0 1em}}"
        ".lead{font-size:1.1em;font-weight:bold}.row b{display:inline-block;width:5.5em;color:" +
            colour + "}",
        "<header><small>" + esc(site.category) + "</small><h1>" + esc(title) + "</h1></header>"
        "<main><img src=\"" + QString(imageFolderPath) + esc(site.photo) + "\" alt=\"\" width=\"200\" "
        "height=\"150\"><p class=\"lead\">" + esc(text(r, "description1")) + "</p><p>" +
            esc(text(r, "long_description1")) + "</p>" + contact + "</main>");
}

// The path comes from the request and is shown back to the reader, so it has to be escaped. The
// caller sends the page with the 404 status.
QByteArray notFoundPage(const QString& path) {
    return page("Not found", ".wrap{padding:2em}",
                "<div class=\"wrap\"><h1>Not found</h1><p>Nothing here at " + esc(path) +
                    ".</p><p><a href=\"/\">Back to the index</a></p></div>");
}

}  // namespace cvl::devsite
