#pragma once
// The sponsored list a host screen carries: its own sponsored-listing service, responder and
// list. The host wires list2's creation to the creation step and its selection to the
// selection step, under the host's own handler names.
#include <memory>

#include "platform/remoting/Responder.h"
#include "platform/ui/ListControl.h"
#include "services/listingadservice/ListingAdService.h"
#include "views/rows.h"

namespace cvl::ui {
class Screen;
}

class SponsoredList {
public:
    explicit SponsoredList(std::unique_ptr<SponsorRow> row);

    cvl::Responder getAllListingResult;
    cvl::ListingAdService listingAdService;  // made after the host's responders
    cvl::ui::ListControl list2;  // after its responder: it follows it

    // The one sponsored call of the host instance.
    void creationStep();
    // Pushes listingDisplay with the selected sponsored record itself.
    void selectionStep(cvl::ui::Screen& host);
};
