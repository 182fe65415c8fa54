/*
 * Defines a plain record whose 22 properties are all optional, so validatedCount is 0 and
 * _doValidationFor() answers null whatever name it gets. The generated base supplies the
 * accessors, while ValueRecord beneath it compares, stores and announces each write.
 */
#pragma once
// One classified ad.
#include "valueObjects/TableEntityMetadata.h"

// kind, name, required, initial value; in declared order.
#define CVL_CUSTOMDATATYPE1_PROPERTIES(X) \
    X(Int, cat_5_id, Optional, Default) \
    X(String, phone, Optional, Default) \
    X(String, zip_code, Optional, Default) \
    X(Number, classified_price, Optional, Default) \
    X(Int, cat_2_id, Optional, Default) \
    X(Int, thumb_id, Optional, Default) \
    X(Date, renewal_date, Optional, Default) \
    X(Date, entered, Optional, Default) \
    X(String, type, Optional, Default) \
    X(Int, cat_1_id, Optional, Default) \
    X(Int, image_id, Optional, Default) \
    X(String, url, Optional, Default) \
    X(Int, id, Optional, Default) \
    X(Int, cat_3_id, Optional, Default) \
    X(String, title, Optional, Default) \
    X(Date, updated, Optional, Default) \
    X(String, email, Optional, Default) \
    X(Int, contactname, Optional, Default) \
    X(String, address, Optional, Default) \
    X(Int, cat_4_id, Optional, Default) \
    X(String, prefix, Optional, Default) \
    X(String, detaildesc1, Optional, Default)

namespace cvl {

// Declared ahead because the table names it as Metadata while its own base is built on the table;
// _model() constructs one, so the full definition has to follow.
class _CustomDatatype1EntityMetadata;

namespace records {
struct CustomDatatype1Table {
    static constexpr std::string_view entityName = "CustomDatatype1";
    static constexpr std::string_view identity = {};
    using Metadata = _CustomDatatype1EntityMetadata;
    // Indices follow the list, not the digits in the names: cat_5_id is 0, cat_2_id is 4 and
    // cat_1_id is 9, so a category can't be reached by adding to another one's index.
    CVL_PROPERTY_TABLE(CVL_CUSTOMDATATYPE1_PROPERTIES)
};
}  // namespace records

class _Super_CustomDatatype1 : public records::ValueRecord<records::CustomDatatype1Table> {
public:
    CVL_RECORD_MEMBERS(CVL_CUSTOMDATATYPE1_PROPERTIES)
};

class CustomDatatype1 : public _Super_CustomDatatype1 {
public:
    CVL_RECORD_CLASS_HOOKS(CustomDatatype1)
};

class _CustomDatatype1EntityMetadata final
    : public records::TableEntityMetadata<records::ValueRecord<records::CustomDatatype1Table>> {
public:
    using TableEntityMetadata::TableEntityMetadata;
};

}  // namespace cvl
