/*
 * Declares a camera's five properties once, in a macro list that both the property table and the
 * record's members are expanded from. Adding or moving a property there changes the indexes
 * everywhere together.
 */
#pragma once
// One live camera: a managed record.
#include "valueObjects/TableEntityMetadata.h"

// kind, name, required, initial value; in declared order.
#define CVL_WEB_CAMS_PROPERTIES(X)         \
    X(Int, id, Required, Default)          \
    X(String, thumb_url, Optional, Default) \
    X(String, big_url, Optional, Default)  \
    X(String, Title, Optional, Default)    \
    X(String, sub_title, Optional, Default)

namespace cvl {

// Declared ahead because the table names its metadata class, while that class is built on a record
// that needs the table.
class _Web_CamsEntityMetadata;

namespace records {
struct Web_CamsTable {
    static constexpr std::string_view entityName = "Web_Cams";
    static constexpr std::string_view identity = "id";
    using Metadata = _Web_CamsEntityMetadata;
    // Of these properties only id is required, and it is an Int; TypeInfo gives slots to required
    // strings only, so this type has no validated property.
    CVL_PROPERTY_TABLE(CVL_WEB_CAMS_PROPERTIES)
};
}  // namespace records

class _Super_Web_Cams : public records::ManagedValueRecord<records::Web_CamsTable> {
public:
    _Super_Web_Cams() = default;
    CVL_RECORD_MEMBERS(CVL_WEB_CAMS_PROPERTIES)

protected:
    explicit _Super_Web_Cams(ManagedRecordStore* store) : ManagedValueRecord(store) {}
};

class Web_Cams : public _Super_Web_Cams {
public:
    Web_Cams() = default;
    CVL_RECORD_CLASS_HOOKS(Web_Cams)

protected:
    explicit Web_Cams(ManagedRecordStore* store) : _Super_Web_Cams(store) {}
};

class _Web_CamsEntityMetadata final
    : public records::TableEntityMetadata<records::ManagedValueRecord<records::Web_CamsTable>> {
public:
    using TableEntityMetadata::TableEntityMetadata;
};

}  // namespace cvl
