#pragma once
// A classified category below a top-level one.
#include "valueObjects/TableEntityMetadata.h"

// kind, name, required, initial value; in declared order.
#define CVL_CLASIFIEDCATAGORIESSECOUNDLEVEL_PROPERTIES(X) \
    X(Int, id, Optional, Default) \
    X(String, title1, Optional, Default) \
    X(Int, category_id, Optional, Default) \
    X(Object, parcat_1_level1_id, Optional, Default) \
    X(Object, cat_1_id, Optional, Default)

namespace cvl {

class _ClasifiedCatagoriesSecoundLevelEntityMetadata;

namespace records {
struct ClasifiedCatagoriesSecoundLevelTable {
    static constexpr std::string_view entityName = "ClasifiedCatagoriesSecoundLevel";
    static constexpr std::string_view identity = {};
    using Metadata = _ClasifiedCatagoriesSecoundLevelEntityMetadata;
    CVL_PROPERTY_TABLE(CVL_CLASIFIEDCATAGORIESSECOUNDLEVEL_PROPERTIES)
};
}  // namespace records

class _Super_ClasifiedCatagoriesSecoundLevel : public records::ValueRecord<records::ClasifiedCatagoriesSecoundLevelTable> {
public:
    CVL_RECORD_MEMBERS(CVL_CLASIFIEDCATAGORIESSECOUNDLEVEL_PROPERTIES)
};

class ClasifiedCatagoriesSecoundLevel : public _Super_ClasifiedCatagoriesSecoundLevel {
public:
    CVL_RECORD_CLASS_HOOKS(ClasifiedCatagoriesSecoundLevel)
};

class _ClasifiedCatagoriesSecoundLevelEntityMetadata final
    : public records::TableEntityMetadata<records::ValueRecord<records::ClasifiedCatagoriesSecoundLevelTable>> {
public:
    using TableEntityMetadata::TableEntityMetadata;
};

}  // namespace cvl
