/*
 * Sets up a record with one validated text, prefix, among 22 properties. A changed prefix is
 * stored and dispatched to listeners first, and then runWatchers() has the metadata invalidate
 * what depends on it. calculateIsValid() asks the metadata about prefix alone.
 */
#pragma once
// One listing of the business directory.
#include "valueObjects/TableEntityMetadata.h"

// kind, name, required, initial value; in declared order.
#define CVL_LESITINGRETURN_PROPERTIES(X)         \
    X(String, long_description1, Optional, Default) \
    X(String, phone, Optional, Default)          \
    X(String, zip_code, Optional, Default)       \
    X(String, status, Optional, Default)         \
    X(String, description1, Optional, Default)   \
    X(Int, category_id, Optional, Default)       \
    X(Int, thumb_id, Optional, Default)          \
    X(String, type, Optional, Default)           \
    X(Int, image_id, Optional, Default)          \
    X(String, url, Optional, Default)            \
    X(Int, promotion_id, Optional, Default)      \
    X(Int, hours_work, Optional, Default)        \
    X(Int, id, Optional, Default)                \
    X(String, title, Optional, Default)          \
    X(Int, level, Optional, Default)             \
    X(Int, listing_id, Optional, Default)        \
    X(Int, locations, Optional, Default)         \
    X(String, address, Optional, Default)        \
    X(String, prefix, Required, Default)         \
    X(Number, longitude, Optional, Default)      \
    X(Number, latitude, Optional, Default)       \
    X(Int, location_1, Optional, Default)

namespace cvl {

class _LesitingReturnEntityMetadata;

namespace records {
struct LesitingReturnTable {
    static constexpr std::string_view entityName = "LesitingReturn";
    static constexpr std::string_view identity = {};
    using Metadata = _LesitingReturnEntityMetadata;
    // prefix has index 18 and is the only entry both Required and String, so the record carries
    // one watcher and one check slot. Making another text Required enlarges both without further
    // edits.
    CVL_PROPERTY_TABLE(CVL_LESITINGRETURN_PROPERTIES)
};
}  // namespace records

class _Super_LesitingReturn : public records::ValueRecord<records::LesitingReturnTable> {
public:
    // prefix starts absent, so its check on a new record gives one failure if the metadata reports
    // it available. Until _model() has been used, a write of prefix invalidates nothing, because
    // runWatchers() skips a null model_.
    CVL_RECORD_MEMBERS(CVL_LESITINGRETURN_PROPERTIES)
};

class LesitingReturn : public _Super_LesitingReturn {
public:
    CVL_RECORD_CLASS_HOOKS(LesitingReturn)
};

class _LesitingReturnEntityMetadata final
    : public records::TableEntityMetadata<records::ValueRecord<records::LesitingReturnTable>> {
public:
    using TableEntityMetadata::TableEntityMetadata;
};

}  // namespace cvl
