#pragma once
// The row photo rule: the image folder + prefix + "photo_" + thumb_id + "." + type of the
// record. An absent text joins as "null", an unset thumb_id as "0". Nothing is encoded.
// An address longer than cvl::ui::maximumAddressLength is not made: the answer is then empty
// (no picture), and the parts' lengths are checked before anything is joined.
#include <string>

#include "platform/core/ValueObject.h"

namespace cvl::views {

std::string getPhotoURL(const cvl::ValueObject& record);

// The events screen's sponsored photos: the image folder + "sitemgr_photo_" + thumb_id + ".jpg".
std::string eventsSponsorPhotoURL(const cvl::ValueObject& record);

}  // namespace cvl::views
