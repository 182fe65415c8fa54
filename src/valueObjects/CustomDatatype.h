/*
 * Expands one property list twice, into the table's storage and descriptors and into the record's
 * accessors, so a property added to the list reaches both without further edits. CustomDatatype
 * gets its change test and events from ValueRecord, which makes the metadata when _model() is
 * first called. The one required property, amount, is an Int, and only required texts are
 * validated, so calculateIsValid() has nothing to check and returns true.
 */
#pragma once
// One deal (a promotion) of the town guide.
#include "valueObjects/TableEntityMetadata.h"

// kind, name, required, initial value; in declared order.
#define CVL_CUSTOMDATATYPE_PROPERTIES(X) \
    X(String, long_description1, Optional, Default) \
    X(String, phone, Optional, Default) \
    X(String, zip_code, Optional, Default) \
    X(String, description1, Optional, Default) \
    X(Int, thumb_id, Optional, Default) \
    X(Date, entered, Optional, Default) \
    X(String, deal_type, Optional, Default) \
    X(String, type, Optional, Default) \
    X(Int, image_id, Optional, Default) \
    X(String, url, Optional, Default) \
    X(Number, dealvalue, Optional, Default) \
    X(Int, promotion_id, Optional, Default) \
    X(Int, amount, Required, Default) \
    X(Int, id, Optional, Default) \
    X(Date, end_date, Optional, Default) \
    X(Date, updated, Optional, Default) \
    X(String, email, Optional, Default) \
    X(String, address, Optional, Default) \
    X(String, prefix, Optional, Default) \
    X(String, conditions1, Optional, Default) \
    X(String, name, Optional, Default) \
    X(Date, start_date, Optional, Default) \
    X(Number, random_number, Optional, Default)

namespace cvl {

class _CustomDatatypeEntityMetadata;

namespace records {
struct CustomDatatypeTable {
    static constexpr std::string_view entityName = "CustomDatatype";
    static constexpr std::string_view identity = {};
    using Metadata = _CustomDatatypeEntityMetadata;
    CVL_PROPERTY_TABLE(CVL_CUSTOMDATATYPE_PROPERTIES)
};
}  // namespace records

class _Super_CustomDatatype : public records::ValueRecord<records::CustomDatatypeTable> {
public:
    // dealvalue and random_number start as NaN, so their first write counts as a change; once 10.0
    // is stored, a write of 10.00005 is dropped because the difference is within epsilon.
    CVL_RECORD_MEMBERS(CVL_CUSTOMDATATYPE_PROPERTIES)
};

class CustomDatatype : public _Super_CustomDatatype {
public:
    CVL_RECORD_CLASS_HOOKS(CustomDatatype)
};

class _CustomDatatypeEntityMetadata final
    : public records::TableEntityMetadata<records::ValueRecord<records::CustomDatatypeTable>> {
public:
    using TableEntityMetadata::TableEntityMetadata;
};

}  // namespace cvl
