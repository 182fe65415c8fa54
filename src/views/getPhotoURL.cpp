#include "views/getPhotoURL.h"

#include "cvl_settings.h"

namespace cvl::views {

namespace {

cvl::Value read(const cvl::ValueObject& record, std::string_view name) {
    const int index = record.propertyIndex(name);
    return index < 0 ? cvl::Value() : record.readProperty(static_cast<std::size_t>(index));
}

std::string textPart(const cvl::ValueObject& record, std::string_view name) {
    return cvl::joinText(read(record, name).optionalText());
}

std::string intPart(const cvl::ValueObject& record, std::string_view name) {
    const cvl::Value value = read(record, name);
    const auto* i = value.get<std::int32_t>();
    return std::to_string(i ? *i : 0);
}

}  // namespace

std::string getPhotoURL(const cvl::ValueObject& record) {
    return cvl::settings::imageFolderUrl() + textPart(record, "prefix") + "photo_" +
           intPart(record, "thumb_id") + "." + textPart(record, "type");
}

std::string eventsSponsorPhotoURL(const cvl::ValueObject& record) {
    return cvl::settings::imageFolderUrl() + "sitemgr_photo_" + intPart(record, "thumb_id") + ".jpg";
}

}  // namespace cvl::views
