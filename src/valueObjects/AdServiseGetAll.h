#pragma once
// One sponsored listing.
#include "valueObjects/TableEntityMetadata.h"

// kind, name, required, initial value; in declared order.
#define CVL_ADSERVISEGETALL_PROPERTIES(X)        \
    X(String, long_description1, Required, Default) \
    X(String, phone, Required, Default)          \
    X(String, zip_code, Required, Default)       \
    X(String, description1, Required, Default)   \
    X(Int, thumb_id, Required, Default)          \
    X(String, type, Required, Default)           \
    X(Int, image_id, Required, Default)          \
    X(String, url, Required, Default)            \
    X(Int, promotion_id, Required, Default)      \
    X(String, hours_work, Required, Default)     \
    X(Int, id, Required, Default)                \
    X(String, title, Required, Default)          \
    X(Int, level, Required, Default)             \
    X(String, locations, Required, Default)      \
    X(String, address, Required, Default)        \
    X(String, prefix, Required, Default)         \
    X(Number, longitude, Required, 0.0)          \
    X(Number, latitude, Required, 0.0)           \
    X(Int, location_1, Required, Default)

namespace cvl {

class _AdServiseGetAllEntityMetadata;

namespace records {
struct AdServiseGetAllTable {
    static constexpr std::string_view entityName = "AdServiseGetAll";
    static constexpr std::string_view identity = {};
    using Metadata = _AdServiseGetAllEntityMetadata;
    CVL_PROPERTY_TABLE(CVL_ADSERVISEGETALL_PROPERTIES)
};
}  // namespace records

class _Super_AdServiseGetAll : public records::ValueRecord<records::AdServiseGetAllTable> {
public:
    CVL_RECORD_MEMBERS(CVL_ADSERVISEGETALL_PROPERTIES)
};

class AdServiseGetAll : public _Super_AdServiseGetAll {
public:
    CVL_RECORD_CLASS_HOOKS(AdServiseGetAll)
};

class _AdServiseGetAllEntityMetadata final
    : public records::TableEntityMetadata<records::ValueRecord<records::AdServiseGetAllTable>> {
public:
    using TableEntityMetadata::TableEntityMetadata;
};

}  // namespace cvl
