/*
 * Loads the sponsored records once per instance and opens the selected one through the navigator
 * of the host passed in.
 */
#include "views/SponsoredList.h"

#include "platform/ui/ScreenNavigator.h"

SponsoredList::SponsoredList(std::unique_ptr<SponsorRow> row) : list2(std::move(row)) {
    list2.follow(getAllListingResult);
}

void SponsoredList::creationStep() {
    // A token already held means the call was made, so repeated creation signals are harmless.
    if (getAllListingResult.token()) return;  // one call per host instance
    getAllListingResult.setToken(listingAdService.getAllListing());
}

void SponsoredList::selectionStep(cvl::ui::Screen& host) {
    const cvl::RecordPtr item = list2.selectedItem();
    if (item && host.navigator()) host.navigator()->pushView(QStringLiteral("listingDisplay"), cvl::Value(item));
}
