/*
 * Fills a contact page with fixed texts at construction and turns its phone and e-mail labels into
 * links when tapped. No record or service is involved.
 */
#include "views/contact.h"

#include "platform/ui/navigateToURL.h"

namespace {

const char* const contactPage =
    "<h2>Cindervale Lake Area Guide</h2>"
    "<p>The guide is kept by the Cindervale Lake Area Chamber. Tell us about an event, a deal or "
    "a business we should list, or about anything that is out of date.</p>"
    "<p><b>Visitor Center</b><br/>214 Shoreline Drive<br/>Cindervale Lake</p>"
    "<p>Lodging, trail and lake questions are welcome too: call or write and a local will answer.</p>";

}  // namespace

contact::contact(const Context& context, QObject* parent)
    : Screen(context, parent), htmlTextAsHTML(QString::fromUtf8(contactPage)),
      callButtonCaption(QStringLiteral("Call Us")), emailButtonCaption(QStringLiteral("Email Us")) {
    setTitle(QStringLiteral("Contact"));
    setBackgroundColor(QColor::fromRgb(backgroundRgb));
    // This text is both what is shown and what callit_clickHandler dials, so changing it changes
    // the number called.
    call.setText(QStringLiteral("(555) 014-2020"));
    email.setText(QStringLiteral("info@cindervalelake.example"));
    hours.setText(QStringLiteral("Open daily 9 am to 5 pm, Memorial Day to Labor Day; weekdays the rest of the year"));
}

void contact::callit_clickHandler() { cvl::ui::navigateToURL(cvl::ui::telUrl(call.text())); }

// Reads the label at the time of the tap, so the message goes to the address then shown.
void contact::email_clickHandler() { cvl::ui::navigateToURL(cvl::ui::mailtoUrl(email.text())); }
