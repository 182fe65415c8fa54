/*
 * Copies the texts of one ad into labels at construction and serves the three actions afterwards.
 * Dialling reads the label, while the map and e-mail actions read the record kept in ad_. When the
 * screen was pushed without a fitting record, ad_ stays null, the labels stay unfilled and those
 * two actions return early.
 */
#include "views/classifiedDisplay.h"

#include "platform/ui/RowRenderer.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/navigateToURL.h"
#include "views/classifiedRows.h"
#include "views/getPhotoURL.h"

namespace {

QString shown(const std::optional<std::string>& text) { return text ? QString::fromStdString(*text) : QString(); }

// A missing part of the map text stands as nothing.
std::string part(const std::optional<std::string>& text) { return text.value_or(std::string()); }

}  // namespace

classifiedDisplay::classifiedDisplay(const Context& context, QObject* parent) : Screen(context, parent) {
    setActionBarVisible(true);
    setBackgroundColor(QColor::fromRgb(backgroundRgb));
    if (const auto* record = data().get<cvl::RecordPtr>())
        ad_ = std::dynamic_pointer_cast<cvl::CustomDatatype1>(*record);

    // What the layout shows of the ad.
    if (ad_) {
        heading.setText(shown(ad_->title()));
        // Borrows the list row's price text so both screens agree; trimming drops the trailing
        // space the row adds. An unset price gives an empty label.
        price.setText(QString::fromStdString(classifiedListingsRow().getmessadge(*ad_)).trimmed());
        call.setText(shown(ad_->phone()));
        QStringList where;
        // Skips missing and empty parts, so an ad with only the address "12 Main St" shows no
        // stray space.
        for (const auto& p : {ad_->address(), ad_->zip_code()})
            if (p && !p->empty()) where << QString::fromStdString(*p);
        address.setText(where.join(QLatin1Char(' ')));
        // The website label carries the ad's e-mail address.
        website.setText(shown(ad_->email()));
        diccription.setText(shown(ad_->detaildesc1()));
    }

    // Connected before the source is set, so that no status can be reported unheard.
    connect(&imgBox, &cvl::ui::Picture::httpStatus, this, &classifiedDisplay::img_httpStatus);
    if (ad_) imgBox.setSource(cvl::ui::addressUrl(cvl::views::getPhotoURL(*ad_)));
}

void classifiedDisplay::callit_clickHandler() { cvl::ui::navigateToURL(cvl::ui::telUrl(call.text())); }

void classifiedDisplay::list1_clickHandler() {
    if (!ad_) return;
    if (auto* nav = navigator())
        nav->pushView(QStringLiteral("maplisting"), cvl::Value(part(ad_->address()) + " " + part(ad_->zip_code())));
}

void classifiedDisplay::email_clickHandler() {
    // An ad without an address has nobody to write to.
    if (!ad_ || !ad_->email()) return;
    cvl::ui::navigateToURL(cvl::ui::mailtoUrl(QString::fromStdString(*ad_->email())));
}

void classifiedDisplay::img_httpStatus(int) { bi.setVisible(false); }
