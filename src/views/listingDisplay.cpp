/*
 * Shows one listing from the record the screen was pushed with. The constructor reads the fields
 * by name into labels and starts loading the photo. The click handlers then hand the phone number
 * to the device, or push the map or website screen with data from the same record.
 */
#include "views/listingDisplay.h"

#include "platform/ui/RowRenderer.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/navigateToURL.h"
#include "views/getPhotoURL.h"

namespace {

QString shown(const std::optional<std::string>& text) { return text ? QString::fromStdString(*text) : QString(); }

// The parts that are there, joined by a blank.
QString joinPresent(std::initializer_list<std::optional<std::string>> parts) {
    // Skipping absent and empty parts avoids stray blanks: an address without a zip code shows
    // just the address.
    QStringList present;
    for (const auto& part : parts)
        if (part && !part->empty()) present << QString::fromStdString(*part);
    return present.join(QLatin1Char(' '));
}

}  // namespace

listingDisplay::listingDisplay(const Context& context, QObject* parent) : Screen(context, parent) {
    setTitle(QStringLiteral("Listing Details"));
    setActionBarVisible(true);
    setBackgroundColor(QColor::fromRgb(backgroundRgb));
    // Without a record in the data, record_ keeps its initial value; field() answers nullopt while
    // it is null, which leaves the labels empty.
    if (const auto* record = data().get<cvl::RecordPtr>()) record_ = *record;

    // What the layout shows of the record.
    heading.setText(shown(field("title")));
    summary.setText(shown(field("description1")));
    address.setText(joinPresent({field("address"), field("zip_code")}));
    call.setText(shown(field("phone")));
    website.setText(shown(field("url")));
    diccription.setText(shown(field("long_description1")));

    // Connected before the source is set, so a status reported at once is not missed.
    connect(&imgBox, &cvl::ui::Picture::httpStatus, this, &listingDisplay::img_httpStatus);
    if (record_) imgBox.setSource(cvl::ui::addressUrl(cvl::views::getPhotoURL(*record_)));
}

std::optional<std::string> listingDisplay::field(std::string_view name) const {
    if (!record_) return std::nullopt;
    const int index = record_->propertyIndex(name);
    if (index < 0) return std::nullopt;
    return record_->readProperty(static_cast<std::size_t>(index)).optionalText();
}

// Dials what the label shows, so the label must keep the plain number.
void listingDisplay::callit_clickHandler() { cvl::ui::navigateToURL(cvl::ui::telUrl(call.text())); }

// Unlike the address label, this text has the blank between its parts even if one is empty.
void listingDisplay::list1_clickHandler() {
    if (auto* nav = navigator())
        nav->pushView(QStringLiteral("maplisting"),
                      cvl::Value(cvl::joinText(field("address")) + " " + cvl::joinText(field("zip_code"))));
}

void listingDisplay::website_clickHandler() {
    if (auto* nav = navigator()) nav->pushView(QStringLiteral("viewWebsite"), cvl::Value(field("url")));
}

// The status code is ignored: a failed load hides the busy indicator just as a successful one
// does.
void listingDisplay::img_httpStatus(int) { bi.setVisible(false); }
