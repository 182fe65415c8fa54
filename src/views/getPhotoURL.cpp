/*
 * Builds picture addresses from fields looked up by name at run time, so it depends on no
 * particular record type.
 */
#include "views/getPhotoURL.h"

#include "cvl_settings.h"
#include "platform/ui/RowRenderer.h"

namespace cvl::views {

namespace {

// An unknown property gives an empty Value, so the helpers below treat a missing field like an
// unset one.
cvl::Value read(const cvl::ValueObject& record, std::string_view name) {
    const int index = record.propertyIndex(name);
    return index < 0 ? cvl::Value() : record.readProperty(static_cast<std::size_t>(index));
}

// A text part as it joins: the text, or "null" when absent.
std::string_view textPart(const cvl::Value& value) {
    const std::string* text = value.text();
    return text ? std::string_view(*text) : std::string_view("null");
}

std::string intPart(const cvl::ValueObject& record, std::string_view name) {
    const cvl::Value value = read(record, name);
    // A value not held as a 32-bit integer counts as 0, like a missing one.
    const auto* i = value.get<std::int32_t>();
    return std::to_string(i ? *i : 0);
}

}  // namespace

std::string getPhotoURL(const cvl::ValueObject& record) {
    // Kept in a named variable because textPart returns a view of its text; a temporary would be
    // gone before the append.
    const cvl::Value prefixValue = read(record, "prefix");
    const cvl::Value typeValue = read(record, "type");
    const std::string_view prefix = textPart(prefixValue);
    const std::string_view type = textPart(typeValue);
    const std::string folder = cvl::settings::imageFolderUrl();
    const std::string thumb = intPart(record, "thumb_id");
    constexpr std::string_view photo = "photo_";
    // The 1 is for the dot. Prefix "a_", thumb_id 12 and type "jpg" add 2 + 6 + 2 + 1 + 3 = 14
    // characters to the folder.
    const std::size_t length = folder.size() + prefix.size() + photo.size() + thumb.size() + 1 + type.size();
    if (length > cvl::ui::maximumAddressLength) return {};
    std::string url;
    url.reserve(length);
    url.append(folder).append(prefix).append(photo).append(thumb).append(1, '.').append(type);
    return url;
}

std::string eventsSponsorPhotoURL(const cvl::ValueObject& record) {
    return cvl::settings::imageFolderUrl() + "sitemgr_photo_" + intPart(record, "thumb_id") + ".jpg";
}

}  // namespace cvl::views
