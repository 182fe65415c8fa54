#pragma once
// A top-level classified category.
#include "valueObjects/TableEntityMetadata.h"

// kind, name, required, initial value; in declared order.
#define CVL_CLASSIFIEDCATEGORY_PROPERTIES(X) \
    X(Int, id, Required, Default) \
    X(String, lang, Optional, Default) \
    X(String, title1, Optional, Default) \
    X(String, title2, Optional, Default) \
    X(String, title3, Optional, Default) \
    X(String, title4, Optional, Default) \
    X(String, title5, Optional, Default) \
    X(String, title6, Optional, Default) \
    X(String, title7, Optional, Default) \
    X(Int, category_id, Optional, Default) \
    X(String, featured, Optional, Default) \
    X(String, seo_description1, Optional, Default) \
    X(String, seo_description2, Optional, Default) \
    X(String, seo_description3, Optional, Default) \
    X(String, seo_description4, Optional, Default) \
    X(String, seo_description5, Optional, Default) \
    X(String, seo_description6, Optional, Default) \
    X(String, seo_description7, Optional, Default) \
    X(String, page_title1, Optional, Default) \
    X(String, page_title2, Optional, Default) \
    X(String, page_title3, Optional, Default) \
    X(String, page_title4, Optional, Default) \
    X(String, page_title5, Optional, Default) \
    X(String, page_title6, Optional, Default) \
    X(String, page_title7, Optional, Default) \
    X(String, friendly_url1, Optional, Default) \
    X(String, friendly_url2, Optional, Default) \
    X(String, friendly_url3, Optional, Default) \
    X(String, friendly_url4, Optional, Default) \
    X(String, friendly_url5, Optional, Default) \
    X(String, friendly_url6, Optional, Default) \
    X(String, friendly_url7, Optional, Default) \
    X(String, keywords1, Optional, Default) \
    X(String, keywords2, Optional, Default) \
    X(String, keywords3, Optional, Default) \
    X(String, keywords4, Optional, Default) \
    X(String, keywords5, Optional, Default) \
    X(String, keywords6, Optional, Default) \
    X(String, keywords7, Optional, Default) \
    X(String, seo_keywords1, Optional, Default) \
    X(String, seo_keywords2, Optional, Default) \
    X(String, seo_keywords3, Optional, Default) \
    X(String, seo_keywords4, Optional, Default) \
    X(String, seo_keywords5, Optional, Default) \
    X(String, seo_keywords6, Optional, Default) \
    X(String, seo_keywords7, Optional, Default) \
    X(String, content1, Optional, Default) \
    X(String, content2, Optional, Default) \
    X(String, content3, Optional, Default) \
    X(String, content4, Optional, Default) \
    X(String, content5, Optional, Default) \
    X(String, content6, Optional, Default) \
    X(String, content7, Optional, Default) \
    X(Int, active_classified, Optional, Default)

namespace cvl {

class _ClassifiedCategoryEntityMetadata;

namespace records {
struct ClassifiedCategoryTable {
    static constexpr std::string_view entityName = "ClassifiedCategory";
    static constexpr std::string_view identity = "id";
    using Metadata = _ClassifiedCategoryEntityMetadata;
    CVL_PROPERTY_TABLE(CVL_CLASSIFIEDCATEGORY_PROPERTIES)
};
}  // namespace records

class _Super_ClassifiedCategory : public records::ValueRecord<records::ClassifiedCategoryTable> {
public:
    CVL_RECORD_MEMBERS(CVL_CLASSIFIEDCATEGORY_PROPERTIES)
};

class ClassifiedCategory : public _Super_ClassifiedCategory {
public:
    CVL_RECORD_CLASS_HOOKS(ClassifiedCategory)
};

class _ClassifiedCategoryEntityMetadata final
    : public records::TableEntityMetadata<records::ValueRecord<records::ClassifiedCategoryTable>> {
public:
    using TableEntityMetadata::TableEntityMetadata;
};

}  // namespace cvl
